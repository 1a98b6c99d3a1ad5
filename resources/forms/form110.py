#!/usr/bin/env python3
"""Offer page 1: parties, intermediary, term, payment, insurance history, claims, lender."""
from formkit import Form, HEAVY, TINT_LIGHT

form = Form(110, "Ajánlat 1. oldal", paper=True)
ROW = 5.3

# Heading: the offer's title, its number and kind; the logo is drawn top right by the renderer.
form.field(90, 15, 11, 105, 11, size=13, bold=True)
form.text(15, 24, 24, 5, "Ajánlatszám:", size=9)
form.field(6, 39, 23.3, 60, 6, size=12, bold=True)
form.field(2, 15, 30, 52, 5, size=9)
form.field(60, 67, 30, 50, 5, size=9, bold=True)
form.field(91, 15, 36, 30, 5, size=9)
form.field(5, 45, 35.6, 50, 5, size=10, bold=True)
# The frame of the receipt stamp; the product-group picture takes its place.
form.line(160, 24, 195, 24, name="L84")
form.line(160, 24, 160, 42, name="L86")
form.line(195, 24, 195, 42, name="L87")
form.line(160, 42, 195, 42, name="L122")
form.line(15, 44, 195, 44, HEAVY)


def section(y, title, rows):
    """A framed section of that many rows; returns the y of its first row."""
    form.box(15, y, 180, 5 + rows * ROW + 1)
    return form.section(15, y, 180, title) + 0.5


def after(y, rows):
    return y + rows * ROW + 2.5


# Contracting party, mailing address and insured share their address rows.
def address_rows(y, name, phone, postcode, town, street):
    form.row(y, [("Név:", name, 128, 8), ("Telefon:", phone, 46, 12)])
    form.row(y + ROW, [("Irányítószám:", postcode, 32, 18), ("Település:", town, 58, 15), ("Utca, házszám:", street, 82, 21)])


def account_rows(y, tax, vat, bank, account, email):
    form.row(y, [("Adószám:", tax, 52, 14), ("ÁFA:", vat, 122, 8)])
    form.row(y + ROW, [("Számlavezető bank:", bank, 70, 26), ("Számlaszám:", account, 104, 17)])
    form.row(y + 2 * ROW, [("E-mail:", email, 90, 11)])


y = section(46, "Közvetítő", 1)
form.row(y, [("Neve:", 1, 86, 9), ("Kódja:", 3, 30, 10), ("Szervezeti egység:", 4, 56, 23)])

y = section(after(y, 1), "Szerződő", 8)
address_rows(y, 7, 8, 9, 10, 11)
account_rows(y + 2 * ROW, 67, 61, 63, 64, 71)
form.text(17, y + 5 * ROW + 1, 50, 4, "A szerződő képviselője:", size=8, bold=True, italic=True)
form.row(y + 6 * ROW, [("Név:", 17, 88, 8), ("Telefon:", 18, 40, 12), ("Beosztás:", 21, 44, 14)])
form.row(y + 7 * ROW, [("Születési idő:", 19, 48, 19), ("Születési hely:", 20, 62, 20), ("E-mail:", 73, 62, 11)])

y = section(after(y, 8), "Levelezési cím", 2)
address_rows(y, 12, 13, 14, 15, 16)

y = section(after(y, 2), "Biztosított", 5)
address_rows(y, 22, 23, 24, 25, 26)
account_rows(y + 2 * ROW, 33, 65, 36, 37, 72)

y = section(after(y, 5), "A biztosítás tartama és a díjfizetés", 2)
form.text(17, y + 1.1, 34, 4, "Kockázatviselés kezdete:", size=7.5, italic=True)
x = 50
for index, number in enumerate(range(80, 88)):
    if index in (4, 6):
        form.text(x, y + 0.6, 2.5, 4, ".", size=10, bold=True)
        x += 2.5
    form.box(x, y + 0.2, 4.6, 4.8, fill=TINT_LIGHT)
    form.box(x, y + 0.2, 4.6, 4.8)
    form.field(number, x, y + 0.8, 4.6, 4.4, size=10, bold=True, align="center")
    x += 4.6
form.field(59, x + 2, y + 1, 14, 4.5, size=9)
form.row(y, [("Lejárat:", 28, 60, 12)], x=133)
form.row(y + ROW, [("Díjfizetés módja:", 31, 44, 24), ("Gyakorisága:", 32, 40, 17)])
form.field(30, 107, y + ROW + 0.8, 86, 4.5, size=8.5, italic=True)

y = section(after(y, 2), "Biztosítási előzmények", 3)
columns = [("Előző biztosító", 17, 54), ("Kötvényszám", 73, 38), ("Lejárat", 113, 34), ("A megszűnés oka", 149, 44)]
for title, x, w in columns:
    form.text(x + 1, y + 1, w, 4, title, size=7.5, italic=True)
for row, numbers in enumerate(((38, 39, 40, 41), (42, 43, 44, 45)), start=1):
    for (title, x, w), number in zip(columns, numbers):
        form.box(x, y + row * ROW + 0.5, w, 4.3, fill=TINT_LIGHT)
        form.field(number, x + 1, y + row * ROW + 0.8, w - 2, 4.2, size=9)
        form.line(x, y + row * ROW + 4.8, x + w, y + row * ROW + 4.8)

y = section(after(y, 3), "Kárelőzmények", 5)
form.field(46, 19, y + 0.8, 174, 4.5, size=9, bold=True)
columns = [("A kár időpontja", 17, 44), ("A kár jellege", 63, 86), ("Kárösszeg", 151, 42)]
for title, x, w in columns:
    form.text(x + 1, y + ROW + 1, w, 4, title, size=7.5, italic=True)
for row, numbers in enumerate(((47, 48, 49), (50, 51, 52), (68, 69, 70)), start=2):
    for (title, x, w), number in zip(columns, numbers):
        form.box(x, y + row * ROW + 0.5, w, 4.3, fill=TINT_LIGHT)
        form.field(number, x + 1, y + row * ROW + 0.8, w - 2, 4.2, size=9, align="right" if x == 151 else "left")
        form.line(x, y + row * ROW + 4.8, x + w, y + row * ROW + 4.8)

y = section(after(y, 5), "Hitelező (zálogjogosult)", 4)
form.row(y, [("Név:", 53, 98, 8), ("Hitelszerződés száma:", 56, 76, 30)])
form.row(y + ROW, [("Cím:", 54, 176, 8)])
form.row(y + 2 * ROW, [("Számlaszám:", 55, 98, 17), ("Hitelösszeg:", 57, 76, 17)])
form.row(y + 3 * ROW, [("A hitel kezdete:", 92, 98, 22), ("Lejárata:", 58, 76, 14)])

y = after(y, 4)
form.note(y, 10.5,
          "Az ajánlat az ajánlat 2. és 3. oldalával, a telephelyi részletezőkkel és a szerződő nyilatkozatával "
          "együtt érvényes. A biztosítás a biztosítási feltételek és az ajánlaton szereplő záradékok szerint jön létre.")
form.text(5, 200, 60, 5, "Corvalinde – vállalkozói ajánlat, 1. oldal", size=7, italic=True, rotate=90)
form.footer()
form.write()
print("last row ends at", y + 10.5)
