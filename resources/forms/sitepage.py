"""The sections of a site sheet's second page, shared by the pages that print them: the plain second
page (108), the solar site page with the summary (138), the long solar site page (126) and the
summary page that follows it (127). Each function draws its section from y and returns the y where
the next section may start."""
from formkit import HEAVY, TINT_LIGHT

class SitePage:
    def __init__(self, form, row=5.3, size=9, gap=2.5, clause_height=38):
        self.form = form
        self.row = row
        self.size = size  # of the values in the tables
        self.gap = gap    # between sections
        self.clause_height = clause_height

    def _grid(self, y, columns, rows):
        return self.form.grid(17, y, columns, rows, row_height=self.row, header_size=7, size=self.size)

    def _section(self, y, title, rows, multiplier=None):
        return self.form.framed_section(y, title, rows, self.row, multiplier)

    def _after(self, y, rows):
        return y + rows * self.row + 1.5 + self.gap

    def heading(self, subtitle):
        form = self.form
        form.text(15, 11, 120, 8, "Telephely részletező", size=14, bold=True)
        form.text(15, 19, 150, 5, subtitle, size=9, italic=True)
        form.line(15, 24.5, 195, 24.5, HEAVY)
        return 26.5

    def equipment(self, y):
        """Four electrical-equipment rows and their totals."""
        top = self._section(y, "Elektromos berendezések biztosítása", 6, multiplier=200)
        columns = [("Kat.", 10, "center"), ("Darab", 14, "left"), ("Megnevezés", 52, "left"), ("Gyártási év", 16, "center"),
                   ("Bizt. összeg (eFt)", 22, "right"), ("Díjtétel (‰)", 19, "right"), ("Mód. díjtétel (‰)", 21, "right"),
                   ("Díj (Ft)", 22, "right")]
        rows = [tuple(range(68 + 8 * k, 76 + 8 * k)) for k in range(4)]
        self._grid(top, columns, rows)
        self.form.amounts(top + 5 * self.row, [None, ("Összesen:", 100, "eFt", 18), ("Díj összesen:", 101, "Ft", 20)])
        return self._after(top, 6)

    def computers(self, y):
        """Three computer rows, their rates and premium, and the deductible of both covers."""
        top = self._section(y, "Számítógépek biztosítása", 6, multiplier=201)
        columns = [("Darab", 14, "left"), ("Megnevezés", 60, "left"), ("Gyártási év", 16, "center"),
                   ("Bizt. összeg (eFt)", 24, "right"), ("Megjegyzés", 62, "left")]
        rows = [(102 + 4 * k, 103 + 4 * k, 104 + 4 * k, 105 + 4 * k, 149 + k) for k in range(3)]
        self._grid(top, columns, rows)
        self.form.amounts(top + 4 * self.row, [("Összesen:", 114, "eFt", 13), ("Díjtétel:", 115, "‰", 13),
                                               ("Mód. díjtétel:", 116, "‰", 20), ("Díj:", 117, "Ft", 8)],
                          columns=(17, 61.5, 106, 150.5), width=42.5)
        self.form.text(17, top + 5 * self.row + 1.1, 56, 4, "Elektromos berendezések és számítógépek együtt:", size=7.5,
                       bold=True, italic=True)
        self.form.field(118, 74, top + 5 * self.row + 0.8, 40, 4.2, size=8.5)
        self.form.amount(114, top + 5 * self.row, 37, "Összeg:", 119, "eFt", 11)
        self.form.amount(156, top + 5 * self.row, 37, "Díj:", 120, "Ft", 7)
        return self._after(top, 6)

    def data_recovery(self, y):
        """The four lines of the data-recovery packages and their premium."""
        top = self._section(y, "Adatmentési asszisztencia", 6)
        columns = [("Csomag", 56, "left"), ("Darab", 12, "right"), ("Fedezet", 30, "left"),
                   ("Bizt. összeg (Ft)", 28, "right"), ("Díjtétel (‰)", 22, "right"), ("Díj (Ft)", 28, "right")]
        rows = [tuple(range(210 + 10 * k, 216 + 10 * k)) for k in range(4)]
        self._grid(top, columns, rows)
        self.form.amounts(top + 5 * self.row, [None, None, ("Díj összesen:", 226, "Ft", 20)])
        return self._after(top, 6)

    def glass(self, y):
        """Four itemised-glass rows with their totals."""
        top = self._section(y, "Tételes üvegbiztosítás", 6, multiplier=202)
        columns = [("Üvegfajta", 62, "left"), ("Felület (m²)", 20, "right"), ("Egységár (eFt/m²)", 24, "right"),
                   ("Bizt. összeg (eFt)", 26, "right"), ("Díjtétel (‰)", 18, "right"), ("Díj (Ft)", 26, "right")]
        rows = [tuple(range(121 + 6 * k, 127 + 6 * k)) for k in range(4)] + [(None, None, None, 145, None, 146)]
        self._grid(top, columns, rows)
        self.form.text(18, top + 5 * self.row + 1.1, 40, 4, "Összesen", size=8, bold=True)
        return self._after(top, 6)

    def winery(self, y):
        """The winery clause of a winery site."""
        top = self._section(y, "Borászati záradék", 1, multiplier=203)
        self.form.amounts(top, [("Készletérték:", 204, "", 19), ("Limit:", 205, "", 10), ("Díjtétel:", 206, "", 14),
                                ("Díj:", 207, "Ft", 8)], columns=(17, 61.5, 106, 150.5), width=42.5)
        return self._after(top, 1)

    def solar(self, y):
        """The solar plant: module, deductible, sum and premium, the answers that set its rate and the
        supplementary risks chosen."""
        form = self.form
        answers = ("tetőbe történő beépítés", "tetőre erősítés", "nov.–jan. között üzembe helyezve",
                   "inverter szabadban", "lakott területen üzemel", "infrasorompó a telephelyen",
                   "24 órás őrszolgálat")
        line = 3.9
        rows = 2 + (line * 7 + 1) / self.row
        top = self._section(y, "Naperőmű biztosítás", rows, multiplier=252)
        form.text(17, top + 1.1, 12, 4, "Modul:", size=7.5, italic=True)
        form.box(29, top + 0.5, 90, 4.3, fill=TINT_LIGHT)
        form.field(250, 30, top + 0.8, 88, 4.2, size=9)
        form.field(251, 122, top + 0.8, 71, 4.2, size=9)
        form.amounts(top + self.row, [("Biztosítási összeg:", 253, "eFt", 27), None, ("Éves díj:", 254, "Ft", 14)])
        below = top + 2 * self.row + 0.5
        form.text(17, below, 100, 4, "Díjat módosító körülmények", size=8, bold=True, italic=True)
        form.text(120, below, 73, 4, "Kiegészítő kockázatok (limit)", size=8, bold=True, italic=True)
        for k, answer in enumerate(answers):
            x = 17 + (k // 4) * 51
            top_k = below + (k % 4 + 1) * line
            form.box(x + 0.5, top_k + 0.3, 3.2, 3.2)
            form.field(255 + k, x + 0.5, top_k + 0.2, 3.2, 3.4, size=7.5, bold=True, align="center")
            form.text(x + 5, top_k + 0.2, 45, 3.8, answer, size=8)
        for k in range(6):
            top_k = below + (k + 1) * line
            form.field(270 + k, 120, top_k + 0.2, 73, 3.6, size=8)
            form.line(120, top_k + line - 0.2, 193, top_k + line - 0.2)
        return self._after(top, rows)

    def summary(self, y, lines):
        """The site's premiums cover by cover: (label or field, sum field, premium field) each, then
        the site's annual premium."""
        form = self.form
        top = self._section(y, "A telephely díjösszesítője", len(lines) + 2)
        columns = [("Fedezet", 100, "left"), ("Bizt. összeg (eFt) / limit", 38, "right"), ("Éves díj (Ft)", 38, "right")]
        self._grid(top, columns, [(None, amount, premium) for _, amount, premium in lines])
        for k, (label, _, _) in enumerate(lines, start=1):
            form.caption(18, top + k * self.row + 1.0, 98, 4, label, 8.5)
        total = top + (len(lines) + 1) * self.row
        form.box(17, total + 0.3, 176, self.row - 0.6, fill=TINT_LIGHT)
        form.text(18, total + 1.0, 120, 4, "A telephely éves díja összesen:", size=9, bold=True)
        form.field(147, 156, total + 0.9, 30, 4.2, size=9.5, bold=True, align="right")
        form.unit(147, 187, total + 1.0, 6, 4, "Ft", size=8.5)
        return self._after(top, len(lines) + 2)

    def clauses(self, y):
        """The box of the site's clauses; the renderer fills it and, when they do not fit, refers to the
        clause sheet."""
        form = self.form
        form.section(15, y, 180, "A telephelyre vonatkozó záradékok, megállapodások")
        form.box(15, y + 5, 180, self.clause_height)
        form.field(148, 17, y + 5.8, 176, self.clause_height - 1.5, size=9, name="T330")
        return y + 5 + self.clause_height + self.gap


    def lay_out(self, subtitle, sections, summary_lines=None):
        """The whole page: heading, the sections in order, the summary and the clause box when the
        page has them, and the footer; writes the template."""
        y = self.heading(subtitle)
        for section in sections:
            y = section(y)
        if summary_lines:
            y = self.clauses(self.summary(y, summary_lines))
        self.form.footer()
        self.form.write()
        return y


# The summary's lines on every page that prints one.
PROPERTY_LINES = [(163, 47, 48), ("Betöréses lopás és rablás", 66, 67), (164, 119, 227),
                  ("Tételes üvegbiztosítás", 145, 146)]
