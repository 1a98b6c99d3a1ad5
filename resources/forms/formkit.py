"""Writes the program's form templates: XFA form-template documents holding the draw elements
the PDF and paper renderers read (lines, rectangles and texts placed on an A4 page in millimetres).

Each form has a script beside this file (form110.py, ...) that lays the page out with the helpers
below; run it when the layout changes and commit the XML it writes. The rules the renderers read:
- a static text writes ő ű Ő Ű as [ ] { } (the helpers convert);
- a numbered field is a text "$n";
- a line is drawn corner to corner of its box, so lines here are horizontal or vertical;
- a rectangle is either filled (with one of the three tints) or outlined, never both;
- the value of a draw comes first, then its para, then its font.
A form that is also printed on paper (paper=True) names its elements by their kind's first letter
(T text, L line, R rectangle, N frame), as every form here does, and gives each text a "minH": the
paper renderer takes a text's height from it. The printer paints a text's background white unless
the text names its own colour, so a text lying on a tinted area names that tint (border fill) —
unless a line or frame drawn over the tint runs through the text's box, which the colour would
paint over. The PDF renderer reads no text background.
"""
import os
from xml.sax.saxutils import escape

HERE = os.path.dirname(os.path.abspath(__file__))

# The tints of shaded areas; the program prints them in the colours of the cover-sheet settings.
TINT_LIGHT = "254,249,240"
TINT_MEDIUM = "251,236,199"
TINT_STRONG = "245,205,104"

# Line thicknesses: a hairline, a one-point rule and a heavy rule.
HAIRLINE = "0.2mm"
RULE = "0.3mm"
HEAVY = "0.6mm"


def _mm(value):
    return f"{value:g}mm"


# How far a text's box may reach past the tinted area it lies on.
_TINT_SLACK = 0.25


def _crosses(segment, box):
    """Whether a horizontal or vertical segment runs through the inside of a box."""
    (x1, y1, x2, y2), (x, y, w, h) = segment, box
    if y1 == y2:
        return y < y1 < y + h and min(x1, x2) < x + w and max(x1, x2) > x
    return x < x1 < x + w and min(y1, y2) < y + h and max(y1, y2) > y


def _static(text):
    for letter, stand_in in (("ő", "["), ("ű", "]"), ("Ő", "{"), ("Ű", "}")):
        text = text.replace(letter, stand_in)
    return text


class Form:
    """One page's template. Coordinates are millimetres from the top-left corner of the page."""

    def __init__(self, number, title, landscape=False, paper=False):
        self.number = number
        self.title = title
        self.paper = paper
        self.width, self.height = (297, 210) if landscape else (210, 297)
        self.draws = []
        self._next = 1000
        self.mark = ""       # a letter after the kind's letter in the names given, for the renderers
        self._tints = []     # (box, fill, number of draws before it)
        self._strokes = []   # (segment, number of draws before it): lines and frame edges

    def _name(self, name, prefix):
        if name:
            return name
        self._next += 1
        return f"{prefix}{self.mark}{self._next}"

    def text(self, x, y, w, h, text, size=9, bold=False, italic=False, align="left", rotate=0, name=None,
             static=True):
        body = _static(text) if static else text
        attributes = f' rotate="{rotate}"' if rotate else ""
        if self.paper:
            attributes += f' minH="{_mm(h)}"'
        font = f'<font typeface="Times New Roman" size="{size:g}pt"'
        if bold:
            font += ' weight="bold"'
        if italic:
            font += ' posture="italic"'
        font += "/>"
        if self.paper:
            background = self._tint_under((x, y, w, h))
            if background:
                font += f'<border><fill><color value="{background}"/></fill></border>'
        self.draws.append(
            f'<draw name="{self._name(name, "T")}" x="{_mm(x)}" y="{_mm(y)}" w="{_mm(w)}" h="{_mm(h)}"{attributes}>'
            f'<value><text>{escape(body)}</text></value><para hAlign="{align}" vAlign="top"/>{font}</draw>')

    def field(self, number, x, y, w, h, size=9, bold=False, italic=False, align="left", name=None):
        self.text(x, y, w, h, f"${number}", size, bold, italic, align, name=name, static=False)

    def unit(self, number, x, y, w, h, text, size=8, italic=False):
        """A unit or word of ours that belongs to the value of field number ("Ft", "‰", "hónap"): it is
        named "TU" and the field's number, and the renderers print it only beside a value."""
        self._next += 1
        self.text(x, y, w, h, text, size=size, italic=italic, name=f"TU{number}_{self._next}")

    def line(self, x1, y1, x2, y2, thickness=HAIRLINE, name=None):
        assert x1 == x2 or y1 == y2, "a form's lines are horizontal or vertical"
        self._strokes.append(((x1, y1, x2, y2), len(self.draws)))
        self.draws.append(
            f'<draw name="{self._name(name, "L")}" x="{_mm(x1)}" y="{_mm(y1)}" w="{_mm(x2 - x1)}" h="{_mm(y2 - y1)}">'
            f'<value><line><edge thickness="{thickness}"/></line></value></draw>')

    def box(self, x, y, w, h, fill=None, edge="0.5pt", name=None):
        """A tinted area (fill) or a frame (edge), never both."""
        if fill:
            content = f'<edge presence="hidden"/><fill><color value="{fill}"/></fill>'
            self._tints.append(((x, y, w, h), fill, len(self.draws)))
        else:
            content = f'<edge thickness="{edge}"/>'
            for segment in ((x, y, x + w, y), (x, y + h, x + w, y + h), (x, y, x, y + h), (x + w, y, x + w, y + h)):
                self._strokes.append((segment, len(self.draws)))
        self.draws.append(
            f'<draw name="{self._name(name, "R")}" x="{_mm(x)}" y="{_mm(y)}" w="{_mm(w)}" h="{_mm(h)}">'
            f'<value><rectangle>{content}</rectangle></value></draw>')

    def _tint_under(self, box):
        """The tint of the last tinted area holding the box, when nothing drawn on it since crosses the box."""
        x, y, w, h = box
        for (tx, ty, tw, th), fill, drawn in reversed(self._tints):
            inside = (x >= tx - _TINT_SLACK and y >= ty - _TINT_SLACK and x + w <= tx + tw + _TINT_SLACK
                      and y + h <= ty + th + _TINT_SLACK)
            if not inside:
                continue
            crossed = any(after >= drawn and _crosses(segment, box) for segment, after in self._strokes)
            return None if crossed else fill
        return None

    def write(self):
        orientation = ' orientation="landscape"' if self.width > self.height else ""
        page = (f'<pageSet><pageArea name="Lap1"><contentArea x="0mm" y="0mm" w="{_mm(self.width)}" '
                f'h="{_mm(self.height)}"/><medium stock="a4"{orientation} short="210mm" long="297mm"/>'
                '</pageArea></pageSet>')
        body = "\n".join(self.draws)
        document = (
            '<?xml version="1.0" encoding="UTF-8"?>\n'
            f'<!-- {self.number}: {escape(self.title)} -->\n'
            '<xdp:xdp xmlns:xdp="http://ns.adobe.com/xdp/">\n'
            '<template xmlns="http://www.xfa.org/schema/xfa-template/2.5/">\n'
            f'<subform name="form{self.number}" layout="position" w="{_mm(self.width)}" h="{_mm(self.height)}">\n'
            f'{page}\n{body}\n</subform>\n</template>\n</xdp:xdp>\n')
        with open(os.path.join(HERE, f"{self.number}.xml"), "w", encoding="utf-8") as out:
            out.write(document)

    # ---- Building blocks shared by the forms -------------------------------------------------

    def section(self, x, y, w, title):
        """A section's title bar; returns the y below it."""
        self.box(x, y, w, 5, fill=TINT_MEDIUM)
        self.text(x + 2, y + 0.6, w - 4, 4.4, title, size=9.5, bold=True)
        return y + 5

    def labelled(self, x, y, w, label, number, label_width, size=9, bold=False, align="left"):
        """A small label and the field beside it on a light tint, underlined."""
        self.text(x, y + 1.1, label_width, 4, label, size=7.5, italic=True)
        self.box(x + label_width, y + 0.5, w - label_width, 4.3, fill=TINT_LIGHT)
        self.field(number, x + label_width + 1, y + 0.8, w - label_width - 2, 4.2, size=size, bold=bold, align=align)
        self.line(x + label_width, y + 4.8, x + w, y + 4.8)

    def caption(self, x, y, w, h, caption, size, italic=False):
        """A static text, or a numbered field when the caption is a number."""
        if isinstance(caption, int):
            self.field(caption, x, y, w, h, size=size, italic=italic)
        else:
            self.text(x, y, w, h, caption, size=size, italic=italic)

    def amount(self, x, y, w, label, number, unit="", label_width=30, unit_width=9, bold=False, align="right"):
        """A label, a value on a light tint and its unit after it; label and unit may be fields."""
        self.caption(x, y + 1.1, label_width, 4, label, 7.5, italic=True)
        value_width = w - label_width - (unit_width if unit else 0)
        self.box(x + label_width, y + 0.5, value_width, 4.3, fill=TINT_LIGHT)
        self.field(number, x + label_width + 1, y + 0.8, value_width - 2, 4.2, size=9, bold=bold, align=align)
        self.line(x + label_width, y + 4.8, x + label_width + value_width, y + 4.8)
        if isinstance(unit, int):
            self.field(unit, x + label_width + value_width + 1, y + 1.1, unit_width - 1, 4, size=8)
        elif unit:
            self.unit(number, x + label_width + value_width + 1, y + 1.1, unit_width - 1, 4, unit)

    def grid(self, x, y, columns, rows, row_height=5.3, header_size=7.5, size=9):
        """A table: column titles (title, width, align) over rows of field numbers (None: no field)."""
        left = x
        for title, width, align in columns:
            if "²" in title:
                self.square_metre_title(left + 1, y + 0.8, width - 2, title, header_size)
            else:
                self.text(left + 1, y + 0.8, width - 2, 4, title, size=header_size, italic=True, align=align)
            left += width
        for index, numbers in enumerate(rows, start=1):
            left = x
            top = y + index * row_height
            for (title, width, align), number in zip(columns, numbers):
                if number is not None:
                    self.box(left + 0.5, top + 0.5, width - 1, row_height - 1, fill=TINT_LIGHT)
                    # A value needs about 1.2 times its size in height, or the renderer leaves it out.
                    height = max(row_height - 1.2, size * 0.43)
                    self.field(number, left + 1.5, top + 0.8, width - 3, height, size=size, align=align)
                    self.line(left + 0.5, top + row_height - 0.5, left + width - 0.5, top + row_height - 0.5)
                left += width
        return y + (len(rows) + 1) * row_height

    def square_metre_title(self, x, y, w, title, size):
        """A right-aligned column title with the unit m²: Windows-1250 has no "²", so the "m" is
        followed by a raised, smaller "2" (as the floor area of the site page writes it)."""
        before, after = title.split("²")
        closing = 1.0  # room for the ")" after the unit
        self.text(x, y, w - closing - 1.0, 4, before, size=size, italic=True, align="right")
        self.text(x + w - closing - 1.0, y - 0.7, 1.0, 3, "2", size=size - 2, italic=True)
        self.text(x + w - closing, y, closing, 4, after, size=size, italic=True)

    def framed_section(self, y, title, rows, row_height, multiplier=None):
        """A framed section of that many rows across the page; its internal multiplier, when not 1,
        shows at the right of the title bar. Returns the y of the first row."""
        self.box(15, y, 180, 5 + rows * row_height + 1.5)
        top = self.section(15, y, 180, title)
        if multiplier is not None:
            self.field(multiplier, 100, y + 0.8, 93, 4, size=8, italic=True, align="right")
        return top + 0.5

    def amounts(self, y, cells, columns=(17, 76.5, 136), width=57):
        """A row of up to three values: (label, field, unit, label width) each, column by column."""
        for x, cell in zip(columns, cells):
            if cell:
                label, number, unit, label_width = cell
                self.amount(x, y, width, label, number, unit, label_width)

    def heading(self, title, subtitle_number=None):
        """The page's title at the top left (the logo, where a page has one, is drawn at the right)."""
        self.text(15, 12, 120, 8, title, size=14, bold=True)
        if subtitle_number is not None:
            self.text(15, 21, 24, 5, "Ajánlatszám:", size=9)
            self.field(subtitle_number, 39, 20.4, 60, 6, size=11, bold=True)

    def place_and_date(self, y, name=None, line_name=None):
        """The "Kelt:" line on which the signatories write the place and the date."""
        self.text(15, y, 12, 5, "Kelt:", size=10, name=name)
        self.line(27, y + 4.5, 95, y + 4.5, name=line_name)

    def signature(self, x, y, w, label, name=None, label_name=None):
        """A dotted place for a signature with its label under it."""
        self.line(x, y, x + w, y, HAIRLINE, name=name)
        self.text(x, y + 0.8, w, 4, label, size=8, italic=True, align="center", name=label_name)

    def row(self, y, cells, x=17, gap=2):
        """Labelled fields side by side: (label, field number, width, label width) each."""
        for label, number, width, label_width in cells:
            self.labelled(x, y, width, label, number, label_width)
            x += width + gap

    def note(self, y, height, text):
        """A justified note on the strong tint across the page."""
        self.box(15, y, 180, height, fill=TINT_STRONG)
        self.text(17, y + 1.2, 176, height - 1.5, text, size=8.5, italic=True, align="justify")

    def footer(self, y=286):
        """The print stamp, the program's title and version, and the page number."""
        self.line(15, y, 195, y, RULE)
        self.field(160, 15, y + 1, 70, 4, size=7)
        self.field(161, 85, y + 1, 50, 4, size=7, align="center")
        self.field(162, 135, y + 1, 60, 4, size=7, align="right")
