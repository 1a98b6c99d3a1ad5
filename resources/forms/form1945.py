#!/usr/bin/env python3
"""The winery extension clause; its signature lines and labels (L1-L3, T3-T5) are left out on the
cover sheet."""
from formkit import Form, TINT_LIGHT

form = Form(1945, "Kiegészítő záradék borászatoknak")
form.field(1, 15, 28, 180, 13, size=13, bold=True, align="center")

PARAGRAPHS = [
    "1. A záradék a borászati tevékenységet folytató biztosított (TEÁOR 1593, 1594) telephelyén tárolt bor-, "
    "must- és egyéb borászati készletre terjeszti ki a vagyonbiztosítást, a telephelyi részletezőn megjelölt "
    "készletértékkel és kártérítési limittel.",
    "2. A biztosító kártérítési kötelezettsége káreseményenként és biztosítási évenként együttesen legfeljebb a "
    "részletezőn választott limit (1.000 – 50.000 eFt/kár/év) összegéig terjed.",
    "3. Önrészesedés: a kár 20%-a, de legalább 100.000 Ft.",
    "4. A záradék díját a választott limit díjtétele és a készletérték adja; a záradék minimumdíja 100.000 Ft.",
    "5. A záradékban nem szabályozott kérdésekben a vállalkozói vagyon- és felelősségbiztosítás feltételei, "
    "valamint az ajánlat többi záradéka az irányadók.",
]

y = 48
for paragraph in PARAGRAPHS:
    rows = 1 + len(paragraph) // 100  # about a hundred letters a row at this size
    form.text(20, y, 170, rows * 5 + 1, paragraph, size=10.5)
    y += rows * 5 + 4

form.box(15, y + 2, 180, 14, fill=TINT_LIGHT)
form.text(18, y + 4, 174, 10,
          "A záradék a telephelyi részletezővel és az ajánlattal együtt érvényes; a részletezőn a borászati "
          "készletre megadott adatok a záradék részét képezik.", size=9.5, italic=True)

y = 245
form.place_and_date(y, name="T3", line_name="L1")
form.signature(30, y + 22, 60, "szerződő aláírása (cégszerű)", name="L2", label_name="T4")
form.signature(120, y + 22, 60, "biztosító képviselője", name="L3", label_name="T5")
form.footer()
form.write()
