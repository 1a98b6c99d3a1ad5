#!/usr/bin/env python3
"""The premium calculation: every cover of the offer with its sum insured or limit, deductible and
annual premium, then the discounts, the instalment surcharge and the premium to pay. The logo and
the product-group picture are drawn top right by the renderer."""
from formkit import Form, HEAVY, TINT_LIGHT, TINT_STRONG

form = Form(106, "Díjkalkuláció", paper=True)
ROW = 5.1

# Columns of the cover table: cover, sum insured or limit, deductible, annual premium.
LABEL_X, LABEL_W = 17, 70
SUM_X, SUM_W = 87, 40
DEDUCTIBLE_X, DEDUCTIBLE_W = 128, 38
PREMIUM_X, PREMIUM_W = 167, 26

# Heading: the document's title (the product group's, when the offer has one), its serial number
# and, for a reworked contract, the policies it replaces.
form.field(92, 15, 10, 106, 11, size=13, bold=True)
form.field(89, 15, 22.5, 15, 5, size=9)
form.field(88, 30, 21.8, 50, 6, size=11, bold=True)
form.field(91, 15, 28, 108, 5, size=8.5, italic=True)
form.line(15, 34, 195, 34, HEAVY)


def section(y, title, rows, extra=0.0):
    """A framed section of that many rows; returns the y of its first row."""
    form.box(15, y, 180, 5 + rows * ROW + 1.5 + extra)
    return form.section(15, y, 180, title) + 0.5


def after(y, rows):
    return y + rows * ROW + 3


# The party, where the risk is and what it does.
y = section(36, "Szerződő, kockázatviselési hely, tevékenység", 4)
# The party's name is set large; the renderer sets a name of more than 60 characters in 10 points.
form.labelled(17, y, 176, "Szerződő:", 1, 26, size=11, bold=True)
form.row(y + ROW, [("Kockázatviselés helye:", 2, 176, 26)])
form.row(y + 2 * ROW, [("Tevékenység:", 3, 136, 26), ("Kódja:", 4, 38, 10)])
form.row(y + 3 * ROW, [("Tevékenység leírása:", 90, 176, 26)])

# The sums insured of the sites by asset group.
y = section(after(y, 4), "Vagyonbiztosítási összegek (eFt)", 2)
form.grid(17, y - 0.5, [("Épületek", 29, "right"), ("Gépek, berendezések", 29, "right"), ("Készletek", 29, "right"),
                        ("Pénz- és értékkészlet", 29, "right"), ("Mellékköltségek", 29, "right"),
                        ("Összesen", 31, "right")],
          [(5, 6, 7, 8, 9, 10)], row_height=ROW)

# The covers: each row a label, its sum or limit, its deductible and its premium.
COVER_ROWS = 19
y = section(after(y, 2), "Fedezetek, biztosítási összegek, önrészesedések és díjak", COVER_ROWS + 1)
for title, x, w, align in (("Fedezet", LABEL_X, LABEL_W, "left"),
                           ("Biztosítási összeg, limit (eFt)", SUM_X, SUM_W, "right"),
                           ("Önrészesedés", DEDUCTIBLE_X, DEDUCTIBLE_W, "left"),
                           ("Éves díj (Ft)", PREMIUM_X, PREMIUM_W, "right")):
    form.text(x + 1, y + 0.8, w - 2, 4, title, size=7.5, italic=True, align=align)
y += ROW


def value(x, w, number, bold=False, align="right", size=9):
    form.box(x + 0.5, y + 0.4, w - 1, ROW - 0.8, fill=TINT_LIGHT)
    form.field(number, x + 1.2, y + 0.7, w - 2.4, ROW - 1, size=size, bold=bold, align=align)


def cover(label, premium, sum_=None, deductible=(), bold=False, note=None):
    """One cover row. A deductible of two fields is a percentage and its minimum."""
    global y
    form.caption(LABEL_X + 1, y + 0.9, LABEL_W - 2, 4, label, 8.5 if not bold else 9)
    if bold:
        form.line(LABEL_X, y + 0.2, PREMIUM_X + PREMIUM_W, y + 0.2)
    if note is not None:
        form.field(note, LABEL_X + 38, y + 1, LABEL_W - 39, 4, size=7.5, italic=True, align="right")
    if sum_ is not None:
        value(SUM_X, SUM_W, sum_, bold)
    if len(deductible) == 1:
        value(DEDUCTIBLE_X, DEDUCTIBLE_W, deductible[0], align="left", size=8.5)
    elif len(deductible) == 2:
        form.box(DEDUCTIBLE_X + 0.5, y + 0.4, DEDUCTIBLE_W - 1, ROW - 0.8, fill=TINT_LIGHT)
        form.field(deductible[0], DEDUCTIBLE_X + 1.2, y + 0.9, 10, 4, size=8.5)
        form.field(deductible[1], DEDUCTIBLE_X + 11, y + 0.9, DEDUCTIBLE_W - 12, 4, size=8.5)
    value(PREMIUM_X, PREMIUM_W, premium, bold)
    y += ROW


cover("Alapfedezet (tűz, elemi károk)", 11)
cover("Kibővített fedezet", 12)
cover("Vagyonbiztosítás összesen", 13, sum_=54, deductible=(35,), bold=True)
cover("Betöréses lopás és rablás", 14, sum_=56, deductible=(36,), note=55)
cover("Elektromos berendezések", 15, sum_=57)
cover("Számítógépek", 16, sum_=58)
cover("Elektromos berendezések és számítógépek", 17, sum_=59, deductible=(37, 38), bold=True)
cover("Adatmentési asszisztencia", 93)
cover("Üvegbiztosítás", 18, sum_=60, deductible=(39,), note=53)
cover("Küldöttrablás", 19, sum_=61, deductible=(40,))
# Business interruption: its indemnity period stands in the label.
form.field(52, LABEL_X + 50, y + 0.9, 6, 4, size=8.5, align="right")
form.unit(52, LABEL_X + 56.5, y + 1.1, 13, 4, "hónap", size=7.5, italic=True)
cover("Üzemszünet-biztosítás", 20, sum_=62, deductible=(73, 74))
cover("Szállítmánybiztosítás: alapfedezet", 21, sum_=63, deductible=(75, 76))
cover("     be- és kirakodás", 22, deductible=(77, 78))
cover("     rablás, lopás", 23)
cover("Szállítmánybiztosítás összesen", 24, bold=True)
cover("Borászati kiegészítő fedezet", 96, sum_=94, deductible=(95,))
cover("Naperőmű-biztosítás", 97, sum_=100)
cover("Naperőművek üzemszünet-biztosítása", 99, sum_=98)

# Liability: the base the premium is measured on, then each kind with its limits.
y = section(y + 4, "Felelősségbiztosítás", 6)
form.caption(18, y + 1.1, 28, 4, 86, 7.5, italic=True)
form.box(46, y + 0.5, 28, 4.3, fill=TINT_LIGHT)
form.field(51, 47, y + 0.8, 26, 4.2, size=9, align="right")
form.caption(75, y + 1.1, 8, 4, 87, 8)
form.amount(88, y, 48, "Alkalmazottak száma:", 50, "fő", label_width=30, unit_width=6)
form.amount(140, y, 53, "Tanulók száma:", 49, "fő", label_width=22, unit_width=6)
y += ROW


def liability(label, premium, limits, deductible=(), bold=False):
    """A liability row: per claim and per year limits in million forints, its premium."""
    global y
    per_claim, claim_unit, per_year, year_unit = limits
    if per_claim is not None:
        form.field(per_claim, SUM_X - 14, y + 0.9, 8, 4, size=9, align="right")
        form.field(claim_unit, SUM_X - 5.5, y + 1.1, 17, 4, size=7.5)
    if per_year is not None:
        form.field(per_year, SUM_X + 11, y + 0.9, 8, 4, size=9, align="right")
        form.field(year_unit, SUM_X + 19.5, y + 1.1, 20, 4, size=7.5)
    cover(label, premium, deductible=deductible, bold=bold)


LABEL_W_SAVED = LABEL_W
LABEL_W = 56
liability("Általános felelősség", 25, (64, 79, 65, 83))
liability("Munkáltatói felelősség", 26, (66, 80, 67, 84))
liability("Termék- és szolgáltatói felelősség", 27, (68, 81, 69, 85))
liability("Tanulói felelősség", 28, (70, 82, None, None))
LABEL_W = LABEL_W_SAVED
cover("Felelősségbiztosítás összesen", 29, deductible=(41, 42), bold=True)

# The premium of the offer: total, discount, surcharge, annual premium and what is paid.
y = section(y + 4, "Az ajánlat díja", 5)


def total(label, number, bold=False, tint=TINT_LIGHT):
    global y
    form.caption(18, y + 0.9, 120, 4, label, 9.5 if bold else 8.5)
    form.box(150, y + 0.4, 36, ROW - 0.8, fill=tint)
    form.field(number, 151, y + 0.7, 34, ROW - 1, size=10 if bold else 9, bold=bold, align="right")
    form.line(150, y + ROW - 0.4, 186, y + ROW - 0.4)
    form.unit(number, 187, y + 0.9, 7, 4, "Ft", size=8.5)
    y += ROW


form.field(43, 62, y + ROW + 0.9, 12, 4, size=8.5, align="right")
form.field(72, 76, y + ROW + 0.9, 72, 4, size=7.5, italic=True)
form.field(44, 62, y + 2 * ROW + 0.9, 12, 4, size=8.5, align="right")
form.field(45, 76, y + 2 * ROW + 0.9, 72, 4, size=8, italic=True)
total("Éves díj összesen (kedvezmények nélkül)", 30)
total("Díjkedvezmény:", 31)
total("Részletfizetési pótdíj:", 32)
total(71, 33)
total(46, 34, bold=True, tint=TINT_STRONG)

# Who calculated it and when.
y += 3
form.row(y, [("Közvetítő:", 47, 118, 16), ("Kelt:", 48, 56, 9)])
y += ROW + 2
form.note(y, 9.5,
          "A díjkalkuláció tájékoztató jellegű, az ajánlaton megadott adatok alapján készült. A biztosítás a "
          "biztosítási feltételek és az ajánlaton szereplő záradékok szerint jön létre.")
form.footer()
form.write()
print("ends at", y + 9.5)
