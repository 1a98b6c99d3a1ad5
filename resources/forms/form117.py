#!/usr/bin/env python3
"""One page of the missing-data list: 41 lines of the list the offer's checks produced."""
from formkit import Form, HEAVY, TINT_MEDIUM

form = Form(117, "Hiánylista", paper=True)
form.heading("Hiánylista")
form.text(15, 21, 24, 5, "Ajánlatszám:", size=9)
form.field(1, 39, 20.4, 60, 6, size=11, bold=True)
form.text(100, 21, 18, 5, "Szerződő:", size=9)
form.field(2, 118, 20.4, 77, 6, size=11, bold=True)
form.line(15, 30, 195, 30, HEAVY)
form.box(15, 32, 180, 6, fill=TINT_MEDIUM)
form.text(17, 32.8, 176, 5,
          "Az ajánlat alábbi adatai hiányoznak vagy pontosításra szorulnak. Kérjük, pótolja őket az ajánlat "
          "véglegesítése előtt.", size=9, italic=True)
LINE = 5.75
for index, number in enumerate(range(10, 51)):
    y = 41 + index * LINE
    form.field(number, 17, y, 176, LINE, size=9.5)
form.footer()
form.write()
