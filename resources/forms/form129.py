#!/usr/bin/env python3
"""The cover letter of the cover sheet: addressee, sender, salutation and the coverage table (field
163, drawn by the offer into its box)."""
from formkit import Form, HAIRLINE, HEAVY, TINT_LIGHT

form = Form(129, "Fedlap kísérőlevél", paper=True)
form.line(15, 27, 195, 27, HEAVY)

# The addressee on the left, the insurer's clerk on the right.
form.text(15, 31, 80, 4, "Címzett", size=8, italic=True)
form.field(12, 15, 35, 95, 5, size=10.5, bold=True)
form.field(4, 15, 40.5, 95, 5, size=10.5)
form.text(15, 46.5, 10, 5, "Fax:", size=9)
form.field(7, 25, 46.3, 60, 5, size=9.5)

form.box(118, 31, 77, 30, fill=TINT_LIGHT)
for row, (label, number) in enumerate((("Ügyintéző:", 8), ("Telefon:", 9), ("Fax:", 10), ("E-mail:", 11),
                                       ("Dátum:", 6))):
    form.text(120, 32.5 + row * 5.5, 18, 5, label, size=8.5, italic=True)
    form.field(number, 138, 32.2 + row * 5.5, 56, 5, size=9.5)

form.text(15, 66, 16, 5, "Tárgy:", size=10, bold=True)
form.text(31, 66, 100, 5, "vállalkozói vagyon- és felelősségbiztosítási ajánlat", size=10, bold=True)
form.text(15, 71.5, 16, 5, "Szerződő:", size=9.5)
form.field(1, 31, 71.3, 100, 5, size=10)
form.text(15, 77, 26, 5, "Ajánlatszám:", size=9.5)
form.field(2, 38, 76.8, 60, 5, size=10, bold=True)
form.text(100, 77, 20, 5, "Közvetítő:", size=9.5)
form.field(3, 118, 76.8, 77, 5, size=10)
form.line(15, 83, 195, 83, HAIRLINE)

form.field(5, 15, 86, 150, 6, size=11)
form.text(15, 93, 165, 10,
          "Köszönjük megkeresését. Az alábbiakban összefoglaljuk ajánlatunk fedezeteit; a díjak részletezését a "
          "mellékelt díjkalkuláció tartalmazza.", size=10, align="justify")
# The coverage table and, when room is left, its trailer; the product-group picture stands at the right.
form.field(163, 15, 104, 165, 178, size=10)
form.footer()
form.write()
