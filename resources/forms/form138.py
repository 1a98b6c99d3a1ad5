#!/usr/bin/env python3
"""Site sheet, page 2 of a site with a solar plant and no winery: the second page's covers, the solar
plant, the site's summary with the solar line and the site's clauses, on one page."""
from formkit import Form
from sitepage import SitePage, PROPERTY_LINES

page = SitePage(Form(138, "Telephely részletező 2. oldal, naperőművel"), row=4.0, size=7, gap=1.5, clause_height=34)
print("ends at", page.lay_out("2. oldal: elektromos berendezések, számítógépek, adatmentés, üveg, naperőmű, összesítő",
                              (page.equipment, page.computers, page.data_recovery, page.glass, page.solar),
                              PROPERTY_LINES + [(152, 153, 154)]))
