// Sums insured over the sites in use (eFt). Like the site sums they add up as stored offers were
// summed, in 32 bits.
#include <array>
#include <utility>

#include "document/CTavrin.h"
#include "document/Rounding.h"
#include "engine/SiteSums.h"

namespace {

UINT Amount(int stored) { return static_cast<UINT>(stored); }

// The value provision of own and foreign sums, rounded half up per site.
UINT ProvisionAmount(int own, int foreign, int provision) {
    return static_cast<UINT>(RoundHalfUp((static_cast<double>(own) + foreign) * CTavrin::GetValueProvisionRate(provision)));
}

using SiteColumn = UINT (*)(const CTelephely&);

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

int MaxHazardClass(const CTavrin& offer, int kind) {
    int highest = 0;
    for (int index = 0; index < offer.SitesInUse(); ++index)
        highest = std::max(highest, SiteOf(offer, index).HazardClass[static_cast<std::size_t>(kind)]);
    return highest;
}

constexpr int kFireKind = 0;
constexpr int kLiabilityKind = 2;

const BandingSumsScope* g_innermostScope = nullptr;

}  // namespace

// ---- Sums that band the site premiums ----

BandingSumsScope::BandingSumsScope(const CTavrin& offer)
    : PropertySums(offer.SumSitePropertySums()),
      BurglarySums(offer.SumSiteBurglarySums()),
      ComputerSums(offer.SumSiteComputerSums()),
      m_offer(offer),
      m_outer(g_innermostScope) {
    g_innermostScope = this;
}

BandingSumsScope::~BandingSumsScope() { g_innermostScope = m_outer; }

const BandingSumsScope* BandingSumsScope::Of(const CTavrin& offer) {
    for (const BandingSumsScope* scope = g_innermostScope; scope; scope = scope->m_outer)
        if (&scope->m_offer == &offer) return scope;
    return nullptr;
}

UINT CTavrin::SumSitePropertySums() const {
    const BandingSumsScope* scope = BandingSumsScope::Of(*this);
    return scope ? scope->PropertySums : SumSiteAmounts(*this, &CTelephely::GetTotalSumInsured);
}

UINT CTavrin::SumSiteBurglarySums() const {
    const BandingSumsScope* scope = BandingSumsScope::Of(*this);
    return scope ? scope->BurglarySums : SumSiteAmounts(*this, &CTelephely::GetBurglarySum);
}

UINT CTavrin::SumSiteComputerSums() const {
    const BandingSumsScope* scope = BandingSumsScope::Of(*this);
    return scope ? scope->ComputerSums : SumSiteAmounts(*this, &CTelephely::GetComputerSum);
}

UINT CTavrin::GetTotalPropertySum() const { return SumSitePropertySums(); }

UINT CTavrin::SumSitePropertyExcept(UINT start, int site) const {
    return start + SumSiteAmounts(*this, &CTelephely::GetTotalSumInsured, site);
}

UINT CTavrin::SumSiteBuildingSums() const { return SumSiteAmounts(*this, &CTelephely::GetBuildingSum); }

UINT CTavrin::SumSiteMachinerySums() const { return SumSiteAmounts(*this, &CTelephely::GetMachinerySum); }

UINT CTavrin::SumSiteStockSums() const { return SumSiteAmounts(*this, &CTelephely::GetStockSum); }

UINT CTavrin::SumSiteCashSums() const { return SumSiteAmounts(*this, &CTelephely::GetCashSum); }

UINT CTavrin::SumSiteAdditionalCostSums() const { return SumSiteAmounts(*this, &CTelephely::GetAdditionalCostsSum); }

UINT CTavrin::SumSiteBurglarySumsExcept(UINT start, int site, int ignoreStart) const {
    return (ignoreStart ? 0 : start) + SumSiteAmounts(*this, &CTelephely::GetBurglarySum, site);
}

UINT CTavrin::SumSiteBurglaryFirstRisk() const { return SumSiteAmounts(*this, &CTelephely::GetBurglaryFirstRiskSum); }

UINT CTavrin::SumSiteElectricalSums() const { return SumSiteAmounts(*this, &CTelephely::GetElectricalSumInsured); }

UINT CTavrin::SumSiteComputerSumsExcept(UINT start, int site) const {
    return start + SumSiteAmounts(*this, &CTelephely::GetComputerSum, site);
}

UINT CTavrin::SumSiteEquipmentSums() const { return SumSiteAmounts(*this, &CTelephely::GetEquipmentAndComputerSum); }

UINT CTavrin::GetTotalSolarSum() const {
    return static_cast<UINT>(SumSites(*this, [](const CTelephely& s) { return Amount(s.Solar.SumInsured); }));
}

int CTavrin::CountExtendedCoverSites() const {
    return static_cast<int>(SumSites(*this, [](const CTelephely& s) { return s.ExtendedCover ? 1u : 0u; }));
}

int CTavrin::GetMaxLiabilityClass() const { return MaxHazardClass(*this, kLiabilityKind); }

int CTavrin::GetMaxFireClass() const { return MaxHazardClass(*this, kFireKind); }

int CTavrin::FindSiteWithHighestFireClass() const {
    const int highest = GetMaxFireClass();
    if (highest <= 0) return -1;
    for (int index = 0; index < SitesInUse(); ++index)
        if (SiteOf(*this, index).HazardClass[kFireKind] == highest) return index;
    return -1;
}

UINT CTavrin::SumByCategory(int category) const {
    for (const auto& [column, value] : kSummaryColumns)
        if (column == category) return static_cast<UINT>(SumSites(*this, value));
    return 0;
}
