#!/usr/bin/env python3
"""Offer page 3: discounts, the premium summary, the contract's premium, the payment of the first
premium and the offer-level clause box."""
from formkit import Form, HAIRLINE, HEAVY, TINT_LIGHT

form = Form(112, "Ajánlat 3. oldal", paper=True)
ROW = 4.9


def section(y, title, height):
    form.box(15, y, 180, height)
    return form.section(15, y, 180, title) + 0.5


form.heading("Kedvezmények és díjösszesítő")
form.text(15, 21, 120, 5, "Az ajánlat 3. oldala", size=9, italic=True)
form.line(15, 30, 195, 30, HEAVY)

# Discounts: the first eight of the table, and their sum.
y = section(32, "Kedvezmények", 5 + 10 * ROW + 1.5)
bottom = form.grid(17, y, [("Kedvezmény", 146, "left"), ("Mérték (%)", 30, "right")],
                   [(number, number + 10) for number in range(181, 189)], row_height=ROW)
form.field(148, 18, bottom + 0.9, 140, 4, size=9, bold=True)
form.field(122, 163, bottom + 0.9, 28.5, 4, size=9, bold=True, align="right")

# Premium summary: each cover with its sum insured or limit and its premium.
y = section(bottom + 7, "Díjösszesítő", 5 + 13 * ROW + 1.5)
form.text(18, y + 0.8, 60, 4, "Telephelyek száma:", size=8.5)
form.field(123, 48, y + 0.8, 20, 4, size=9, bold=True)
y += ROW
columns = [("Fedezet", 100, "left"), ("Biztosítási összeg, limit (eFt)", 42, "right"), ("Díj (Ft)", 34, "right")]
labels = [173, "Betöréses lopás és rablás (első kockázatra)", 179, "Üvegbiztosítás", "Borászati záradék",
          "Naperőmű-biztosítás", "Naperőművek üzemszünet-biztosítása", "Küldöttrablás", 177, 178, 180]
values = [(124, 125), (126, 127), (128, 129), (130, 131), (156, 157), (210, 211), (212, 213), (132, 133),
          (134, 135), (136, 137), (None, 139)]
form.grid(17, y, columns, [(None, sum_, premium) for sum_, premium in values], row_height=ROW)
for index, label in enumerate(labels, start=1):
    form.caption(18, y + index * ROW + 0.9, 98, 4, label, 8.5)
form.field(151, 62, y + 4 * ROW + 0.9, 38, 4, size=8.5, italic=True)
# The liability limits stand in the limit column: per claim and per year.
liability = y + 11 * ROW
form.field(146, 116, liability + 0.9, 9, 4, size=9, align="right")
form.unit(146, 126.2, liability + 1.1, 13, 4, "M Ft/kár;", size=7.5)
form.field(147, 138, liability + 0.9, 8.5, 4, size=9, align="right")
form.unit(147, 147.7, liability + 1.1, 11, 4, "M Ft/év", size=7.5)

# The contract's premium.
y = section(liability + ROW + 4, "A szerződés díja", 5 + 6 * ROW + 1.5)


def total(row, label, number, bold=False):
    top = y + row * ROW
    form.caption(18, top + 0.9, 120, 4, label, 8.5 if not bold else 9.5)
    form.box(150, top + 0.4, 36, ROW - 0.8, fill=TINT_LIGHT)
    form.field(number, 151, top + 0.7, 34, ROW - 1, size=9.5 if bold else 9, bold=bold, align="right")
    form.line(150, top + ROW - 0.4, 186, top + ROW - 0.4)
    form.unit(number, 187, top + 0.9, 7, 4, "Ft", size=8.5)


total(0, "Éves díj összesen (kedvezmények nélkül)", 140)
total(1, 148, 141)
total(2, "Kedvezményes éves díj", 142)
total(3, "Részletfizetési pótdíj", 143)
form.field(149, 60, y + 3 * ROW + 0.9, 10, 4, size=8.5, align="right")
form.unit(149, 70, y + 3 * ROW + 0.9, 5, 4, "%", size=8.5)
form.field(150, 76, y + 3 * ROW + 0.9, 40, 4, size=8.5, italic=True)
total(4, 158, 144)
total(5, 153, 145, bold=True)

# The payment of the first premium: the chosen rule's frame is drawn heavy.
y = y + 6 * ROW + 4
form.section(15, y, 180, "Az első díj megfizetése")
y += 6


def payment_option(x, mark, text, lines):
    form.box(x + 2, y + 1.5, 4.5, 4.5)
    form.field(mark, x + 2, y + 1.8, 4.5, 4.2, size=10, bold=True, align="center")
    form.text(x + 8, y + 1.2, 78, 8, text, size=8.5)
    top, left, bottom, right = (y, x, y + 10, x + 88)
    form.line(left, top, right, top, HAIRLINE, name=lines[0])
    form.line(left, bottom, right, bottom, HAIRLINE, name=lines[1])
    form.line(left, top, left, bottom, HAIRLINE, name=lines[2])
    form.line(right, top, right, bottom, HAIRLINE, name=lines[3])


payment_option(15, 200, "Az első díjat a szerződő az ajánlat aláírásakor a közvetítőnek fizeti meg.",
               ("L190", "L191", "L192", "L193"))
payment_option(107, 201, "Az első díjrészlet megfizetésének halasztása 30 nappal.", ("L194", "L195", "L196", "L197"))

# The offer-level clauses; longer ones go to the clause sheet with a note here.
y += 13
form.section(15, y, 180, "Záradékok, különös megállapodások")
form.box(15, y + 5, 180, 41)
form.field(155, 17, y + 5.8, 176, 39.5, size=9, name="T269")

y += 49
form.text(15, y, 25, 4, "Kelt:", size=8.5)
form.line(24, y + 4, 80, y + 4)
form.signature(95, y + 9, 45, "szerződő aláírása")
form.signature(150, y + 9, 45, "közvetítő aláírása")
form.footer()
form.write()
print("ends at", y + 13)
