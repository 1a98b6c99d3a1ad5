#!/usr/bin/env python3
"""The sums-insured summary: the sums of all sites per asset group (own, foreign, value provision,
total), the equipment and computers, the offer's total, the largest exposure and the PML. Printed
on paper from the summary dialog, so every element is named by its kind and every text has its
font, alignment and height."""
from formkit import Form, HEAVY, TINT_LIGHT, TINT_MEDIUM, TINT_STRONG

form = Form(115, "Biztosítási összegek összesítője", paper=True)
ROW = 7

form.heading("Biztosítási összegek összesítője", subtitle_number=1)
form.text(92, 21, 18, 5, "Szerződő:", size=9)
form.field(2, 110, 20.4, 85, 6, size=11, bold=True)
form.line(15, 30, 195, 30, HEAVY)

# The asset groups: own, foreign, value provision and total of every site together.
y = 36
form.box(15, y, 180, 5 + 7 * ROW + 2)
form.section(15, y, 180, "Vagyontárgycsoportok (eFt)")
y += 6
LABEL_W = 60
COLUMNS = (("Saját", 30), ("Idegen", 30), ("Előgondoskodás", 30), ("Összesen", 30))
x = 15 + LABEL_W
for title, width in COLUMNS:
    form.text(x + 1, y + 1.5, width - 2, 4.5, title, size=8.5, bold=True, italic=True, align="right")
    x += width
form.line(15, y + ROW - 0.5, 195, y + ROW - 0.5)

GROUPS = (
    ("Épület", (10, 11, 12, 13)),
    ("Gépek, berendezések", (14, 15, 16, 17)),
    ("Készletek, áruk", (18, 19, None, 20)),
    ("Pénz- és értékkészlet (első kock.)", (21, None, None, 22)),
    ("Mellékköltségek (első kockázatra)", (23, None, None, 24)),
    ("Összesen", (25, 26, None, 27)),
)
for index, (label, numbers) in enumerate(GROUPS, start=1):
    top = y + index * ROW
    total = label == "Összesen"
    if total:
        form.box(15.5, top, 179, ROW - 0.5, fill=TINT_MEDIUM)
        form.line(15, top - 0.2, 195, top - 0.2, HEAVY)
    form.text(17, top + 1.6, LABEL_W - 3, 4.5, label, size=9.5 if total else 9, bold=total)
    x = 15 + LABEL_W
    for (title, width), number in zip(COLUMNS, numbers):
        if number is None:
            form.text(x + 1, top + 1.5, width - 2.5, 4.5, "-", size=9, align="right")
        else:
            if not total:
                form.box(x + 0.5, top + 0.8, width - 1, ROW - 1.8, fill=TINT_LIGHT)
            form.field(number, x + 1, top + 1.5, width - 2.5, 4.5, size=9.5 if total else 9, bold=total or title == "Összesen",
                       align="right")
        x += width
    if not total:
        form.line(15, top + ROW - 0.5, 195, top + ROW - 0.5)

# The equipment and computers, the interruption limit and the offer's total.
y += 7 * ROW + 6
form.box(15, y, 180, 5 + 5 * ROW + 2)
form.section(15, y, 180, "Az ajánlat biztosítási összegei (eFt)")
y += 6


def amount(row, label, number, bold=False, tint=TINT_LIGHT, caption_field=False):
    top = y + row * ROW
    if caption_field:
        form.field(label, 17, top + 1.6, 120, 4.5, size=9)
    else:
        form.text(17, top + 1.6, 120, 4.5, label, size=9.5 if bold else 9, bold=bold)
    form.box(145.5, top + 0.8, 35, ROW - 1.8, fill=tint)
    form.field(number, 146, top + 1.5, 33.5, 4.5, size=10 if bold else 9, bold=bold, align="right")
    form.unit(number, 182, top + 1.6, 12, 4.5, "eFt", size=8.5)
    form.line(15, top + ROW - 0.5, 195, top + ROW - 0.5)


amount(0, "Vagyontárgyak összesen", 27)
amount(1, "Elektromos berendezések", 30)
amount(2, "Számítógépek", 31)
amount(3, "Üzemszünet-biztosítás limitje", 36)
amount(4, "Az ajánlat biztosítási összege összesen", 32, bold=True, tint=TINT_STRONG)

# The largest exposure of a site and the probable maximum loss.
y += 5 * ROW + 8
form.box(15, y, 180, 5 + 2 * ROW + 2)
form.section(15, y, 180, "Kockázatvállalás (eFt)")
y += 6
amount(0, "Legnagyobb telephelyi kockázat (az üzemszünet limitjével)", 33)
amount(1, 34, 35, caption_field=True)

y += 2 * ROW + 6
form.note(y, 10,
          "Az összesítő a telephelyi részletezőkön megadott biztosítási összegeket adja össze. Az előgondoskodás "
          "az épületek és a gépek, berendezések biztosítási összegét növeli a választott mértékben.")
form.footer()
form.write()
print("ends at", y + 10)
