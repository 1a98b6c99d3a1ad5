// Sums insured over the sites in use (eFt), added and raised by the value provision in 64 bits.
#include <array>
#include <utility>

#include "document/CTavrin.h"
#include "document/Rounding.h"
#include "engine/SiteSums.h"

namespace {

// Converts a stored int sum to the 64-bit unsigned type in which the summary is added.
ULONGLONG Amount(int stored) { return static_cast<ULONGLONG>(stored); }

// The value provision of own and foreign sums, rounded half up per site.
ULONGLONG ProvisionAmount(int own, int foreign, int provision) {
    // The provision is rounded per site before the sites are added. For example, own 1000 and
    // foreign 200 at a rate of 0.1 give 120. The whole sum raised by the provision is a separate
    // column from this amount.
    return static_cast<ULONGLONG>(RoundHalfUp64((static_cast<double>(own) + foreign) * CTavrin::GetValueProvisionRate(provision)));
}

using SiteColumn = ULONGLONG (*)(const CTelephely&);

// The columns of the sums-insured summary.
const std::array<std::pair<int, SiteColumn>, 18> kSummaryColumns{{
    {0, [](const CTelephely& s) { return Amount(s.BuildingOwn); }},
    {1, [](const CTelephely& s) { return Amount(s.MachineryOwn); }},
    {2, [](const CTelephely& s) { return Amount(s.StockOwn); }},
    {3, [](const CTelephely& s) { return Amount(s.CashSum); }},
    {4, [](const CTelephely& s) { return Amount(s.AdditionalCosts); }},
    {6, [](const CTelephely& s) { return Amount(s.BuildingForeign); }},
    {7, [](const CTelephely& s) { return Amount(s.MachineryForeign); }},
    {8, [](const CTelephely& s) { return Amount(s.StockForeign); }},
    {12, [](const CTelephely& s) { return ProvisionAmount(s.BuildingOwn, s.BuildingForeign, s.BuildingProvision); }},
    {13, [](const CTelephely& s) { return ProvisionAmount(s.MachineryOwn, s.MachineryForeign, s.MachineryProvision); }},
    {18, [](const CTelephely& s) { return s.GetBuildingSum(); }},
    {19, [](const CTelephely& s) { return s.GetMachinerySum(); }},
    {20, [](const CTelephely& s) { return s.GetStockSum(); }},
    {21, [](const CTelephely& s) { return s.GetCashSum(); }},
    {22, [](const CTelephely& s) { return s.GetAdditionalCostsSum(); }},
    {24, [](const CTelephely& s) { return s.GetBurglarySumInsured(); }},
    {25, [](const CTelephely& s) { return s.GetElectricalSumInsured(); }},
    {26, [](const CTelephely& s) { return s.GetComputerSum(); }},
}};

// Starts at 0, so no sites in use, or only negative classes, give 0. kind picks the entry of
// HazardClass that is read.
int MaxHazardClass(const CTavrin& offer, int kind) {
    int highest = 0;
    for (int index = 0; index < offer.SitesInUse(); ++index)
        highest = std::max(highest, SiteOf(offer, index).HazardClass[static_cast<std::size_t>(kind)]);
    return highest;
}

// The positions in HazardClass of the fire class and the liability class.
constexpr int kFireKind = 0;
constexpr int kLiabilityKind = 2;

// The innermost live BandingSumsScope. Scopes are linked through m_outer into a stack that the
// constructor pushes and the destructor pops. They must therefore end in the reverse order of
// their start, as objects on the call stack do.
const BandingSumsScope* g_innermostScope = nullptr;

}  // namespace

// ---- Sums that band the site premiums ----

BandingSumsScope::BandingSumsScope(const CTavrin& offer, Keeps keeps)
    : PropertySums(offer.SumSitePropertySums()),
      BurglarySums(offer.SumSiteBurglarySums()),
      ComputerSums(offer.SumSiteComputerSums()),
      m_offer(offer),
      m_keeps(keeps),
      m_outer(g_innermostScope) {
    // The sums above are read before this push. A nested scope of the same offer therefore copies
    // the outer scope's cached sums instead of adding up the sites again.
    g_innermostScope = this;
}

BandingSumsScope::~BandingSumsScope() { g_innermostScope = m_outer; }

const BandingSumsScope* BandingSumsScope::Of(const CTavrin& offer) {
    // Walks from the innermost scope outwards and matches the offer by address. The nearest scope
    // for the offer wins.
    for (const BandingSumsScope* scope = g_innermostScope; scope; scope = scope->m_outer)
        if (&scope->m_offer == &offer) return scope;
    return nullptr;
}

std::optional<BandingSumsScope::PremiumLines>* BandingSumsScope::PremiumLinesKeptFor(const CTavrin& offer) {
    // While SiteValuesInAnswer or OfferValuesInAnswer report AnyStandsIn, no premium lines are
    // handed out, whatever scopes exist.
    if (SiteValuesInAnswer::AnyStandsIn() || OfferValuesInAnswer::AnyStandsIn()) return nullptr;
    for (const BandingSumsScope* scope = g_innermostScope; scope; scope = scope->m_outer)
        if (&scope->m_offer == &offer && scope->m_keeps == Keeps::SumsAndPremiumLines) return &scope->m_premiumLines;
    return nullptr;
}

ULONGLONG CTavrin::SumSitePropertySums() const {
    const BandingSumsScope* scope = BandingSumsScope::Of(*this);
    // Inside a scope for this offer, the cached sum is returned. Outside any scope, the sites are
    // added up afresh on each call.
    return scope ? scope->PropertySums : SumSiteAmounts(*this, &CTelephely::GetTotalSumInsured);
}

ULONGLONG CTavrin::SumSiteBurglarySums() const {
    const BandingSumsScope* scope = BandingSumsScope::Of(*this);
    return scope ? scope->BurglarySums : SumSiteAmounts(*this, &CTelephely::GetBurglarySum);
}

ULONGLONG CTavrin::SumSiteComputerSums() const {
    const BandingSumsScope* scope = BandingSumsScope::Of(*this);
    return scope ? scope->ComputerSums : SumSiteAmounts(*this, &CTelephely::GetComputerSum);
}

ULONGLONG CTavrin::GetTotalPropertySum() const { return SumSitePropertySums(); }

ULONGLONG CTavrin::SumSitePropertyExcept(ULONGLONG start, int site) const {
    // start is added to the sum taken over every site except the one with index site.
    return start + SumSiteAmounts(*this, &CTelephely::GetTotalSumInsured, site);
}

ULONGLONG CTavrin::SumSiteBuildingSums() const { return SumSiteAmounts(*this, &CTelephely::GetBuildingSum); }

ULONGLONG CTavrin::SumSiteMachinerySums() const { return SumSiteAmounts(*this, &CTelephely::GetMachinerySum); }

ULONGLONG CTavrin::SumSiteStockSums() const { return SumSiteAmounts(*this, &CTelephely::GetStockSum); }

ULONGLONG CTavrin::SumSiteCashSums() const { return SumSiteAmounts(*this, &CTelephely::GetCashSum); }

ULONGLONG CTavrin::SumSiteAdditionalCostSums() const { return SumSiteAmounts(*this, &CTelephely::GetAdditionalCostsSum); }

ULONGLONG CTavrin::SumSiteBurglarySumsExcept(ULONGLONG start, int site, int ignoreStart) const {
    // A nonzero ignoreStart drops start, so only the other sites are added.
    return (ignoreStart ? 0 : start) + SumSiteAmounts(*this, &CTelephely::GetBurglarySum, site);
}

ULONGLONG CTavrin::SumSiteBurglaryFirstRisk() const { return SumSiteAmounts(*this, &CTelephely::GetBurglaryFirstRiskSum); }

ULONGLONG CTavrin::SumSiteElectricalSums() const { return SumSiteAmounts(*this, &CTelephely::GetElectricalSumInsured); }

ULONGLONG CTavrin::SumSiteComputerSumsExcept(ULONGLONG start, int site) const {
    return start + SumSiteAmounts(*this, &CTelephely::GetComputerSum, site);
}

ULONGLONG CTavrin::SumSiteEquipmentSums() const { return SumSiteAmounts(*this, &CTelephely::GetEquipmentAndComputerSum); }

ULONGLONG CTavrin::GetTotalSolarSum() const {
    // The int solar sums are added in 64 bits through Amount, so no single addition wraps the int.
    return static_cast<ULONGLONG>(SumSites(*this, [](const CTelephely& s) { return Amount(s.Solar.SumInsured); }));
}

int CTavrin::CountExtendedCoverSites() const {
    // Counts sites by adding 1 for each site with extended cover.
    return static_cast<int>(SumSites(*this, [](const CTelephely& s) { return s.ExtendedCover ? 1u : 0u; }));
}

int CTavrin::GetMaxLiabilityClass() const { return MaxHazardClass(*this, kLiabilityKind); }

int CTavrin::GetMaxFireClass() const { return MaxHazardClass(*this, kFireKind); }

int CTavrin::FindSiteWithHighestFireClass() const {
    const int highest = GetMaxFireClass();
    // When no site has a positive fire class, the result is -1. Otherwise the result is the lowest
    // index that reaches the highest class.
    if (highest <= 0) return -1;
    for (int index = 0; index < SitesInUse(); ++index)
        if (SiteOf(*this, index).HazardClass[kFireKind] == highest) return index;
    return -1;
}

ULONGLONG CTavrin::SumByCategory(int category) const {
    // The categories are the first numbers of kSummaryColumns. A category missing from that table,
    // such as 5, 9 to 11, 14 to 17 or 23, gives 0.
    for (const auto& [column, value] : kSummaryColumns)
        if (column == category) return static_cast<ULONGLONG>(SumSites(*this, value));
    return 0;
}
