"""The page both item lists of a site share (form140.py, form141.py), printed on paper too: a
heading naming the offer, the party and the site, then 46 rows of the site's table in columns, and
the list's total under them."""
from formkit import Form, HEAVY, RULE, TINT_LIGHT, TINT_MEDIUM

ROWS = 46
ROW = 4.95
TOP = 46


def item_list(number, title, columns):
    """columns: (title, first field, width, alignment); the row k of a column is field first + k."""
    form = Form(number, title, paper=True)
    form.heading(title)
    form.field(1, 15, 20.5, 180, 5, size=9, italic=True)
    form.labelled(15, 26, 180, "Szerződő:", 2, 22, bold=True)
    form.labelled(15, 31.5, 180, "Telephely:", 3, 22)
    form.line(15, 38, 195, 38, HEAVY)

    form.box(15, TOP - 6.5, 180, 6.5, fill=TINT_MEDIUM)
    x = 15
    for head, _, width, align in columns:
        form.text(x + 1, TOP - 5.8, width - 2, 5.5, head, size=8, bold=True, align=align)
        x += width
    for row in range(ROWS):
        top = TOP + row * ROW
        if row % 2:
            form.box(15, top, 180, ROW, fill=TINT_LIGHT)
        x = 15
        for _, first, width, align in columns:
            form.field(first + row, x + 1, top + 0.6, width - 2, ROW - 0.6, size=8.5, align=align)
            x += width
    bottom = TOP + ROWS * ROW
    form.line(15, bottom, 195, bottom, RULE)
    return form, bottom
