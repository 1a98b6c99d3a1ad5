#include "engine/OfferSites.h"

#include <algorithm>

#include "document/ActivityTable.h"
#include "engine/SiteSums.h"

OfferSiteRange SitesOf(const CTavrin& offer) {
    // A negative SiteCount yields no sites, and a count above kSiteSlots stops at the last slot.
    const int count = std::clamp(offer.SiteCount, 0, CTavrin::kSiteSlots);
    return std::views::iota(0, count) | std::views::transform(OfferSite{&offer});
}

int SiteActivityCode(const CTelephely& site) { return GetActivityCodeNumber(site.ActivityIndex); }

bool IsClassListedActivity(const CTelephely& site, int kind) {
    // A site without an activity code is never class-listed.
    if (SiteActivityCode(site) < 0) return false;
    return LookupZizHazardClass(GetActivityCode(site.ActivityIndex), kind) < kHeadOfficeHazardClass;
}

std::int64_t SiteSumInsured(const CTelephely& site) {
    return static_cast<std::int64_t>(site.GetTotalSumInsured()) + site.GetElectricalSumInsured() + site.GetComputerSum();
}

std::int64_t ElectricalSums(const CTavrin& offer) {
    return static_cast<std::int64_t>(SumSites(offer, &CTelephely::GetElectricalSumInsured));
}

std::int64_t ComputerSums(const CTavrin& offer) {
    return static_cast<std::int64_t>(SumSites(offer, &CTelephely::GetComputerSum));
}

std::int64_t TotalSum(const CTavrin& offer) {
    return static_cast<std::int64_t>(SumSites(offer, &CTelephely::GetTotalSumInsured)) + ElectricalSums(offer) +
           ComputerSums(offer);
}

std::int64_t MovablesSum(const CTavrin& offer) {
    return static_cast<std::int64_t>(SumSites(offer, [](const CTelephely& s) {
        // The first term is widened to 64 bits, so each following addition in the site's sum is
        // done in 64 bits.
        return std::uint64_t{s.GetElectricalSumInsured()} + s.GetComputerSum() + s.GetCashSum() +
               s.GetMachinerySum() + s.GetStockSum() + s.GetAdditionalCostsSum();
    }));
}

ULONGLONG SiteWineryPremium(const CTelephely& site) {
    CBoraszat winery = site.Winery;
    return winery.GetPremium();
}

ULONGLONG SiteSolarPremium(const CTelephely& site) {
    CNaperomu solar = site.Solar;
    return solar.GetAnnualPremium();
}

const CTelephely& OfferSite::operator()(int index) const { return SiteOf(*Offer, index); }
