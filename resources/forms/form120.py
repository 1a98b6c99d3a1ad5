#!/usr/bin/env python3
"""The six pages of the solar plant cover's summary conditions (120 to 125): what the cover of a
site's solar plant and the business interruption of solar plants insure, with the sums, limits,
deductibles, rates and exclusions the program prices them by. One script writes all six pages; the
text defers to the policy conditions for everything it does not state."""
import math

from formkit import Form, HEAVY, TINT_LIGHT

TEXT_SIZE = 9.5
LINE = 4.1           # mm a line of body text
CHARS_A_LINE = 108   # of body text across the page, a safe estimate for Times at 9.5 points


def lines_of(text, chars=CHARS_A_LINE):
    return sum(max(1, math.ceil(len(part) / chars)) for part in text.split("\n"))


class ConditionsPage:
    def __init__(self, number, page):
        self.form = Form(number, f"Naperőmű-biztosítás feltételei, {page}. oldal")
        self.form.text(15, 12, 150, 8, "Naperőművek biztosítása", size=14, bold=True)
        self.form.text(15, 21, 150, 5, f"A fedezet összefoglaló leírása – {page}. oldal (6 oldalból)", size=9, italic=True)
        self.form.line(15, 27, 195, 27, HEAVY)
        self.y = 31

    def title(self, text):
        self.form.section(15, self.y, 180, text)
        self.y += 7

    def para(self, text):
        height = lines_of(text) * LINE + 1
        self.form.text(17, self.y, 176, height, text, size=TEXT_SIZE, align="justify")
        self.y += height + 1.5

    def table(self, columns, rows):
        """A table of static texts: (title, width) columns over rows of texts."""
        x = 17
        self.form.box(17, self.y, 176, 5.5, fill=TINT_LIGHT)
        for title, width in columns:
            self.form.text(x + 1, self.y + 1, width - 2, 4.5, title, size=8.5, bold=True)
            x += width
        self.y += 5.5
        for row in rows:
            height = max(lines_of(cell, int(width / 1.65)) for cell, (_, width) in zip(row, columns)) * 4 + 1.2
            x = 17
            for cell, (_, width) in zip(row, columns):
                self.form.text(x + 1, self.y + 0.6, width - 2, height, cell, size=9)
                x += width
            self.form.line(17, self.y + height, 193, self.y + height)
            self.y += height
        self.y += 3

    def write(self):
        assert self.y < 282, f"page {self.form.number} overruns: {self.y}"
        self.form.footer()
        self.form.write()


# ---- 120: the object of the cover and the two modules ---------------------------------------

page = ConditionsPage(120, 1)
page.title("1. A biztosítás tárgya")
page.para("A vállalkozói vagyonbiztosítás kiegészítéseként a szerződő a telephelyén üzemelő napelemes "
          "energiaátalakító egységet, naperőművet (a továbbiakban: naperőmű) is biztosíthatja. A naperőmű "
          "biztosítása telephelyenként választható: a telephely részletezőjén megjelölt naperőműre, az ott "
          "feltüntetett biztosítási összeggel és önrészesedéssel jön létre.")
page.para("A kockázatviselés helye az a telephely, amelynek részletezőjén a naperőmű biztosítása szerepel.")
page.title("2. A választható modulok")
page.para("A naperőmű biztosítása két, egymást kizáró modul egyikével köthető meg:")
page.table([("Modul", 62), ("Mire terjed ki", 114)], [
    ("Elektromos berendezések modul",
     "A naperőmű elektromos berendezéseinek a biztosítási feltételekben meghatározott káraira, az "
     "elektromos berendezések biztosításának szabályai szerint."),
    ("Megnevezett veszélynemekre szóló modul",
     "A biztosítási feltételekben megnevezett veszélynemek által okozott károkra; e modulhoz "
     "kiegészítő kockázatok is választhatók (6. pont)."),
])
page.para("Modul választása nélkül a naperőmű nem biztosított, és díj sem számítható rá.")
page.title("3. A biztosítási összeg")
page.para("A biztosítási összeget a szerződő adja meg ezer forintban; ez a kártérítés felső határa is. A "
          "naperőmű biztosítási összege legalább 10.000.000 Ft; ennél kisebb biztosítási összeggel az "
          "ajánlat nem nyomtatható.")
page.para("A naperőmű biztosítási összege nem része a telephely tűz- és elemi kár biztosítási összegének, "
          "díja a telephely éves díjában külön soron szerepel.")
page.write()

# ---- 121: the electrical-equipment module -----------------------------------------------------

page = ConditionsPage(121, 2)
page.title("4. Elektromos berendezések modul")
page.para("A modul a naperőmű elektromos berendezéseire nyújt fedezetet. A díj alapja a biztosítási összegre "
          "vetített 5 ‰ alapdíjtétel, amelyet a választott önrészesedés szorzója és a díjat módosító "
          "körülmények (7. pont) módosítanak.")
page.para("Önrészesedés: a kár 10 %-a, de legalább a választott összeg. A választható önrészesedések és "
          "díjszorzóik:")
page.table([("Önrészesedés", 110), ("Díjszorzó", 66)], [
    ("10 %, de minimum 50.000 Ft", "1,10"),
    ("10 %, de minimum 100.000 Ft", "1,00"),
    ("10 %, de minimum 200.000 Ft", "0,95"),
    ("10 %, de minimum 300.000 Ft", "0,90"),
    ("10 %, de minimum 500.000 Ft", "0,85"),
    ("10 %, de minimum 1.000.000 Ft", "0,80"),
])
page.para("Az önrészesedést minden kárnál le kell vonni a kártérítésből. Az önrészesedés választása a modul "
          "megkötésének feltétele.")
page.para("Az elektromos berendezések modulhoz kiegészítő kockázat nem választható.")
page.write()

# ---- 122: the named-perils module --------------------------------------------------------------

page = ConditionsPage(122, 3)
page.title("5. Megnevezett veszélynemekre szóló modul")
page.para("A modul a biztosítási feltételekben megnevezett veszélynemek által okozott károkra nyújt fedezetet. "
          "A díj alapja a biztosítási összegre vetített 1,6 ‰ alapdíjtétel, amelyet a választott "
          "önrészesedés szorzója és a díjat módosító körülmények (7. pont) módosítanak.")
page.para("Önrészesedés: káronként a választott összeg. A választható önrészesedések és díjszorzóik:")
page.table([("Önrészesedés káronként", 110), ("Díjszorzó", 66)], [
    ("10.000 Ft", "1,30"), ("50.000 Ft", "1,10"), ("100.000 Ft", "1,00"), ("200.000 Ft", "0,95"),
    ("300.000 Ft", "0,90"), ("500.000 Ft", "0,80"), ("1.000.000 Ft", "0,70"),
])
page.write()

# ---- 123: the supplementary risks of the named-perils module -----------------------------------

page = ConditionsPage(123, 4)
page.title("6. Kiegészítő kockázatok")
page.para("A megnevezett veszélynemekre szóló modul mellé az alábbi kockázatok választhatók, mindegyik a "
          "választott limit erejéig. A limit a kártérítés felső határa a megadott káronként, illetve éves "
          "összegben; a limiten felüli kárt a biztosító nem téríti meg.")
page.table([("Kockázat", 62), ("Választható limitek", 84), ("Díjszorzó", 30)], [
    ("vihar", "10.000.000 Ft/kár/év\n20.000.000 Ft/kár/év", "0,15\n0,20"),
    ("jégverés", "10.000.000 Ft/kár/év\n20.000.000 Ft/kár/év", "0,15\n0,20"),
    ("hónyomás", "10.000.000 Ft/kár/év\n20.000.000 Ft/kár/év", "0,05\n0,10"),
    ("villámcsapás másodlagos hatása", "10.000.000 Ft/kár/év\n20.000.000 Ft/kár/év", "0,10\n0,15"),
    ("lopás", "10.000.000 Ft/kár/év\n20.000.000 Ft/kár/év", "0,05\n0,10"),
    ("vandalizmus", "1.000.000 Ft/kár, 3.000.000 Ft/év\n2.000.000 Ft/kár, 6.000.000 Ft/év", "0,05\n0,10"),
])
page.para("Egy kiegészítő kockázat díja a modul díjtételének a limithez tartozó szorzóval módosított része a "
          "biztosítási összegre vetítve; a választott kiegészítő kockázatok díja a modul díjához adódik. A "
          "választott kiegészítő kockázatokat a telephely részletezője limitjükkel együtt felsorolja.")
page.para("A kiegészítő kockázatokra is a megnevezett veszélynemekre szóló modulnál választott önrészesedés "
          "érvényes.")
page.write()

# ---- 124: the premium ----------------------------------------------------------------------------

page = ConditionsPage(124, 5)
page.title("7. A díj megállapítása")
page.para("A modul díjtétele (‰) az alapdíjtétel, az önrészesedés szorzója és az alábbi körülmények szorzóinak "
          "szorzata. Az igennel megjelölt körülmény szorzója érvényes, a többi 1,00. A megjelölt "
          "körülményeket a telephely részletezője mutatja.")
page.table([("Körülmény", 136), ("Szorzó", 40)], [
    ("tetőbe történő beépítés", "2,00"),
    ("tetőre erősítés", "1,20"),
    ("novemberi, decemberi, januári üzembe helyezés", "1,10"),
    ("inverter szabadban", "1,10"),
    ("lakott területen történő üzemelés", "0,90"),
    ("a telephely infrasorompóval felszerelt", "0,90"),
    ("a telephelyen 24 órás őrszolgálat működik", "0,90"),
])
page.para("Az éves díj a két tizedesre kerekített díjtétel és a biztosítási összeg szorzata, a kiegészítő "
          "kockázatok díjával együtt. A díjtételt a modul kockázati szorzója is módosíthatja; ha nem 1,00, a "
          "telephely részletezője feltünteti.")
page.para("A naperőmű biztosításának éves díja legalább 50.000 Ft. Ha a számított díj ennél kevesebb, a "
          "kockázati szorzó 0,01-es lépésekben addig nő, amíg a díj eléri az 50.000 Ft-ot. Az ajánlat csak "
          "legalább 50.000 Ft éves díjjal nyomtatható.")
page.write()

# ---- 125: business interruption of solar plants and exclusions ------------------------------------

page = ConditionsPage(125, 6)
page.title("8. Naperőművek üzemszünet-biztosítása")
page.para("A szerződés egészére a naperőművek üzemszünet-biztosítása is választható az elektromos berendezések "
          "vagy a megnevezett veszélynemek szerinti fedezettel. Fedezetet a választott fedezet szerinti "
          "biztosított kár miatti üzemszünet okozta veszteségre nyújt, a kártérítési időszak végéig és a "
          "kártérítési időszakra eső összeg erejéig. Megkötéséhez központi engedély szükséges.")
page.table([("Kártérítési időszak", 60), ("Díjszorzó", 36), ("A kártérítés felső határa", 80)], [
    ("1 hónap", "0,60", "az éves összeg 1/12 része"),
    ("2 hónap", "0,70", "az éves összeg 2/12 része"),
    ("3 hónap", "0,80", "az éves összeg 3/12 része"),
    ("6 hónap", "0,85", "az éves összeg 6/12 része"),
])
page.para("Díjtétel: elektromos berendezések fedezetnél 2,52 ‰, megnevezett veszélynemeknél 1,68 ‰, a "
          "kártérítési időszak szorzójával módosítva, a biztosított éves összegre vetítve.")
page.title("9. Kizárások és korlátozások")
page.para("A felelősségbiztosítási fedezet nem terjed ki a napelemes energiaátalakító egységek és erőművek által "
          "okozott káreseményekre, ha a szerződés ezt a záradékot tartalmazza.")
page.para("Kiegészítő kockázatra csak a megnevezett veszélynemekre szóló modul mellett és csak a választott limit "
          "erejéig van fedezet. A biztosító egyik fedezetben sem téríti meg az önrészesedést, és nem fizet a "
          "biztosítási összegen, a limiten, illetve a kártérítési időszakra eső összegen felül.")
page.para("Ez az összefoglaló a fedezet főbb jellemzőit ismerteti. A biztosítás részletes szabályait, a "
          "biztosítási eseményeket és a kizárásokat a szerződés részét képező biztosítási feltételek "
          "tartalmazzák; eltérés esetén azok az irányadók.")
page.write()
print("written 120 to 125")
