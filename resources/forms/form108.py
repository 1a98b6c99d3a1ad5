#!/usr/bin/env python3
"""Site sheet, page 2: electrical equipment, computers, data recovery, itemised glass, the winery
clause, the site's summary and its clauses."""
from formkit import Form
from sitepage import SitePage, PROPERTY_LINES

page = SitePage(Form(108, "Telephely részletező 2. oldal", paper=True), row=4.8, size=8.5, gap=2.5)
print("ends at", page.lay_out("2. oldal: elektromos berendezések, számítógépek, adatmentés, üveg, összesítő",
                              (page.equipment, page.computers, page.data_recovery, page.glass, page.winery),
                              PROPERTY_LINES + [(152, 153, 154)]))
