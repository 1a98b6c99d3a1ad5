// The premiums of a site's covers: basic and extended fire cover, burglary and robbery with cash,
// electrical equipment, computers with the laptop transport cover, and itemised glass. Sums are in
// eFt and rates per mille, so rate × sum is forints; the offer applies totals, minimums and
// discounts above these.
#include "document/CTavrin.h"
#include "document/CTelephely.h"
#include "document/Rounding.h"

namespace {

// Sums enter the arithmetic as unsigned values.
double Real(int amount) { return static_cast<UINT>(amount); }

UINT Premium(double forints) { return static_cast<UINT>(RoundToInt(forints)); }

}  // namespace

// ---- Basic and extended cover ----

// The factors' product: deductible × (flammable structure × offer size × pipe network).
double CTelephely::GetPropertyBaseFactor() const {
    const UINT sum = GetTotalSumInsured();
    const double size = CTavrin::GetBasicTariffFactor(0, 0, g_Offer.SumSitePropertySums());
    const double flammable = CTavrin::GetBasicTariffFactor(1, FlammableStructure, sum);
    const double pipes = CTavrin::GetBasicTariffFactor(2, ExtensivePipeNetwork, sum);
    const double deductible = CTavrin::GetBasicTariffFactor(3, PropertyDeductible, sum);
    return deductible * (flammable * size * pipes);
}

// The extended cover has no class rate of its own: the factors' product times its multiplier.
double CTelephely::GetExtendedRate() const {
    return Round2Decimals(Multiplier[SiteMultiplierSlot::Extended] *
                          (CTavrin::GetBooleanFactor(ExtendedCover) * GetPropertyBaseFactor()));
}

// The basic part is charged whatever BasicCover holds.
UINT CTelephely::GetPropertyPremium() const {
    const double basicRate =
        Round2Decimals(ClassRate[0] * GetPropertyBaseFactor() * Multiplier[SiteMultiplierSlot::Basic]);
    return Premium(GetTotalSumInsured() * (basicRate + GetExtendedRate()));
}

UINT CTelephely::GetExtendedCoverPremium() const {
    return static_cast<UINT>(TruncateToInt64(GetTotalSumInsured() * GetExtendedRate()));
}

// ---- Burglary and robbery ----

// The rate applies to the full movables sum, not to its first-risk share.
UINT CTelephely::GetBurglaryPremium() const {
    if (NoBurglaryCover) return 0;
    const double size = CTavrin::GetBurglaryTariffFactor(0, 0, g_Offer.SumSiteBurglarySums());
    const double location = CTavrin::GetBurglaryTariffFactor(1, BurglaryLocation, 0);
    const double deductible = CTavrin::GetBurglaryTariffFactor(2, BurglaryDeductible, 0);
    const double firstRisk = CTavrin::GetBurglaryTariffFactor(3, FirstRiskShare, 0);
    const double multiplier = Multiplier[SiteMultiplierSlot::Burglary];
    const double rate = Round2Decimals(multiplier * (firstRisk * (location * size * deductible)) * ClassRate[1]);
    const double cashRate = g_Offer.GetBurglaryRateScale(multiplier, CashUsesMultiplier, ActivityIndex, CashSum);
    return Premium(rate * GetCoveredMovablesSum()) + Premium(cashRate * GetCoveredCashSum());
}

// ---- Electrical equipment ----

double CTelephely::GetElectricalRowRate(int index) const {
    const auto row = static_cast<size_t>(index);
    const double rate = CTavrin::GetEquipmentRate(EquipmentCategory[row], static_cast<unsigned>(EquipmentOwnRate[row]));
    return RoundDecimals(CTavrin::GetEquipmentDeductibleFactor(EquipmentDeductible) *
                             (Multiplier[SiteMultiplierSlot::ElectricalEquipment] * rate),
                         2);
}

UINT CTelephely::GetElectricalRowPremium(int row) const {
    if (row < 1 || row > 4) return 0;
    return Premium(Real(EquipmentSum[static_cast<size_t>(row - 1)]) * GetElectricalRowRate(row - 1));
}

UINT CTelephely::GetElectricalPremium() const {
    UINT premium = EquipmentTable.GetPremiumForBuilding(0, EquipmentDeductible,
                                                        Multiplier[SiteMultiplierSlot::ElectricalEquipment]);
    for (int row = 1; row <= 4; ++row) premium += GetElectricalRowPremium(row);
    return premium;
}

// ---- Computers ----

// The first tariff, banded by the computer sums of every site.
double CTelephely::GetComputerBaseRate() const {
    return Round2Decimals(CTavrin::GetEquipmentDeductibleFactor(EquipmentDeductible) *
                          (CTavrin::GetComputerRate(g_Offer.SumSiteComputerSums()) *
                           Multiplier[SiteMultiplierSlot::Computers]));
}

// The laptop tariff, banded by the row's own sum.
double CTelephely::GetComputerTransportRate(int index) const {
    const unsigned sum = static_cast<unsigned>(ComputerSum[static_cast<size_t>(index)]);
    return Round2Decimals(CTavrin::GetEquipmentDeductibleFactor(EquipmentDeductible) *
                          (CTavrin::GetComputerRateB(sum) * Multiplier[SiteMultiplierSlot::Computers]));
}

UINT CTelephely::GetComputerRowPremium(int row) const {
    if (row < 1 || row > 3) return 0;
    return Premium(Real(ComputerSum[static_cast<size_t>(row - 1)]) * GetComputerBaseRate());
}

// The transport cover is charged wherever its flag is set; the site sheet offers it for laptops.
UINT CTelephely::GetComputerPremium() const {
    const double baseRate = GetComputerBaseRate();
    UINT premium = ComputerTable.GetPremiumForBuilding(0, EquipmentDeductible, Multiplier[SiteMultiplierSlot::Computers]);
    for (int k = 0; k < 3; ++k) {
        const double sum = Real(ComputerSum[static_cast<size_t>(k)]);
        double value = sum * baseRate;
        if (ComputerTransport[static_cast<size_t>(k)]) value += sum * GetComputerTransportRate(k);
        premium += Premium(value);
    }
    return premium;
}

UINT CTelephely::GetComputerBasePremium() const {
    UINT premium = ComputerTable.GetPremiumForBuilding(0, EquipmentDeductible, Multiplier[SiteMultiplierSlot::Computers]);
    for (int row = 1; row <= 3; ++row) premium += GetComputerRowPremium(row);
    return premium;
}

UINT CTelephely::GetComputerExtraPremium() const {
    UINT premium = 0;
    for (int k = 0; k < 3; ++k)
        if (ComputerTransport[static_cast<size_t>(k)])
            premium += Premium(Real(ComputerSum[static_cast<size_t>(k)]) * GetComputerTransportRate(k));
    return premium;
}

// ---- Itemised glass ----

int CTelephely::GetGlassRowPremium(int index) const {
    const auto row = static_cast<size_t>(index);
    return RoundToInt(Multiplier[SiteMultiplierSlot::ItemisedGlass] * GetGlassKindRate(GlassKind[row]) *
                      GlassArea[row] * GlassUnitPrice[row]);
}

UINT CTelephely::GetItemisedGlassPremium() const {
    UINT premium = 0;
    for (int row = 0; row < 4; ++row) premium += static_cast<UINT>(GetGlassRowPremium(row));
    return premium;
}

int CTelephely::CountGlassRows() const {
    int rows = 0;
    for (int row = 0; row < 4; ++row)
        if (GetGlassRowPremium(row) != 0) ++rows;
    return rows;
}
