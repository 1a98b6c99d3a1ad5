/*
 * Computes sums insured and the premium of the computer table. Counting rows are chosen through
 * CountingKeys over the ComputersInTable member. The premium applies a single rate to the whole
 * counted sum rather than row by row, so rounding happens once.
 */
#include "document/CTblSzgep.h"

#include "document/CTavrin.h"
#include "document/Rounding.h"

std::uint32_t CTblSzgep::CountingComputerKeys() { return CountingKeys(&CTelephely::ComputersInTable); }

ULONGLONG CTblSzgep::GetTotalSumInsured() const {
    const std::uint32_t keys = CountingComputerKeys();
    return SumInsuredWhere([keys](const EquipmentRow& row) { return Counts(keys, row); });
}

ULONGLONG CTblSzgep::GetSumInsuredForBuilding(int number) const {
    return SumInsuredWhere([number](const EquipmentRow& row) { return row.BuildingNumber == number; });
}

ULONGLONG CTblSzgep::GetSumInsuredForBuildings(std::span<const int> numbers) const {
    // Every row passes this filter, so only the building numbers select rows.
    return SumInsuredOfBuildingsWhere(numbers, [](const EquipmentRow&) { return true; });
}

ULONGLONG CTblSzgep::GetPremiumForBuilding(int number, int deductibleChoice, double factor) const {
    const std::uint32_t keys = CountingComputerKeys();
    const ULONGLONG sum = SumInsuredWhere([keys, number](const EquipmentRow& row) { return CountsForBuilding(keys, number, row); });
    const double computerRate = CTavrin::GetComputerRate(g_Offer.SumSiteComputerSums());
    // The rate is rounded to two decimals before it meets the sum; for example, tariff 3.0, factor
    // 1.0 and deductible factor 0.9 give 2.70, and a sum of 1000 then gives 2700.
    const double rate = Round2Decimals(CTavrin::GetEquipmentDeductibleFactor(deductibleChoice) * (factor * computerRate));
    return static_cast<ULONGLONG>(RoundToInt64(sum * rate));
}
