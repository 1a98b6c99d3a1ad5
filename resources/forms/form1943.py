#!/usr/bin/env python3
"""Data-recovery assistance cover, page 3: what is not covered, and how this summary relates to the
policy conditions."""
from datarecovery import Page

page = Page(1943, 3)
page.paragraph("9. Amire a biztosítás nem terjed ki",
               "A biztosító nem nyújt szolgáltatást:")
page.items([
    "olyan telephely adathordozóira, amelynek nincs díjköteles számítógép-biztosítása;",
    "az ajánlaton soronként megadott darabszámon felüli eszközökre;",
    "a 3. csomagban 8 TB-nál nagyobb tárolókapacitású eszközre;",
    "az eszközönkénti kártérítési limitet meghaladó költségekre;",
    "a biztosítási feltételekben felsorolt további kizárások és korlátozások eseteiben.",
])
page.paragraph("10. Az összefoglaló szerepe",
               "Ez az összefoglaló a fedezet lényeges elemeit és az ajánlat díjszámítását mutatja be; nem "
               "helyettesíti a biztosítási feltételeket. A szerződésre az adatmentés assistance biztosítás "
               "feltételei és a vállalkozói vagyon- és felelősségbiztosítás feltételei az irányadók; eltérés "
               "esetén a feltételek rendelkezései érvényesek.")
page.note("Az adatmentés assistance biztosítás feltételeit az ajánlat aláírása előtt átvettem, és a fenti "
          "összefoglalót megismertem.", 12)
page.y += 8
page.form.place_and_date(page.y)
page.y += 24
page.form.signature(15, page.y, 70, "szerződő aláírása (cégszerű)")
page.y += 6
page.write()
