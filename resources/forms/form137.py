#!/usr/bin/env python3
"""The information on the data exchange between insurers (no numbered field)."""
from formkit import Form, HEAVY, TINT_LIGHT

form = Form(137, "Tájékoztató a biztosítók közötti adatcseréről", paper=True)
form.text(15, 12, 180, 14, "Tájékoztató\na biztosítók közötti adatcseréről", size=13, bold=True)
form.line(15, 30, 195, 30, HEAVY)

PARAGRAPHS = [
    ("A tájékoztató célja",
     "A biztosítási tevékenységről szóló törvény lehetővé teszi, hogy a biztosítók a biztosítási csalások "
     "megelőzése és felderítése, valamint a kockázatok helyes felmérése érdekében – a törvényben meghatározott "
     "körben és feltételekkel – egymástól adatot kérjenek, illetve egymásnak adatot adjanak át. E tájékoztató "
     "erről az adatcseréről ad áttekintést az ajánlat aláírása előtt."),
    ("Mikor kérhet adatot a biztosító?",
     "A biztosító az ajánlat elbírálásakor, a szerződés fennállása alatt és a bejelentett károk rendezésekor "
     "kérhet adatot más biztosítótól, ha ez a kockázat elbírálásához vagy a szolgáltatási igény megalapozottságának "
     "megítéléséhez szükséges. Ugyanilyen feltételekkel a biztosító is átadhatja a kezelésében lévő adatokat más "
     "biztosító megkeresésére."),
    ("Milyen adatok érintettek?",
     "Az adatcsere a szerződő, a biztosított és a kárt szenvedett azonosító adataira, a biztosított vagyontárgyra "
     "és a biztosítási helyszínre, a szerződés adataira (a biztosító, a kötvényszám, a fedezet, a szerződés "
     "kezdete és megszűnésének oka), valamint a korábbi károk időpontjára, jellegére és összegére terjedhet ki, "
     "a törvényben meghatározott körben."),
    ("Az adatok kezelése",
     "A megkeresett biztosító a kért adatokat a törvényben előírt határidőn belül adja át; az átvett adatokat a "
     "biztosító kizárólag arra a célra használhatja fel, amelyre azokat kérte, és azokat a törvényben "
     "meghatározott ideig kezelheti. Az adatcseréről az érintett tájékoztatást kérhet."),
    ("Az érintett jogai",
     "Az érintett kérheti a biztosítótól a személyes adatai kezeléséről szóló tájékoztatást, az adatok "
     "helyesbítését, valamint élhet a biztosító adatvédelmi és adatbiztonsági szabályzatában és a vonatkozó "
     "jogszabályokban biztosított egyéb jogaival, ideértve a panasz benyújtását a felügyeleti hatósághoz."),
]

y = 36
for title, text in PARAGRAPHS:
    form.text(15, y, 180, 5.5, title, size=10.5, bold=True)
    rows = 1 + len(text) // 100
    form.text(15, y + 6, 180, rows * 5.2 + 1.5, text, size=10.5, align="justify")
    y += rows * 5.2 + 12

form.box(15, y, 180, 13, fill=TINT_LIGHT)
form.text(18, y + 2, 174, 10,
          "A tájékoztatót átvettem, tartalmát megismertem. A tájékoztató átvétele nem jelent hozzájárulást "
          "olyan adatkezeléshez, amelyet jogszabály nem tesz lehetővé.", size=10, italic=True)
y += 26
form.place_and_date(y)
y += 22
form.signature(15, y, 70, "szerződő aláírása (cégszerű)")
form.footer()
form.write()
print("ends at", y + 5)
