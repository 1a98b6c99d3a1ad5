// The tariff look-ups of the offer: rates, factors, bands, limits, minimum premiums, discount
// components and option texts, all read from the built-in tables through TableAt.
#include <array>
#include <cmath>
#include <span>

#include "document/ActivityTable.h"
#include "document/CTavrin.h"
#include "document/FlagSet.h"
#include "document/Rounding.h"
#include "document/TableAt.h"
#include "engine/TariffTables.h"
#include "engine/SiteSums.h"

namespace {

// The factor applies only when the structure index is nonzero. kPipeNetworkFactor is used the same
// way with the pipe-network index.
constexpr double kFlammableStructureFactor = 1.2;
constexpr double kPipeNetworkFactor = 1.1;
constexpr double kCashRate = 10;               // per mille, cash and valuables under burglary
constexpr int kScaledCashRateRule = 19;
constexpr int kScaledCashRateActivity = 6512;
// The floors that ApplyBasicMinimum and ApplyElectricalMinimum use through RaiseToMinimum.
constexpr ULONGLONG kBasicMinimum = 10'000;
constexpr ULONGLONG kElectricalMinimum = 3'000;
constexpr int kFixedTermFirstMonths = 3;       // fixed-term choice 0 is three months
constexpr int kPriorityTradeFifteenBit = 28;   // approval bit that offers the 15 % priority-trade choice

// The share of the interruption amount that the indemnity period keeps, by period choice.
constexpr std::array<double, 4> kInterruptionLimitShare{1.0, 0.75, 0.5, 0.25};

// The tables of the components 2..9 of the tariff discount; 0 and 1 are flags.
constexpr std::array<std::span<const double>, 10> kDiscountComponentTables{{
    {},
    {},
    g_QuantityDiscountTable,
    g_LoyaltyDiscountTable,
    g_AgentDiscountTable,
    g_PriorityTradeDiscountTable,
    g_BusinessPolicyDiscountTable,
    g_SpecialistDiscountTable,
    g_RiskDiscountTable,
    g_DirectDebitDiscountTable,
}};

// A premium that is not 0 raised to at least minimum.
ULONGLONG RaiseToMinimum(ULONGLONG premium, ULONGLONG minimum) {
    // A zero premium stays zero, because it means no cover. With the basic minimum, 7 000 becomes
    // 10 000 and 12 000 stays as it is.
    return premium != 0 && premium < minimum ? minimum : premium;
}

// A discount choice as "10 %"; empty outside the list.
CString PercentTextAt(std::span<const double> percents, int index) {
    constexpr double kNoChoice = -1;
    // -1 is the default for an index outside the table, which leaves the text empty.
    const double percent = TableAt(percents, index, kNoChoice);
    CString text;
    // "%.0f" drops the decimals and "%%" prints a percent sign, so 10 becomes "10 %".
    if (percent != kNoChoice) text.Format("%.0f %%", percent);
    return text;
}

}  // namespace

// ---- Class rates, tariff factors and size factors ----

double CTavrin::GetClassRate(int kind, int hazardClass) {
    // Kind 0 reads the fire table, kind 1 the burglary table and kind 2 the liability factor
    // table. Any other kind gives a rate of 0.
    switch (kind) {
    case 0: return TableAt(g_FireClassRateTable, hazardClass);
    case 1: return TableAt(g_BurglaryClassRateTable, hazardClass);
    case 2: return TableAt(g_LiabilityClassFactorTable, hazardClass);
    default: return 0.0;
    }
}

double CTavrin::GetBasicTariffFactor(unsigned kind, int index, ULONGLONG amount) {
    // Kind 0 steps by amount, kinds 1 and 2 are flag factors, and kind 3 reads the deductible
    // table. An unknown kind gives 1.0, which leaves the product it multiplies unchanged.
    switch (kind) {
    case 0: return StepFactor(g_BasicSizeFactorTable, amount);
    case 1: return index != 0 ? kFlammableStructureFactor : 1.0;
    case 2: return index != 0 ? kPipeNetworkFactor : 1.0;
    case 3: return TableAt(g_BasicDeductibleFactorTable, index);
    default: return 1.0;
    }
}

double CTavrin::GetBurglaryTariffFactor(unsigned kind, int index, ULONGLONG amount) {
    switch (kind) {
    case 0: return StepFactor(g_BurglarySizeFactorTable, amount);
    case 2: return TableAt(g_BurglaryDeductibleFactorTable, index);
    case 3: return TableAt(g_FirstRiskShareFactorTable, index);
    default: return 1.0;  // kind 1, the risk location, leaves the rate as it is
    }
}

double CTavrin::GetFirstRiskPercent(int index) { return TableAt(g_FirstRiskPercentTable, index); }

double CTavrin::GetBooleanFactor(int flag) { return flag != 0 ? 1.0 : 0.0; }

double CTavrin::GetValueProvisionRate(int index) { return TableAt(g_ValueProvisionTable, index); }

LONGLONG CTavrin::ApplyValueProvision(int own, int foreign, int index) {
    // Own and foreign are added in 64 bits before the conversion to double.
    const double sum = static_cast<double>(static_cast<LONGLONG>(own) + foreign);
    // Rounded half up after the rate is applied. For example, 1000 + 200 at a rate of 0.1 gives
    // 1320.
    return RoundHalfUp64(sum * (1 + GetValueProvisionRate(index)));
}

LONGLONG CTavrin::SumOwnForeign(int own, int foreign) { return static_cast<LONGLONG>(own) + foreign; }

LONGLONG CTavrin::SumAssetGroups(LONGLONG buildings, LONGLONG machinery, LONGLONG stock, LONGLONG cash,
                                 LONGLONG additionalCosts) {
    // The five asset groups are added in 64 bits; the caller passes them already widened.
    return buildings + machinery + stock + cash + additionalCosts;
}

int CTavrin::GetSingleAmount(int amount) { return amount; }

// The burglary multiplier reaches cash and valuables only at a site of activity 6512 whose cash
// rate the underwriter let the site's box raise (approval rule 19 listed).
double CTavrin::GetBurglaryRateScale(double multiplier, int useMultiplier, int activityIndex, int cash) const {
    // Every condition must hold. activityIndex is checked for being 0 or more before the activity
    // code lookup.
    const bool scaled = useMultiplier != 0 && Approvals.HasApproval(kScaledCashRateRule) != 0 && cash != 0 &&
                        activityIndex >= 0 && GetActivityCodeNumber(activityIndex) == kScaledCashRateActivity;
    // With a multiplier of 1.5 the cash rate becomes 15 per mille. In every other case it stays at
    // 10.
    return scaled ? multiplier * kCashRate : kCashRate;
}

// ---- Electrical equipment and computers ----

double CTavrin::GetEquipmentRate(int category, ULONGLONG ownRate) {
    // The own-rate category takes the rate the caller passes in, not a value from the table.
    if (category == kOwnRateEquipmentCategory) return ownRate;
    return TableAt(g_EquipmentRateTable, category);
}

int CTavrin::GetEquipmentCategoryCode(int category) {
    // The own-rate category is reported as code 99. Every other category is reported by its own
    // index.
    return category == kOwnRateEquipmentCategory ? 99 : category;
}

CString CTavrin::GetEquipmentCategoryName(int category) { return TableAt(g_EquipmentCategoryTextTable, category); }

int CTavrin::GetEquipmentCategoryCount() { return static_cast<int>(g_EquipmentCategoryTextTable.size()); }

double CTavrin::GetEquipmentDeductibleFactor(int index) { return TableAt(g_EquipmentDeductibleFactorTable, index); }

double CTavrin::GetComputerRate(ULONGLONG sumEft) {
    // A free computer sum has a rate of 0 before any band is looked up. Otherwise the rate comes
    // from the band of the sum.
    return IsFreeComputerSum(sumEft) ? 0.0 : TableAt(g_ComputerRateTable, ComputerBand(sumEft));
}

double CTavrin::GetComputerRateB(ULONGLONG sumEft) {
    return IsFreeComputerSum(sumEft) ? 0.0 : TableAt(g_ComputerRateTableB, ComputerBand(sumEft));
}

ULONGLONG CTavrin::ApplyComputerMinimum(ULONGLONG premium, ULONGLONG sumEft) {
    // The minimum comes from the band of the summed computer sums, and a zero premium stays zero.
    return RaiseToMinimum(premium, TableAt(g_ComputerMinPremiumTable, ComputerBand(sumEft)));
}

ULONGLONG CTavrin::ApplyComputerMinimumB(ULONGLONG premium, ULONGLONG sumEft) {
    return RaiseToMinimum(premium, TableAt(g_ComputerMinPremiumTableB, ComputerBand(sumEft)));
}

// ---- Minimum premiums ----

ULONGLONG CTavrin::ApplyBasicMinimum(ULONGLONG premium) { return RaiseToMinimum(premium, kBasicMinimum); }

ULONGLONG CTavrin::ApplyElectricalMinimum(ULONGLONG premium) { return RaiseToMinimum(premium, kElectricalMinimum); }

ULONGLONG CTavrin::ApplyLiabilityMinimum(ULONGLONG premium, int generalLimitIndex) {
    // A limit index outside the table falls back to kLowestLiabilityMinimum.
    return RaiseToMinimum(premium, TableAt(g_LiabilityMinimumTable, generalLimitIndex, kLowestLiabilityMinimum));
}

// ---- Liability ----

CString CTavrin::GetLiabilityLimitText(int index) { return TableAt(g_LiabilityLimitTextTable, index); }

double CTavrin::GetLiabilityLimitFactor(int index) { return TableAt(g_LiabilityLimitFactorTable, index); }

int CTavrin::GetLiabilityLimitPair(int index, int which) {
    // A two-level lookup: index picks the pair, and which picks its member.
    return TableAt(TableAt(g_LiabilityLimitPairTable, index), which);
}

CString CTavrin::GetLiabilityDeductibleText(int index) { return TableAt(g_LiabilityDeductibleTextTable, index); }

double CTavrin::GetLiabilityDeductibleFactor(int index) { return TableAt(g_LiabilityDeductibleFactorTable, index); }

double CTavrin::GetTurnoverDegression(ULONGLONG turnover, int off) {
    // A nonzero off turns the degression off and gives 1.0.
    return off != 0 ? 1.0 : StepFactor(g_TurnoverDegressionTable, turnover);
}

double CTavrin::GetHeadcountFactor(int employees) {
    // A negative headcount gives 0.0, which zeroes any premium it multiplies.
    return employees < 0 ? 0.0 : StepFactor(g_HeadcountFactorTable, static_cast<ULONGLONG>(employees));
}

int CTavrin::GetLiabilityLimitChoiceCount(int level, int kind) {
    // The first row whose Level matches decides the count. When no row matches, the count is 0.
    for (const LiabilityChoiceRow& row : g_LiabilityLimitChoiceTable)
        if (row.Level == level) return TableAt(row.CountByKind, kind);
    return 0;
}

// ---- Other offer-level covers ----

double CTavrin::GetInterruptionRatioFactor(int index) { return TableAt(g_InterruptionRatioFactorTable, index); }

double CTavrin::GetInterruptionRate(int fireClass) const {
    // The class rate is scaled by the offer's interruption multiplier from the header.
    return TableAt(g_InterruptionClassRateTable, fireClass) * HeaderOf(*this).InterruptionMultiplier;
}

ULONGLONG CTavrin::GetInterruptionLimit(ULONGLONG amount, int periodIndex) {
    // The amount is converted to double and rounded up. For example, 1001 at period choice 1 gives
    // 750.75, which becomes 751.
    return static_cast<ULONGLONG>(std::ceil(amount * TableAt(kInterruptionLimitShare, periodIndex)));
}

double CTavrin::GetTransitRate(int index) const {
    return TableAt(g_TransitRateTable, index) * HeaderOf(*this).TransitMultiplier;
}

double CTavrin::GetCourierRobberyRate() const { return HeaderOf(*this).CourierRobberyMultiplier * g_CourierRobberyRate; }

LONGLONG CTavrin::GetGlassLimit(int firstLoss, int index) const {
    // With first loss, the limit is the chosen table row. Otherwise the limit is the saturating
    // sum of the sites' itemised glass sums, which is 0 when there are no sites.
    if (firstLoss != 0) return TableAt(g_GlassLimitTable, index);
    LONGLONG sum = 0;
    for (int site = 0; site < SitesInUse(); ++site) sum = AddSaturated(sum, SiteOf(*this, site).GetItemisedGlassSumInsured());
    return sum;
}

CString CTavrin::GetGlassLimitText(int index) { return TableAt(g_GlassLimitTextTable, index); }

// Above 150 eFt the first-loss limit needs an underwriter's grant (rule 9 up to 1 000 eFt, 30 above).
int CTavrin::GetGlassLimitChoiceCount() const {
    constexpr int kOrdinaryChoices = 3;
    // Either grant unlocks every row of the glass limit table. Without a grant, only the first
    // three choices are offered.
    const bool granted = Approvals.GetApprovalGranted(9) != 0 || Approvals.GetApprovalGranted(30) != 0;
    return granted ? static_cast<int>(g_GlassLimitTable.size()) : kOrdinaryChoices;
}

double CTavrin::GetShortTermReduction(int index) { return TableAt(g_ShortTermReductionTable, index); }

double CTavrin::GetSurchargeRate(int frequency) { return TableAt(g_InstalmentSurchargeTable, frequency); }

// Choice 0 is three months, so choice 5 gives 8 months.
int CTavrin::GetFixedTermMonths(int index) { return index + kFixedTermFirstMonths; }

CString CTavrin::GetTermText(int index) { return TableAt(g_InterruptionPeriodTextTable, index); }

CString CTavrin::GetValuationBasisText(int index) { return TableAt(g_ValuationBasisTextTable, index); }

CString CTavrin::GetSalutationText(int index) { return TableAt(g_SalutationTextTable, index); }

int CTavrin::GetCommonValuationBasis(int machinery) const {
    // The value returned when the sites use different valuation bases.
    constexpr int kSitesDiffer = 3;
    const auto basis = [machinery](const CTelephely& site) {
        return machinery != 0 ? site.MachineryValuation : site.BuildingValuation;
    };
    // The first site's basis is the reference. The first later site with another basis ends the
    // scan.
    const int common = basis(SiteOf(*this, 0));
    for (int site = 1; site < SitesInUse(); ++site)
        if (basis(SiteOf(*this, site)) != common) return kSitesDiffer;
    return common;
}

// ---- Discounts ----

double CTavrin::GetDiscountComponent(ULONGLONG component, int index) {
    // Components 0 and 1 are flags. A nonzero index gives kFlagDiscountPercent, and zero gives no
    // discount.
    if (component <= 1) return index != 0 ? kFlagDiscountPercent : 0.0;
    // Components 2 to 9 read the percent from their own table at the chosen index.
    return TableAt(TableAt(kDiscountComponentTables, component), index);
}

CString CTavrin::GetLoyaltyDiscountText(int index) { return PercentTextAt(g_LoyaltyDiscountTable, index); }

CString CTavrin::GetPriorityTradeDiscountText(int index) {
    return PercentTextAt(g_PriorityTradeDiscountTable, index);
}

CString CTavrin::GetRiskDiscountText(int index) { return PercentTextAt(g_RiskDiscountTable, index); }

CString CTavrin::GetQuantityDiscountText(int index) { return PercentTextAt(g_QuantityDiscountTable, index); }

int CTavrin::GetBusinessPolicyDiscount() const { return BusinessPolicyDiscountOf(*this); }

double CTavrin::GetProfessionalDiscountChoice(int index) { return TableAt(g_ProfessionalDiscountTable, index); }

int CTavrin::GetPriorityTradeChoiceCount() {
    const int choices = static_cast<int>(g_PriorityTradeDiscountTable.size());
    // Without approval bit 28 in g_ApprovalFlagsA, the last row of the priority-trade table is not
    // offered.
    return IsBitSet(g_ApprovalFlagsA, kPriorityTradeFifteenBit) ? choices : choices - 1;
}

int CTavrin::GetRiskDiscountChoiceCount() { return static_cast<int>(g_RiskDiscountTable.size()); }

int CTavrin::GetQuantityDiscountChoiceCount() { return static_cast<int>(g_QuantityDiscountTable.size()); }
