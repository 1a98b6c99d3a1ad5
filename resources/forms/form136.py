#!/usr/bin/env python3
"""The contracting party's declaration on the terms that deviate from the Civil Code and from the
usual contractual practice (field 1: the offer number). Also printed on paper."""
from formkit import Form, HEAVY, TINT_LIGHT

form = Form(136, "Nyilatkozat a Ptk.-tól eltérő feltételekről", paper=True)
form.text(15, 12, 180, 14, "Nyilatkozat\na Polgári Törvénykönyv rendelkezéseitől eltérő szerződési feltételekről",
          size=13, bold=True)
form.text(15, 28.5, 24, 5, "Ajánlatszám:", size=9)
form.field(1, 39, 28, 60, 6, size=11, bold=True)
form.line(15, 36, 195, 36, HEAVY)

INTRO = ("Alulírott szerződő kijelentem, hogy a biztosító, illetve a közvetítő az ajánlat aláírását megelőzően "
         "külön is felhívta a figyelmemet a biztosítási feltételeknek azokra a rendelkezéseire, amelyek a "
         "Polgári Törvénykönyv rendelkezéseitől, illetve a szokásos szerződési gyakorlattól lényegesen eltérnek, "
         "és ezeket a rendelkezéseket a feltételek kiemelten jelölik. Az eltérések különösen az alábbiakat "
         "érintik:")
ITEMS = [
    "a biztosító kockázatviselésének kezdete és a fedezet hatálya (a biztosítási helyszín, a biztosított "
    "vagyontárgyak és a biztosítási események köre);",
    "a kizárások, a korlátozások és a biztosító mentesülésének esetei;",
    "az önrészesedés, a kártérítési limitek, az első kockázatra szóló biztosítási összegek és az "
    "alulbiztosítás következményei;",
    "a vagyonvédelmi előírások és azok megsértésének következményei;",
    "a közlési és változásbejelentési kötelezettség, valamint a kárbejelentés határideje és módja;",
    "a díjfizetés elmaradásának következményei és a szerződés megszűnésének esetei.",
]
CLOSING = ("Kijelentem, hogy a fenti eltérő rendelkezéseket megismertem, azokat megértettem, és kifejezetten "
           "elfogadom. Tudomásul veszem, hogy ezek a rendelkezések az ajánlat alapján létrejövő biztosítási "
           "szerződés részévé válnak.")

y = 42
form.text(15, y, 180, 26, INTRO, size=10.5, align="justify")
y += 27
for item in ITEMS:
    rows = 1 + len(item) // 105
    form.text(19, y, 6, 5, "–", size=10.5)
    form.text(25, y, 170, rows * 5.2 + 1, item, size=10.5)
    y += rows * 5.2 + 2.5
y += 3
form.box(15, y, 180, 19, fill=TINT_LIGHT)
form.text(18, y + 2, 174, 16, CLOSING, size=10.5, align="justify")
y += 32

form.place_and_date(y)
y += 24
form.signature(15, y, 70, "szerződő aláírása (cégszerű)")
form.signature(125, y, 70, "közvetítő aláírása")
form.footer()
form.write()
print("ends at", y + 5)
