#!/usr/bin/env python3
"""Data-recovery assistance cover, page 1: what it covers, for whom, the packages and their limits."""
from datarecovery import Page

page = Page(1941, 1)
page.paragraph("1. A biztosítás tárgya",
               "Az adatmentés assistance biztosítás a biztosított telephelyén használt adathordozók sérülése vagy "
               "meghibásodása miatt hozzáférhetetlenné vált adatok helyreállítását (adatmentését) fedezi. Az "
               "adatmentést a biztosító megbízásából a VELT adatmentő szolgáltató partner végzi. A biztosítás az "
               "alábbi adathordozókra köthető:")
page.items(["memóriakártya és pendrive,", "merevlemez (HDD) és félvezetős meghajtó (SSD),",
            "hálózati adattároló (NAS) és lemeztömb (RAID)."])
page.paragraph("2. Kinek szól, mivel köthető együtt",
               "Az adatmentés modul a telephely elektromos berendezés- és számítógép-biztosításának kiegészítője: csak "
               "olyan telephelyre köthető, amelynek számítógép-biztosítása díjköteles. Számítógép-biztosítás nélkül a "
               "modul nem választható, és díja az ajánlat díjába sem számít bele.")
page.paragraph("3. Csomagok és fedezettípusok",
               "A modul két csomagban köthető, csomagonként két sorban. Soronként a biztosított eszközök száma "
               "(1–40 darab) és a fedezet típusa (alap vagy bővített) választható. A 3. csomag a legfeljebb 8 TB "
               "tárolókapacitású eszközökre szól, a 4. csomag tárolókapacitástól függetlenül köthető. A két "
               "fedezettípus tartalmát a biztosítási feltételek határozzák meg.")
page.paragraph("4. Kártérítési limitek és díjtételek",
               "A biztosító szolgáltatásának felső határa a választott csomag kártérítési limitje, eszközönként:")
page.table([("Csomag", 62, "left"), ("Fedezet", 28, "left"), ("Kártérítési limit\n(Ft / eszköz)", 32, "right"),
            ("Díjtétel\n(‰)", 24, "right"), ("Éves díj\n(Ft / eszköz)", 34, "right")],
           [("3. csomag (max. 8 TB)", "alap", "550.000", "17,40", "9.570"),
            ("3. csomag (max. 8 TB)", "bővített", "550.000", "23,90", "13.145"),
            ("4. csomag (korlátlan)", "alap", "750.000", "19,10", "14.325"),
            ("4. csomag (korlátlan)", "bővített", "750.000", "23,90", "17.925")])
page.note("Az eszközönkénti éves díj a kártérítési limit és a díjtétel szorzata. A biztosított eszközök számát és "
          "a választott fedezetet telephelyenként az ajánlat telephelyi részletezője tartalmazza.", 14)
page.write()
