"""The pledgor's declaration, laid out once for the PDF page (153, with the logo) and for the paper
form (154). Its one numbered field is the offer number (field 1); the pledgee and the loan are
written in by hand."""
from formkit import Form, HEAVY, TINT_LIGHT

DECLARATION = (
    "Alulírott zálogkötelezett kijelentem, hogy a fenti számú ajánlaton biztosításra ajánlott, alább "
    "megjelölt vagyontárgyak a megnevezett zálogjogosult javára a megjelölt kölcsön- (hitel-) szerződés "
    "biztosítékául zálogjoggal terheltek.")
REQUESTS = [
    "Kérem, hogy a biztosító a zálogtárgyat érintő káresemény esetén a biztosítási szolgáltatást a "
    "zálogjogosult írásos nyilatkozatában megjelölt módon és összegben, a zálogjogosult által biztosított "
    "követelés erejéig teljesítse.",
    "Hozzájárulok, hogy a biztosító a zálogjogosultat tájékoztassa a szerződés létrejöttéről, a díjfizetés "
    "elmaradásáról, valamint a szerződés módosításáról és megszűnéséről.",
    "Tudomásul veszem, hogy a szerződés zálogtárgyat érintő módosításához és megszüntetéséhez a "
    "zálogjogosult hozzájárulása szükséges, amíg a zálogjog fennáll.",
]
BLANKS = [
    "Zálogjogosult neve:",
    "Zálogjogosult címe:",
    "Kölcsön- (hitel-) szerződés száma:",
    "A zálogtárgy megnevezése:",
    "A zálogtárgy helye (telephely címe):",
]


def write(number, paper):
    form = Form(number, "Zálogkötelezetti nyilatkozat", paper=paper)
    form.text(15, 12, 120, 8, "Zálogkötelezetti nyilatkozat", size=14, bold=True)
    form.text(15, 22, 24, 5, "Ajánlatszám:", size=9)
    form.field(1, 40, 21.2, 60, 5, size=11, bold=True)
    form.line(39, 26.5, 100, 26.5)
    form.line(15, 31, 195, 31, HEAVY)

    y = 38
    for label in BLANKS:
        form.text(15, y, 62, 5, label, size=10, italic=True)
        form.box(77, y - 0.6, 118, 6, fill=TINT_LIGHT)
        form.line(77, y + 5.4, 195, y + 5.4)
        y += 9
    y += 4
    form.text(15, y, 180, 16, DECLARATION, size=10.5, align="justify")
    y += 18
    for item in REQUESTS:
        form.text(19, y, 6, 5, "–", size=10.5)
        form.text(25, y, 170, 11.5, item, size=10.5, align="justify")
        y += 14
    y += 6
    form.place_and_date(y)
    y += 24
    form.signature(15, y, 70, "zálogkötelezett aláírása (cégszerű)")
    form.signature(125, y, 70, "szerződő aláírása (cégszerű)")
    y += 16
    form.box(15, y, 180, 30)
    form.text(18, y + 2, 174, 5, "A zálogjogosult tölti ki", size=10, bold=True)
    form.text(18, y + 8, 174, 10,
              "A fenti nyilatkozatot tudomásul vettük; a biztosító a szolgáltatást a zálogjogosult írásos "
              "nyilatkozata szerint teljesítheti.", size=10, italic=True)
    form.signature(120, y + 25, 70, "zálogjogosult aláírása, bélyegzője")
    form.footer()
    form.write()
    return y + 30
