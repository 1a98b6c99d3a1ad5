#!/usr/bin/env python3
"""The direct-debit mandate: the bank's form, its numbers one character a box. Printed in three
copies inside the full offer (the copy's keeper at the top left) and on paper.

On paper the program draws its own heading rule under the logo and leaves out "Rectangle1" (the
frame of the form, the last element here), so the PDF's heading rule is named so that the paper
renderer passes it over (its first letter is none of N, R, L, T)."""
from formkit import Form, HAIRLINE, HEAVY, TINT_LIGHT, TINT_MEDIUM

BOX = 5.2      # width of a one-character box
BOX_H = 6.2

form = Form(169, "Felhatalmazás csoportos beszedési megbízás teljesítésére", paper=True)


def boxes(first_field, count, x, y, gaps=()):
    """count one-character boxes from field first_field on; a gap of 3 mm after each index in gaps.
    Returns the x after the last box."""
    for index in range(count):
        form.box(x, y, BOX, BOX_H)
        form.field(first_field + index, x, y + 0.9, BOX, BOX_H - 1, size=10.5, bold=True, align="center")
        x += BOX
        if index in gaps:
            form.text(x, y + 0.9, 3, BOX_H - 1, "–", size=10, align="center")
            x += 3
    return x


def label(x, y, w, text, size=8.5):
    form.text(x, y + 1.6, w, 4.4, text, size=size, italic=True)


def line_field(x, y, w, label_text, number, label_width):
    """A label and its field on a light tint, for the texts that are written out."""
    label(x, y, label_width, label_text)
    form.box(x + label_width, y + 0.6, w - label_width, 5.4, fill=TINT_LIGHT)
    form.field(number, x + label_width + 1.5, y + 1.3, w - label_width - 3, 4.6, size=10)
    form.line(x + label_width, y + 6, x + w, y + 6)


def section(y, title):
    form.box(15, y, 180, 5.5, fill=TINT_MEDIUM)
    form.text(17, y + 0.8, 176, 4.6, title, size=9.5, bold=True)
    return y + 8


# ---- Heading: title at the left, logo at the right, the copy's keeper under the title ----
form.text(15, 9, 112, 13, "FELHATALMAZÁS\ncsoportos beszedési megbízás teljesítésére", size=13, bold=True)
form.field(50, 15, 24, 70, 5.5, size=11, bold=True)
form.field(51, 15, 29, 70, 5, size=9.5, italic=True)
form.line(15, 36, 195, 36, HEAVY, name="VonalFejlec")

# ---- The payer ----
y = section(39, "A fizető fél (számlatulajdonos) adatai")
line_field(17, y, 176, "Számlatulajdonos neve:", 42, 44)
y += 9
label(17, y, 44, "Bankszámlaszáma:")
boxes(11, 24, 61, y, gaps=(7, 15))
y += 9
line_field(17, y, 176, "Számlavezető pénzintézet:", 9, 44)

# ---- The beneficiary and the contract ----
y = section(y + 11, "A kedvezményezett és a szerződés adatai")
label(17, y, 44, "Kedvezményezett:")
form.text(61, y + 1.3, 132, 4.8, "TALVOR EMBRA Biztosító Zrt.", size=10, bold=True)
y += 7.5
line_field(17, y, 176, "Módozat:", 52, 44)
y += 9
line_field(17, y, 176, "Szerződő neve:", 53, 44)
y += 9
label(17, y, 44, "Szerződő címe:")
after = boxes(56, 4, 61, y)
label(after + 3, y, 16, "helység:")
form.box(after + 18, y + 0.6, 193 - after - 18, 5.4, fill=TINT_LIGHT)
form.field(54, after + 19.5, y + 1.3, 193 - after - 21, 4.6, size=10)
form.line(after + 18, y + 6, 193, y + 6)
y += 9
line_field(17, y, 176, "utca, házszám:", 55, 44)
y += 10
form.text(17, y, 44, 11, "A fizető fél azonosítója a kedvezményezettnél (ajánlatszám):", size=8.5, italic=True)
boxes(60, 17, 61, y + 2)

# ---- The authorisation ----
y = section(y + 15, "A felhatalmazás adatai")
label(17, y, 44, "Érvényesség kezdete:")
after = boxes(77, 8, 61, y, gaps=(3, 5))
label(after + 2, y, 22, "(év, hó, nap)", size=7.5)
y += 9
label(17, y, 44, "Érvényesség vége:")
after = boxes(85, 8, 61, y, gaps=(3, 5))
label(after + 2, y, 60, "(év, hó, nap; üresen: visszavonásig)", size=7.5)
y += 9
label(17, y, 44, "A teljesítés felső értékhatára:")
after = boxes(93, 8, 61, y)
form.text(after + 2, y + 1.3, 10, 4.8, "Ft", size=10)
y += 9
line_field(17, y, 160, "azaz (betűvel):", 110, 44)
form.text(179, y + 1.3, 14, 4.8, "forint", size=10)
y += 11

form.box(15, y, 180, 27, fill=TINT_LIGHT)
form.text(17, y + 1.5, 176, 25,
          "Alulírott fizető fél felhatalmazom a számlavezető pénzintézetemet, hogy a fent megnevezett "
          "kedvezményezett által a biztosítási díj megfizetésére benyújtott csoportos beszedési megbízásokat a "
          "bankszámlám terhére teljesítse, a megadott érvényességi időn belül és a teljesítés felső értékhatáráig. "
          "A felső értékhatárt meghaladó megbízást a pénzintézet nem teljesíti. Tudomásul veszem, hogy a "
          "felhatalmazást a számlavezető pénzintézetnél bármikor írásban módosíthatom vagy visszavonhatom, és hogy "
          "a kedvezményezett a terhelés előtt értesít a beszedendő összegről és a terhelés napjáról.",
          size=9.5, align="justify")
y += 32

# ---- Signing ----
label(17, y, 12, "Kelt:")
form.box(29, y + 0.6, 64, 5.4, fill=TINT_LIGHT)
form.field(101, 30.5, y + 1.3, 61, 4.6, size=10)
form.line(29, y + 6, 93, y + 6)
boxes(102, 8, 97, y, gaps=(3, 5))
y += 24
form.signature(17, y, 70, "a fizető fél (számlatulajdonos) aláírása")
form.signature(113, y, 80, "a pénzintézet tölti ki: befogadás dátuma, aláírás, bélyegző")
form.line(113, y - 12, 193, y - 12, HAIRLINE)

form.footer()
# Last: the frame of the form, which the paper form leaves out.
form.box(13, 37.5, 184, y - 37.5 + 7, name="Rectangle1")
form.write()
print("ends at", y + 7)
