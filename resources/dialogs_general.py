#!/usr/bin/env python3
"""Writes dialogs_general.rc: the general-data page (104) and the direct-debit mandate (167).

Both are forms on a grid: 14-unit rows, captions in one column and their edits in the next, the
page's sections as group boxes. Each row is written left to right; the script checks that nothing
overlaps, that every caption fits its static, and that the page stays within the tab's width.
Run it after changing a row:

    python3 resources/dialogs_general.py
"""
import pathlib
import sys

HERE = pathlib.Path(__file__).resolve().parent
sys.path.insert(0, str(HERE))
from dialogs_clauses import quote, text_width  # noqa: E402  (the dialog font's measurements)

ROW = 14          # one row of the form
EDIT_H = 12
BOX_H = 10
FRAME_TOP = 12    # from a group box's top to its first row
FRAME_GAP = 4     # between two group boxes

# ---- the general-data page: columns ----
PAGE_W, PAGE_H = 464, 688
RIGHT = 444       # nothing of the page reaches past this (its scroll bar stands beyond)
L = 7             # page margin and group-box left edge
FRAME_R = 437     # group-box right edge
CAP = 14          # caption column inside a frame
EDIT = 120        # edit column inside a frame
END = 430         # right end of the widest edits inside a frame
CAP2 = 280        # the right-hand pair of a row: caption ...
EDIT2 = 338       # ... and edit
NARROW_END = 272  # right end of a left-hand edit when the row has a right-hand pair


class Form:
    def __init__(self, right):
        self.lines = []
        self.y = L
        self.right = right
        self.row_items = []
        self.frame = None

    # -- rows --
    def row(self, height=ROW):
        self.row_items = []
        y = self.y
        self.y += height
        return y

    def _place(self, x, w, label):
        assert x + w <= self.right, f"{label} reaches {x + w}, past {self.right}"
        for (a, b, other) in self.row_items:
            assert x >= b or x + w <= a, f"{label} overlaps {other}"
        self.row_items.append((x, x + w, label))

    # -- controls --
    def caption(self, text, x, y, w, id_=-1, style="", bold=False):
        need = text_width(text) * (1.1 if bold else 1.0)
        assert need <= w, f"caption {text!r} needs {need:.0f} units, has {w}"
        self._place(x, w, text)
        self.lines.append(f"    LTEXT {quote(text)}, {id_}, {x}, {y + 2}, {w}, 8{style}")

    def wrapped(self, text, x, y, w, lines):
        assert text_width(text) <= w * lines - 10, f"{text!r} needs more than {lines} lines"
        self._place(x, w, text)
        self.lines.append(f"    LTEXT {quote(text)}, -1, {x}, {y}, {w}, {8 * lines}")

    def edit(self, id_, x, y, w, style="ES_AUTOHSCROLL"):
        self._place(x, w, f"edit {id_}")
        self.lines.append(f"    EDITTEXT {id_}, {x}, {y}, {w}, {EDIT_H}, {style}")

    def amount(self, id_, x, y, w):
        self.edit(id_, x, y, w, "ES_RIGHT | ES_AUTOHSCROLL")

    def date(self, id_, x, y, w=62, style=""):
        self._place(x, w, f"date {id_}")
        self.lines.append(f'    CONTROL "", {id_}, "SysDateTimePick32", DTS_SHORTDATEFORMAT | DTS_SHOWNONE | WS_TABSTOP{style}, '
                          f"{x}, {y}, {w}, {EDIT_H}")

    def combo(self, id_, x, y, w, style=""):
        self._place(x, w, f"combo {id_}")
        self.lines.append(f"    COMBOBOX {id_}, {x}, {y}, {w}, 80, CBS_DROPDOWNLIST | WS_VSCROLL | WS_TABSTOP{style}")

    def box(self, id_, text, x, y, w=None, style=""):
        w = w or text_width(text) + 14
        assert text_width(text) + 12 <= w, f"box {text!r} needs {text_width(text) + 12} units, has {w}"
        self._place(x, w, text)
        self.lines.append(f"    AUTOCHECKBOX {quote(text)}, {id_}, {x}, {y + 1}, {w}, {BOX_H}{style}")
        return x + w

    def radio(self, id_, text, x, y, w=None, first=False):
        w = w or text_width(text) + 14
        self._place(x, w, text)
        group = " | WS_GROUP" if first else ""
        self.lines.append(f"    AUTORADIOBUTTON {quote(text)}, {id_}, {x}, {y + 1}, {w}, {BOX_H}, WS_TABSTOP{group}")
        return x + w

    def dash(self, x, y):
        self._place(x, 6, f"dash at {x}")
        self.lines.append(f'    CTEXT "-", -1, {x}, {y + 2}, 6, 8')
        return x + 6

    def parts(self, ids, x, y, widths, style=""):
        """A number in parts with a dash between them (tax and account numbers)."""
        for i, (id_, w) in enumerate(zip(ids, widths)):
            if i:
                x = self.dash(x, y) + 1
            self.edit(id_, x, y, w, "ES_AUTOHSCROLL" + style)
            x += w + 1
        return x

    # -- group boxes --
    def open_frame(self, title, left, right):
        assert text_width(title) <= right - left - 10, f"frame {title!r} is too narrow"
        self.frame = (title, left, right, self.y, len(self.lines))
        self.y += FRAME_TOP

    def close_frame(self):
        title, left, right, top, at = self.frame
        self.y += 4
        self.lines.insert(at, f"    GROUPBOX {quote(title)}, -1, {left}, {top}, {right - left}, {self.y - top}")
        self.y += FRAME_GAP
        self.frame = None


def page_rows(f):
    y = f.row()
    f.caption("A *-gal jelölt mezők a fedlapon adhatók meg.", L, y, 170, 1281, bold=True)
    y = f.row()
    f.caption("Biztosításközvetítő neve*", L, y, 100, 1278, bold=True)
    f.edit(1100, EDIT, y, NARROW_END - EDIT, "ES_AUTOHSCROLL | ES_READONLY")
    y = f.row()
    f.caption("Biztosításközvetítő kódja", L, y, 100)
    f.edit(1210, EDIT, y, 50)
    f.caption("Szervezeti egység neve", CAP2 - 58, y, 80)
    f.edit(1102, EDIT2 - 34, y, END - EDIT2 + 41)
    y = f.row()
    f.caption("Ajánlat sorszáma", L, y, 100)
    f.caption("532", EDIT, y, 16)
    f.edit(1116, EDIT + 17, y, 30)
    f.dash(EDIT + 48, y)
    f.edit(1125, EDIT + 55, y, 14)
    y = f.row()
    f.radio(1118, "Új szerződés", L, y, first=True)
    f.radio(1119, "Átdolgozás", EDIT, y)
    f.caption("előző kötvényszám", CAP2 - 58, y, 80, 1121, ", WS_DISABLED")
    f.edit(1120, EDIT2 - 34, y, END - EDIT2 + 41, "ES_AUTOHSCROLL | WS_DISABLED")
    f.y += FRAME_GAP

    def name_phone(name_caption, name_id, phone_caption, phone_id, bold_id=-1):
        y = f.row()
        f.caption(name_caption, CAP, y, EDIT - CAP - 2, bold_id, bold=bold_id != -1)
        style = "ES_AUTOHSCROLL | ES_READONLY" if name_id == 1067 else "ES_AUTOHSCROLL"
        f.edit(name_id, EDIT, y, NARROW_END - EDIT, style)
        f.caption(phone_caption, CAP2, y, EDIT2 - CAP2 - 2)
        f.edit(phone_id, EDIT2, y, END - EDIT2)

    def address(code_id, town_id, street_id, disabled=""):
        y = f.row()
        f.caption("Irsz.:", CAP, y, 40)
        f.edit(code_id, EDIT, y, 28, "ES_AUTOHSCROLL" + disabled)
        f.caption("Helység:", EDIT + 32, y, 32)
        # The settlement comes from the postal code: Tab passes it on its way from the code to the street.
        f.edit(town_id, EDIT + 66, y, NARROW_END - EDIT - 66, "ES_AUTOHSCROLL | ES_READONLY | NOT WS_TABSTOP" + disabled)
        f.caption("Utca:", CAP2, y, 40)
        f.edit(street_id, EDIT2, y, END - EDIT2, "ES_AUTOHSCROLL" + disabled)

    def email(id_, right_caption=None, right_id=None):
        y = f.row()
        f.caption("eMail:", CAP, y, 40)
        f.edit(id_, EDIT, y, NARROW_END - EDIT)
        if right_caption:
            f.caption(right_caption, CAP2, y, EDIT2 - CAP2 - 2)
            f.edit(right_id, EDIT2, y, END - EDIT2)
        return y

    def vat_and_tax(yes_id, no_id, tax_ids):
        y = f.row()
        x = f.box(yes_id, "ÁFA visszatérítésre jogosult", CAP, y)
        f.box(no_id, "ÁFA visszatérítésre nem jogosult", x + 6, y)
        f.caption("Adószám:", CAP2, y, 40)
        f.parts(tax_ids, EDIT2, y, (38, 10, 14))

    def bank(bank_id, account_ids, extra=None):
        y = f.row()
        f.caption("Számlavezető pénzintézet neve:", CAP, y, EDIT - CAP - 2)
        f.edit(bank_id, EDIT, y, END - EDIT)
        account(account_ids)

    def account(ids, caption="Számlaszáma:"):
        y = f.row()
        f.caption(caption, CAP, y, EDIT - CAP - 2)
        f.parts(ids, EDIT, y, (40, 40, 40))
        return y

    f.open_frame("SZERZŐDŐ ADATAI", L, FRAME_R)
    name_phone("Név/cégnév:*", 1067, "Telefon:", 1068, bold_id=1442)
    email(1144)
    y = f.row()
    f.box(1122, "A szerződő címe megegyezik a Részletező_1-nél adottal", CAP, y)
    address(1111, 1112, 1065, " | WS_DISABLED")
    vat_and_tax(1128, 1129, (1101, 1130, 1131))
    bank(1133, (1134, 1135, 1136))
    # The party's further text travels with the offer but is never shown.
    f.lines.append(f"    EDITTEXT 1141, {EDIT2}, {f.y - ROW}, {END - EDIT2}, {EDIT_H}, ES_AUTOHSCROLL | NOT WS_VISIBLE | WS_DISABLED")
    y = f.row(2 * ROW - 4)
    f.wrapped("Szerződő hozzájárul a tájékoztatók, információk e-mail címre illetve telefonszámra "
              "történő elküldéséhez (lásd Nyilatkozat!)", CAP, y + 2, 300, 2)
    f.box(1145, "Igen", CAP2 + 42, y + 3, 36)
    f.box(1146, "Nem", CAP2 + 86, y + 3, 36)
    f.close_frame()

    f.open_frame("Levelezési cím (csak abban az esetben kell kitölteni, he nem egyezik a fenti címmel) ", L, FRAME_R)
    name_phone("Név/cégnév:", 1072, "Telefonszám:", 1073)
    address(1069, 1071, 1070)
    f.close_frame()

    f.open_frame("Szerződő képviseletében eljáró személy adatai", L, FRAME_R)
    name_phone("Név:", 1077, "Telefon:", 1078)
    email(1142, "Beosztás:", 1075)
    y = f.row()
    f.caption("Születési dátum:", CAP, y, EDIT - CAP - 2)
    f.date(1168, EDIT, y)
    f.caption("Születési hely:", CAP2, y, EDIT2 - CAP2 - 2)
    f.edit(1079, EDIT2, y, END - EDIT2)
    f.close_frame()

    f.open_frame("BIZTOSÍTOTT ADATAI (csak abban az esetben kell kitölteni, ha nem egyezik a szerződő adataival)",
                 L, FRAME_R)
    name_phone("Név/cégnév:", 1082, "Telefon:", 1083)
    email(1143)
    address(1076, 1081, 1080)
    vat_and_tax(1107, 1117, (1085, 1126, 1127))
    y = f.row()
    f.caption("Cégjegyzék/vállalkozói ig. szám:", CAP, y, EDIT - CAP - 2)
    f.edit(1084, EDIT, y, 100)
    bank(1086, (1089, 1087, 1088))
    f.close_frame()

    history = " | WS_DISABLED"
    f.open_frame("BIZTOSÍTÁSI ÉS KÁR ELŐZMÉNYEK", L, FRAME_R)
    y = f.row()
    x = f.box(1123, "volt korábban biztosítása", CAP, y)
    f.box(1124, "nem volt korábban biztosítása", x + 10, y)
    insurer_x, policy_x, expiry_x, reason_x = CAP, 174, 258, 326
    y = f.row(ROW - 4)
    f.caption("A biztosító neve", insurer_x, y - 2, 100)
    f.caption("Kötvényszám", policy_x, y - 2, 60)
    f.caption("Biztosítás lejárata", expiry_x, y - 2, 64)
    f.caption("Megszűnés oka", reason_x, y - 2, 60)
    for insurer, policy, expiry, reason in ((1090, 1091, 1113, 1114), (1092, 1093, 1164, 1115)):
        y = f.row()
        f.edit(insurer, insurer_x, y, policy_x - insurer_x - 4, "ES_AUTOHSCROLL" + history)
        f.edit(policy, policy_x, y, expiry_x - policy_x - 4, "ES_AUTOHSCROLL" + history)
        f.date(expiry, expiry_x, y, reason_x - expiry_x - 4, history)
        f.combo(reason, reason_x, y, END - reason_x, history)
    f.y += 4
    y = f.row()
    x = f.box(1105, "volt korábbi káreset", CAP, y)
    f.box(1106, "nem volt korábbi káreset", x + 10, y)
    date_x, kind_x, amount_x = CAP, 82, 346
    y = f.row(ROW - 4)
    f.caption("Kár időpontja", date_x, y - 2, 60)
    f.caption("Jellege", kind_x, y - 2, 60)
    f.caption("Összege", amount_x, y - 2, 60)
    for date, kind, amount in ((1165, 1094, 1096), (1166, 1095, 1097), (1169, 1137, 1138)):
        y = f.row()
        f.date(date, date_x, y, kind_x - date_x - 6, history)
        f.edit(kind, kind_x, y, amount_x - kind_x - 6, "ES_AUTOHSCROLL" + history)
        f.edit(amount, amount_x, y, END - amount_x, "ES_RIGHT | ES_AUTOHSCROLL" + history)
    f.close_frame()

    f.open_frame("ZÁLOGJOGOSULTI ADATOK", L, FRAME_R)
    y = f.row()
    x = f.box(1139, "van hitelfedezeti kedvezményezett", CAP, y)
    f.box(1140, "nincs hitelfedezeti kedvezményezett", x + 10, y)
    y = f.row()
    f.caption("Hitelnyújtó neve:", CAP, y, EDIT - CAP - 2)
    f.edit(1098, EDIT, y, END - EDIT)
    y = f.row()
    f.caption("címe:", CAP, y, EDIT - CAP - 2)
    f.edit(1099, EDIT, y, END - EDIT)
    y = account((1108, 1103, 1104))
    f.caption("Hitelszerződés száma:", 262, y, 72)
    f.edit(1109, 336, y, END - 336)
    y = f.row()
    f.caption("hitel összege (eFt):", CAP, y, EDIT - CAP - 2)
    f.amount(1110, EDIT, y, 70)
    f.caption("kezdete:", 206, y, 30)
    f.date(1170, 238, y)
    f.caption("lejárata:", CAP2 + 26, y, 30)
    f.date(1167, EDIT2 + 6, y, END - EDIT2 - 6)
    f.close_frame()


def general_page():
    f = Form(RIGHT)
    page_rows(f)
    assert f.y <= PAGE_H, f"page 104 needs {f.y} units, has {PAGE_H}"
    print("104 content height", f.y, "of", PAGE_H)
    head = [f"104 DIALOGEX 0, 0, {PAGE_W}, {PAGE_H}",
            "STYLE DS_CONTROL | WS_CHILD | WS_VSCROLL",
            'FONT 8, "MS Shell Dlg"',
            "BEGIN"]
    init = ["104 DLGINIT", "BEGIN"]
    for list_id in (1114, 1115):
        for item in ("---", "felmondás biztosító által", "felmondás ügyfél által", "díjnemfizetés", "átdolgozás"):
            init.append(f"    {list_id}, 0x403, {quote(item)},")
    init += ["    0", "END", ""]
    return "\n".join(head + f.lines + ["END", ""] + init)


# ---- the mandate: a modal dialog of its own width ----
M_W = 300
M_R = M_W - 7
M_CAP = 14
M_EDIT = 66
M_END = M_R - 7


def mandate():
    f = Form(M_R)
    payer = " | WS_DISABLED"
    y = f.row()
    f.box(1107, "díjfizető a Szerződő (a pénzintézet adatai a szerződő általános adatainál található)", L, y, M_R - L)
    y = f.row()
    f.box(1128, "díjfizető az alábbi személy", L, y)
    f.y += 2

    f.open_frame("Számlatulajdonos adatai", L, M_R)
    y = f.row()
    f.caption("Név:", M_CAP, y, M_EDIT - M_CAP - 2)
    f.edit(168, M_EDIT, y, M_END - M_EDIT, "ES_AUTOHSCROLL" + payer)
    y = f.row()
    f.caption("Irsz.:", M_CAP, y, M_EDIT - M_CAP - 2)
    f.edit(163, M_EDIT, y, 28, "ES_AUTOHSCROLL" + payer)
    f.caption("Helység:", M_EDIT + 36, y, 32)
    f.edit(1066, M_EDIT + 70, y, M_END - M_EDIT - 70, "ES_AUTOHSCROLL | ES_READONLY | NOT WS_TABSTOP" + payer)
    y = f.row()
    f.caption("Utca:", M_CAP, y, M_EDIT - M_CAP - 2)
    f.edit(1065, M_EDIT, y, M_END - M_EDIT, "ES_AUTOHSCROLL" + payer)
    f.close_frame()

    f.open_frame("Pénzintézet adatai", L, M_R)
    y = f.row()
    f.caption("Név:", M_CAP, y, M_EDIT - M_CAP - 2)
    f.edit(164, M_EDIT, y, M_END - M_EDIT, "ES_AUTOHSCROLL" + payer)
    y = f.row()
    f.caption("Cím:", M_CAP, y, M_EDIT - M_CAP - 2)
    f.edit(165, M_EDIT, y, M_END - M_EDIT, "ES_AUTOHSCROLL" + payer)
    y = f.row()
    f.caption("Számlaszáma:", M_CAP, y, M_EDIT - M_CAP - 2)
    f.parts((1089, 1087, 1088), M_EDIT, y, (40, 40, 40), payer)
    f.close_frame()

    f.open_frame("Díjfizetés", L, M_R)
    y = f.row()
    f.caption("Díjfizetés kezdete:", M_CAP, y, 64)
    f.date(166, M_CAP + 100, y)
    f.caption("vége:", M_CAP + 170, y, 26)
    f.date(225, M_CAP + 198, y)
    y = f.row()
    f.caption("Teljesítés felső értékhatára:", M_CAP, y, 96)
    f.edit(231, M_CAP + 100, y, 50)
    f.close_frame()

    f.open_frame("Kelt", L, M_R)
    y = f.row()
    f.caption("Helység:", M_CAP, y, M_EDIT - M_CAP - 2)
    f.edit(229, M_EDIT, y, M_CAP + 164 - M_EDIT)
    f.caption("Dátum:", M_CAP + 170, y, 26)
    f.date(226, M_CAP + 198, y)
    f.close_frame()

    y = f.row(ROW + 4)
    f.box(1105, "Nyomtatás 3 példányban", L, y + 2)
    f.lines.append(f'    DEFPUSHBUTTON "OK", IDOK, {M_R - 110}, {y}, 52, 14')
    f.lines.append(f'    PUSHBUTTON "Mégse", IDCANCEL, {M_R - 52}, {y}, 52, 14')
    height = f.y + 3
    head = [f"167 DIALOGEX 0, 0, {M_W}, {height}",
            "STYLE DS_MODALFRAME | WS_POPUP | WS_CAPTION | WS_SYSMENU",
            'CAPTION "Adatok a ""Csoportos beszedési megbízás"" nyomtatványhoz"',
            'FONT 8, "MS Shell Dlg"',
            "BEGIN"]
    return "\n".join(head + f.lines + ["END", ""])


def main():
    out = ["// The general-data page and the direct-debit mandate.",
           "// Written by dialogs_general.py; change the script, not this file.", "",
           general_page(), mandate()]
    (HERE / "dialogs_general.rc").write_text("\n".join(out), encoding="utf-8")


if __name__ == "__main__":
    main()
