#!/usr/bin/env python3
"""The trailer of the cover letter on a page of its own (field 163, drawn by the offer)."""
from formkit import Form, HEAVY

form = Form(130, "Fedlap kísérőlevél folytatása")
form.text(15, 14, 120, 7, "Ajánlatunk folytatása", size=13, bold=True)
form.line(15, 27, 195, 27, HEAVY)
form.field(163, 15, 32, 180, 250, size=10)
form.footer()
form.write()
