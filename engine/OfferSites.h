// The sites of an offer as the underwriting queries walk them, and the activity of a site as a
// number ("0000" is 0, "0001" is 1).
#pragma once

#include <cstdint>
#include <ranges>

#include "document/CTavrin.h"

// The first SiteCount site slots, whatever SiteCount holds, each as the engine prices it (SiteOf).
struct OfferSite {
    const CTavrin* Offer;
    const CTelephely& operator()(int index) const;
};
using OfferSiteRange = decltype(std::views::iota(0, 0) | std::views::transform(OfferSite{}));
OfferSiteRange SitesOf(const CTavrin& offer);

// The numeric activity code of a site; -1 for a site without an activity, which every activity
// test skips.
int SiteActivityCode(const CTelephely& site);

// Whether the site's activity code is code.
inline bool SiteHasActivity(const CTelephely& site, int code) {
    return code >= 0 && SiteActivityCode(site) == code;
}

// Whether the activity is on the head-office class list of a hazard kind (HazardKind).
bool IsClassListedActivity(const CTelephely& site, int kind);

// Every sum the site insures: property, electrical equipment and computers.
std::int64_t SiteSumInsured(const CTelephely& site);

// Sums over the sites in use, added up in 64 bits (a 32-bit total could wrap below a threshold).
std::int64_t ElectricalSums(const CTavrin& offer);
std::int64_t ComputerSums(const CTavrin& offer);
// Property, electrical equipment and computers of every site.
std::int64_t TotalSum(const CTavrin& offer);
// Electrical equipment, computers, cash, machinery, stock and additional costs of every site.
std::int64_t MovablesSum(const CTavrin& offer);

// The premiums of the modules with an automatic minimum, worked out on a copy: pricing moves the
// factor of the record it prices, and a query leaves the offer as it is.
ULONGLONG SiteWineryPremium(const CTelephely& site);
ULONGLONG SiteSolarPremium(const CTelephely& site);
