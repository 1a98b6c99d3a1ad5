#!/usr/bin/env python3
"""Offer page 2: the covers of the contract as a whole."""
from formkit import Form, HEAVY

form = Form(111, "Ajánlat 2. oldal", paper=True)
ROW = 5.3
COLUMNS = (17, 76.5, 136)  # three columns of amounts
WIDTH = 57


def section(y, title, rows, multiplier=None):
    return form.framed_section(y, title, rows, ROW, multiplier)


def after(y, rows):
    return y + rows * ROW + 3


def subtitle(y, title, multiplier):
    form.text(17, y + 0.8, 100, 4, title, size=8.5, bold=True, italic=True)
    form.field(multiplier, 120, y + 0.8, 73, 4, size=8, italic=True, align="right")


form.heading("A szerződés egészére vonatkozó fedezetek")
form.text(15, 21, 120, 5, "Az ajánlat 2. oldala", size=9, italic=True)
form.line(15, 30, 195, 30, HEAVY)

y = section(33, "Üvegbiztosítás első kockázati összegre", 1, multiplier=200)
form.amounts(y, [("Limit:", 60, "eFt", 12), None, ("Díj:", 61, "Ft", 10)])

y = section(after(y, 1), "Küldöttrablás", 1, multiplier=201)
form.amounts(y, [("Biztosítási összeg:", 62, "eFt", 27), ("Díjtétel:", 63, "‰", 14), ("Díj:", 64, "Ft", 10)])

y = section(after(y, 1), "Üzemszünet-biztosítás", 3, multiplier=202)
form.amounts(y, [("Tűzveszélyességi osztály:", 65, "", 35), ("Alapdíjtétel:", 66, "‰", 19), ("Kártérítési időszak:", 67, "hónap", 28)])
form.amounts(y + ROW, [("Alapösszeg:", 68, "eFt", 17), ("Limit:", 69, "eFt", 12), ("Módosított díjtétel:", 70, "‰", 28)])
form.amounts(y + 2 * ROW, [None, None, ("Díj:", 71, "Ft", 10)])

y = section(after(y, 3), "Szállítmánybiztosítás", 8, multiplier=203)
form.amounts(y, [("Alapdíjtétel:", 155, "‰", 19), ("Be- és kirakodás:", 72, "‰", 25), ("Rablás, lopás:", 73, "‰", 21)])
form.text(17, y + ROW + 1.1, 25, 4, "Önrészesedés:", size=7.5, italic=True)
for x, number in zip(COLUMNS, (152, 153, 154)):
    form.field(number, x + (25 if x == 17 else 0), y + ROW + 0.8, WIDTH - (25 if x == 17 else 0), 4.2, size=8.5)
form.grid(17, y + 2 * ROW, [("Gépjármű", 86, "left"), ("Rendszám", 40, "left"), ("Érték (eFt)", 50, "right")],
          [(75, 76, 77), (78, 79, 80), (81, 82, 83)], row_height=ROW)
form.amounts(y + 6 * ROW + 0.5, [("Összes érték:", 84, "eFt", 20), ("Díjtétel összesen:", 74, "‰", 26), None])
form.amounts(y + 7 * ROW + 0.5, [None, None, ("Díj:", 85, "Ft", 10)])

y = section(after(y, 8), "Felelősségbiztosítás", 15)
form.amounts(y, [("Kockázati osztály:", 86, "", 26), (190, 87, 191, 27), ("Forgalmi szorzó:", 89, "", 24)])
form.amount(17, y + ROW, 116.5, "Önrészesedés:", 88, "", 20, align="left")
form.amounts(y + ROW, [None, None, ("Díj összesen:", 109, "Ft", 19)])
y += 2 * ROW
subtitle(y, "Általános felelősségbiztosítás", 204)
form.amounts(y + ROW, [("Alapdíjtétel:", 90, 193, 19), ("Limit:", 91, "", 10), ("Szorzó:", 92, "", 12)])
form.amounts(y + 2 * ROW, [None, (192, 93, 193, 31), ("Díj:", 94, "Ft", 10)])
y += 3 * ROW
subtitle(y, "Munkáltatói felelősségbiztosítás", 205)
form.amounts(y + ROW, [("Alapdíjtétel:", 95, "Ft/fő", 19), ("Létszám:", 96, "fő", 14), ("Limit:", 97, "", 10)])
form.amounts(y + 2 * ROW, [("Szorzó:", 98, "", 12), ("Díjtétel fejenként:", 99, "Ft", 27), ("Díj:", 100, "Ft", 10)])
y += 3 * ROW
subtitle(y, "Termék- és szolgáltatói felelősségbiztosítás", 206)
form.amounts(y + ROW, [("Alapdíjtétel:", 101, 194, 19), ("Limit:", 102, "", 10), ("Szorzó:", 103, "", 12)])
form.amounts(y + 2 * ROW, [None, ("Módosított díjtétel:", 104, 194, 28), ("Díj:", 105, "Ft", 10)])
y += 3 * ROW
subtitle(y, "Tanulói felelősségbiztosítás", 207)
form.amounts(y + ROW, [("Alapdíjtétel:", 106, "Ft/fő", 19), ("Tanulók száma:", 107, "fő", 22), ("Limit:", 157, "", 10)])
form.amounts(y + 2 * ROW, [None, None, ("Díj:", 108, "Ft", 10)])
y += 3 * ROW - 2 * ROW

y = section(after(y, 2), "Naperőművek üzemszünet-biztosítása", 2)
form.amounts(y, [("Kártérítési időszak:", 110, "hónap", 28), ("Összeg:", 111, "eFt", 13), ("Limit:", 112, "eFt", 10)])
form.amounts(y + ROW, [None, None, ("Díj:", 113, "Ft", 10)])

y = after(y, 2)
form.note(y, 9,
          "A díjtételek ezrelékben (‰) értendők a biztosítási összegre, illetve a forgalomra; a limitek "
          "kár/év szerint értendők. A fedezetek részletes szabályait a biztosítási feltételek tartalmazzák.")
form.footer()
form.write()
print("ends at", y + 9)
