#!/usr/bin/env python3
"""Site sheet, page 2 of a site with a solar plant and further priced covers: the second page's
covers and the solar plant; the summary follows on its own page (127)."""
from formkit import Form
from sitepage import SitePage

form = Form(126, "Telephely részletező 2. oldal, naperőművel")
page = SitePage(form, row=5.0, size=8.5)
# The note under the last section tells the reader where the summary is.
form.text(15, 248, 180, 4, "A telephely díjösszesítője a következő oldalon folytatódik.", size=8, italic=True, align="right")
print("ends at", page.lay_out("2. oldal: elektromos berendezések, számítógépek, adatmentés, üveg, borászat, naperőmű",
                              (page.equipment, page.computers, page.data_recovery, page.glass, page.winery, page.solar)))
