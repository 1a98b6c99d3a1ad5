// The sums of a site that pass through the tariff: value provision, first-risk share and the
// equipment rows that carry a rate.
#include "document/CTavrin.h"
#include "document/CTelephely.h"

namespace {

// A modified rate at or below this is no rate at all.
constexpr double kNoRate = 0.0001;

UINT Unsigned(int amount) { return static_cast<UINT>(amount); }

}  // namespace

UINT CTelephely::GetBuildingSum() const {
    return Unsigned(CTavrin::ApplyValueProvision(BuildingOwn, BuildingForeign, BuildingProvision));
}

UINT CTelephely::GetMachinerySum() const {
    return Unsigned(CTavrin::ApplyValueProvision(MachineryOwn, MachineryForeign, MachineryProvision));
}

UINT CTelephely::GetTotalSumInsured() const {
    return GetBuildingSum() + GetMachinerySum() + GetStockSum() + GetCashSum() + GetAdditionalCostsSum();
}

UINT CTelephely::GetCoveredMovablesSum() const {
    return (BurglaryMachinery ? GetMachinerySum() : 0) + (BurglaryStock ? GetStockSum() : 0);
}

UINT CTelephely::GetCoveredCashSum() const { return BurglaryCash ? Unsigned(CashSum) : 0; }

UINT CTelephely::GetBurglarySumInsured() const {
    return NoBurglaryCover ? 0 : GetCoveredMovablesSum() + GetCoveredCashSum();
}

UINT CTelephely::GetBurglarySum() const { return GetBurglarySumInsured(); }

UINT CTelephely::GetBurglaryFirstRiskSum() const {
    if (NoBurglaryCover) return 0;
    const double share = GetCoveredMovablesSum() * CTavrin::GetFirstRiskPercent(FirstRiskShare) / 100;
    return GetCoveredCashSum() + static_cast<UINT>(share);
}

UINT CTelephely::GetElectricalSumInsured() const {
    UINT sum = EquipmentTable.GetTotalSumInsured();
    for (int i = 0; i < 4; ++i)
        if (GetElectricalRowRate(i) > kNoRate) sum += Unsigned(EquipmentSum[static_cast<size_t>(i)]);
    return sum;
}

UINT CTelephely::GetComputerSum() const {
    UINT sum = ComputerTable.GetTotalSumInsured();
    for (int amount : ComputerSum) sum += Unsigned(amount);
    return sum;
}

UINT CTelephely::GetEquipmentAndComputerSum() const {
    UINT sum = EquipmentTable.GetTotalSumInsured() + GetComputerSum();
    for (int amount : EquipmentSum) sum += Unsigned(amount);
    return sum;
}
