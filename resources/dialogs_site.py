#!/usr/bin/env python3
"""Writes dialogs_site.rc: the site sheet (dialog 521), a tall page of eleven sections.

The sections stand one under the other in the order the page initialises them. The page adds
controls of its own at run time, placed from template controls by pixel offsets made for the
8-point system font (6 x 13 base units); the script keeps room for them and checks that they
stay inside RIGHT as well. Run it after changing a row:

    python3 resources/dialogs_site.py
"""
import pathlib

from dialogs_clauses import quote, text_width

HERE = pathlib.Path(__file__).resolve().parent

WIDTH, HEIGHT = 465, 1316   # declared size; the tab control replaces the width when placing it
FRAME_L, FRAME_R = 5, 439   # section frames
L, R = 11, 433              # content inside a frame
RIGHT = 444                 # nothing, run-time controls included, reaches past this
ROW = 14                    # one row of inputs
BAND = 14                   # a frame's caption band and the gap under it
REF_X, REF_Y = 6, 13        # base units the run-time offsets were made for


def px_x(pixels):
    return pixels * 4 / REF_X


def px_y(pixels):
    return pixels * 8 / REF_Y


class Form:
    def __init__(self):
        self.lines = []
        self.rects = {}
        self.y = 5

    def add(self, kind, text, cid, x, y, w, h, style=""):
        tail = f", {style}" if style else ""
        if kind == "CONTROL":
            raise ValueError
        if kind in ("EDITTEXT", "COMBOBOX"):
            self.lines.append(f"    {kind:<15} {cid}, {x}, {y}, {w}, {h}{tail}")
        else:
            self.lines.append(f"    {kind:<15} {quote(text)}, {cid}, {x}, {y}, {w}, {h}{tail}")
        if cid != -1:
            assert cid not in self.rects, cid
            self.rects[cid] = (x, y, w, h)
        assert x + w <= RIGHT, (cid, text, x + w)

    # ---- building blocks ----
    def caption(self, cid, text, x, y, w=None, style=""):
        self.add("LTEXT", text, cid, x, y + 2, w or text_width(text), 8, style)

    def heading(self, cid, text, x, y, w, lines=1, align="CTEXT"):
        """A bold column heading; bold text is about a tenth wider than the measure."""
        assert all(w >= text_width(line) * 1.1 for line in text.split("\\n")), (cid, text, w)
        self.add(align, text, cid, x, y, w, 8 * lines)

    def value(self, cid, x, y, w, style="SS_SUNKEN"):
        self.add("RTEXT", "", cid, x, y, w, 12, style)

    def edit(self, cid, x, y, w, style="ES_AUTOHSCROLL"):
        self.add("EDITTEXT", "", cid, x, y, w, 12, style)

    def amount(self, cid, x, y, w, style=""):
        self.add("EDITTEXT", "", cid, x, y, w, 12, "ES_RIGHT | ES_AUTOHSCROLL" + (" | " + style if style else ""))

    def combo(self, cid, x, y, w, drop=120, style=""):
        self.add("COMBOBOX", "", cid, x, y, w, drop,
                 "CBS_DROPDOWNLIST | WS_VSCROLL | WS_TABSTOP" + (" | " + style if style else ""))

    def check(self, cid, text, x, y, w=None, auto=True, style=""):
        kind = "AUTOCHECKBOX" if auto else "CHECKBOX"
        self.add(kind, text, cid, x, y + 1, w or text_width(text) + 14, 10, style)

    def button(self, cid, text, x, y, w, style=""):
        self.add("PUSHBUTTON", text, cid, x, y, w, 14, style)

    def frame(self, cid, text, x, y, w, h):
        self.add("GROUPBOX", text, cid, x, y, w, h)

    def section(self, cid, text, body):
        top = self.y
        self.y += BAND
        body(self)
        self.frame(cid, text, FRAME_L, top, FRAME_R - FRAME_L, self.y - top + 3)
        self.y += 6


# ---- the sections, in the order of the page ----

def site_data(f):
    y = f.y
    f.caption(1438, "Megnevezése:", L, y)
    f.edit(168, 125, y, 300)
    y += ROW
    f.caption(1439, "Irsz.:", L, y)
    f.edit(1064, 125, y, 30)
    f.caption(1440, "Helység:", 165, y)
    # The settlement comes from the postal code: Tab passes it on its way from the code to the street.
    f.edit(1066, 200, y, 225, "ES_READONLY | ES_AUTOHSCROLL | NOT WS_TABSTOP")
    y += ROW
    f.caption(1441, "Utca:", L, y)
    f.edit(1065, 125, y, 300)
    y += ROW
    f.caption(1443, "Tevékenység:", L, y)
    f.button(1262, "Tev.kód: ????", 60, y - 1, 62)
    f.edit(1144, 125, y, 300, "ES_READONLY | ES_AUTOHSCROLL")
    y += ROW + 2
    f.caption(1442, "Tevékenység pontos megnevezése:", L, y)
    f.edit(1143, 125, y, 300)
    y += ROW
    f.y = y + 18          # the strip of the building-characteristics button


def sums(f):
    y = f.y
    f.frame(1454, "Épület vagyonértékelése", L, y, 207, 28)
    f.combo(1558, L + 6, y + 12, 120)
    f.frame(1455, "Gépek, berendezések vagyonértékelése", 226, y, 207, 28)
    f.combo(1073, 232, y + 12, 120)
    y += 32
    top = y
    y += BAND + 13        # the strip of the base-data table button, above the first heading
    cols = {"own": 160, "foreign": 214, "prov": 268, "provsum": 318, "total": 372}
    f.heading(1444, "Saját\\ntulajdonú", cols["own"], y, 50, 2)
    f.heading(1445, "Idegen\\ntulajdonú", cols["foreign"], y, 50, 2)
    f.heading(1446, "Előgondos-\\nkodás", cols["prov"], y, 46, 2)
    f.heading(1447, "Előgondos-\\nkodás (eFt)", cols["provsum"], y, 50, 2)
    f.heading(1448, "Összesen", cols["total"], y + 8, 56)
    y += 18
    rows = [(1449, "Épületek, építmények", 1145, 1149, 1534, 1465, 1458),
            (1450, "Gépek, berendezések", 1147, 1151, 1535, 1466, 1459),
            (1451, "Készletek, áruk", 1148, 1152, None, None, 1460),
            (1452, "Pénz- és értékkészlet (első kockázatra)", 1146, None, None, None, 1461),
            (1453, "Mellékköltségek (első kockázatra)", 1160, None, None, None, 1462)]
    for label, text, own, foreign, prov, provsum, total in rows:
        f.caption(label, text, L + 6, y, 140)
        f.amount(own, cols["own"], y, 50)
        if foreign:
            f.amount(foreign, cols["foreign"], y, 50)
        if prov:
            f.combo(prov, cols["prov"], y, 46, 80)
            f.value(provsum, cols["provsum"], y, 50)
        f.value(total, cols["total"], y, 56)
        y += ROW
    f.caption(-1, "Összesen", L + 6, y, 140)
    f.value(1464, cols["own"], y, 50)
    f.value(1457, cols["foreign"], y, 50)
    f.value(1463, cols["total"], y, 56)
    y += ROW
    f.frame(1456, "Biztosítási összegek (eFt)", L, top, R - L, y - top + 2)
    f.y = y + 2


def basic_cover(f):
    y = f.y
    f.check(1201, "Alapfedezet", L, y, auto=False)
    f.check(1202, "Kibővített fedezet", L, y + ROW)
    f.check(1203, "Épület szerkezete gyúlékony", L, y + 2 * ROW)
    f.check(1204, "Kiterjedt vezetékhálózat", L, y + 3 * ROW)
    f.caption(-1, "Választott önrész:", L, y + 4 * ROW + 2)
    f.combo(1536, 75, y + 4 * ROW + 2, 60)
    f.caption(1334, "Veszélyosztály (?)", L, y + 5 * ROW + 4, 100)
    # Modifiers
    x0 = 146
    f.frame(1476, "Módosító tényezők", x0, y - 2, 124, 6 * ROW + 4)
    rows = [(1273, "Nagyság szerinti:", 1287), (1274, "Épületszerkezet:", 1283),
            (1275, "Vezetékhálózat:", 1284), (1276, "Önrész:", 1285), (1278, "Együttes szorzó:", 1286)]
    for i, (label, text, cid) in enumerate(rows):
        f.caption(label, text, x0 + 5, y + 12 + i * ROW, 66)
        f.value(cid, x0 + 74, y + 12 + i * ROW, 44)
    # Rates and premium
    x1 = 275
    f.frame(1477, "Alap- és Kibővített fedezet összesen", x1, y - 2, R - x1, 7 * ROW + 4)
    f.heading(1280, "Díjtétel\\n(‰)", x1 + 70, y + 10, 36, 2)
    f.heading(1281, "Módosított\\ndíjtétel (‰)", x1 + 110, y + 10, 44, 2)
    f.caption(1279, "Alapfedezet", x1 + 5, y + 28, 64)
    f.value(1289, x1 + 70, y + 28, 36)
    f.value(1291, x1 + 110, y + 28, 44)
    f.caption(1282, "Kibővített", x1 + 5, y + 28 + ROW, 64)
    f.value(1288, x1 + 70, y + 28 + ROW, 36)
    f.value(1290, x1 + 110, y + 28 + ROW, 44)
    f.caption(1293, "Bizt. összeg (eFt):", x1 + 5, y + 28 + 2 * ROW, 64)
    f.value(1292, x1 + 70, y + 28 + 2 * ROW, 84)
    f.caption(1295, "Díjtétel (‰):", x1 + 5, y + 28 + 3 * ROW, 64)
    f.value(1294, x1 + 70, y + 28 + 3 * ROW, 36)
    f.caption(1297, "Díj (Ft):", x1 + 5, y + 28 + 4 * ROW, 64)
    f.value(1296, x1 + 70, y + 28 + 4 * ROW, 84)
    f.y = y + 7 * ROW + 4


def burglary(f):
    y = f.y
    f.check(1205, "Nem köt betöréses lopás és rablás módozatot", L, y)
    f.check(1206, "Gépek, berendezések", L + 6, y + ROW, 90)
    f.value(1331, L + 100, y + ROW, 40)
    f.check(1207, "Készletek, áruk", L + 6, y + 2 * ROW, 90)
    f.value(1332, L + 100, y + 2 * ROW, 40)
    f.check(1208, "Pénz- és értékkészlet", L + 6, y + 3 * ROW, 90)
    f.caption(-1, "Kockázatviselés helye:", L, y + 4 * ROW, None, "NOT WS_VISIBLE")
    f.combo(1072, 90, y + 4 * ROW, 50, 60, "NOT WS_VISIBLE | WS_DISABLED")
    f.check(1210, "Belső szorzó alkalmazása pénz- és értékkészlet esetén", L, y + 4 * ROW,
            style="NOT WS_VISIBLE | WS_DISABLED")
    f.caption(1303, "Választott önrész:", L, y + 5 * ROW + 2)
    f.combo(1071, 100, y + 5 * ROW + 2, 60)
    f.caption(1304, "Választott hányadrész (%):", L, y + 6 * ROW + 2)
    f.combo(1070, 100, y + 6 * ROW + 2, 60)
    # Modifiers
    x0 = 190
    f.frame(1478, "Módosító tényezők", x0, y - 2, 124, 6 * ROW + 4)
    rows = [(1313, "Nagyság szerinti:", 1305), (1314, "Kockázatviselés:", 1306),
            (1317, "Önrész:", 1307), (1319, "Hányadrész:", 1308), (1335, "Együttes szorzó:", 1309)]
    for i, (label, text, cid) in enumerate(rows):
        f.caption(label, text, x0 + 5, y + 12 + i * ROW, 66)
        f.value(cid, x0 + 74, y + 12 + i * ROW, 44)
    x1 = 320
    f.caption(1427, "Díjtétel (‰):", x1, y + 12, 66)
    f.value(1301, x1 + 68, y + 12, 44)
    f.caption(1312, "Veszélyosztály (?)", x1, y + 12 + ROW, 100)
    f.caption(1428, "Mód. díjtétel (‰):", x1, y + 12 + 2 * ROW, 66)
    f.value(1302, x1 + 68, y + 12 + 2 * ROW, 44)
    # The premium table
    y += 7 * ROW + 8
    f.heading(1310, "Díjszámítás", L + 6, y + 8, 130, align="LTEXT")
    cols = [("sum", 1469, "Bizt. összeg\\n(eFt)", 150, 52), ("rate", 1470, "Mód. díjtétel\\n(‰)", 206, 52),
            ("share", 1471, "Hányadrész\\n(%)", 262, 46), ("limit", 1472, "Kártérítési\\nlimit (eFt)", 312, 56),
            ("prem", 1473, "Díj\\n(Ft)", 372, 61)]
    x = {}
    for key, cid, text, cx, w in cols:
        f.heading(cid, text, cx, y, w, 2)
        x[key] = (cx, w)
    y += 18
    table = [(1474, "Ingóságok (gépek, készletek)", {"sum": 1329, "rate": 1327, "share": 1326, "limit": 1325, "prem": 1321}),
             (1475, "Pénz- és értékkészlet", {"sum": 1330, "rate": 1328, "limit": 1324, "prem": 1322}),
             (1479, "Összesen", {"sum": 1333, "limit": 1323, "prem": 1320})]
    for label, text, cells in table:
        f.caption(label, text, L + 6, y, 130)
        for key, cid in cells.items():
            f.value(cid, x[key][0], y, x[key][1])
        y += ROW
    f.y = y


def equipment(f):
    y = f.y
    f.add("CTEXT", "Elektromos berendezések", 1504, L, y, R - L, 14, "SS_CENTERIMAGE")
    y += 17
    cols = {"cat": (L, 76), "count": (90, 26), "name": (119, 116), "year": (238, 24), "sum": (265, 44),
            "rate": (312, 34), "mod": (349, 36), "prem": (388, 45)}
    heads = [(1484, "Kód", "cat"), (1485, "Darab", "count"), (1486, "Vagyontárgy\\nmegnevezése", "name"),
             (1487, "Gy.év", "year"), (1488, "Bizt.össz.\\n(eFt)", "sum"), (1490, "Díjtétel\\n(‰)", "rate"),
             (1491, "Mód. díj-\\ntétel (‰)", "mod"), (1492, "Díj\\n(Ft)", "prem")]
    for cid, text, key in heads:
        f.heading(cid, text, cols[key][0], y, cols[key][1], 2)
    y += 18
    rows = [(1481, 1153, 1156, 1159, 1163, 1493, 1496, 1499), (1482, 1154, 1157, 1161, 1164, 1494, 1497, 1500),
            (1483, 1155, 1158, 1162, 1165, 1495, 1498, 1501), (1524, 1178, 1179, 1180, 1181, 1559, 1561, 1567)]
    for cat, count, name, year, amount, rate, mod, prem in rows:
        f.combo(cat, cols["cat"][0], y, cols["cat"][1], 200)
        f.edit(count, cols["count"][0], y, cols["count"][1], "ES_NUMBER | ES_AUTOHSCROLL | WS_DISABLED")
        f.edit(name, cols["name"][0], y, cols["name"][1], "ES_AUTOHSCROLL | WS_DISABLED")
        f.edit(year, cols["year"][0], y, cols["year"][1], "ES_NUMBER | WS_DISABLED")
        f.amount(amount, cols["sum"][0], y, cols["sum"][1], "WS_DISABLED")
        f.amount(rate, cols["rate"][0], y, cols["rate"][1], "ES_READONLY")
        f.value(mod, cols["mod"][0], y, cols["mod"][1])
        f.value(prem, cols["prem"][0], y, cols["prem"][1])
        y += ROW
    f.caption(1521, "Önrész:", L, y, 28)
    f.combo(1503, L + 30, y, 120, 60)
    f.add("RTEXT", "Összesen", -1, 190, y + 2, 72, 8)
    f.value(1489, cols["sum"][0], y, cols["sum"][1])
    f.value(1502, cols["prem"][0], y, cols["prem"][1])
    y += ROW + 4

    f.add("CTEXT", "Számítógépek", 1515, L, y, R - L, 18, "SS_CENTERIMAGE")
    y += 21
    laptop = (312, 48)
    heads = [(1505, "Darab", "count"), (1506, "Vagyontárgy\\nmegnevezése", "name"), (1507, "Gy.év", "year"),
             (1508, "Bizt.össz.\\n(eFt)", "sum")]
    for cid, text, key in heads:
        f.heading(cid, text, cols[key][0], y, cols[key][1], 2)
    f.heading(1509, "Laptop", laptop[0], y, laptop[1], 2)
    y += 18
    rows = [(1166, 1169, 1172, 1175), (1167, 1170, 1173, 1176), (1168, 1171, 1174, 1177)]
    for count, name, year, amount in rows:
        f.edit(count, cols["count"][0], y, cols["count"][1], "ES_NUMBER | ES_AUTOHSCROLL")
        f.edit(name, cols["name"][0], y, cols["name"][1], "ES_AUTOHSCROLL")
        f.edit(year, cols["year"][0], y, cols["year"][1], "ES_NUMBER")
        f.amount(amount, cols["sum"][0], y, cols["sum"][1])
        y += ROW
    f.caption(-1, "Összesen", cols["name"][0], y)
    f.value(1519, cols["sum"][0], y, cols["sum"][1])
    y += ROW
    f.caption(1510, "Díjtétel (‰):", cols["name"][0], y, 60)
    f.value(1512, cols["name"][0] + 62, y, 36)
    f.caption(1511, "Módosított díjtétel (‰):", cols["name"][0] + 101, y, 90)
    f.value(1513, cols["rate"][0], y, 34)
    f.caption(-1, "Díj (Ft):", cols["mod"][0], y, 36)
    f.value(1514, cols["prem"][0], y, cols["prem"][1])
    y += ROW + 2
    top = y
    f.caption(1517, "Biztosítási összeg (eFt):", L + 6, y + 12, 90)
    f.value(1520, L + 100, y + 12, 60)
    f.caption(1518, "Díj (Ft):", 250, y + 12, 40)
    f.value(1522, 300, y + 12, 60)
    y += 12 + ROW + 2
    f.frame(1516, "Elektromos berendezések, számítógépek összesen", L, top, R - L, y - top)
    f.y = y


def data_recovery(f):
    y = f.y
    f.button(1134, "VELT Adatmentés modul", L, y, 110)
    f.caption(1551, "Díj (Ft):", 250, y + 1, 40)
    f.value(1552, 300, y + 1, 60)
    f.y = y + ROW + 2


def solar(f):
    y = f.y
    f.button(1135, "Naperőmű", L, y, 110)
    f.caption(1573, "Díj (Ft):", 250, y + 1, 40)
    f.value(1949, 300, y + 1, 60)
    f.y = y + ROW + 2


def glass(f):
    y = f.y
    f.heading(-1, "Üvegtípus", L, y, 150, 2)
    f.heading(-1, "Felület\\n(m2)", 165, y, 40, 2)
    f.heading(-1, "Egységár\\n(eFt/m2)", 208, y, 44, 2)
    f.heading(1525, "Bizt.össz.\\n(eFt)", 258, y, 56, 2)
    f.heading(1526, "Díjtétel\\n(‰)", 318, y, 46, 2)
    f.heading(1527, "Díj\\n(Ft)", 368, y, 65, 2)
    y += 18
    for kind, area, price in ((1199, 1186, 1190), (1068, 1187, 1195), (1069, 1188, 1196), (1200, 1189, 1197)):
        f.combo(kind, L, y, 150, 200)
        f.amount(area, 165, y, 40, "WS_DISABLED")
        f.amount(price, 208, y, 44, "WS_DISABLED")
        y += ROW
    f.caption(1529, "Összesen", 208, y, 44)
    f.value(1533, 258, y, 56)
    f.value(1545, 368, y, 65)
    f.y = y + ROW


def winery(f):
    y = f.y
    f.caption(-1, "Készletérték/Bizt.össz. (eFt):", L, y, 100)
    f.amount(1191, 115, y, 60, "WS_DISABLED")
    f.caption(-1, "Díjtétel (‰):", 250, y, 46)
    f.value(1569, 300, y, 60)
    y += ROW
    f.caption(-1, "Kártérítési limit:", L, y, 100)
    f.combo(1209, 115, y, 100, 120, "WS_DISABLED")
    f.caption(-1, "Díj (Ft):", 250, y, 46)
    f.value(1568, 300, y, 60)
    f.y = y + ROW + 2


def summary(f):
    y = f.y
    f.heading(1547, "Biztosítás", L, y, 232, align="LTEXT")
    f.heading(1548, "Bizt. összeg / limit (eFt)", 247, y, 90)
    f.heading(1549, "Díj (Ft)", 341, y, 92)
    y += 11
    for cid in (1555, 1557, 1563, 1565, 1570, 1948):
        f.value(cid, 341, y, 92)
        y += ROW
    f.caption(-1, "Összesen:", 247, y, 90, "SS_RIGHT")
    f.value(1566, 341, y, 92)
    f.y = y + ROW


def clauses(f):
    y = f.y
    f.button(1133, "Záradékok", L, y, 60)
    y += ROW + 4
    f.add("EDITTEXT", "", 1198, L, y, R - L, 44,
          "ES_MULTILINE | ES_READONLY | ES_WANTRETURN | ES_AUTOVSCROLL | WS_VSCROLL")
    f.y = y + 44


SECTIONS = [
    (1436, "Telephely adatai", site_data),
    (1437, "Biztosítási összegek, a vagyonérték meghatározási módjai", sums),
    (1467, "Alapfedezet/Kibővített fedezet", basic_cover),
    (1468, "Betöréses lopás és rablás", burglary),
    (1480, "Elektromos berendezések és számítógépek", equipment),
    (1550, "Adatmentés", data_recovery),
    (1572, "Naperőművek és napelemes energia-átalakító egységek (villamosenergia-termelés)", solar),
    (1523, "Üvegbiztosítás - tételes  (önrész: 1 000 Ft/kár)", glass),
    (1553, "Borászati záradék (önrész: a kár 20%-a, min. 100.000 Ft)", winery),
    (1546, "Telephelyi összesítő", summary),
    (1560, "Záradékok, megállapodások, helyszínrajzok, saját beruházás megnevezése", clauses),
]

LIST_ITEMS = {
    1534: ["0%", "5%", "10%", "15%", "20%"],
    1535: ["0%", "5%", "10%", "15%", "20%"],
    1503: ["10%, de minimum 10 000 Ft", "10%, de minimum 25 000 Ft", "10%, de minimum 50 000 Ft"],
}


def check_run_time_room(rects):
    """The run-time controls, placed as the page places them, stay inside RIGHT."""
    def right(cid):
        x, _, w, _ = rects[cid]
        return x + w
    x1509, _, w1509, _ = rects[1509]
    transport_right = x1509 + w1509 + px_x(2) + 1.6 * w1509
    ends = {
        "1580": rects[1436][0] + px_x(6) + px_x(640),
        "600": right(1467), "1584": right(1436), "602": right(1504), "604": right(1515),
        "1591-1593": transport_right,
        "1939": x1509 + px_x(8) + px_x(40),
        "1581": rects[1504][0] + px_x(20) + px_x(60),
        "1582": rects[1515][0] + px_x(30) + px_x(60),
    }
    for name, end in ends.items():
        assert end <= RIGHT, (name, end)
    # the two buttons at the left end of their bands end before the band's centred text
    return ends


def main():
    f = Form()
    for cid, text, body in SECTIONS:
        f.section(cid, text, body)
    assert f.y <= HEIGHT, f"the page needs {f.y} units, has {HEIGHT}"
    check_run_time_room(f.rects)
    out = ["// The site sheet: one page per site of the offer, a tall child page of the main window's",
           "// tab control that scrolls. Written by dialogs_site.py; change the script, not this file.", "",
           f"521 DIALOGEX 0, 0, {WIDTH}, {HEIGHT}",
           "STYLE DS_CONTROL | WS_CHILD | WS_VSCROLL",
           'FONT 8, "MS Shell Dlg"',
           "BEGIN", *f.lines, "END", "",
           "521 DLGINIT", "BEGIN"]
    for cid, items in LIST_ITEMS.items():
        out += [f"    {cid}, 0x403, {quote(item)}," for item in items]
    out += ["    0", "END", "",
            "// The icon of the computer-cover information button.",
            '1940 ICON "pictures/info.ico"', ""]
    (HERE / "dialogs_site.rc").write_text("\n".join(out), encoding="utf-8")
    print("content height", f.y, "of", HEIGHT, "controls", len(f.lines))


if __name__ == "__main__":
    main()
