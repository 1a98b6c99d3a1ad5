// The checks that make an offer read from a file safe to use, whatever the file held: counts that
// would reach beyond the offer's slots stop the read; choices outside their lists are taken back
// to "not chosen" (a tick to unticked), as are an activity that is a heading of the classification, a hazard class the
// tariff has no rate for and a postal code of more than four digits or below 0; amounts that no
// edit of the program takes (negative, or above nine digits) are taken back to 0, and an internal
// multiplier outside what its dialog takes (0 to 999) to a new record's, so that every premium,
// rate and sum over them stays in range.
#include <array>
#include <cmath>
#include <span>
#include <tuple>

#include "document/ActivityTable.h"
#include "document/CBoraszat.h"
#include "document/CTavrin.h"
#include "document/OfferFileSteps.h"
#include "document/OptionLists.h"
#include "document/SolarTables.h"
#include "engine/TariffTables.h"

namespace {

// Choices of one record: the members (one or a row of them), the first and last index of their
// list, and the value that means "not chosen". A record's lists are kept in a tuple, so that the
// check of every building and row of a large offer runs without a call per list.
template <class Members>
struct ChoiceList {
    Members members;
    int first;
    int last;
    int notChosen = 0;
};
template <class Members>
ChoiceList(Members, int, int) -> ChoiceList<Members>;
template <class Members>
ChoiceList(Members, int, int, int) -> ChoiceList<Members>;

#define ONE(member) [](auto& r) { return std::span<int>(&r.member, 1); }
#define ROW(member) [](auto& r) { return std::span<int>(r.member); }

template <class Table>
constexpr int LastIndexOf(const Table& table) {
    return static_cast<int>(std::size(table)) - 1;
}

constexpr int kLastLiabilityLimit = LastIndexOf(g_LiabilityLimitTextTable);

// A postal code has four digits; 0 is "none".
constexpr int kLargestPostalCode = 9999;

const std::tuple kOfferChoices{
    ChoiceList{ONE(ContractKind), 0, 1},
    ChoiceList{ONE(InsuredPostalCode), 0, kLargestPostalCode},
    ChoiceList{ONE(MailingPostalCode), 0, kLargestPostalCode},
    ChoiceList{ONE(PartyPostalCode), 0, kLargestPostalCode},
    ChoiceList{ONE(MandateHolderPostalCode), 0, kLargestPostalCode},
    ChoiceList{ONE(SalutationTitle), 0, LastIndexOf(g_SalutationTextTable)},
    ChoiceList{ONE(BusinessPolicyDiscount), 0, LastIndexOf(g_BusinessPolicyDiscountTable)},
};

// A liability limit of the offer page is "not chosen" as its list's -1.
const std::tuple kHeaderChoices{
    ChoiceList{ONE(GlassCoverKind), 0, 1},
    ChoiceList{ONE(GlassLimitChoice), 0, LastIndexOf(g_GlassLimitTable)},
    ChoiceList{ONE(InterruptionPeriodChoice), 0, LastIndexOf(g_InterruptionPeriodTextTable)},
    ChoiceList{ONE(LiabilityDeductibleChoice), 0, LastIndexOf(g_LiabilityDeductibleFactorTable)},
    ChoiceList{ONE(GeneralLiabilityLimitChoice), -1, kLastLiabilityLimit, -1},
    ChoiceList{ONE(EmployerLiabilityLimitChoice), -1, kLastLiabilityLimit, -1},
    ChoiceList{ONE(ProductLiabilityLimitChoice), -1, kLastLiabilityLimit, -1},
    ChoiceList{ONE(LoyaltyDiscountChoice), 0, LastIndexOf(g_LoyaltyDiscountTable)},
    ChoiceList{ONE(AgentDiscountChoice), 0, LastIndexOf(g_AgentDiscountTable)},
    ChoiceList{ONE(RiskDiscountChoice), 0, LastIndexOf(g_RiskDiscountTable)},
    ChoiceList{ONE(DirectDebitDiscountChoice), 0, LastIndexOf(g_DirectDebitDiscountTable)},
    ChoiceList{ONE(QuantityDiscountChoice), 0, LastIndexOf(g_QuantityDiscountTable)},
    ChoiceList{ONE(PriorityTradeDiscountChoice), 0, LastIndexOf(g_PriorityTradeDiscountTable)},
    ChoiceList{ONE(TermKind), 0, 1},
    ChoiceList{ONE(PaymentMethod), 0, 2},
    ChoiceList{ONE(PaymentFrequency), 0, LastIndexOf(g_PaymentFrequencyTextTable)},
    ChoiceList{ONE(PaymentRule), 0, 2},
    ChoiceList{ONE(SolarInterruption.PeriodIndex), 0, LastIndexOf(g_SolarInterruptionPeriodTable)},
    ChoiceList{ONE(SolarInterruption.CoverKind), 0, LastIndexOf(g_SolarCoverKindTable)},
    ChoiceList{ONE(TransitLoading), 0, 1},
    ChoiceList{ONE(TransitTheft), 0, 1},
    ChoiceList{ONE(NoProductLiability), 0, 1},
};

// The SME clauses are ticked one by one.
const std::tuple kSmeClauseChoices{
    ChoiceList{ROW(Flags), 0, 1},
};

// A site without an activity has the activity -1.
const std::tuple kSiteChoices{
    ChoiceList{ONE(ActivityIndex), -1, kActivityRowCount - 1, -1},
    ChoiceList{ONE(Address.PostalCode), 0, kLargestPostalCode},
    ChoiceList{ONE(BuildingValuation), 0, LastIndexOf(g_ValuationBasisTextTable)},
    ChoiceList{ONE(MachineryValuation), 0, LastIndexOf(g_ValuationBasisTextTable)},
    ChoiceList{ROW(ComputerKind), 0, 2},
    ChoiceList{ONE(BuildingProvision), 0, LastIndexOf(g_ValueProvisionTable)},
    ChoiceList{ONE(MachineryProvision), 0, LastIndexOf(g_ValueProvisionTable)},
    ChoiceList{ONE(PropertyDeductible), 0, LastIndexOf(g_DeductibleTexts)},
    ChoiceList{ONE(BurglaryDeductible), 0, LastIndexOf(g_DeductibleTexts)},
    ChoiceList{ONE(BurglaryLocation), 0, 1},
    ChoiceList{ONE(FirstRiskShare), 0, LastIndexOf(g_FirstRiskPercentTexts)},
    ChoiceList{ROW(EquipmentCategory), 0, LastIndexOf(g_EquipmentRateTable)},
    ChoiceList{ONE(EquipmentDeductible), 0, LastIndexOf(g_EquipmentDeductibleFactorTable)},
    ChoiceList{ROW(GlassKind), 0, LastIndexOf(g_GlassKindNames)},
    ChoiceList{ROW(DataRecovery.RowCover), 0, 2},
    ChoiceList{ROW(DataRecovery.RowPieces), 0, CAdatmentes::kMaxPieces},
    ChoiceList{ONE(Winery.LimitIndex), 0, LastIndexOf(g_WineryLimitTable)},
    ChoiceList{ONE(Solar.PctDeductibleChoice), 0, LastIndexOf(g_SolarPctDeductibleTable)},
    ChoiceList{ONE(Solar.FixedDeductibleChoice), 0, LastIndexOf(g_SolarFixedDeductibleTable)},
    ChoiceList{ROW(Solar.Limits), 0, 2},
    // Ticks of the site sheet: a page reads any other value as ticked and writes 1 back, which would
    // change the premium the first time the page is shown.
    ChoiceList{ONE(BasicCover), 0, 1},
    ChoiceList{ONE(ExtendedCover), 0, 1},
    ChoiceList{ONE(FlammableStructure), 0, 1},
    ChoiceList{ONE(ExtensivePipeNetwork), 0, 1},
    ChoiceList{ONE(NoBurglaryCover), 0, 1},
    ChoiceList{ONE(BurglaryMachinery), 0, 1},
    ChoiceList{ONE(BurglaryStock), 0, 1},
    ChoiceList{ONE(BurglaryCash), 0, 1},
    ChoiceList{ONE(CashUsesMultiplier), 0, 1},
    ChoiceList{ONE(SeveralBuildings), 0, 1},
    ChoiceList{ONE(EquipmentInTable), 0, 1},
    ChoiceList{ONE(ComputersInTable), 0, 1},
    ChoiceList{ROW(ComputerTransport), 0, 1},
};

const std::tuple kBuildingChoices{
    ChoiceList{ONE(StructureChoice), 0, LastIndexOf(g_WallMaterialNames)},
    ChoiceList{ONE(PermanentlyOccupied), 0, LastIndexOf(g_YesNoTexts)},
};

const std::tuple kAddressChoices{
    ChoiceList{ONE(Address.PostalCode), 0, kLargestPostalCode},
};

const std::tuple kBaseDataRowChoices{
    ChoiceList{ONE(PostalCode), 0, kLargestPostalCode},
};

const std::tuple kMandateChoices{
    ChoiceList{ONE(HolderPostalCode), 0, kLargestPostalCode},
};

const std::tuple kEquipmentRowChoices{
    ChoiceList{ONE(Category), 0, LastIndexOf(g_EquipmentRateTable)},
};

// The amounts the pages take in their numeric edits: sums insured, limits, turnovers, areas and
// unit prices, at most nine digits.
constexpr int kMaxAmount = 999'999'999;

const std::tuple kOfferAmounts{
    ChoiceList{ONE(LoanAmount), 0, kMaxAmount},
    ChoiceList{ONE(ClaimAmount1), 0, kMaxAmount},
    ChoiceList{ONE(ClaimAmount2), 0, kMaxAmount},
    ChoiceList{ONE(ClaimAmount3), 0, kMaxAmount},
};

const std::tuple kHeaderAmounts{
    ChoiceList{ONE(CourierRobberySum), 0, kMaxAmount}, ChoiceList{ONE(InterruptionBasis), 0, kMaxAmount},
    ChoiceList{ONE(TransitValue1), 0, kMaxAmount},     ChoiceList{ONE(TransitValue2), 0, kMaxAmount},
    ChoiceList{ONE(TransitValue3), 0, kMaxAmount},     ChoiceList{ONE(Turnover), 0, kMaxAmount},
    ChoiceList{ONE(EmployeeCount), 0, kMaxAmount},     ChoiceList{ONE(PupilCount), 0, kMaxAmount},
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

const std::tuple kSiteAmounts{
    ChoiceList{ROW(EquipmentSum), 0, kMaxAmount},     ChoiceList{ROW(ComputerSum), 0, kMaxAmount},
    ChoiceList{ROW(GlassUnitPrice), 0, kMaxAmount},   ChoiceList{ROW(GlassArea), 0, kMaxAmount},
    ChoiceList{ONE(Solar.SumInsured), 0, kMaxAmount}, ChoiceList{ONE(Winery.Amount), 0, kMaxAmount},
};

const std::tuple kBuildingFeatureAmounts{
    ChoiceList{ONE(FloorArea), 0, kMaxAmount},
};

const std::tuple kEquipmentRowAmounts{
    ChoiceList{ONE(SumInsured), 0, kMaxAmount},
};

#undef ONE
#undef ROW

// What the multiplier dialog takes: 0 to 999. Not a number is outside too.
bool IsMultiplierInRange(double multiplier) { return multiplier >= 0 && multiplier <= 999; }

// A multiplier outside that range, or a factor or rate that is not a number or is infinite, takes
// the value of a new record.
void ResetNonFiniteNumbers(CAjanlat& header) {
    const CAjanlat fresh;
    for (double CAjanlat::*multiplier : CAjanlat::Multipliers)
        if (!IsMultiplierInRange(header.*multiplier)) header.*multiplier = fresh.*multiplier;
}

void ResetNonFiniteNumbers(CTelephely& site) {
    static const auto kFreshMultipliers = CTelephely().Multiplier;  // once: a site is large to make
    for (size_t slot = 0; slot < site.Multiplier.size(); ++slot)
        if (!IsMultiplierInRange(site.Multiplier[slot])) site.Multiplier[slot] = kFreshMultipliers[slot];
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

// An activity is chosen from the classification's activities, never from its headings.
void ResetHeadingActivity(CTelephely& site) {
    if (site.ActivityIndex >= 0 && g_ActivityTable[static_cast<size_t>(site.ActivityIndex)].Level != ActivityLevelActivity)
        site.ActivityIndex = -1;
}

// A hazard class the tariff has no rate for is taken back to none (0), with the rate of none.
void ResetClassesOutsideTheTariff(CTelephely& site) {
    constexpr std::array<int, 3> kLastClass{LastIndexOf(g_FireClassRateTable), LastIndexOf(g_BurglaryClassRateTable),
                                            LastIndexOf(g_LiabilityClassFactorTable)};
    for (int kind = HazardFire; kind <= HazardLiability; ++kind) {
        int& hazardClass = site.HazardClass[static_cast<size_t>(kind)];
        if (hazardClass >= 0 && hazardClass <= kLastClass[static_cast<size_t>(kind)]) continue;
        hazardClass = 0;
        site.ClassRate[static_cast<size_t>(kind)] = CTavrin::GetClassRate(kind, 0);
    }
}

template <class Record, class... Members>
void ResetOutsideLists(Record& record, const std::tuple<ChoiceList<Members>...>& lists) {
    std::apply(
        [&record](const auto&... list) {
            const auto resetOutside = [&record](const auto& one) {
                for (int& choice : one.members(record))
                    if (choice < one.first || choice > one.last) choice = one.notChosen;
            };
            (resetOutside(list), ...);
        },
        lists);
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
        ResetHeadingActivity(site);
        ResetClassesOutsideTheTariff(site);
        ResetOutsideLists(site, kSiteAmounts);
        ResetPropertySums(site);
        ResetOutsideLists(site.Building, kBuildingChoices);
        ResetOutsideLists(site.Building, kBuildingFeatureAmounts);
        for (CKiterjesztett& building : site.Buildings) {
            ResetOutsideLists(building.Building, kBuildingChoices);
            ResetOutsideLists(building.Building, kBuildingFeatureAmounts);
            ResetOutsideLists(building, kAddressChoices);
            ResetPropertySums(building);
        }
        for (EquipmentRow& row : site.EquipmentTable.Rows) {
            ResetOutsideLists(row, kEquipmentRowChoices);
            ResetOutsideLists(row, kEquipmentRowAmounts);
        }
        for (EquipmentRow& row : site.ComputerTable.Rows) ResetOutsideLists(row, kEquipmentRowAmounts);
        for (BaseDataRow& row : site.BaseDataTable.Rows) {
            ResetOutsideLists(row, kBaseDataRowChoices);
            ResetPropertySums(row);
        }
        ResetNonFiniteNumbers(site);
    }
}

void ResetValuesOutsideTheirRange(CKKVZaradek& clauses, const CTavrin& offer) {
    ResetOutsideLists(clauses, kSmeClauseChoices);
    clauses.FollowSites(offer);
}

void ResetValuesOutsideTheirRange(CInkasszo& mandate) {
    ResetOutsideLists(mandate, kMandateChoices);
    ResetNonFiniteNumbers(mandate);
}

void ResetValuesOutsideTheirRange(CEngedelyezes& approvals) {
    for (ApprovalEntry& entry : approvals.GetEntries())
        if (!std::isfinite(entry.ReservedValue)) entry.ReservedValue = 0.0;
}

}  // namespace offerfile
