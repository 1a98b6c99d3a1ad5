// Small offers for the underwriting and approval tests. They are built in the current offer, which
// every query and rule reads, starting from a new offer with one site without an activity.
#pragma once

#include "document/CTavrin.h"
#include "document/ShellGlobals.h"

namespace offer {

// The current offer back to a new one, its approvals empty, the program at the given level.
void Reset(UserMode level = UserMode::Agent);

// The row of an activity code in the activity table; the test fails when there is none.
int ActivityRow(const char* code);

// Site index of the current offer; the offer gets at least index + 1 sites.
CTelephely& Site(int index = 0);

// Site index with the activity and the hazard classes the site sheet takes from it.
CTelephely& SiteWithActivity(int index, const char* code);

// Site index with an activity of ordinary classes (a restaurant: fire 3, burglary 3, liability 1),
// so that its sums carry premiums.
CTelephely& OrdinarySite(int index = 0);

// A further building of the site, which becomes a site of several buildings.
CKiterjesztett& AddBuilding(CTelephely& site);

// The current year minus years, as a year text of a page row.
CString YearsAgo(int years);

// A postal code of the flood-zone directory.
int FloodZonePostalCode();

// Whether the rule applies to the current offer.
bool Applies(int rule);

}  // namespace offer
