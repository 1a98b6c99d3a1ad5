#!/usr/bin/env python3
"""Data-recovery assistance cover, page 2: how the premium is formed, deductible, claims."""
from datarecovery import Page

page = Page(1942, 2)
page.paragraph("5. A díj számítása",
               "A modul éves díja soronként a biztosított eszközök száma és a választott csomag eszközönkénti "
               "éves díjának szorzata; a telephely adatmentés díja a soronkénti díjak összege, egész forintra "
               "kerekítve. A díj a telephely díjának és az ajánlat éves díjának része, és a választott "
               "díjfizetési gyakoriság szerint fizetendő.")
page.paragraph("Példa",
               "A 3. csomagból 2 eszköz alap fedezettel és a 4. csomagból 1 eszköz bővített fedezettel:")
page.table([("Sor", 90, "left"), ("Eszköz", 25, "right"), ("Ft / eszköz", 30, "right"), ("Díj (Ft)", 35, "right")],
           [("3. csomag, alap", "2", "9.570", "19.140"),
            ("4. csomag, bővített", "1", "17.925", "17.925"),
            ("A telephely adatmentés díja összesen", "", "", "37.065")])
page.paragraph("6. A díj feltétele",
               "Az adatmentés díja csak akkor számít az ajánlat díjába, ha a telephelynek van számítógép-biztosítási "
               "díja. Ha a számítógép-biztosítás megszűnik vagy díja nullára csökken, az adatmentés modul díja sem "
               "kerül felszámításra.")
page.paragraph("7. Önrészesedés",
               "Az adatmentés modulhoz az ajánlatban külön önrészesedés nem kerül megválasztásra, és a díj "
               "számítása sem függ tőle. Önrészesedés csak a biztosítási feltételekben meghatározott esetekben "
               "és mértékben terheli a biztosítottat.")
page.paragraph("8. A szolgáltatás igénybevétele",
               "Az adathordozó sérülését a biztosítónál kell bejelenteni. A sérült eszközt a biztosító által "
               "megjelölt adatmentő partner vizsgálja meg, és – a kártérítési limit erejéig – elvégzi a menthető "
               "adatok helyreállítását. A bejelentés módját, határidejét és a szükséges iratokat a biztosítási "
               "feltételek tartalmazzák.")
page.write()
