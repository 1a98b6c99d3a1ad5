#!/usr/bin/env python3
"""Writes dialogs_offer.rc: the offer page (template 517) and its fixed list items.

The page is one column of sections, top to bottom: glass, courier robbery, business interruption,
its solar-plant form, goods in transit, liability, discounts, term and payment, clauses and the
premium summary. Every section is a grid: 7-DLU margins, 14-DLU rows, captions in one column and
their inputs aligned in the next, the multiplier, "Díj" and the premium at the right edge. Nothing
reaches past x = 437, so the page's own scroll bar never covers a control. Run it after changing a
row:

    python3 resources/dialogs_offer.py
"""
import pathlib

HERE = pathlib.Path(__file__).resolve().parent

PAGE_W, PAGE_H = 465, 1376
LEFT, RIGHT = 7, 437        # section frames; nothing reaches past RIGHT + 7
IN = 14                     # first column inside a section
ROW = 14
BAND = 15                   # the section's caption band and a little air

# Columns shared by every section: caption A, value A, caption B, value B, then the right block
# with the multiplier button, the "Díj" caption and the premium.
CAP_A, VAL_A = IN, 118
CAP_B, VAL_B = 190, 272
MULT_X, MULT_W = 330, 26
FEE_CAP_X, FEE_CAP_W = 360, 16
FEE_X, FEE_W = 378, RIGHT - 7 - 378

lines = []
y = LEFT


def quote(text):
    return '"' + text.replace('"', '""') + '"'


def add(line):
    lines.append("    " + line)


def cid(i):
    return "IDC_STATIC" if i is None else str(i)


def extra(hidden=False, disabled=False, style=""):
    parts = [style] if style else []
    if hidden:
        parts.append("NOT WS_VISIBLE")
    if disabled:
        parts.append("WS_DISABLED")
    return " | ".join(parts)


def with_style(base, more):
    return f"{base} | {more}" if more else base


def caption(text, x, yy, w, i=None, right=False, **kw):
    kind = "RTEXT" if right else "LTEXT"
    more = extra(**kw)
    add(f"{kind} {quote(text)}, {cid(i)}, {x}, {yy + 2}, {w}, 8" + (f", {more}" if more else ""))


def value(i, x, yy, w, text="0", **kw):
    """A value label the exchange writes: right-aligned in a sunken box."""
    add(f'CONTROL {quote(text)}, {i}, "Static", {with_style("SS_RIGHT | SS_SUNKEN | SS_CENTERIMAGE", extra(**kw))}, '
        f"{x}, {yy}, {w}, 11")


def edit(i, x, yy, w, amount=False, **kw):
    style = "ES_RIGHT | ES_AUTOHSCROLL" if amount else "ES_AUTOHSCROLL"
    add(f"EDITTEXT {i}, {x}, {yy}, {w}, 12, {with_style(style, extra(**kw))}")


def combo(i, x, yy, w, **kw):
    add(f"COMBOBOX {i}, {x}, {yy}, {w}, 120, {with_style('CBS_DROPDOWNLIST | WS_VSCROLL | WS_TABSTOP', extra(**kw))}")


def check(text, i, x, yy, w, **kw):
    more = extra(**kw)
    add(f'CONTROL {quote(text)}, {cid(i)}, "Button", {with_style("BS_AUTOCHECKBOX | WS_TABSTOP", more)}, {x}, {yy + 1}, {w}, 10')


def radio(text, i, x, yy, w, first=False):
    style = "BS_AUTORADIOBUTTON | WS_TABSTOP" + (" | WS_GROUP" if first else "")
    add(f'CONTROL {quote(text)}, {i}, "Button", {style}, {x}, {yy + 1}, {w}, 10')


def button(text, i, x, yy, w, h=13, **kw):
    more = extra(**kw)
    add(f"PUSHBUTTON {quote(text)}, {i}, {x}, {yy}, {w}, {h}" + (f", {more}" if more else ""))


def info_button(i, x, yy):
    add(f"PUSHBUTTON \"\", {i}, {x}, {yy}, 12, 12")


def picker(i, x, yy, w, **kw):
    add(f'CONTROL "", {i}, "SysDateTimePick32", {with_style("DTS_RIGHTALIGN | WS_TABSTOP", extra(**kw))}, {x}, {yy}, {w}, 12')


def group(text, i, x, yy, w, h):
    add(f"GROUPBOX {quote(text)}, {i}, {x}, {yy}, {w}, {h}")


def fee_block(mult, fee_cap, fee, yy):
    """The right edge of a cover: its multiplier button, "Díj" and the premium."""
    if mult is not None:
        button("1.00", mult, MULT_X, yy, MULT_W, 12)
    caption("Díj", FEE_CAP_X, yy, FEE_CAP_W, fee_cap)
    value(fee, FEE_X, yy, FEE_W)


class Section:
    """A section frame whose height follows the rows put in it; the frame line is written first
    so that it lies beneath its controls."""

    def __init__(self, text, i, x=LEFT, w=RIGHT - LEFT, band=BAND):
        global y
        self.at = len(lines)
        self.text, self.i, self.x, self.w = text, i, x, w
        self.top = y
        lines.append(None)
        y += band

    def close(self, bottom=4, gap=4):
        global y
        y += bottom
        saved = lines[self.at:]
        del lines[self.at:]
        group(self.text, self.i, self.x, self.top, self.w, y - self.top)
        lines.extend(saved[1:])
        y += gap


def row(step=ROW):
    global y
    at = y
    y += step
    return at


# ---- Glass ----
s = Section("Üvegbiztosítás - első kockázatra (önrész: 1 000 Ft)", 1007)
r = row()
radio("Telephelyenként tételes", 1005, CAP_A, r, 110, first=True)
radio("Összes telephelyre vonatkozóan (a limit kötelező adat)", 1004, 140, r, 200)
r = row()
caption("Limit:", CAP_A, r, 40, 1022)
combo(1006, VAL_A, r, 90)
fee_block(1107, 1017, 1016, r)
s.close()

# ---- Courier robbery ----
s = Section("Küldöttrablás", 1008)
r = row()
caption("Biztosítási összeg (eFt)", CAP_A, r, 100)
edit(1069, VAL_A, r, 60, amount=True)
caption("Díjtétel (‰)", CAP_B, r, 78)
value(1024, VAL_B, r, 40)
fee_block(1202, 1019, 1020, r)
s.close()

# ---- Business interruption ----
s = Section("Üzemszünet", 1009)
r = row()
caption("Díjszámítási alap (eFt)", CAP_A, r, 100, 1023)
edit(1074, VAL_A, r, 56, amount=True)
info_button(1254, VAL_A + 58, r)
caption("Igényelt fedezeti idő", CAP_B, r, 78, 1025)
combo(1015, VAL_B, r, 50)
y += 2
inner = Section("Díjszámítás", 1049, x=IN - 4, w=RIGHT - IN - 2, band=12)
r = row()
caption("Kártérítési limit (eFt)", CAP_A, r, 100, 1026)
value(1027, VAL_A, r, 60)
caption("Veszélyosztály", CAP_B, r, 78, 1028)
value(1063, VAL_B, r, 20)
r = row()
caption("Díjtétel (‰)", CAP_A, r, 100, 1032)
value(1029, VAL_A, r, 40)
caption("Módosított ‰", CAP_B, r, 78, 1034)
value(1033, VAL_B, r, 40)
fee_block(1108, 1030, 1031, r)
inner.close(bottom=2, gap=2)
s.close(bottom=0)

# ---- Business interruption of solar plants ----
s = Section("Üzemszünet  (Naperőművek esetén)", 1085)
r = row()
caption("Díjszámítási alap (eFt)", CAP_A, r, 100, 1118)
edit(1122, VAL_A, r, 60, amount=True)
caption("Igényelt fedezeti idő", CAP_B, r, 78, 1119)
combo(1125, VAL_B, r, 50)
r = row()
caption("Modul", CAP_A, r, 100, 1120)
combo(1126, VAL_A, r, 130)
r = row()
caption("Kártérítési limit (eFt)", CAP_A, r, 100, 1127)
value(1121, VAL_A, r, 60)
caption("Díj", FEE_CAP_X, r, FEE_CAP_W, 1116)
value(1117, FEE_X, r, FEE_W)
s.close()

# ---- Goods in transit ----
s = Section("Szállítmány (a maximális biztosítási összeg szállítóeszközönként 5 MFt)", 1010)
inner = Section("Szállítóeszközök", 1083, x=IN - 4, w=RIGHT - IN - 2, band=12)
r = row(11)
caption("Szállítóeszköz megnevezése (gyártmány, típus)", IN, r - 2, 190)
caption("Rendszám", 212, r - 2, 60)
caption("Szállítmány értéke (eFt)", 280, r - 2, 90)
for name, plate, amount in ((1075, 1078, 1080), (1076, 1079, 1081), (1077, 1084, 1082)):
    r = row()
    edit(name, IN, r, 190)
    edit(plate, 212, r, 60)
    edit(amount, 280, r, 70, amount=True)
inner.close(bottom=2, gap=2)
inner = Section("Fedezetek", 1040, x=IN - 4, w=RIGHT - IN - 2, band=12)
r = row(11)
caption("Fedezet", IN, r - 2, 100, 1050)
caption("Díjtétel (‰)", 170, r - 2, 46, 1051)
caption("Önrész", 218, r - 2, 108, 1048)
r = row()
caption("Alapfedezet", IN, r, 100)
value(1041, 170, r, 40)
r = row()
caption("Kibővített fedezet:", IN, r, 70)
check("be és kirakodás", 1038, 86, r, 80)
value(1042, 170, r, 40)
r = row()
check("rablás, lopás", 1039, 86, r, 80)
value(1043, 170, r, 40)
r = row()
caption("Díjtétel összesen (‰)", IN, r, 100, 1052)
value(1044, 170, r, 40)
caption("Összesen (eFt)", 218, r, 60)
value(1053, 280, r, 46)
caption("Díj", FEE_CAP_X, r, FEE_CAP_W, 1054)
value(1055, FEE_X, r, FEE_W)
button("1.00", 1203, MULT_X, r, MULT_W, 12)
inner.close(bottom=2, gap=2)
s.close(bottom=0)

# ---- Liability ----
s = Section("Felelősség", 1011)
inner = Section("Díjszámítási alap", 1058, x=IN - 4, w=RIGHT - IN - 2, band=12)
r = row()
caption("Nettó éves forgalom (eFt)", CAP_A, r, 100, 1427)
edit(1086, VAL_A, r, 60, amount=True)
caption("Forgalmi degresszió", CAP_B, r, 78)
value(1527, VAL_B, r, 40)
check("Nem állapítható meg forgalom", 1123, 330, r, 100, hidden=True, disabled=True)
r = row()
caption("Önrész", CAP_A, r, 100)
combo(1056, VAL_A, r, 110)
caption("Önrész szorzó", 236, r, 50)
value(1528, VAL_B + 20, r, 30)
caption("Veszélyosztály", 330, r, 56)
value(1531, 390, r, 20)
r = row(11)
caption("A díjszámítás alapja KVX módban a nettó éves forgalom.", CAP_A, r - 2, 300, 1213, hidden=True)
inner.close(bottom=0, gap=2)

# The rates of a liability cover: up to three captioned values a row, the last row ending in the
# cover's multiplier, "Díj" and premium.
RATE_COLUMNS = ((20, 64, 86, 36), (128, 62, 192, 36), (234, 56, 292, 32))


def liability(title, frame, inner_frame, mult, fee, first_rows, rates):
    sub = Section(title, frame, x=IN - 4, w=RIGHT - IN - 2, band=12)
    for put in first_rows:
        put()
    calc = Section("", inner_frame, x=IN, w=RIGHT - IN - 10, band=4)
    rows = [rates[i:i + 3] for i in range(0, len(rates), 3)]
    for n, cells in enumerate(rows):
        r = row()
        for (cap_x, cap_w, val_x, val_w), (text, cap_id, val_id) in zip(RATE_COLUMNS, cells):
            caption(text, cap_x, r, cap_w, cap_id)
            value(val_id, val_x, r, val_w)
        if n == len(rows) - 1:
            fee_block(mult, None, fee, r)
    calc.close(bottom=0, gap=2)
    sub.close(bottom=0, gap=2)


def limit_row(list_id, beside=None):
    def put():
        r = row()
        caption("Kártérítési limit", CAP_A, r, 100)
        combo(list_id, VAL_A, r, 110)
        if beside:
            beside(r)
    return put


liability("Általános és bérlői felelősségbiztosítás", 1059, 1094, 1204, 1535, [limit_row(1057)],
          [("Limit szorzó", None, 1530), ("Díjtétel (‰)", 1429, 1532), ("Módosító I.", None, 1533),
           ("Módosított díjtétel", None, 1534)])


def employees(r):
    caption("Alkalmazottak", 240, r, 50)
    edit(1097, 292, r, 50, amount=True)


liability("Munkáltatói felelősségbiztosítás", 1060, 1095, 1205, 1540, [limit_row(1092, employees)],
          [("Limit szorzó", None, 1548), ("Díjtétel (Ft/fő)", None, 1536), ("Módosító szorzó", None, 1537),
           ("Módosító II.", None, 1538), ("Módosított díjtétel", None, 1539)])


def product_box(r):
    check("Nem köt termék/szolgáltatói felelősség biztosítást", 1099, 240, r, 190)


def product_note():
    r = row(11)
    caption("Iroda (Tev.kód:0000) tevékenységnél csak bérbeadói felelősségre vonatkozó záradék megléte "
            "esetén köthető.", CAP_A, r - 2, 410, 1214, hidden=True)


liability("Termék/szolgáltatói és bérbeadói felelősségbiztosítás", 1061, 1096, 1206, 1545,
          [limit_row(1093, product_box), product_note],
          [("Limit szorzó", None, 1550), ("Díjtétel (‰)", 1440, 1541), ("Módosító I.", None, 1542),
           ("Módosított díjtétel", None, 1544)])


def pupils():
    r = row()
    caption("Tanulók száma", CAP_A, r, 100)
    edit(1098, VAL_A, r, 50, amount=True)


liability("Tanulók felelősség biztosítása", 1062, 1100, 1207, 1546, [pupils],
          [("Díjtétel (Ft/fő)", None, 1543)])
r = row()
caption("Felelősségbiztosítás díja összesen", 200, r, 150, 1064, right=True)
value(1065, FEE_X, r, FEE_W)
s.close(bottom=0)

# ---- Discounts ----
PCT_X, PCT_W = FEE_X, FEE_W
s = Section("Engedmények", 1012)
inner = Section("Tarifális engedmények", 1068, x=IN - 4, w=RIGHT - IN - 2, band=12)
r = row()
check("Tartamengedmény", 1066, CAP_A, r, 80)
caption("(felmondási jog kizárása 3 évre)", 100, r, 140, 1485)
caption("Mérték (%)", 320, r, 54, right=True)
value(1490, PCT_X, r, PCT_W)
r = row()
check("Egzisztencia-alapítási engedmény", 1071, CAP_A, r, 150)
value(1491, PCT_X, r, PCT_W)
r = row()
caption("Hűség engedmény", CAP_A, r, 100)
combo(1070, VAL_A, r, 40)
caption("kötvényszám alapján", 164, r, 70)
edit(1113, 236, r, 80)
value(1492, PCT_X, r, PCT_W)
r = row()
caption("Mennyiségi engedmény", CAP_A, r, 100)
combo(1103, VAL_A, r, 40)
caption("", 164, r, 200, 1251)
value(1493, PCT_X, r, PCT_W)
r = row()
caption("Kiemelt szakma", CAP_A, r, 100)
combo(1102, VAL_A, r, 40)
info_button(1253, VAL_A + 43, r)
value(1497, PCT_X, r, PCT_W)
r = row()
caption("Kockázati engedmény", CAP_A, r, 100)
combo(1109, VAL_A, r, 40)
value(1503, PCT_X, r, PCT_W)
r = row()
caption("Inkasszó engedmény", CAP_A, r, 100)
combo(1110, VAL_A, r, 40)
value(1505, PCT_X, r, PCT_W)
r = row()
caption("Üzletpolitikai engedmény", CAP_A, r, 100, 1488, hidden=True)
combo(1101, VAL_A, r, 40, hidden=True)
caption("Szakreferensi engedmény", 164, r, 90)
combo(1106, 256, r, 40, hidden=True, disabled=True)
value(1501, 300, r, 30, hidden=True)
value(1498, PCT_X, r, PCT_W, hidden=True)
inner.close(bottom=0, gap=2)
top = y
half = (RIGHT - IN - 2 - 6) // 2
right_x = IN - 4 + half + 6
inner = Section("Képviselői engedmény", 1104, x=IN - 4, w=half, band=12)
r = row()
caption("a képviselő jutalékának terhére", CAP_A, r, 110)
combo(1067, 130, r, 40)
inner.close(bottom=0, gap=2)
y = top
inner = Section("Összesen", 1111, x=right_x, w=RIGHT - 6 - right_x + 2, band=12)
r = row()
info_button(1252, right_x + 4, r)
caption("Engedmények összesen (%)", right_x + 20, r, 120, 1489)
value(1499, PCT_X, r, PCT_W)
inner.close(bottom=0, gap=2)
s.close(bottom=0)

# ---- Term and payment ----
s = Section("Kockázatviselés időtartama/Díjfizetés", 1013)
top = y
half = (RIGHT - IN - 2 - 6) // 2
left = Section("Határozatlan idejű", 1114, x=IN - 4, w=half, band=12)
r = row()
radio("Határozatlan idejű", 1072, CAP_A, r, 100, first=True)
r = row()
check("kockázatviselés kezdete ismert", 1124, CAP_A, r, 120)
picker(1164, 140, r, 60, disabled=True)
left.close(bottom=0, gap=2)
after_left = y
y = top
right_x = IN - 4 + half + 6
right = Section("Határozott idejű", 1115, x=right_x, w=RIGHT - 6 - right_x + 2, band=12)
r = row()
radio("Határozott idejű", 1073, right_x + 4, r, 70)
caption("biztosítás kezdete:", right_x + 78, r, 64, 1087, disabled=True)
picker(1163, right_x + 144, r, 60, disabled=True)
r = row()
caption("biztosítás vége:", right_x + 78, r, 64, 1105, disabled=True)
picker(1165, right_x + 144, r, 60, disabled=True)
right.close(bottom=0, gap=2)
y = max(y, after_left)
top = y
left = Section("Díjfizetési ütem", 1088, x=IN - 4, w=half, band=12)
r = row()
caption("Fizetési ütem", CAP_A, r, 60)
combo(1090, 80, r, 70)
r = row()
caption("Fizetési szabály", CAP_A, r, 60)
combo(1112, 80, r, 90)
left.close(bottom=0, gap=2)
after_left = y
y = top
right = Section("Fizetési mód", 1089, x=right_x, w=RIGHT - 6 - right_x + 2, band=12)
r = row()
caption("Fizetési mód", right_x + 4, r, 60)
combo(1091, right_x + 70, r, 60)
button("Inkasszó", 1134, right_x + 136, r, 60, 12)
right.close(bottom=0, gap=2)
y = max(y, after_left)
s.close(bottom=0)

# ---- Clauses ----
s = Section("Záradékok", 1560)
r = row(0)
add(f"EDITTEXT 1198, {IN}, {r}, {RIGHT - 7 - IN}, 52, ES_MULTILINE | ES_READONLY | ES_AUTOVSCROLL | WS_VSCROLL")
y += 56
r = row()
button("Záradékok", 1133, IN, r, 70)
button("KKV Záradékok", 1135, IN + 76, r, 70)
s.close()

# ---- Premium summary ----
SUM_CAP_W = 236
SUM_X, SUM_W = 256, 84
PREM_X = 346
PREM_W = RIGHT - 7 - PREM_X
s = Section("Díjösszesítő", 1014)
r = row(11)
caption("BIZTOSÍTÁSI FEDEZETEK/MODULOK", IN, r, SUM_X - 32 - IN, 1469)
caption("BIZTOSÍTÁSI ÖSSZEG (eFt)", SUM_X - 30, r, SUM_W + 30, 1470, right=True)
caption("ÉVES DÍJ", PREM_X, r, PREM_W, 1303, right=True)
for cap_id, text, sum_id, prem_id in (
        (1310, "Alap- és Kibővített fedezet", 1308, 1305),
        (1311, "Betöréses lopás és rablás biztosítás", 1301, 1475),
        (1312, "Elektromos berendezések és számítógépek biztosítása", 1302, 1479),
        (1313, "Üvegbiztosítás", 1309, 1315),
        (1334, "Borászati záradék", 1335, 1336),
        (1339, "Naperőmű biztosítás", 1341, 1340),
        (1314, "Küldöttrablás biztosítás", 1471, 1316),
        (1306, "Üzemszünet biztosítás", 1472, 1317),
        (1337, "Üzemszünet biztosítás naperőművek esetén", 1477, 1338),
        (1307, "Szállítmánybiztosítás", 1473, 1318),
        (1304, "Felelősségbiztosítás", None, 1319)):
    r = row(12)
    caption(text, IN, r, SUM_CAP_W, cap_id)
    if sum_id is None:
        value(1474, SUM_X, r, 40, "M Ft/kár")
        value(1333, SUM_X + SUM_W - 40, r, 40, "M Ft/év")
    else:
        value(sum_id, SUM_X, r, SUM_W)
    value(prem_id, PREM_X, r, PREM_W)
y += 2
for cap_id, text, prem_id, framed in (
        (1320, "Telephelyek éves díja összesen", 1327, True),
        (1321, "Engedmények összesen", 1328, False),
        (1322, "Engedményekkel csökkentett díj", 1329, False),
        (1323, "Díjfizetési ütem miatti módosítás (6%)", 1330, False),
        (1324, "Szerződés éves díja összesen", 1331, True),
        (1325, "Gyakoriság szerinti díjrészlet", 1332, True)):
    r = row(17 if framed else 12)
    if framed:
        add(f'CONTROL {quote(text)}, {cap_id}, "Static", SS_LEFT | SS_CENTERIMAGE, {IN}, {r}, {SUM_X + SUM_W - IN}, 15')
        add(f'CONTROL "0", {prem_id}, "Static", SS_RIGHT | SS_CENTERIMAGE, {PREM_X}, {r}, {PREM_W}, 15')
    else:
        caption(text, IN, r, SUM_X + SUM_W - IN, cap_id)
        value(prem_id, PREM_X, r, PREM_W)
s.close()

assert y <= PAGE_H - 4, f"the page runs to {y} DLU"

LISTS = {
    1070: ["0%", "5%", "10%"],
    1109: ["0%", "5%", "10%"],
    1067: ["0%", "5%", "10%", "15%", "20%"],
    1101: [f"{p}%" for p in range(51)],
    1106: ["0%", "5%", "10%"],
    1110: ["0%", "5%"],
    1090: ["Havi", "Negyedéves", "Féléves", "Éves"],
    1091: ["Inkasszó", "Csekk", "Átutalás"],
    1112: ["---", "Első díj", "Halasztott díjfizetés"],
}

out = ["// The offer page. Written by dialogs_offer.py: change the script and run it, not this file.", "",
       f"517 DIALOGEX 0, 0, {PAGE_W}, {PAGE_H}",
       "STYLE DS_CONTROL | WS_CHILD | WS_VSCROLL",
       'FONT 8, "MS Shell Dlg"',
       "BEGIN"]
out += lines
out += ["END", "", "517 DLGINIT", "BEGIN"]
for list_id, items in LISTS.items():
    out += [f"    {list_id}, 0x403, {quote(item)}," for item in items]
out += ["    0", "END", "", "// The information mark of the page's small buttons.", '151 ICON "pictures/info.ico"', ""]
(HERE / "dialogs_offer.rc").write_text("\n".join(out), encoding="utf-8")
print(f"dialogs_offer.rc: {len(lines)} controls, page used to {y} DLU")
