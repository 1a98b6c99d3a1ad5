#!/usr/bin/env python3
"""A page of a site's electrical-equipment list: the rows of its equipment table that carry a
premium, with the rate and premium of each, and the table's sum insured and premium."""
from itemlist import item_list

form, bottom = item_list(141, "Elektromos berendezések jegyzéke", (
    ("Kód", 10, 12, "center"),
    ("Megnevezés", 60, 69, "left"),
    ("Darab", 260, 13, "right"),
    ("Gyártási év", 110, 18, "right"),
    ("Bizt. összeg (eFt)", 210, 24, "right"),
    ("Díjtétel (‰)", 310, 20, "right"),
    ("Díj (Ft)", 360, 24, "right"),
))
form.field(156, 91, bottom + 1.2, 54, 5, size=9.5, bold=True, align="right")
form.field(157, 145, bottom + 1.2, 50, 5, size=9.5, bold=True, align="right")
form.footer()
form.write()
