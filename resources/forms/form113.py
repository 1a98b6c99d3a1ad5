#!/usr/bin/env python3
"""The contracting party's declarations."""
from formkit import Form, HEAVY, TINT_LIGHT, TINT_MEDIUM

form = Form(113, "Nyilatkozat", paper=True)
form.heading("A szerződő nyilatkozatai")
form.text(15, 21, 24, 5, "Ajánlatszám:", size=9)
form.field(500, 39, 20.4, 60, 6, size=11, bold=True)
form.line(15, 30, 195, 30, HEAVY)

DECLARATIONS = [
    "Kijelentem, hogy az ajánlaton, a telephelyi részletezőkön és az ajánlat mellékletein közölt adatok a "
    "valóságnak megfelelnek, és tudomásul veszem, hogy a biztosító ezekre az adatokra alapozva teszi meg "
    "ajánlatát és számítja ki a díjat.",
    "Kijelentem, hogy az ajánlat aláírása előtt átvettem és megismertem az alábbi dokumentumokat:",
    "Tudomásul veszem, hogy a biztosító az ajánlaton közölt személyes adatokat a biztosítási szerződés "
    "létrehozása, teljesítése és a szerződésből eredő igények elbírálása céljából kezeli.",
    "Tudomásul veszem, hogy a záradékok, különös megállapodások és a kedvezmények egy része csak a biztosító "
    "jóváhagyásával válik a szerződés részévé; erről az ajánlat tájékoztat.",
]

y = 36
for number, text in enumerate(DECLARATIONS, start=1):
    form.text(15, y, 8, 5, f"{number}.", size=10, bold=True)
    form.text(23, y, 172, 14, text, size=10)
    y += 15
    if number == 2:
        y -= 4
        for item in ("a vállalkozói vagyon- és felelősségbiztosítás feltételei,", "a termékismertető,",
                     "az ajánlat záradékai és különös megállapodásai,"):
            form.text(28, y, 160, 5, "–  " + item, size=10)
            y += 5.5
        form.field(503, 28, y, 160, 5, size=10)
        y += 9

# The consent to being approached with offers.
form.box(15, y, 180, 22, fill=TINT_LIGHT)
form.box(15, y, 180, 22)
form.text(18, y + 2, 174, 10,
          "Hozzájárulok, hogy a biztosító a biztosítási termékeiről és szolgáltatásairól szóló tájékoztatással és "
          "ajánlatokkal postán, telefonon vagy elektronikus úton megkeressen. A hozzájárulás bármikor visszavonható.",
          size=9.5)
for x, mark, answer in ((60, 501, "igen"), (110, 502, "nem")):
    form.box(x, y + 14.5, 5, 5)
    form.field(mark, x, y + 14.9, 5, 4.6, size=10, bold=True, align="center")
    form.text(x + 7, y + 15, 20, 5, answer, size=10)
y = max(y + 30, 200)

form.box(15, y, 180, 5, fill=TINT_MEDIUM)
form.text(17, y + 0.6, 170, 4.4, "Aláírások", size=9.5, bold=True)
y += 12
form.place_and_date(y)
y += 22
form.signature(15, y, 52, "szerződő aláírása (cégszerű)")
form.signature(79, y, 52, "biztosított aláírása (cégszerű)")
form.signature(143, y, 52, "közvetítő aláírása")
form.footer()
form.write()
print("ends at", y + 5)
