#!/usr/bin/env python3
"""Site sheet, summary page after the long solar page (126): the site's premiums with the winery and
the solar lines, the site's clauses and the signature."""
from formkit import Form
from sitepage import SitePage, PROPERTY_LINES

form = Form(127, "Telephely részletező, összesítő")
page = SitePage(form, row=5.3, size=9)
y = page.heading("Összesítő: a telephely díjai, záradékai")
y = page.summary(y, PROPERTY_LINES + [(152, 153, 154), (280, 281, 282)])
y = page.clauses(y)
y += 14
form.text(17, y, 12, 4, "Kelt:", size=8.5)
form.line(29, y + 4, 90, y + 4)
form.signature(120, y + 4, 73, "az ajánlattevő (szerződő) cégszerű aláírása")
form.footer()
form.write()
print("ends at", y + 9)
