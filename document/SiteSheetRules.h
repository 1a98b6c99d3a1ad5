// What the site sheet makes of its site's record when it shows the site, as plain functions over
// the record: the sheet's page and the load both take a site so, so that a loaded offer is the
// same whichever pages are shown.
#pragma once

#include <array>

class CTelephely;

// The eight sums insured as the site's building list gives them, in the order of the site's sums:
// buildings, machinery, stock own, cash, additional costs, buildings, machinery, stock foreign.
std::array<int, 8> BuildingListSums(const CTelephely& site);

// The site as its sheet takes it: with several buildings the building list's totals are the eight
// sums, and the equipment and computer rows and tables give way to the list; the clause text is
// the one the clause ticks make; a first-risk share that the covered movables do not allow is set
// back to none, as the sheet sets it back (and a load names it: siteNumber is the site's 1-based
// number).
void TakeAsTheSheetShows(CTelephely& site, int siteNumber);
