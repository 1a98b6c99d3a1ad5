"""The three pages summarising the data-recovery assistance cover as the program prices it
(1941-1943, static text): a heading, titled paragraphs and tables, laid out one after the other."""
from formkit import Form, HEAVY, TINT_LIGHT, TINT_MEDIUM

TITLE = "Adatmentés assistance biztosítás"
LETTERS_PER_ROW = 100  # about this many letters fill a row of 10.5 points across the page
ROW = 5.2


class Page:
    def __init__(self, number, index):
        self.form = Form(number, f"{TITLE} – összefoglaló {index}/3")
        self.form.text(15, 12, 180, 8, TITLE, size=14, bold=True)
        self.form.text(15, 20.5, 180, 5.5, f"Összefoglaló a fedezetről és a díjszámításról ({index}/3)", size=10.5,
                       italic=True)
        self.form.line(15, 28, 195, 28, HEAVY)
        self.y = 34

    def paragraph(self, title, text):
        if title:
            self.form.text(15, self.y, 180, 5.5, title, size=10.5, bold=True)
            self.y += 6.5
        rows = 1 + len(text) // LETTERS_PER_ROW
        self.form.text(15, self.y, 180, rows * ROW + 1.5, text, size=10.5, align="justify")
        self.y += rows * ROW + 5

    def items(self, items):
        for item in items:
            rows = 1 + len(item) // (LETTERS_PER_ROW - 6)
            self.form.text(19, self.y, 6, 5, "–", size=10.5)
            self.form.text(25, self.y, 170, rows * ROW + 1.5, item, size=10.5)
            self.y += rows * ROW + 2
        self.y += 3

    def table(self, columns, rows):
        """columns: (title, width, align); rows: tuples of texts."""
        form = self.form
        form.box(15, self.y, 180, 10, fill=TINT_MEDIUM)
        x = 15
        for title, width, align in columns:
            form.text(x + 1.5, self.y + 0.8, width - 3, 9, title, size=9, bold=True, align=align)
            x += width
        self.y += 10
        for index, row in enumerate(rows):
            if index % 2:
                form.box(15, self.y, 180, 6.5, fill=TINT_LIGHT)
            x = 15
            for (title, width, align), cell in zip(columns, row):
                form.text(x + 1.5, self.y + 1, width - 3, 5, cell, size=10, align=align)
                x += width
            self.y += 6.5
        form.line(15, self.y, 195, self.y)
        self.y += 6

    def note(self, text, height):
        self.form.box(15, self.y, 180, height, fill=TINT_LIGHT)
        self.form.text(18, self.y + 1.8, 174, height - 2.5, text, size=9.5, italic=True, align="justify")
        self.y += height + 5

    def write(self):
        assert self.y < 280, f"{self.form.number} runs to {self.y} mm"
        self.form.footer()
        self.form.write()
        print("ends at", self.y)
