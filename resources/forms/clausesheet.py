"""The clause sheet (131) and its continuation (1934): under the logo and its rule, the heading
and the clause box "T2" (58 rows of 9 points), then the signature lines and labels (L1-L3, T3-T5)
that the cover sheet's pages leave out. The clause box comes before the heading: the heading
reads whether the clauses ran over, which the box decides while it is drawn."""
from formkit import Form, TINT_LIGHT


def write(number, title, paper=False):
    form = Form(number, title, paper=paper)
    form.box(15, 35.5, 180, 209, fill=TINT_LIGHT)
    form.field(2, 18, 37, 174, 206, size=9, name="T2")
    form.field(1, 15, 25, 180, 9, size=12, bold=True)

    y = 249
    form.place_and_date(y, name="T3", line_name="L1")
    form.signature(30, y + 20, 60, "szerződő aláírása (cégszerű)", name="L2", label_name="T4")
    form.signature(120, y + 20, 60, "biztosító képviselője", name="L3", label_name="T5")
    form.footer()
    form.write()
