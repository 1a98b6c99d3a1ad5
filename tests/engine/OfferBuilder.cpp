/*
 * Builds small test offers in the global current offer g_Offer, which every query and rule reads.
 * Reset clears the offer and sets the user mode. Site and SiteWithActivity grow the site count as
 * needed and fill a site's hazard classes and class rates from the activity table. AddBuilding
 * appends buildings, and the other helpers look up table rows, year texts and flood-zone postal
 * codes. Every helper writes the shared global, so a test calls Reset first, then builds, then
 * asks Applies about the approval rules.
 */
#include "OfferBuilder.h"

#include <gtest/gtest.h>

#include "document/ActivityTable.h"
#include "document/DateHelpers.h"
#include "document/PostalCodes.h"

namespace offer {

void Reset(UserMode level) {
    g_Offer.ResetAll();
    g_Offer.LoadVersion = 0;
    g_UserMode = level;
    g_PrintApproved = 0;
}

int ActivityRow(const char* code) {
    // Linear search of the whole table; on no match the test is marked failed but keeps running
    // with -1.
    for (int row = 0; row < kActivityRowCount; ++row)
        if (GetActivityCode(row) == code) return row;
    ADD_FAILURE() << "no activity " << code;
    return -1;
}

CTelephely& Site(int index) {
    // Only ever grows the count: on a one-site offer Site(2) makes it three sites, and a later
    // Site(0) leaves it at three.
    if (g_Offer.SiteCount <= index) g_Offer.SiteCount = index + 1;
    return g_Offer.Sites[static_cast<std::size_t>(index)];
}

CTelephely& SiteWithActivity(int index, const char* code) {
    CTelephely& site = Site(index);
    site.ActivityIndex = ActivityRow(code);
    for (int kind = 0; kind < 3; ++kind) {
        const auto k = static_cast<std::size_t>(kind);
        // The class is read first because the class rate of the same kind is looked up from it.
        site.HazardClass[k] = GetActivityHazardClass(kind, site.ActivityIndex, 1);
        site.ClassRate[k] = CTavrin::GetClassRate(kind, site.HazardClass[k]);
    }
    return site;
}

CTelephely& OrdinarySite(int index) { return SiteWithActivity(index, "5530"); }

CKiterjesztett& AddBuilding(CTelephely& site) {
    site.SeveralBuildings = 1;
    site.Buildings.emplace_back();
    site.BuildingCount = static_cast<int>(site.Buildings.size());
    site.Buildings.back().Number = site.BuildingCount;
    return site.Buildings.back();
}

CString YearsAgo(int years) {
    CString text;
    text.Format("%d", GetCurrentYear() - years);
    return text;
}

int FloodZonePostalCode() {
    for (int index = 0; index < PostalCodeCount(); ++index)
        if (IsFloodZonePostalCode(GetPostalCodeEntry(index).Code)) return GetPostalCodeEntry(index).Code;
    ADD_FAILURE() << "no flood-zone postal code";
    return 0;
}

bool Applies(int rule) { return g_OfferApprovals.EvaluateRule(rule) != 0; }

}  // namespace offer
