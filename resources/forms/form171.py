#!/usr/bin/env python3
"""One page of a site's building list, landscape: eight rows, each a further building (or, after
the last, the site's total row) in three lines (own, foreign, together) and ten columns. The
renderer shifts this form 18 points right and down, so it is laid out within 277 × 190 mm.
The ruled lines of a row are named "LX01rrrnnn" (rrr the row on the page): the renderer draws them
only for the rows the list fills, so the table ends under the total row."""
from formkit import Form, HAIRLINE, HEAVY, RULE, TINT_LIGHT, TINT_MEDIUM

form = Form(171, "Épületek listája", landscape=True, paper=True)

LEFT = 4
ROWS = 8
LINE = 6.1            # one of the three lines of a row
ROW = 3 * LINE + 1.0  # a row and the gap under it
LABEL_W = 11
# Columns 0 to 9: title, width, alignment.
COLUMNS = (
    ("Épület: sorszám, megnevezés, cím", 54, "left"),
    ("Alapterület, szintek,\népítés éve, falazat", 42, "left"),
    ("Épület", 21, "right"),
    ("Gépek,\nberendezések", 21, "right"),
    ("Készletek,\náruk", 21, "right"),
    ("Pénz- és\nértékkészlet", 21, "right"),
    ("Mellék-\nköltségek", 21, "right"),
    ("Elektromos\nberendezések", 21, "right"),
    ("Számítógépek", 21, "right"),
    ("Összesen", 21, "right"),
)
RIGHT = LEFT + sum(width for _, width, _ in COLUMNS) + LABEL_W


def column_left(column):
    x = LEFT + sum(width for _, width, _ in COLUMNS[:column])
    return x + (LABEL_W if column >= 2 else 0)  # the line labels stand before the amounts


# Heading: the list's title, whose site of which offer, and the page of the site's list.
form.text(LEFT, 3, 100, 8, "Telephelyi épületjegyzék", size=15, bold=True)
form.field(1, LEFT, 11.5, 150, 6, size=11, bold=True)
form.field(2, LEFT, 18.5, 55, 5, size=9, align="right")
form.field(3, LEFT + 56, 18, 22, 5.5, size=10, bold=True, align="center")
form.field(4, LEFT + 78, 18.5, 70, 5, size=9)
form.field(5, RIGHT - 60, 18.5, 60, 5, size=9, italic=True, align="right")
form.text(RIGHT - 80, 5, 80, 5, "Biztosítási összegek ezer forintban", size=8.5, italic=True, align="right")
form.line(LEFT, 25.5, RIGHT, 25.5, HEAVY)

# Column heads on the medium tint, each in its own lines (set apart by a break, so that two
# right-aligned heads never run into each other).
HEAD_TOP = 27
HEAD_H = 9
form.box(LEFT, HEAD_TOP, RIGHT - LEFT, HEAD_H, fill=TINT_MEDIUM)
for column, (title, width, align) in enumerate(COLUMNS):
    form.text(column_left(column) + 1, HEAD_TOP + 0.8, width - 2, HEAD_H - 1, title, size=8, bold=True, align=align)
form.line(LEFT, HEAD_TOP + HEAD_H, RIGHT, HEAD_TOP + HEAD_H, RULE)

# The rows: a light band behind the amounts, the fields, and the row's own rules.
TOP = HEAD_TOP + HEAD_H + 0.8
for row in range(ROWS):
    top = TOP + row * ROW
    rule = 0

    def row_line(x1, y1, x2, y2, thickness=HAIRLINE):
        global rule
        form.line(x1, y1, x2, y2, thickness, name=f"LX01{row:03d}{rule:03d}")
        rule += 1

    for line in range(3):
        y = top + line * LINE
        form.field(300 + 3 * row + line, column_left(1) + 42.5, y + 0.9, LABEL_W - 1, LINE - 1, size=7, italic=True)
        for column, (title, width, align) in enumerate(COLUMNS):
            size = 8 if column >= 2 else 8.5
            bold = line == 0 and column == 0
            form.field(10 + 30 * row + 10 * line + column, column_left(column) + 1, y + 0.9, width - 2, LINE - 1,
                       size=size, bold=bold, align=align)
    # The sum line of the amounts is set off from the own and foreign lines above it.
    row_line(column_left(2), top + 2 * LINE + 0.3, RIGHT, top + 2 * LINE + 0.3)
    row_line(LEFT, top + ROW - 0.4, RIGHT, top + ROW - 0.4, RULE)
    for column in range(1, len(COLUMNS)):
        row_line(column_left(column), top, column_left(column), top + ROW - 0.4)
    row_line(column_left(1) + 42, top, column_left(1) + 42, top + ROW - 0.4)
    row_line(LEFT, top, LEFT, top + ROW - 0.4)
    row_line(RIGHT, top, RIGHT, top + ROW - 0.4)

form.write()
print("rows end at", TOP + ROWS * ROW, "right edge", RIGHT)
