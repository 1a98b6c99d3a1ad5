#!/usr/bin/env python3
"""Writes dialogs_clauses.rc: the three clause dialogs (site, offer, SME) and their tall pages.

Each clause is a row: its check box, its bold title, then its sentence flowing left to right with
the inputs in it, wrapping as a paragraph does. Long texts loaded at run time from the string
table get a static sized to hold them. Run it after changing a row:

    python3 resources/dialogs_clauses.py
"""
import math
import pathlib
import re
import struct

HERE = pathlib.Path(__file__).resolve().parent

LEFT = 7          # box column
TEXT = 20         # title and sentence column
RIGHT = 440       # nothing reaches past this (the page's scroll bar stands beyond it)
LINE = 8          # one line of the dialog font
ROW_GAP = 4       # between two clauses


def string_table():
    texts = {}
    for m in re.finditer(r'^\s*(\d+),\s*"((?:[^"]|"")*)"', (HERE / "strings_clauses.rc").read_text(encoding="utf-8"), re.M):
        texts[int(m.group(1))] = m.group(2).replace('""', '"')
    return texts


STRINGS = string_table()


class FontMetrics:
    """Advance widths of the dialog font (Liberation Sans 9 pt at 96 dpi, 12 pixels), read from
    its TrueType tables, and the dialog base unit measured as the program measures it."""

    def __init__(self, path="/usr/share/fonts/truetype/liberation2/LiberationSans-Regular.ttf", pixels=12):
        data = pathlib.Path(path).read_bytes()
        count = struct.unpack(">H", data[4:6])[0]
        tables = {}
        for i in range(count):
            tag, _, offset, length = struct.unpack(">4sIII", data[12 + 16 * i:28 + 16 * i])
            tables[tag.decode()] = (offset, length)
        units = struct.unpack(">H", data[tables["head"][0] + 18:tables["head"][0] + 20])[0]
        metrics = struct.unpack(">H", data[tables["hhea"][0] + 34:tables["hhea"][0] + 36])[0]
        hmtx = tables["hmtx"][0]
        advances = [struct.unpack(">H", data[hmtx + 4 * i:hmtx + 4 * i + 2])[0] for i in range(metrics)]
        self.glyph = self._cmap(data, tables["cmap"][0])
        self.scale = pixels / units
        self.advances = advances
        letters = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ"
        self.base_x = round(sum(self.pixels(c) for c in letters) / 52)

    @staticmethod
    def _cmap(data, cmap):
        n = struct.unpack(">H", data[cmap + 2:cmap + 4])[0]
        for i in range(n):
            platform, encoding, offset = struct.unpack(">HHI", data[cmap + 4 + 8 * i:cmap + 12 + 8 * i])
            at = cmap + offset
            if platform == 3 and encoding == 1 and struct.unpack(">H", data[at:at + 2])[0] == 4:
                segs = struct.unpack(">H", data[at + 6:at + 8])[0] // 2
                ends = struct.unpack(f">{segs}H", data[at + 14:at + 14 + 2 * segs])
                starts = struct.unpack(f">{segs}H", data[at + 16 + 2 * segs:at + 16 + 4 * segs])
                deltas = struct.unpack(f">{segs}h", data[at + 16 + 4 * segs:at + 16 + 6 * segs])
                ranges_at = at + 16 + 6 * segs
                ranges = struct.unpack(f">{segs}H", data[ranges_at:ranges_at + 2 * segs])
                table = {}
                for s in range(segs):
                    for code in range(starts[s], ends[s] + 1):
                        if code == 0xFFFF:
                            continue
                        if ranges[s] == 0:
                            table[code] = (code + deltas[s]) & 0xFFFF
                        else:
                            where = ranges_at + 2 * s + ranges[s] + 2 * (code - starts[s])
                            g = struct.unpack(">H", data[where:where + 2])[0]
                            table[code] = (g + deltas[s]) & 0xFFFF if g else 0
                return table
        raise ValueError("no Unicode character map")

    def pixels(self, ch):
        g = self.glyph.get(ord(ch), 0)
        return self.advances[min(g, len(self.advances) - 1)] * self.scale

    def units(self, text):
        """The width of a text in horizontal dialog units."""
        return sum(self.pixels(c) for c in text) * 4 / self.base_x


FONT = FontMetrics()


def text_width(text):
    return math.ceil(FONT.units(text)) + 3


def lines_for(text, width):
    """Lines a text takes when wrapped at word boundaries in a static of that width."""
    lines = 0
    for paragraph in re.split(r"\\r\\n|\\n", text):
        line, count = 0.0, 1
        for word in paragraph.split(" "):
            w = FONT.units(word + " ")
            if line and line + FONT.units(word) > width - 2:
                count, line = count + 1, 0.0
            line += w
        lines += count
    return lines


def quote(text):
    return '"' + text.replace('"', '""') + '"'


class Page:
    def __init__(self, row_gap=ROW_GAP):
        self.lines = []
        self.y = LEFT
        self.row_gap = row_gap
        self.clauses = 0

    def add(self, line):
        self.lines.append("    " + line)

    def clause(self, box, title=None, title_id=-1, items=(), box_style="", hidden=False):
        """One clause: box at the left, title beside it, then the sentence under the title."""
        style = (" | " + box_style) if box_style else ""
        self.add(f'CONTROL "", {box}, "Button", BS_AUTOCHECKBOX | WS_TABSTOP{style}, {LEFT}, {self.y}, 10, 10')
        first = len(self.lines)
        if title is not None:
            self.add(f"LTEXT {quote(title)}, {title_id}, {TEXT}, {self.y + 1}, {RIGHT - TEXT}, {LINE}")
            self.y += LINE + 3
        self.flow(items)
        if hidden:
            self.lines[first:] = [line + ", NOT WS_VISIBLE" for line in self.lines[first:]]
        self.y += self.row_gap
        self.clauses += 1

    def flow(self, items):
        """Places texts and inputs left to right, wrapping at the right edge."""
        x, row_h = TEXT, 0
        for item in items:
            kind = item[0]
            if kind == "text":          # ("text", id, literal, extra style)
                _, cid, text, extra = (*item, "")[:4]
                width = text_width(text)
                if width > RIGHT - TEXT:
                    x, row_h = self.new_line(x, row_h)
                    h = lines_for(text, RIGHT - TEXT) * LINE
                    self.add(f"LTEXT {quote(text)}, {cid}, {TEXT}, {self.y}, {RIGHT - TEXT}, {h}{extra}")
                    self.y += h + 2
                    continue
                if x + width > RIGHT:
                    x, row_h = self.new_line(x, row_h)
                self.add(f"LTEXT {quote(text)}, {cid}, {x}, {self.y + 2}, {width}, {LINE}{extra}")
                x += width + 2
                row_h = max(row_h, LINE + 4)
            elif kind == "string":      # ("string", static id, string-table id): loaded at run time
                _, cid, sid = item
                x, row_h = self.new_line(x, row_h)
                h = lines_for(STRINGS[sid], RIGHT - TEXT) * LINE
                self.add(f'LTEXT "", {cid}, {TEXT}, {self.y}, {RIGHT - TEXT}, {h}')
                self.y += h + 2
            elif kind == "edit":        # ("edit", id, width, extra style)
                _, cid, width, extra = (*item, "")[:4]
                if x + width > RIGHT:
                    x, row_h = self.new_line(x, row_h)
                self.add(f"EDITTEXT {cid}, {x}, {self.y}, {width}, 12, ES_AUTOHSCROLL | WS_DISABLED{extra}")
                x += width + 3
                row_h = max(row_h, 14)
            elif kind == "memo":        # ("memo", id, height, extra style): a multi-line input
                _, cid, height, extra = (*item, "")[:4]
                x, row_h = self.new_line(x, row_h)
                self.add(f"EDITTEXT {cid}, {TEXT}, {self.y}, {RIGHT - TEXT}, {height}, "
                         f"ES_MULTILINE | ES_AUTOVSCROLL | WS_VSCROLL | WS_DISABLED{extra}")
                self.y += height + 2
            elif kind == "readonly":    # ("readonly", id, string-table id): a clause's whole text
                _, cid, sid = item
                x, row_h = self.new_line(x, row_h)
                h = lines_for(STRINGS[sid], RIGHT - TEXT - 6) * LINE + 4
                self.add(f"EDITTEXT {cid}, {TEXT}, {self.y}, {RIGHT - TEXT}, {h}, "
                         f"ES_MULTILINE | ES_READONLY | NOT WS_BORDER | NOT WS_TABSTOP")
                self.y += h + 2
            elif kind == "break":
                x, row_h = self.new_line(x, row_h)
        self.new_line(x, row_h)

    def new_line(self, x, row_h):
        if x > TEXT:
            self.y += row_h + 1
        return TEXT, 0


def dialog(dialog_id, height, body, width=462):
    head = [f"{dialog_id} DIALOGEX 0, 0, {width}, {height}",
            "STYLE DS_CONTROL | WS_CHILD | WS_BORDER | WS_VSCROLL",
            'FONT 8, "MS Shell Dlg"',
            "BEGIN"]
    return "\n".join(head + body + ["END", ""])


def host(dialog_id, caption, separate_page):
    """separate_page: None for no such box, else whether the box is shown."""
    lines = [f"{dialog_id} DIALOGEX 0, 0, 479, 322",
             "STYLE DS_MODALFRAME | WS_POPUP | WS_CAPTION | WS_SYSMENU",
             f"CAPTION {quote(caption)}",
             'FONT 8, "MS Shell Dlg"',
             "BEGIN",
             '    GROUPBOX "", 1231, 7, 7, 465, 308, NOT WS_VISIBLE']
    if separate_page is not None:
        hidden = "" if separate_page else ", NOT WS_VISIBLE"
        lines.append(f'    AUTOCHECKBOX "A záradékok külön lapon kerüljenek nyomtatásra.", 1219, 9, 303, 240, 10{hidden}')
    lines += ["    DEFPUSHBUTTON \"OK\", IDOK, 360, 301, 52, 14",
              "    PUSHBUTTON \"Mégse\", IDCANCEL, 418, 301, 52, 14",
              "END", ""]
    return "\n".join(lines)


def site_page(row_gap=ROW_GAP):
    p = Page(row_gap)
    p.clause(1141, "Be nem fejezett épület:", 1225, [("string", 1153, 657)])
    p.clause(1154, "Alulbiztosítás záradék:", 1226, [("string", 1155, 663)])
    p.clause(1134, "Saját beruházások biztosítása:", 1227, [
        ("text", -1, "Az épület idegen tulajdon, a biztosítási összeg megfelel a saját beruházásoknak, tartalmazza a(z) "),
        ("edit", 1138, 230), ("text", -1, "költségeit.")])
    p.clause(1157, "Feltételtől eltérően biztosított vagyontárgy", 1228, [
        ("text", -1, " Vállalkozói vagyonbiztosítások általános feltétele"), ("edit", 1170, 60),
        ("text", -1, "pontjától eltérően biztosítottak a"), ("edit", 1171, 120),
        ("text", -1, "vagyontárgy-csoportban feladott"), ("edit", 1172, 200), ("text", -1, "is.")])
    p.clause(1135, "Szabadban tárolt vagyontárgyak", 1229, [
        ("text", -1, "A"), ("edit", 1139, 90),
        ("text", -1, "vagyontárgyak között szabadban tárolt vagyontárgyak is biztosítottak "),
        ("edit", 1140, 40, " | ES_NUMBER"), ("text", -1, "eFt értékben.")])
    p.clause(1137, None, -1, [
        ("text", -1, "(új sor beszúrása: <Ctrl>+<Enter> (max 1000 karakter))"), ("memo", 1142, 44)])
    p.clause(1145, "Vények, receptek első kockázatra", 1230, [
        ("text", 1143, "A mellékköltségek fent meghatározott biztosítási összege tartalmazza"),
        ("edit", 1146, 40), ("text", 1144, "eFt értékben,"),
        ("text", 1147, "első kockázatra a vények, receptek biztosítási összegét.")])
    p.clause(1174, "Vihar és jégverés limit szabadban tárolt tárgyakra", 1236, [
        ("text", 1173, "Vonatkozó feltételünktől eltérően a biztosító megtéríti a szabadban elhelyezett "
                       "vagyontárgyakban keletkezett, a feltételünkben meghatározott vihar és jégverés "
                       "káreseményekből eredő károkat is. "),
        ("text", 1178, "Az első kockázatra szóló biztosítási összeg/kártérítési limit a fenti két "
                       "káreseményre együttesen "),
        ("edit", 1176, 30, " | ES_NUMBER | ES_RIGHT"),
        ("text", 1175, "eFt káronként és biztosítási időszakonként. A levonásos önrész a kárösszeg 20%-a,"),
        ("text", 1177, " de minimum az alap/kibővített fedezet választott önrésze, káreseményenként.")])
    p.clause(1156, "Hűtőház záradék", 1232, [("string", 1158, 673)])
    p.clause(1159, "Minimálisan előírt vagyonvédelem betöréses lopás biztosításhoz", 1233, [
        ("text", 1160, "Biztosító mentesül a kárkifizetés kötelezettsége alól, ha betöréses lopás "
                       "káresemény bekövetkeztekor nem teljesültek együttesen a feltételeink szerinti, legalább"),
        ("edit", 1165, 200), ("text", 1166, "védelmi előírások.")])
    p.clause(1163, "Minimálisan előírt vagyonvédelem rablás biztosításhoz", 1234, [
        ("text", 1161, "Kártérítési limit rablás esetében:"), ("edit", 1169, 30, " | ES_NUMBER | ES_RIGHT"),
        ("text", 1162, "eFt/kár/év."), ("break",),
        ("text", 1164, "Biztosító mentesül a kárkifizetés kötelezettsége alól, ha rablás bekövetkeztekor "
                       "nem teljesültek az alábbi előírások:"),
        ("text", -1, "vagyonvédelmi szervezetnél (kivonuló szolgálatnál) jelző pánik riasztó megléte, "
                     "annak a rablás során történő igazolt működtetése, és a támadást rögzítő technika "
                     "(videókamera) alkalmazása.")])
    p.clause(1168, "Képzőművészeti alkotások", 1235, [("string", 1167, 676)])
    p.clause(1179, "Árvíz kizárása", 1237, [("string", 1180, 679)])
    p.clause(1181, "Nem elégséges vagyonvédelem", 1238, [("string", 1581, 680)])
    p.clause(1182, "Használt gépjárművek biztosítása", 1239, [("string", 1582, 681)])
    p.clause(1183, "Kiemelt vagyontárgyak biztosítása", 1241, [("string", 1583, 682)])
    # The lightning clause of KVX offers, in a group of its own, shown only while the site has it.
    top = p.y
    p.y += 10
    p.clause(1136, "KVX", 1231, [("string", 1148, 667)])
    p.add(f'GROUPBOX "", 1214, {LEFT - 3}, {top}, {RIGHT - LEFT + 6}, {p.y - top}')
    return p


def offer_page(row_gap=ROW_GAP):
    p = Page(row_gap)
    p.clause(1134, "Bérbeadói záradék:", 1226, [("string", 1568, 656)])
    p.clause(1136, "Az átdolgozás oka:", 1230, [("memo", 1141, 26)])
    p.clause(1137, "Üzemeltetői felelősség:", 1229, [("string", 1569, 651)])
    p.clause(1145, "Be nem fejezett épület:", 1227, [("string", 1570, 652)])
    p.clause(1156, "Alulbiztosítás záradék:", 1225, [("string", 1571, 663)])
    p.clause(1157, "EB záradék:", 1228, [
        ("text", -1, "Ajánlatunk nyílt együttbiztosításként érvényes, ahol vezető biztosító: "
                     "TALVOR EMBRA Biztosító Zrt."),
        ("edit", 1170, 30), ("text", -1, "%"), ("text", -1, "részesedéssel,"),
        ("text", -1, "követő biztosító:"), ("edit", 1171, 150), ("text", -1, " Biztosító Zrt."),
        ("edit", 1172, 30), ("text", -1, "% részesedéssel.")])
    p.clause(1135, None, -1, [
        ("text", -1, "(új sor beszúrása: <Ctrl>+<Enter>) (max 3500 karakter)"), ("memo", 1149, 50)])
    p.clause(1138, "Értesítés díjnemfizetésről:", 1231, [("string", 1574, 669)])
    p.clause(1143, "Temetkezési felelősségbiztosítás:", 1233, [("string", 1576, 671)])
    p.clause(1144, "ATM rongálási limit", 1234, [
        ("text", -1, "Az ATM automaták rongálási káraira vonatkozó kártérítési limit "),
        ("edit", 1173, 30, " | ES_NUMBER"), ("text", -1, "eFt káreseményenként és "),
        ("edit", 1174, 30, " | ES_NUMBER"),
        ("text", -1, "eFt biztosítási időszakonként, az összes biztosított ATM automatára vonatkozóan.")])
    p.clause(1147, "Vandalizmus záradék", 1235, [
        ("text", -1, "A biztosítási védelem kiterjed az alapfedezetre biztosított vagyontárgyak rongálási "
                     "káraira is."),
        ("text", -1, "Kártérítési limit:"), ("edit", 1175, 40, " | ES_NUMBER"),
        ("text", -1, "eFt/kár/év. Nem biztosítottak a tisztán esztétikai károsodás formájában "
                     "jelentkező károk, pl. karcolások, rajzok, grafitik, burkolatok eldeformálódásai, stb."),
        ("text", 1589, "Szerepel a KKV-s záradékok közt", ", NOT WS_VISIBLE")])
    p.clause(1148, "Területi hatály kiterjesztése", 1236, [
        ("text", -1, "A"), ("edit", 1176, 120), ("text", -1, "biztosítás területi hatálya"),
        ("text", -1, "vonatkozó feltételünktől eltérően kiterjed "), ("edit", 1177, 150),
        ("text", -1, "területére is.")])
    p.clause(1150, "Naperőmű záradék", 1237, [("string", 1590, 702)])
    # The KVX clauses: the offer page sets them, this page only shows them.
    top = p.y
    p.y += 10
    p.clause(1140, None, -1, [("string", 1572, 665)])
    p.clause(1142, None, -1, [("string", 1573, 666)])
    p.clause(1146, None, -1, [("string", 1580, 678)])
    p.add(f'GROUPBOX "KVX", 1215, {LEFT - 3}, {top}, {RIGHT - LEFT + 6}, {p.y - top}')
    # The premium base of the liability cover: kept in the offer, never offered here.
    top = p.y
    p.y += 10
    p.clause(1139, "Felelősségbiztosítás díjszámítási alapja:", 1232, [("string", 1575, 670)],
             box_style="NOT WS_VISIBLE | WS_DISABLED", hidden=True)
    p.add(f'GROUPBOX "", 1217, {LEFT - 3}, {top}, {RIGHT - LEFT + 6}, {p.y - top}, NOT WS_VISIBLE')
    return p


def sme_page(row_gap=ROW_GAP):
    p = Page(row_gap)
    rows = [
        (1266, "ÜVEG ZÁRADÉK", 1226, 685, 1100),
        (1134, "VANDALIZMUS ZÁRADÉK", 1229, 686, 1268),
        (1135, "SZOFTVEREK BIZTOSÍTÁSÁNAK ZÁRADÉKA", 1234, 691, 1175),
        (1136, "ELFOLYT VÍZ ZÁRADÉK", 1235, 692, 1176),
        (1137, "KÉSZLET KIOLVADÁS ZÁRADÉK", 1236, 693, 1177),
        (1145, "KIRAKATSZEKRÉNY ZÁRADÉK", 1237, 694, 1178),
        (1156, "ÜGYFELEK, VENDÉGEK VAGYONTÁRGYAINAK BIZTOSÍTÁSI ZÁRADÉKA", 1238, 700, 1179),
        (1157, "SZABADBAN TÁROLT VAGYONTÁRGYAK ZÁRADÉKA", 1230, 687, 1173),
        (1140, "MELLÉKKÖLTSÉGEK ZÁRADÉKA", 1231, 688, 1210),
        (1269, "ÉPÜLETGÉPÉSZET ELSŐ KOCKÁZATRA, BETÖRÉSES LOPÁSRA", 1232, 689, 1102),
        (1267, "LAPTOPOK SZÁLLÍTÁSÁNAK ZÁRADÉKA", 1233, 690, 1174),
        (1138, "GYÓGYSZERTÁRAK TERMÉKFELELŐSSÉGÉNEK ZÁRADÉKA", 1239, 695, 1180),
        (1139, "VÉNYEK, RECEPTEK BIZTOSÍTÁSI ZÁRADÉKA", 1241, 696, 1182),
        (1143, "VENDÉGLÁTÁSI ZÁRADÉK", 1242, 697, 1183),
        (1154, "ÉTELMÉRGEZÉSI ZÁRADÉK", 1243, 698, 1103),
        (1159, "HAJFESTÉSI ZÁRADÉK", 1244, 699, 1104),
    ]
    for box, title, title_id, sid, edit in rows:
        items = [("readonly", edit, sid)]
        if box == 1134:
            items.append(("text", 1248, "Szerepel az ajánlati szintű záradékok közt"))
        if box == 1157:
            hidden = ", NOT WS_VISIBLE"
            items += [("text", -1, "A", hidden), ("edit", 1170, 90, " | NOT WS_VISIBLE"),
                      ("text", -1, "vagyontárgyak között szabadban tárolt vagyontárgyak is biztosítottak ", hidden),
                      ("edit", 1171, 40, " | ES_NUMBER | NOT WS_VISIBLE"), ("text", -1, "eFt értékben.", hidden)]
        p.clause(box, title, title_id, items)
    p.clause(1163, "BORÁSZATI ZÁRADÉK", 1246, [
        ("text", 1247, "\"Borászati záradék\" önálló záradéklap nyomtatása.")], box_style="WS_DISABLED")
    return p


def spread(make, height):
    """The page with the room it has left shared out between its clauses."""
    first = make()
    extra = max(0, (height - LEFT - first.y) // first.clauses)
    return make(ROW_GAP + min(extra, 10))


def main():
    out = ["// The clause dialogs: each host holds a tall page of clauses that scrolls inside it.",
           "// Written by dialogs_clauses.py; change the script, not this file.", ""]
    for dialog_id, height, make in ((536, 807, site_page), (533, 675, offer_page), (539, 1126, sme_page)):
        page = spread(make, height)
        assert page.y <= height, f"page {dialog_id} needs {page.y} units, has {height}"
        print(dialog_id, "content height", page.y, "of", height)
        out.append(dialog(dialog_id, height, page.lines))
    out.append(host(525, "Telephelyre vonatkozó záradékok", None))
    out.append(host(526, "Záradékok", True))
    out.append(host(538, "KKV Záradékok", False))
    (HERE / "dialogs_clauses.rc").write_text("\n".join(out), encoding="utf-8")


if __name__ == "__main__":
    main()
