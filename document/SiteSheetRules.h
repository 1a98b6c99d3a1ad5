// What the site sheet makes of its site's record when it shows the site, as plain functions over
// the record: the sheet's page and the load both take a site so, so that a loaded offer is the
// same whichever pages are shown.
#pragma once

#include <array>

class CTelephely;

// The eight sums insured as the site's building list gives them, in the order of the site's sums:
// buildings, machinery, stock own, cash, additional costs, buildings, machinery, stock foreign.
std::array<int, 8> BuildingListSums(const CTelephely& site);

// Why a site of several buildings takes its sums from its further buildings, and its own rows and
// table ticks give way, as the load's notice says it.
inline constexpr const char* kSeveralBuildingsGiveTheSums =
    "több épület esetén a részletező biztosítási összegeit a további épületek adják";

// The boxes beside the equipment and computer tables' buttons, as the load's notice names them.
inline constexpr const char* kEquipmentTableTick = "Elektromos berendezések táblázata";
inline constexpr const char* kComputerTableTick = "Számítógépek táblázata";

// A site of several buildings as its sheet takes it: the building list's totals are the eight sums,
// and the equipment and computer rows and table ticks give way to the list, the rows and ticks
// cleared named while a load runs (siteNumber is the site's 1-based number). The load takes every
// site so before it names the sums it changed; the sheet does when it shows a site.
void TakeSeveralBuildingsAsTheSheetShows(CTelephely& site, int siteNumber);

// The site as its sheet takes it: with several buildings the building list's totals are the eight
// sums, and the equipment and computer rows and tables give way to the list; the clause text is
// the one the clause ticks make; a first-risk share that the covered movables do not allow is set
// back to none, as the sheet sets it back (and a load names it: siteNumber is the site's 1-based
// number).
void TakeAsTheSheetShows(CTelephely& site, int siteNumber);
