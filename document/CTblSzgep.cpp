#include "document/CTblSzgep.h"

#include "document/CTavrin.h"
#include "document/Rounding.h"

bool CTblSzgep::IsValid(const EquipmentRow& row) { return IsValidRow(row, &CTelephely::ComputersInTable); }

UINT CTblSzgep::GetTotalSumInsured() const { return SumInsuredWhere(IsValid); }

UINT CTblSzgep::GetSumInsuredForBuilding(int number) const {
    return SumInsuredWhere([number](const EquipmentRow& row) { return row.BuildingNumber == number; });
}

UINT CTblSzgep::GetPremiumForBuilding(int number, int deductibleChoice, double factor) const {
    const UINT sum = SumInsuredWhere(
        [number](const EquipmentRow& row) { return IsValid(row) && (number == 0 || row.BuildingNumber == number); });
    const double computerRate = CTavrin::GetComputerRate(g_Offer.SumSiteComputerSums());
    const double rate = Round2Decimals(CTavrin::GetEquipmentDeductibleFactor(deductibleChoice) * (factor * computerRate));
    return static_cast<UINT>(RoundToInt(sum * rate));
}
