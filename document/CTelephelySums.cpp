// The sums of a site that pass through the tariff: value provision, first-risk share and the
// equipment rows that carry a rate.
#include "document/CTavrin.h"
#include "document/CTelephely.h"

namespace {

// A modified rate at or below this is no rate at all.
constexpr double kNoRate = 0.0001;

// Turns a signed amount from the tariff or a field into the unsigned type that every sum below
// returns.
ULONGLONG Unsigned(LONGLONG amount) { return static_cast<ULONGLONG>(amount); }

}  // namespace

ULONGLONG CTelephely::GetBuildingSum() const {
    // The own and foreign building sums are joined under the building's value provision by the
    // tariff's rule, and GetTotalSumInsured uses this rather than the raw fields.
    return Unsigned(CTavrin::ApplyValueProvision(BuildingOwn, BuildingForeign, BuildingProvision));
}

ULONGLONG CTelephely::GetMachinerySum() const {
    return Unsigned(CTavrin::ApplyValueProvision(MachineryOwn, MachineryForeign, MachineryProvision));
}

ULONGLONG CTelephely::GetTotalSumInsured() const {
    return GetBuildingSum() + GetMachinerySum() + GetStockSum() + GetCashSum() + GetAdditionalCostsSum();
}

ULONGLONG CTelephely::GetCoveredMovablesSum() const {
    // Machinery and stock count only when burglary covers them: with machinery at 500, stock at
    // 300 and only BurglaryStock set, the result is 300.
    return (BurglaryMachinery ? GetMachinerySum() : 0) + (BurglaryStock ? GetStockSum() : 0);
}

ULONGLONG CTelephely::GetCoveredCashSum() const { return BurglaryCash ? Unsigned(CashSum) : 0; }

ULONGLONG CTelephely::GetBurglarySumInsured() const {
    // NoBurglaryCover zeroes the sum whatever the per-item flags say.
    return NoBurglaryCover ? 0 : GetCoveredMovablesSum() + GetCoveredCashSum();
}

ULONGLONG CTelephely::GetBurglarySum() const { return GetBurglarySumInsured(); }

ULONGLONG CTelephely::GetBurglaryFirstRiskSum() const {
    if (NoBurglaryCover) return 0;
    // Only the movables are scaled, and cash counts in full. Movables of 1000 at a 20 percent
    // first-risk share give 200, plus the cash; the cast drops any fraction.
    const double share = GetCoveredMovablesSum() * CTavrin::GetFirstRiskPercent(FirstRiskShare) / 100;
    return GetCoveredCashSum() + static_cast<ULONGLONG>(share);
}

ULONGLONG CTelephely::GetElectricalSumInsured() const {
    ULONGLONG sum = EquipmentTable.GetTotalSumInsured();
    // Each of the four equipment rows counts only when its rate exceeds kNoRate, unlike
    // GetEquipmentAndComputerSum, which adds every row.
    for (int i = 0; i < 4; ++i)
        if (GetElectricalRowRate(i) > kNoRate) sum += Unsigned(EquipmentSum[static_cast<size_t>(i)]);
    return sum;
}

ULONGLONG CTelephely::GetComputerSum() const {
    ULONGLONG sum = ComputerTable.GetTotalSumInsured();
    for (int amount : ComputerSum) sum += Unsigned(amount);
    return sum;
}

ULONGLONG CTelephely::GetEquipmentAndComputerSum() const {
    ULONGLONG sum = EquipmentTable.GetTotalSumInsured() + GetComputerSum();
    for (int amount : EquipmentSum) sum += Unsigned(amount);
    return sum;
}
