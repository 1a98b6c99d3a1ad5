// The premiums of a site's covers: basic and extended fire cover, burglary and robbery with cash,
// electrical equipment, computers with the laptop transport cover, and itemised glass. Sums are in
// eFt and rates per mille, so rate × sum is forints; the offer applies totals, minimums and
// discounts above these.
#include <algorithm>
#include <cmath>
#include <cstdint>

#include "document/CTavrin.h"
#include "document/CTelephely.h"
#include "document/Rounding.h"

namespace {

// Sums enter the arithmetic as ULONGLONG values.
double Real(int amount) { return static_cast<ULONGLONG>(amount); }

// Rounds a forint amount to a whole forint. Every premium of the file passes through here, after
// its rate has been multiplied by its sum.
ULONGLONG Premium(double forints) { return static_cast<ULONGLONG>(RoundToInt64(forints)); }

}  // namespace

// ---- Sums the covers stand on ----

SiteSumFigures CTelephely::GetSumFigures() const {
    SiteSumFigures f;
    // The first operand is converted to double, so the five int sums are added in floating point
    // and cannot overflow int.
    f.Own = double(BuildingOwn) + MachineryOwn + StockOwn + CashSum + AdditionalCosts;
    f.Foreign = double(BuildingForeign) + MachineryForeign + StockForeign;
    // The provision is the choice's rate times own plus foreign, truncated. If the rate is 0.05,
    // buildings of 10 000 and 2 000 eFt give 600.
    f.BuildingProvision =
        std::trunc(CTavrin::GetValueProvisionRate(BuildingProvision) * (double(BuildingOwn) + BuildingForeign));
    f.MachineryProvision =
        std::trunc(CTavrin::GetValueProvisionRate(MachineryProvision) * (double(MachineryOwn) + MachineryForeign));
    return f;
}

// ---- Basic and extended cover ----

// The factors' product: deductible × (flammable structure × offer size × pipe network).
PropertyCoverFigures CTelephely::GetPropertyFactors() const {
    // Taken once and passed to the flammable-structure, pipe-network and deductible bands. The
    // size band instead uses the property sums of every site, so changing one site can change
    // another site's factors.
    const ULONGLONG sum = GetTotalSumInsured();
    PropertyCoverFigures f;
    f.SizeFactor = CTavrin::GetBasicTariffFactor(0, 0, g_Offer.SumSitePropertySums());
    f.FlammableFactor = CTavrin::GetBasicTariffFactor(1, FlammableStructure, sum);
    f.PipeFactor = CTavrin::GetBasicTariffFactor(2, ExtensivePipeNetwork, sum);
    f.DeductibleFactor = CTavrin::GetBasicTariffFactor(3, PropertyDeductible, sum);
    f.FactorProduct = f.DeductibleFactor * (f.FlammableFactor * f.SizeFactor * f.PipeFactor);
    return f;
}

// Recomputes every factor on each call. GetBasicRate and GetExtendedRate each call it.
double CTelephely::GetPropertyBaseFactor() const { return GetPropertyFactors().FactorProduct; }

double CTelephely::GetBasicRate() const {
    // Class rate 0 × factor product × basic multiplier, rounded to two decimals. For example, 1.2
    // × 1.1 × 0.85 = 1.122 gives 1.12 per mille.
    return Round2Decimals(ClassRate[0] * GetPropertyBaseFactor() * Multiplier[SiteMultiplierSlot::Basic]);
}

// The extended cover has no class rate of its own: the factors' product times its multiplier.
double CTelephely::GetExtendedRate() const {
    // ExtendedCover enters only through CTavrin::GetBooleanFactor.
    return Round2Decimals(Multiplier[SiteMultiplierSlot::Extended] *
                          (CTavrin::GetBooleanFactor(ExtendedCover) * GetPropertyBaseFactor()));
}

// The basic part is charged whatever BasicCover holds.
ULONGLONG CTelephely::GetPropertyPremium() const {
    // Both rates are already rounded before they are added. A 50 000 eFt total at 1.12 + 0.5 per
    // mille gives 81 000 Ft.
    return Premium(GetTotalSumInsured() * (GetBasicRate() + GetExtendedRate()));
}

PropertyCoverFigures CTelephely::GetPropertyCoverFigures() const {
    PropertyCoverFigures f = GetPropertyFactors();
    f.ExtendedFactor = CTavrin::GetBooleanFactor(ExtendedCover);
    f.BasicRate = GetBasicRate();
    f.ExtendedRate = GetExtendedRate();
    // Adds the two rounded rates, so the shown rate is the one the premium uses.
    f.Rate = f.BasicRate + f.ExtendedRate;
    f.Premium = GetPropertyPremium();
    return f;
}

ULONGLONG CTelephely::GetExtendedCoverPremium() const {
    // Truncates where GetPropertyPremium rounds. For example, 333 eFt × 0.57 = 189.81 gives 189
    // here, while rounding gives 190.
    return static_cast<ULONGLONG>(TruncateToInt64(GetTotalSumInsured() * GetExtendedRate()));
}

// ---- Burglary and robbery ----

// The factors' product: first-risk share × (location × offer size × deductible).
BurglaryCoverFigures CTelephely::GetBurglaryFactors() const {
    BurglaryCoverFigures f;
    // Only the size band gets a sum, the burglary sums of every site. The other three bands are
    // looked up by choice alone, with a sum of 0.
    f.SizeFactor = CTavrin::GetBurglaryTariffFactor(0, 0, g_Offer.SumSiteBurglarySums());
    f.LocationFactor = CTavrin::GetBurglaryTariffFactor(1, BurglaryLocation, 0);
    f.DeductibleFactor = CTavrin::GetBurglaryTariffFactor(2, BurglaryDeductible, 0);
    f.ShareFactor = CTavrin::GetBurglaryTariffFactor(3, FirstRiskShare, 0);
    f.FactorProduct = f.ShareFactor * (f.LocationFactor * f.SizeFactor * f.DeductibleFactor);
    return f;
}

double CTelephely::GetBurglaryRate() const {
    // Burglary multiplier × factor product × class rate 1, rounded to two decimals.
    return Round2Decimals(Multiplier[SiteMultiplierSlot::Burglary] * GetBurglaryFactors().FactorProduct * ClassRate[1]);
}

double CTelephely::GetBurglaryCashRate() const {
    // The offer derives the cash rate from the burglary multiplier, CashUsesMultiplier, the
    // activity row and the cash sum. It is not rounded here.
    return g_Offer.GetBurglaryRateScale(Multiplier[SiteMultiplierSlot::Burglary], CashUsesMultiplier, ActivityIndex,
                                        CashSum);
}

// The rate applies to the full movables sum, not to its first-risk share.
ULONGLONG CTelephely::GetBurglaryMovablesPremium() const {
    // Any nonzero NoBurglaryCover gives no premium.
    return NoBurglaryCover ? 0 : Premium(GetBurglaryRate() * GetCoveredMovablesSum());
}

ULONGLONG CTelephely::GetBurglaryCashPremium() const {
    return NoBurglaryCover ? 0 : Premium(GetBurglaryCashRate() * GetCoveredCashSum());
}

// Each part is rounded before they are added.
ULONGLONG CTelephely::GetBurglaryPremium() const { return GetBurglaryMovablesPremium() + GetBurglaryCashPremium(); }

BurglaryCoverFigures CTelephely::GetBurglaryCoverFigures() const {
    BurglaryCoverFigures f = GetBurglaryFactors();
    f.Rate = GetBurglaryRate();
    f.CashRate = GetBurglaryCashRate();
    f.SharePercent = CTavrin::GetFirstRiskPercent(FirstRiskShare);
    // A group counts only while its burglary flag is set. Machinery includes its value provision
    // through GetMachinerySum.
    f.Machinery = BurglaryMachinery ? GetMachinerySum() : 0;
    f.Stock = BurglaryStock ? GetStockSum() : 0;
    f.Movables = GetCoveredMovablesSum();
    f.Cash = GetCoveredCashSum();
    // Added in double, so the two sums cannot overflow.
    f.CoveredSum = double(f.Movables) + f.Cash;
    // Percent × movables / 100, truncated. A 30 % share of 12 345 eFt gives 3 703.5, shown as 3
    // 703.
    f.ShareLimit = static_cast<ULONGLONG>(f.SharePercent * f.Movables / 100);
    f.Limit = GetBurglaryFirstRiskSum();
    // The rates above are filled in even without burglary cover. Only these premiums drop to 0.
    f.MovablesPremium = GetBurglaryMovablesPremium();
    f.CashPremium = GetBurglaryCashPremium();
    f.Premium = GetBurglaryPremium();
    return f;
}

// ---- Electrical equipment ----

double CTelephely::GetElectricalTariffRate(int index) const {
    const auto row = static_cast<size_t>(index);
    // The own rate is passed for every category. A negative one is clamped to 0 before the
    // conversion to ULONGLONG.
    return CTavrin::GetEquipmentRate(EquipmentCategory[row], static_cast<ULONGLONG>(std::max(0, EquipmentOwnRate[row])));
}

double CTelephely::GetElectricalRowRate(int index) const {
    // Deductible factor × (equipment multiplier × tariff rate), rounded to two decimals.
    return RoundDecimals(CTavrin::GetEquipmentDeductibleFactor(EquipmentDeductible) *
                             (Multiplier[SiteMultiplierSlot::ElectricalEquipment] * GetElectricalTariffRate(index)),
                         2);
}

EquipmentRowFigures CTelephely::GetElectricalRowFigures(int index) const {
    // The figures take index 0..3, while the premium takes row 1..4, hence index + 1.
    return {GetElectricalTariffRate(index), GetElectricalRowRate(index), GetElectricalRowPremium(index + 1)};
}

ULONGLONG CTelephely::GetElectricalRowPremium(int row) const {
    // Any row outside 1..4 costs nothing, so the arrays are never indexed out of range.
    if (row < 1 || row > 4) return 0;
    return Premium(Real(EquipmentSum[static_cast<size_t>(row - 1)]) * GetElectricalRowRate(row - 1));
}

// Every row's sum counts here, whatever its rate; the premium counts the rows that carry one.
EquipmentCoverFigures CTelephely::GetElectricalCoverFigures() const {
    std::uint64_t sum = EquipmentTable.GetTotalSumInsured();
    for (int amount : EquipmentSum) sum += static_cast<ULONGLONG>(amount);
    return {static_cast<ULONGLONG>(sum), GetElectricalPremium()};
}

ULONGLONG CTelephely::GetElectricalPremium() const {
    // The table prices its own rows. It is given building 0, the site's equipment deductible and
    // the same multiplier the four rows use.
    ULONGLONG premium = EquipmentTable.GetPremiumForBuilding(0, EquipmentDeductible,
                                                        Multiplier[SiteMultiplierSlot::ElectricalEquipment]);
    // Each row is rounded on its own before it is added.
    for (int row = 1; row <= 4; ++row) premium += GetElectricalRowPremium(row);
    return premium;
}

// ---- Computers ----

// The first tariff, banded by the computer sums of every site.
double CTelephely::GetComputerTariffRate() const { return CTavrin::GetComputerRate(g_Offer.SumSiteComputerSums()); }

double CTelephely::GetComputerBaseRate() const {
    // The deductible factor applies as for electrical equipment, with the computer multiplier
    // instead.
    return Round2Decimals(CTavrin::GetEquipmentDeductibleFactor(EquipmentDeductible) *
                          (GetComputerTariffRate() * Multiplier[SiteMultiplierSlot::Computers]));
}

// The laptop tariff, banded by the row's own sum.
double CTelephely::GetComputerTransportRate(int index) const {
    const ULONGLONG sum = static_cast<ULONGLONG>(ComputerSum[static_cast<size_t>(index)]);
    // Each flagged row gets its own band, so two laptop rows can carry different transport rates.
    return Round2Decimals(CTavrin::GetEquipmentDeductibleFactor(EquipmentDeductible) *
                          (CTavrin::GetComputerRateB(sum) * Multiplier[SiteMultiplierSlot::Computers]));
}

ULONGLONG CTelephely::GetComputerRowPremium(int row) const {
    if (row < 1 || row > 3) return 0;
    // Base rate only. The transport cover of the row is not included.
    return Premium(Real(ComputerSum[static_cast<size_t>(row - 1)]) * GetComputerBaseRate());
}

// The transport cover is charged wherever its flag is set; the site sheet offers it for laptops.
ULONGLONG CTelephely::GetComputerPremium() const {
    const double baseRate = GetComputerBaseRate();
    ULONGLONG premium = ComputerTable.GetPremiumForBuilding(0, EquipmentDeductible, Multiplier[SiteMultiplierSlot::Computers]);
    for (int k = 0; k < 3; ++k) {
        const double sum = Real(ComputerSum[static_cast<size_t>(k)]);
        // Base and transport are added before a single rounding. GetComputerBasePremium plus
        // GetComputerExtraPremium round each part, so they can differ. For example, 1 eFt at 0.4 +
        // 0.4 per mille gives 1 Ft here but 0 there.
        double value = sum * baseRate;
        if (ComputerTransport[static_cast<size_t>(k)]) value += sum * GetComputerTransportRate(k);
        premium += Premium(value);
    }
    return premium;
}

ComputerCoverFigures CTelephely::GetComputerCoverFigures() const {
    ComputerCoverFigures f;
    f.TariffRate = GetComputerTariffRate();
    f.Rate = GetComputerBaseRate();
    f.SumInsured = GetComputerSum();
    f.Premium = GetComputerPremium();
    // True when at least one row's transport flag is set.
    f.Transport = std::ranges::any_of(ComputerTransport, [](int flag) { return flag != 0; });
    return f;
}

ULONGLONG CTelephely::GetComputerBasePremium() const {
    // Uses the same table call as GetComputerPremium. Only the row handling differs.
    ULONGLONG premium = ComputerTable.GetPremiumForBuilding(0, EquipmentDeductible, Multiplier[SiteMultiplierSlot::Computers]);
    for (int row = 1; row <= 3; ++row) premium += GetComputerRowPremium(row);
    return premium;
}

ULONGLONG CTelephely::GetComputerExtraPremium() const {
    ULONGLONG premium = 0;
    // Rounds row by row, as GetComputerRowPremium does for the base part.
    for (int k = 0; k < 3; ++k)
        if (ComputerTransport[static_cast<size_t>(k)])
            premium += Premium(Real(ComputerSum[static_cast<size_t>(k)]) * GetComputerTransportRate(k));
    return premium;
}

// ---- Itemised glass ----

std::int64_t CTelephely::GetGlassRowPremium(int index) const {
    const auto row = static_cast<size_t>(index);
    // Multiplier first, so the product is in double and cannot overflow int. For example, 1.0 × 20
    // per mille × 10 m² × 3 eFt/m² = 600 Ft.
    return RoundToInt64(Multiplier[SiteMultiplierSlot::ItemisedGlass] * GetGlassKindRate(GlassKind[row]) *
                      GlassArea[row] * GlassUnitPrice[row]);
}

GlassRowFigures CTelephely::GetGlassRowFigures(int index) const {
    const auto row = static_cast<size_t>(index);
    // The row's sum insured in eFt. Area is widened to LONGLONG before the multiplication.
    return {GetGlassKindRate(GlassKind[row]), LONGLONG{GlassArea[row]} * GlassUnitPrice[row],
            static_cast<ULONGLONG>(GetGlassRowPremium(index))};
}

ULONGLONG CTelephely::GetItemisedGlassPremium() const {
    ULONGLONG premium = 0;
    for (int row = 0; row < 4; ++row) premium += static_cast<ULONGLONG>(GetGlassRowPremium(row));
    return premium;
}

int CTelephely::CountGlassRows() const {
    int rows = 0;
    // A row counts only when its rounded premium is nonzero. A zero area, unit price or kind rate
    // therefore leaves it out.
    for (int row = 0; row < 4; ++row)
        if (GetGlassRowPremium(row) != 0) ++rows;
    return rows;
}
