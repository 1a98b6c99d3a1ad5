#!/usr/bin/env python3
"""A page of a site's computer list: the rows of its computer table in order, and the table's
sum insured."""
from itemlist import item_list

form, bottom = item_list(140, "Számítógépek jegyzéke", (
    ("Darab", 10, 18, "right"),
    ("Megnevezés", 60, 108, "left"),
    ("Gyártási év", 110, 24, "right"),
    ("Bizt. összeg (eFt)", 210, 30, "right"),
))
form.field(156, 95, bottom + 1.2, 100, 5, size=9.5, bold=True, align="right")
form.footer()
form.write()
