#!/usr/bin/env python3
"""The head-office approval request: the approvals the offer needs (24 lines of the printed list a
page, headings bold), then below the list's last row the head-office remarks, the site survey, the
justification and the approvers (those on the last page only, under everything asked). Also printed on paper: every element is named by its kind's letter (T text, L line,
R rectangle) and every text has its font and para, with its height in minH as well."""
from formkit import Form, HEAVY, TINT_LIGHT, TINT_MEDIUM

LIST_LINES = 24
ROW = 5.0

form = Form(139, "Központi engedélykérés", paper=True)
form.text(15, 11, 180, 8, "Engedélykérés a központ részére", size=14, bold=True)
form.text(15, 20.5, 22, 5, "Ajánlatszám:", size=9)
form.field(34, 37, 20, 45, 5.5, size=11, bold=True)
form.text(85, 20.5, 17, 5, "Szerződő:", size=9)
form.field(33, 102, 20, 93, 5.5, size=11, bold=True)
form.line(15, 27.5, 195, 27.5, HEAVY)


def section(y, title):
    form.box(15, y, 180, 5.2, fill=TINT_MEDIUM)
    form.text(17, y + 0.6, 176, 4.4, title, size=9.5, bold=True)
    return y + 6


# ---- The approvals: a mark column and the line's text ----
y = section(30, "Szükséges engedélyek")
form.text(15, y, 16, 4, "megadva", size=7.5, italic=True, align="center")
form.text(33, y, 160, 4, "engedély (a jogosultsági szint szerint csoportosítva)", size=7.5, italic=True)
y += 4.5
for line in range(1, LIST_LINES + 1):
    top = y + (line - 1) * ROW
    if line % 2:
        form.box(15, top, 180, ROW, fill=TINT_LIGHT)
    form.box(19, top + 0.6, 8, ROW - 1.2, name=f"RK{line:02d}")  # shown beside an approval only
    form.field(line, 19, top + 0.7, 8, ROW - 1, size=9, bold=True, align="center")
    form.field(100 + line, 31, top + 0.7, 163, ROW - 1, size=9)
y += LIST_LINES * ROW
form.line(15, y, 195, y)

# ---- Remarks, survey, justification and approvers: once, on the page of the list's last row ----
form.mark = "F"
y = section(y + 3, "Központi megjegyzések")
form.field(69, 17, y, 176, 17, size=9)
y += 18
form.text(17, y + 0.5, 32, 5, "Helyszíni szemle:", size=9, italic=True)
form.box(49, y, 50, 5.5, fill=TINT_LIGHT)
form.field(70, 50.5, y + 0.5, 47, 5, size=9.5, bold=True)
form.field(71, 102, y + 0.5, 93, 5, size=8.5, italic=True)
y += 8

y = section(y, "Az engedélykérés indoklása, mellékletek")
form.box(15, y, 180, 22)
form.field(72, 17, y + 1, 176, 20.5, size=9)
y += 25

# ---- Who asks, who approves ----
y = section(y, "Engedélyezés")
form.text(17, y + 0.5, 30, 5, "Kérelmező:", size=9, italic=True)
form.field(77, 47, y + 0.3, 70, 5, size=9.5)
form.line(47, y + 5.3, 117, y + 5.3)
form.text(122, y + 0.5, 25, 5, "Kérés dátuma:", size=9, italic=True)
form.field(79, 147, y + 0.3, 46, 5, size=9.5)
form.line(147, y + 5.3, 193, y + 5.3)
y += 8
for column, (name, position) in enumerate(((73, 75), (74, 76))):
    x = 17 + column * 90
    form.text(x, y + 0.5, 30, 5, "Engedélyező:", size=9, italic=True)
    form.field(name, x + 30, y + 0.3, 56, 5, size=9.5)
    form.line(x + 30, y + 5.3, x + 86, y + 5.3)
    form.text(x, y + 6.5, 30, 5, "Beosztása:", size=9, italic=True)
    form.field(position, x + 30, y + 6.3, 56, 5, size=9.5)
    form.line(x + 30, y + 11.3, x + 86, y + 11.3)
y += 14
form.text(17, y + 0.5, 30, 5, "Engedély dátuma:", size=9, italic=True)
form.field(78, 47, y + 0.3, 46, 5, size=9.5)
form.line(47, y + 5.3, 93, y + 5.3)
form.signature(107, y + 11, 86, "engedélyező aláírása")
form.mark = ""
form.footer()
form.write()
print("ends at", y + 16)
