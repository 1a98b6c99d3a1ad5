#!/usr/bin/env python3
"""Site sheet, page 1: the site's data, its sums insured, the fire cover and the burglary cover."""
from formkit import Form, HEAVY

form = Form(107, "Telephely részletező 1. oldal", paper=True)
ROW = 6.0


def section(y, title, rows, multiplier=None):
    return form.framed_section(y, title, rows, ROW, multiplier)


def after(y, rows):
    return y + rows * ROW + 3


# Heading: the site's number and the offer's.
form.text(15, 12, 120, 8, "Telephely részletező", size=14, bold=True)
form.text(15, 21, 120, 5, "1. oldal: telephely, vagyon, tűz- és betörésbiztosítás", size=9, italic=True)
form.text(140, 12.6, 28, 6, "Telephely sorszáma:", size=9)
form.field(1, 168, 12, 27, 6, size=12, bold=True, align="right")
form.text(140, 19.6, 28, 6, "Ajánlatszám:", size=9)
form.field(2, 160, 19, 35, 6, size=11, bold=True, align="right")
form.line(15, 28, 195, 28, HEAVY)

# The site: address, activity and the building.
y = section(31, "A telephely adatai", 6)
form.row(y, [("Megnevezés:", 3, 176, 18)])
form.row(y + ROW, [("Irányítószám:", 4, 32, 18), ("Település:", 5, 58, 15), ("Utca, házszám:", 6, 82, 21)])
form.row(y + 2 * ROW, [("Tevékenység:", 7, 142, 18), ("Kód:", 8, 32, 8)])
form.row(y + 3 * ROW, [("Leírás:", 9, 176, 18)])
form.text(17, y + 4 * ROW + 1.1, 18, 4, "Alapterület:", size=7.5, italic=True)
form.field(163, 35, y + 4 * ROW + 0.8, 18, 4.2, size=9, align="right")
form.field(164, 54, y + 4 * ROW + 0.8, 3, 4.2, size=9)
form.field(165, 56.6, y + 4 * ROW + 0.1, 3, 3, size=6)
form.field(166, 62, y + 4 * ROW + 0.8, 70, 4.2, size=8.5)
form.field(167, 134, y + 4 * ROW + 0.8, 59, 4.2, size=8.5)
form.field(168, 62, y + 5 * ROW + 0.8, 70, 4.2, size=8.5)
form.field(169, 134, y + 5 * ROW + 0.8, 59, 4.2, size=8.5)
form.line(17, y + 6 * ROW - 0.5, 193, y + 6 * ROW - 0.5)

# Sums insured by asset group, own and of others, with the value provision.
y = section(after(y, 6), "Biztosítási összegek (eFt)", 8)
SUMS = [("Vagyoncsoport", 34, "left"), ("Értékelés alapja", 27, "left"), ("Saját", 23, "right"), ("Idegen", 23, "right"),
        ("Értékkövetés", 19, "right"), ("Értékkövetés összege", 27, "right"), ("Összesen", 23, "right")]
end = form.grid(17, y, SUMS, [(None, 10, 12, 13, 14, 15, 16), (None, 11, 17, 18, 19, 20, 21),
                              (None, None, 22, 23, None, None, 24), (None, None, 25, None, None, None, 26),
                              (None, None, 27, None, None, None, 28), (None, None, 29, 30, None, None, 31)], row_height=ROW)
for row, label in enumerate(("Épületek", "Gépek, berendezések", "Készletek", "Készpénz, értékcikkek", "Mellékköltségek",
                             "Összesen"), start=1):
    form.text(18, y + row * ROW + 1.1, 33, 4, label, size=8, bold=(label == "Összesen"))
form.line(17, y + 6 * ROW - 0.2, 193, y + 6 * ROW - 0.2)
form.field(202, 17, end + 0.3, 176, 4.5, size=7.5, italic=True)

# Fire cover: class, factors and rates, then the premium.
y = section(after(y, 8), "Tűz- és elemi kár biztosítás (alap- és kibővített fedezet)", 6, multiplier=200)
form.amounts(y, [("Tűzveszélyességi osztály:", 32, "", 34), ("Osztály díjtétele:", 33, "‰", 26), ("Nagyságrendi szorzó:", 36, "", 30)])
form.amounts(y + ROW, [("Kibővített fedezet:", 34, "", 34), ("Szorzója:", 35, "", 26), ("Szorzók együtt:", 45, "", 30)])
form.amounts(y + 2 * ROW, [("Éghető szerkezet:", 37, "", 34), ("Szorzója:", 38, "", 26), ("Alap módosított díjtétel:", 39, "‰", 30)])
form.amounts(y + 3 * ROW, [("Kiterjedt csőhálózat:", 40, "", 34), ("Szorzója:", 41, "", 26), ("Kibővített mód. díjtétel:", 42, "‰", 30)])
form.amounts(y + 4 * ROW, [("Önrészesedés:", 43, "", 34), ("Szorzója:", 44, "", 26), ("Díjtétel összesen:", 46, "‰", 30)])
form.amounts(y + 5 * ROW, [("Biztosítási összeg:", 47, "eFt", 34), ("Díjtétel:", 46, "‰", 26), ("Éves díj:", 48, "Ft", 30)])

# Burglary and robbery: factors, covered property, then the premium of movables and of cash.
y = section(after(y, 6), "Betöréses lopás és rablás", 10, multiplier=201)
form.amounts(y, [("Kockázati osztály:", 49, "", 34), ("Osztály díjtétele:", 50, "‰", 26), ("Nagyságrendi szorzó:", 51, "", 30)])
form.amounts(y + ROW, [("Kockázatviselés helye:", 52, "", 34), ("Szorzója:", 53, "", 26), ("Szorzók együtt:", 58, "", 30)])
form.amounts(y + 2 * ROW, [("Önrészesedés:", 54, "", 34), ("Szorzója:", 55, "", 26), ("Módosított díjtétel:", 59, "‰", 30)])
form.amounts(y + 3 * ROW, [("Első kockázati hányad:", 68, "", 34), ("Szorzója:", 57, "", 26), None])
form.text(17, y + 4 * ROW + 1.1, 60, 4, "Fedezett vagyontárgyak (eFt):", size=8, bold=True, italic=True)
form.amounts(y + 5 * ROW, [("Gépek, berendezések:", 69, "eFt", 34), ("Készletek:", 70, "eFt", 26), ("Készpénz:", 71, "eFt", 30)])
BURGLARY = [("", 46, "left"), ("Biztosítási összeg (eFt)", 34, "right"), ("Első kockázati összeg (eFt)", 36, "right"),
            ("Díjtétel (‰)", 25, "right"), ("Éves díj (Ft)", 35, "right")]
form.grid(17, y + 6 * ROW, BURGLARY, [(None, 60, 61, 59, 62), (None, 72, None, 63, 64), (None, 65, 66, None, 67)],
          row_height=ROW)
for row, label in enumerate(("Gépek és készletek", "Készpénz, értékcikkek", "Összesen"), start=1):
    form.text(18, y + (6 + row) * ROW + 1.1, 45, 4, label, size=8, bold=(label == "Összesen"))
form.field(68, 134, y + 9 * ROW + 0.8, 23, 4.2, size=7.5, italic=True, align="right")

y = after(y, 10)
form.note(y, 9,
          "Az összegek ezer forintban (eFt), a díjtételek ezrelékben (‰) értendők, a díjak forintban. Első kockázati "
          "hányad esetén a gépek és készletek biztosítási összegének megjelölt hányada a kártérítés felső határa.")
form.footer()
form.write()
print("ends at", y + 9)
