// The checks that make an offer read from a file safe to use, whatever the file held: counts that
// would reach beyond the offer's slots stop the read; choices outside their lists are taken back
// to "not chosen"; amounts that no edit of the program takes (negative, or above nine digits)
// are taken back to 0, so that every premium and sum over them stays in range.
#include <array>
#include <cmath>
#include <span>

#include "document/ActivityTable.h"
#include "document/CBoraszat.h"
#include "document/CTavrin.h"
#include "document/OfferFileSteps.h"
#include "document/OptionLists.h"
#include "document/SolarTables.h"
#include "engine/TariffTables.h"

namespace {

// Choices of one record: the members (one or a row of them), the first and last index of their
// list, and the value that means "not chosen".
template <class Record>
struct ChoiceList {
    std::span<int> (*members)(Record&);
    int first;
    int last;
    int notChosen = 0;
};

#define ONE(member) [](auto& r) { return std::span<int>(&r.member, 1); }
#define ROW(member) [](auto& r) { return std::span<int>(r.member); }

template <class Table>
constexpr int LastIndexOf(const Table& table) {
    return static_cast<int>(std::size(table)) - 1;
}

constexpr int kLastLiabilityLimit = LastIndexOf(g_LiabilityLimitTextTable);

const ChoiceList<CTavrin> kOfferChoices[] = {
    {ONE(ContractKind), 0, 1},
    {ONE(SalutationTitle), 0, LastIndexOf(g_SalutationTextTable)},
    {ONE(BusinessPolicyDiscount), 0, LastIndexOf(g_BusinessPolicyDiscountTable)},
};

// A liability limit of the offer page is "not chosen" as its list's -1.
const ChoiceList<CAjanlat> kHeaderChoices[] = {
    {ONE(GlassCoverKind), 0, 1},
    {ONE(GlassLimitChoice), 0, LastIndexOf(g_GlassLimitTable)},
    {ONE(InterruptionPeriodChoice), 0, LastIndexOf(g_InterruptionPeriodTextTable)},
    {ONE(LiabilityDeductibleChoice), 0, LastIndexOf(g_LiabilityDeductibleFactorTable)},
    {ONE(GeneralLiabilityLimitChoice), -1, kLastLiabilityLimit, -1},
    {ONE(EmployerLiabilityLimitChoice), -1, kLastLiabilityLimit, -1},
    {ONE(ProductLiabilityLimitChoice), -1, kLastLiabilityLimit, -1},
    {ONE(LoyaltyDiscountChoice), 0, LastIndexOf(g_LoyaltyDiscountTable)},
    {ONE(AgentDiscountChoice), 0, LastIndexOf(g_AgentDiscountTable)},
    {ONE(RiskDiscountChoice), 0, LastIndexOf(g_RiskDiscountTable)},
    {ONE(DirectDebitDiscountChoice), 0, LastIndexOf(g_DirectDebitDiscountTable)},
    {ONE(QuantityDiscountChoice), 0, LastIndexOf(g_QuantityDiscountTable)},
    {ONE(PriorityTradeDiscountChoice), 0, LastIndexOf(g_PriorityTradeDiscountTable)},
    {ONE(TermKind), 0, 1},
    {ONE(PaymentMethod), 0, 2},
    {ONE(PaymentFrequency), 0, LastIndexOf(g_PaymentFrequencyTextTable)},
    {ONE(PaymentRule), 0, 2},
    {ONE(SolarInterruption.PeriodIndex), 0, LastIndexOf(g_SolarInterruptionPeriodTable)},
    {ONE(SolarInterruption.CoverKind), 0, LastIndexOf(g_SolarCoverKindTable)},
};

// A site without an activity has the activity -1.
const ChoiceList<CTelephely> kSiteChoices[] = {
    {ONE(ActivityIndex), -1, kActivityRowCount - 1, -1},
    {ONE(BuildingValuation), 0, LastIndexOf(g_ValuationBasisTextTable)},
    {ONE(MachineryValuation), 0, LastIndexOf(g_ValuationBasisTextTable)},
    {ROW(ComputerKind), 0, 2},
    {ONE(BuildingProvision), 0, LastIndexOf(g_ValueProvisionTable)},
    {ONE(MachineryProvision), 0, LastIndexOf(g_ValueProvisionTable)},
    {ONE(PropertyDeductible), 0, LastIndexOf(g_DeductibleTexts)},
    {ONE(BurglaryDeductible), 0, LastIndexOf(g_DeductibleTexts)},
    {ONE(BurglaryLocation), 0, 1},
    {ONE(FirstRiskShare), 0, LastIndexOf(g_FirstRiskPercentTexts)},
    {ROW(EquipmentCategory), 0, LastIndexOf(g_EquipmentRateTable)},
    {ONE(EquipmentDeductible), 0, LastIndexOf(g_EquipmentDeductibleFactorTable)},
    {ROW(GlassKind), 0, LastIndexOf(g_GlassKindNames)},
    {ROW(DataRecovery.RowCover), 0, 2},
    {ROW(DataRecovery.RowPieces), 0, CAdatmentes::kMaxPieces},
    {ONE(Winery.LimitIndex), 0, LastIndexOf(g_WineryLimitTable)},
    {ONE(Solar.PctDeductibleChoice), 0, LastIndexOf(g_SolarPctDeductibleTable)},
    {ONE(Solar.FixedDeductibleChoice), 0, LastIndexOf(g_SolarFixedDeductibleTable)},
    {ROW(Solar.Limits), 0, 2},
};

const ChoiceList<CEpuletjellemzok> kBuildingChoices[] = {
    {ONE(StructureChoice), 0, LastIndexOf(g_WallMaterialNames)},
    {ONE(PermanentlyOccupied), 0, LastIndexOf(g_YesNoTexts)},
};

const ChoiceList<EquipmentRow> kEquipmentRowChoices[] = {
    {ONE(Category), 0, LastIndexOf(g_EquipmentRateTable)},
};

// The amounts the pages take in their numeric edits: sums insured, limits, turnovers, areas and
// unit prices, at most nine digits.
constexpr int kMaxAmount = 999'999'999;

const ChoiceList<CTavrin> kOfferAmounts[] = {
    {ONE(LoanAmount), 0, kMaxAmount},
    {ONE(ClaimAmount1), 0, kMaxAmount},
    {ONE(ClaimAmount2), 0, kMaxAmount},
    {ONE(ClaimAmount3), 0, kMaxAmount},
};

const ChoiceList<CAjanlat> kHeaderAmounts[] = {
    {ONE(CourierRobberySum), 0, kMaxAmount}, {ONE(InterruptionBasis), 0, kMaxAmount},
    {ONE(TransitValue1), 0, kMaxAmount},     {ONE(TransitValue2), 0, kMaxAmount},
    {ONE(TransitValue3), 0, kMaxAmount},     {ONE(Turnover), 0, kMaxAmount},
    {ONE(EmployeeCount), 0, kMaxAmount},     {ONE(PupilCount), 0, kMaxAmount},
};

// The eight property sums, which a site, a further building and a row of the base-data table hold
// under the same names. Every building of every site has them: they are tested directly.
template <class Record>
void ResetPropertySums(Record& record) {
    for (int Record::*sum : {&Record::BuildingOwn, &Record::MachineryOwn, &Record::StockOwn, &Record::CashSum,
                             &Record::AdditionalCosts, &Record::BuildingForeign, &Record::MachineryForeign,
                             &Record::StockForeign})
        if (record.*sum < 0 || record.*sum > kMaxAmount) record.*sum = 0;
}

const ChoiceList<CTelephely> kSiteAmounts[] = {
    {ROW(EquipmentSum), 0, kMaxAmount},     {ROW(ComputerSum), 0, kMaxAmount},
    {ROW(GlassUnitPrice), 0, kMaxAmount},   {ROW(GlassArea), 0, kMaxAmount},
    {ONE(Solar.SumInsured), 0, kMaxAmount}, {ONE(Winery.Amount), 0, kMaxAmount},
};

const ChoiceList<CEpuletjellemzok> kBuildingFeatureAmounts[] = {
    {ONE(FloorArea), 0, kMaxAmount},
};

const ChoiceList<EquipmentRow> kEquipmentRowAmounts[] = {
    {ONE(SumInsured), 0, kMaxAmount},
};

#undef ONE
#undef ROW

// A factor or rate that is not a number, or infinite, takes the value of a new record.
void ResetNonFiniteNumbers(CAjanlat& header) {
    const CAjanlat fresh;
    for (double CAjanlat::*multiplier : CAjanlat::Multipliers)
        if (!std::isfinite(header.*multiplier)) header.*multiplier = fresh.*multiplier;
}

void ResetNonFiniteNumbers(CTelephely& site) {
    static const auto kFreshMultipliers = CTelephely().Multiplier;  // once: a site is large to make
    for (size_t slot = 0; slot < site.Multiplier.size(); ++slot)
        if (!std::isfinite(site.Multiplier[slot])) site.Multiplier[slot] = kFreshMultipliers[slot];
    for (double& rate : site.ClassRate)
        if (!std::isfinite(rate)) rate = 0.0;
    for (double* factor : {&site.Winery.PremiumFactor, &site.Solar.PremiumFactor})
        if (!std::isfinite(*factor)) *factor = 1.0;
    if (!std::isfinite(site.Solar.ReservedDouble)) site.Solar.ReservedDouble = 0.0;
}

void ResetNonFiniteNumbers(CInkasszo& mandate) {
    for (double* amount : {&mandate.SpareAmount1, &mandate.SpareAmount2})
        if (!std::isfinite(*amount)) *amount = 0.0;
}

template <class Record, class Lists>
void ResetOutsideLists(Record& record, const Lists& lists) {
    for (const ChoiceList<Record>& list : lists)
        for (int& choice : list.members(record))
            if (choice < list.first || choice > list.last) choice = list.notChosen;
}

}  // namespace

namespace offerfile {

void RequireSiteCount(int siteCount) {
    if (siteCount < 0 || siteCount > CTavrin::kSiteSlots) throw CArchiveException(CArchiveException::endOfFile);
}

void ResetValuesOutsideTheirRange(CTavrin& offer) {
    ResetOutsideLists(offer, kOfferChoices);
    ResetOutsideLists(offer, kOfferAmounts);
    ResetOutsideLists(offer.Header, kHeaderChoices);
    ResetOutsideLists(offer.Header, kHeaderAmounts);
    ResetNonFiniteNumbers(offer.Header);
    for (int index = 0; index < offer.SitesInUse(); ++index) {
        CTelephely& site = offer.Sites[index];
        ResetOutsideLists(site, kSiteChoices);
        ResetOutsideLists(site, kSiteAmounts);
        ResetPropertySums(site);
        ResetOutsideLists(site.Building, kBuildingChoices);
        ResetOutsideLists(site.Building, kBuildingFeatureAmounts);
        for (CKiterjesztett& building : site.Buildings) {
            ResetOutsideLists(building.Building, kBuildingChoices);
            ResetOutsideLists(building.Building, kBuildingFeatureAmounts);
            ResetPropertySums(building);
        }
        for (EquipmentRow& row : site.EquipmentTable.Rows) {
            ResetOutsideLists(row, kEquipmentRowChoices);
            ResetOutsideLists(row, kEquipmentRowAmounts);
        }
        for (EquipmentRow& row : site.ComputerTable.Rows) ResetOutsideLists(row, kEquipmentRowAmounts);
        for (BaseDataRow& row : site.BaseDataTable.Rows) ResetPropertySums(row);
        ResetNonFiniteNumbers(site);
    }
}

void ResetValuesOutsideTheirRange(CInkasszo& mandate) { ResetNonFiniteNumbers(mandate); }

void ResetValuesOutsideTheirRange(CEngedelyezes& approvals) {
    for (ApprovalEntry& entry : approvals.GetEntries())
        if (!std::isfinite(entry.ReservedValue)) entry.ReservedValue = 0.0;
}

}  // namespace offerfile
