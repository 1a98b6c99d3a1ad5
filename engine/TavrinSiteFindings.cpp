// Which site of the offer lacks a piece of data or breaks a bound: the print gate names it in its
// messages. Site numbers count from 1 (0: none), site indexes from 0 (-1: none).
#include <algorithm>
#include <cstdint>

#include "document/CTavrin.h"
#include "document/PostalCodes.h"
#include "document/Rounding.h"
#include "document/TableAt.h"
#include "document/TextHelpers.h"
#include "engine/OfferSites.h"
#include "engine/TariffTables.h"

namespace {

// The values of a building's PermanentlyOccupied answer. Zero means the question was left
// unanswered.
enum OccupancyAnswer { NotAnswered = 0, Occupied = 1, NotOccupied = 2 };

// The highest total of a site's computer sums that counts as too low. A total of 0 is never too
// low.
constexpr std::int64_t kComputerSumFloor = 50;

// Whether the site, or for a site of several buildings any of its buildings, passes the test of
// its building characteristics.
template <class Test>
bool AnyBuilding(const CTelephely& site, Test test) {
    // A single-building site tests its own Building. A site of several buildings passes when any
    // listed building passes, and fails when it lists none.
    if (!site.SeveralBuildings) return test(site.Building);
    return std::ranges::any_of(site.ListedBuildings(), [&](const CKiterjesztett& b) { return test(b.Building); });
}

// The highest site number whose site matches; 0 when none.
template <class Match>
int LastSiteNumber(const CTavrin& offer, Match match) {
    const auto sites = SitesOf(offer);
    // Scans from the last site to the first, so the highest match wins. A match at index 2 returns
    // site number 3.
    for (int index = static_cast<int>(sites.size()) - 1; index >= 0; --index)
        if (match(sites[static_cast<std::size_t>(index)])) return index + 1;
    return 0;
}

// The lowest site index whose site matches; -1 when none.
template <class Match>
int FirstSiteIndex(const CTavrin& offer, Match match) {
    const auto sites = SitesOf(offer);
    const auto found = std::ranges::find_if(sites, match);
    return found == sites.end() ? -1 : static_cast<int>(found - sites.begin());
}

template <class Match>
int FirstSiteNumber(const CTavrin& offer, Match match) {
    // A miss gives -1 + 1 = 0, which fits the convention that site number 0 means none.
    return FirstSiteIndex(offer, match) + 1;
}

std::int64_t MachineryWithProvision(const CTelephely& site) {
    // Adds machinery own and foreign, then raises the sum by the site's machinery value provision.
    return CTavrin::ApplyValueProvision(site.MachineryOwn, site.MachineryForeign, site.MachineryProvision);
}

bool IsWinerySite(const CTelephely& site) {
    return CBoraszat::IsWineryActivity(site.ActivityIndex) && SiteWineryPremium(site) != 0;
}

// A site is complete when its postal code is set and its activity code lookup finds a code, that
// is, gives a value of 0 or more.
bool IsCompleteSite(const CTelephely& site) { return site.Address.PostalCode != 0 && SiteActivityCode(site) >= 0; }

}  // namespace

int CTavrin::FindSiteWithoutBuildingArea() const {
    return LastSiteNumber(*this, [](const CTelephely& site) {
        // A single-building site lacks its floor area only when it insures a building sum. A site
        // with no building sum and no area is not reported.
        if (!site.SeveralBuildings) return site.GetBuildingSum() != 0 && site.Building.FloorArea == 0;
        return std::ranges::any_of(site.ListedBuildings(), [](const CKiterjesztett& b) {
            // Own and foreign are added in 64 bits. Only listed buildings that insure something
            // and have no floor area are reported.
            return std::int64_t{b.BuildingOwn} + b.BuildingForeign != 0 && b.Building.FloorArea == 0;
        });
    });
}

int CTavrin::FindSiteWithoutOccupancyAnswer() const {
    return LastSiteNumber(*this, [](const CTelephely& site) {
        // Only sites with a burglary premium need the occupancy answer. A site of several
        // buildings is reported when any of its buildings is unanswered.
        return site.GetBurglaryPremium() != 0 &&
               AnyBuilding(site, [](const CEpuletjellemzok& b) { return b.PermanentlyOccupied == NotAnswered; });
    });
}

int CTavrin::FindSiteNotPermanentlyOccupied() const {
    return LastSiteNumber(*this, [](const CTelephely& site) {
        return site.GetBurglaryPremium() != 0 &&
               AnyBuilding(site, [](const CEpuletjellemzok& b) { return b.PermanentlyOccupied == NotOccupied; });
    });
}

int CTavrin::FindSiteWithoutActivityName() const {
    return LastSiteNumber(*this, [](const CTelephely& site) { return GetTrimmed(site.ActivityDescription).IsEmpty(); });
}

int CTavrin::FindSiteWithoutStreet() const {
    return LastSiteNumber(*this, [](const CTelephely& site) { return GetTrimmed(site.Address.Street).IsEmpty(); });
}

int CTavrin::FindSiteWithComputerSumTooLow() const {
    // Returns a 0-based index, not a site number. A site is reported when its computer rows total
    // between 1 and 50 inclusive.
    return FirstSiteIndex(*this, [](const CTelephely& site) {
        std::int64_t rows = 0;
        for (int sum : site.ComputerSum) rows += sum;
        return rows >= 1 && rows <= kComputerSumFloor;
    });
}

int CTavrin::FindSiteWithoutPropertyCover() const {
    // When any electrical premium, any computer premium or activity 3511 appears in the offer, no
    // site is reported. A site may then lack property cover.
    if (SumSiteElectricalPremiums() != 0 ||
        GetComputerPremium() != 0 || HasActivity(3511))
        return 0;
    return FirstSiteNumber(*this, [](const CTelephely& site) {
        // All six own and foreign sums must be zero. Cash and additional costs don't count as
        // property cover here.
        return site.BuildingOwn == 0 && site.BuildingForeign == 0 && site.MachineryOwn == 0 &&
               site.MachineryForeign == 0 && site.StockOwn == 0 && site.StockForeign == 0;
    });
}

// Deductibles are in forints, sums in thousand forints.
int CTavrin::FindSiteBasicDeductibleAboveSum() const {
    return FirstSiteNumber(*this, [](const CTelephely& site) {
        const std::int64_t sum =
            CTavrin::ApplyValueProvision(site.BuildingOwn, site.BuildingForeign, site.BuildingProvision) +
            MachineryWithProvision(site) + site.StockOwn + site.StockForeign + site.CashSum + site.AdditionalCosts;
        // The sum is in thousands, so it is scaled by 1000 before the comparison. A sum of 5 eFt
        // gives 5 000 Ft, and a deductible of 5 000 Ft or more reports the site. A site with a
        // zero sum is never reported.
        return sum != 0 && std::int64_t{site.GetPropertyDeductible()} >= sum * 1000;
    });
}

int CTavrin::FindSiteBurglaryDeductibleAboveSum() const {
    return FirstSiteNumber(*this, [](const CTelephely& site) {
        if (site.NoBurglaryCover) return false;
        // Machinery, stock and cash enter the burglary sum only when the site's matching burglary
        // flag is set.
        const std::int64_t machinery = site.BurglaryMachinery ? MachineryWithProvision(site) : 0;
        const std::int64_t stock = site.BurglaryStock ? std::int64_t{site.StockOwn} + site.StockForeign : 0;
        const std::int64_t cash = site.BurglaryCash ? site.CashSum : 0;
        // The first-risk share applies to machinery and stock only. For example, 800 + 200 at 30 %
        // gives 300, and 50 of cash makes the sum 350, so a deductible of 350 000 Ft or more
        // reports the site.
        const auto firstRisk =
            static_cast<std::int64_t>(double(machinery + stock) * TableAt(g_FirstRiskPercentTable, site.FirstRiskShare) / 100);
        const std::int64_t sum = cash + firstRisk;
        return sum != 0 && std::int64_t{site.GetBurglaryDeductible()} >= sum * 1000;
    });
}

int CTavrin::FindSiteWineryAboveStock() const {
    return FirstSiteNumber(*this, [](const CTelephely& site) {
        // Both values are widened to 64 bits before the winery amount is compared with the site's
        // stock sum.
        return IsWinerySite(site) && std::int64_t{site.Winery.Amount} > static_cast<std::int64_t>(site.GetStockSum());
    });
}

int CTavrin::FindSiteWineryBelowMinimum() const {
    return FirstSiteNumber(*this, [](const CTelephely& site) {
        return IsWinerySite(site) && SiteWineryPremium(site) < CBoraszat::GetMinimumPremium();
    });
}

int CTavrin::FindSiteWineryWithoutBasic() const {
    return FirstSiteNumber(*this,
                           [](const CTelephely& site) { return IsWinerySite(site) && site.GetTotalSumInsured() == 0; });
}

int CTavrin::FindSiteWineryLimitNeedsApproval() const {
    return FirstSiteNumber(*this, [](const CTelephely& site) { return IsWinerySite(site) && site.Winery.IsHighLimit(); });
}

int CTavrin::FindSiteWineryLimitAboveStockShare() const {
    // Unlike the other winery searches, this one does not require IsWinerySite. Any site whose
    // winery data breaks the fifth-of-amount bound is reported.
    return FirstSiteNumber(*this, [](const CTelephely& site) { return site.Winery.IsLimitAboveFifthOfAmount() != 0; });
}

int CTavrin::FindSiteSolarSumTooLow() const {
    return FirstSiteIndex(*this, [](const CTelephely& site) {
        // Returns a 0-based index. Only sites that actually carry a solar premium are checked
        // against the member sum minimum.
        return SiteSolarPremium(site) != 0 && site.Solar.IsMemberSumBelowMinimum();
    });
}

int CTavrin::FindSiteSolarPremiumTooLow() const {
    return FirstSiteIndex(*this, [](const CTelephely& site) {
        CNaperomu solar = site.Solar;  // priced on a copy, as SiteSolarPremium does
        // A site with a zero annual premium is never reported, however low its minimum may be.
        return solar.GetAnnualPremium() != 0 && solar.IsPremiumBelowMinimum();
    });
}

int CTavrin::CountPossiblyUnderinsured() const {
    int count = 0;
    for (const CTelephely& site : SitesOf(*this)) {
        if (!site.SeveralBuildings) {
            // A single-building site adds at most one to the count.
            count += site.IsPossiblyUnderinsured() != 0;
            continue;
        }
        // Each listed building of a site of several buildings is counted on its own, so one site
        // can add more than one.
        for (const CKiterjesztett& building : site.ListedBuildings()) count += building.IsPossiblyUnderinsured(site) != 0;
    }
    return count;
}

int CTavrin::HasIncompleteSite() const {
    return std::ranges::any_of(SitesOf(*this), [](const CTelephely& site) { return !IsCompleteSite(site); });
}

int CTavrin::IsSiteComplete(int site) const {
    const auto sites = SitesOf(*this);
    // site is a 0-based index. An index out of range gives 0 instead of reading past the sites.
    return site >= 0 && site < static_cast<int>(sites.size()) && IsCompleteSite(sites[static_cast<std::size_t>(site)]);
}

int CTavrin::CountCompleteSites() const {
    return static_cast<int>(std::ranges::count_if(SitesOf(*this), IsCompleteSite));
}

// Appends to whatever text sites already holds. The result is 1 whenever that text ends up
// nonempty, which includes text it held on entry.
int CTavrin::ListFloodZoneSites(CString& sites) const {
    const auto inUse = SitesOf(*this);
    for (std::size_t index = 0; index < inUse.size(); ++index) {
        const CTelephely& site = inUse[index];
        // Only sites with extended cover and without the flood exclusion clause are listed.
        if (!site.ExtendedCover || site.Clauses.FloodExclusionClause) continue;
        auto append = [&] {
            if (!sites.IsEmpty()) sites += ",";
            // Site numbers count from 1 and are joined as "1.,3.". A site of several buildings is
            // appended once for each of its buildings in a flood zone, so its number can repeat.
            sites.AppendFormat("%d.", static_cast<int>(index) + 1);
        };
        if (!site.SeveralBuildings) {
            if (IsFloodZonePostalCode(site.Address.PostalCode)) append();
            continue;
        }
        for (const CKiterjesztett& building : site.ListedBuildings())
            if (IsFloodZonePostalCode(building.Address.PostalCode)) append();
    }
    return !sites.IsEmpty();
}
