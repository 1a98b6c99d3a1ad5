// The checks that make an offer read from a file safe to use, whatever the file held: counts that
// would reach beyond the offer's slots stop the read; choices outside their lists are taken back
// to "not chosen", as are an activity that is a heading of the classification, a hazard class the
// tariff has no rate for and a postal code of more than four digits or below 0; a tick that is not
// 0 is ticked; amounts that no edit of the program takes (negative, above nine digits, or taking a
// site's sum or a glass row beyond nine digits) are taken back to 0, and an internal multiplier or
// a module's premium factor outside what its dialog takes (0 to 999) to a new record's, so that
// every premium, rate and sum over them stays in range.
#include <array>
#include <cmath>
#include <limits>
#include <span>
#include <tuple>
#include <vector>

#include "document/ActivityTable.h"
#include "document/CBoraszat.h"
#include "document/CTavrin.h"
#include "document/LoadChanges.h"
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

// A tick: whatever a file holds, any value but 0 reads as ticked (1), as the pages and the tariff
// read a tick, so that showing a page changes nothing.
template <class Members>
ChoiceList<Members> Tick(Members members) {
    return {members, 0, 1, 1};
}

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
    Tick(ONE(PartyAddressIsSite1)),
    Tick(ONE(PartyVatEntitled)),
    Tick(ONE(PartyVatNotEntitled)),
    Tick(ONE(AdvertisingConsentYes)),
    Tick(ONE(AdvertisingConsentNo)),
    Tick(ONE(InsuredVatEntitled)),
    Tick(ONE(InsuredVatNotEntitled)),
    Tick(ONE(HadPreviousInsurance)),
    Tick(ONE(NoPreviousInsurance)),
    Tick(ONE(HadPreviousClaims)),
    Tick(ONE(NoPreviousClaims)),
    Tick(ONE(HasLoanBeneficiary)),
    Tick(ONE(NoLoanBeneficiary)),
    Tick(ONE(NoTurnover)),
    Tick(ONE(CoverStartKnown)),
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
    Tick(ONE(TransitLoading)),
    Tick(ONE(TransitTheft)),
    Tick(ONE(NoProductLiability)),
    Tick(ONE(SolarLiabilityExclusion)),
    Tick(ONE(TermDiscount)),
    Tick(ONE(StartUpDiscount)),
};

// The SME clauses are ticked one by one.
const std::tuple kSmeClauseChoices{
    Tick(ROW(Flags)),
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
    // Ticks of the site sheet, its clause dialog and its modules.
    Tick(ONE(BasicCover)),
    Tick(ONE(ExtendedCover)),
    Tick(ONE(FlammableStructure)),
    Tick(ONE(ExtensivePipeNetwork)),
    Tick(ONE(NoBurglaryCover)),
    Tick(ONE(BurglaryMachinery)),
    Tick(ONE(BurglaryStock)),
    Tick(ONE(BurglaryCash)),
    Tick(ONE(CashUsesMultiplier)),
    Tick(ONE(SeveralBuildings)),
    Tick(ONE(EquipmentInTable)),
    Tick(ONE(ComputersInTable)),
    Tick(ROW(ComputerTransport)),
    Tick(ONE(Clauses.ForeignBuildingClause)),
    Tick(ONE(Clauses.OutdoorItemsClause)),
    Tick(ONE(Clauses.ColdStoreClause)),
    Tick(ONE(Clauses.FreeTextClause)),
    Tick(ONE(Clauses.PrescriptionsClause)),
    Tick(ONE(Clauses.LightningClause)),
    Tick(ONE(Clauses.TermsDeviationClause)),
    Tick(ONE(Clauses.FloodExclusionClause)),
    Tick(ONE(Clauses.UnfinishedBuildingClause)),
    Tick(ONE(Clauses.UnderinsuranceClause)),
    Tick(ONE(Clauses.SecurityClause)),
    Tick(ONE(Clauses.RobberyClause)),
    Tick(ONE(Clauses.WorksOfArtClause)),
    Tick(ONE(Clauses.StormHailClause)),
    Tick(ONE(Clauses.InsufficientSecurityClause)),
    Tick(ONE(Clauses.UsedVehiclesClause)),
    Tick(ONE(Clauses.HighValueItemsClause)),
    Tick(ONE(Solar.NamedPerilsModule)),
    Tick(ONE(Solar.ElectricalModule)),
    Tick(ROW(Solar.Answers)),
    Tick(ONE(Solar.AutoMinimum)),
    Tick(ONE(Winery.AutoMinimum)),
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
constexpr std::array<int Record::*, 8> kPropertySums{&Record::BuildingOwn,     &Record::MachineryOwn,
                                                     &Record::StockOwn,        &Record::CashSum,
                                                     &Record::AdditionalCosts, &Record::BuildingForeign,
                                                     &Record::MachineryForeign, &Record::StockForeign};

template <class Record>
void ResetPropertySums(Record& record) {
    for (int Record::*sum : kPropertySums<Record>)
        if (record.*sum < 0 || record.*sum > kMaxAmount) record.*sum = 0;
}

// The names of the eight property sums, in the order of kPropertySums, as the load's notice says them.
constexpr std::array<const char*, 8> kPropertySumNames{
    "Épületek, építmények (saját tulajdonú)",      "Gépek, berendezések (saját tulajdonú)",
    "Készletek, áruk (saját tulajdonú)",           "Pénz- és értékkészlet",
    "Mellékköltségek",                             "Épületek, építmények (idegen tulajdonú)",
    "Gépek, berendezések (idegen tulajdonú)",      "Készletek, áruk (idegen tulajdonú)"};

// How the notice names the rows of a site's list: the further buildings by their numbers, the rows
// of the base-data table by their places.
int RowNumber(const CKiterjesztett& building, size_t) { return building.Number; }
int RowNumber(const BaseDataRow&, size_t index) { return static_cast<int>(index) + 1; }
const char* RowsName(const CKiterjesztett*) { return "további épület"; }
const char* RowsName(const BaseDataRow*) { return "alapadat-táblázat sora"; }

// A site's sum is one stored amount, so the further buildings' or the base-data rows' amounts of
// one sum add up to no more than the largest amount, as their editors keep them. Read in order, an
// amount that would take the total beyond it is read as 0, as its editor would have refused it,
// and the load names it; a site that takes its sums from those rows takes the totals that remain.
template <class Row>
void KeepTotalsWithinLargestAmount(std::span<Row> rows, CTelephely& site, int siteNumber, bool siteTakesTotals) {
    for (size_t column = 0; column < kPropertySums<Row>.size(); ++column) {
        LONGLONG total = 0;
        std::vector<int> cut;
        for (size_t index = 0; index < rows.size(); ++index) {
            int& amount = rows[index].*kPropertySums<Row>[column];
            if (total + amount > kMaxAmount) {
                amount = 0;
                cut.push_back(RowNumber(rows[index], index));
            }
            total += amount;
        }
        if (cut.empty()) continue;
        if (siteTakesTotals) site.*kPropertySums<CTelephely>[column] = static_cast<int>(total);
        if (LoadChanges* changes = LoadChanges::Current()) {
            CString what;
            what.Format("%s: a(z) %s. %s összege 0 eFt (az összesen nem lehet több 999 999 999 eFt-nál)",
                        kPropertySumNames[column], NumberRanges(cut).GetString(), RowsName(rows.data()));
            changes->Add(siteNumber, what);
        }
    }
}

std::span<CKiterjesztett> ListedBuildings(CTelephely& site) {
    return std::span<CKiterjesztett>(site.Buildings).first(site.ListedBuildings().size());
}

// A glass row's sum, area times unit price, is no larger than the largest amount either.
void ResetGlassRowsAboveLargestAmount(CTelephely& site) {
    for (size_t row = 0; row < site.GlassArea.size(); ++row) {
        if (LONGLONG{site.GlassArea[row]} * site.GlassUnitPrice[row] <= kMaxAmount) continue;
        site.GlassArea[row] = 0;
        site.GlassUnitPrice[row] = 0;
    }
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

// A module's premium factor carries the site's multiplier for the module; above 999 only the
// module's automatic minimum sets it, which works it out again: the winery's from any factor, the
// solar plant's from one it can walk.
bool IsPremiumFactorInRange(double factor, int autoMinimum, double largestWorkedOut) {
    return IsMultiplierInRange(factor) || (autoMinimum != 0 && factor > 999 && factor <= largestWorkedOut);
}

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
    constexpr double kLargestFinite = std::numeric_limits<double>::max();
    if (!IsPremiumFactorInRange(site.Winery.PremiumFactor, site.Winery.AutoMinimum, kLargestFinite))
        site.Winery.PremiumFactor = 1.0;
    if (!IsPremiumFactorInRange(site.Solar.PremiumFactor, site.Solar.AutoMinimum, CNaperomu::kLargestWalkedFactor))
        site.Solar.PremiumFactor = 1.0;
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
        ResetGlassRowsAboveLargestAmount(site);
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
        KeepTotalsWithinLargestAmount(ListedBuildings(site), site, index + 1, site.SeveralBuildings != 0);
        KeepTotalsWithinLargestAmount(std::span<BaseDataRow>(site.BaseDataTable.Rows), site, index + 1,
                                      site.BaseDataTable.HasData());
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
