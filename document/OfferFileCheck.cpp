// The checks that make an offer read from a file safe to use, whatever the file held: counts that
// would reach beyond the offer's slots stop the read; a choice outside its list, a number outside
// what its edit takes and an internal multiplier or a module's premium factor outside what its
// dialog takes (0 to 999) are taken back to the field's default, as a new record holds it (or,
// where that default is no value the field may hold, to "not chosen" or 0), as are an activity that
// is a heading of the classification, a hazard class the tariff has no rate for and a postal code
// of more than four digits or below 0; a tick that is not 0 is ticked; amounts that no edit of the
// program takes (negative, above nine digits, or taking a site's sum or a glass row beyond nine
// digits) are taken back to 0, so that every premium, rate and sum over them stays in range; an own
// rate outside what its edit takes is taken back to 0, and a site's class rates are always those of
// its classes. Every value so taken back that the user types or chooses is named in the load's
// notice, with the file's value and the value the offer holds after the load; a tick keeps its
// meaning and is not named, nor are the values that no page shows.
#include <array>
#include <cmath>
#include <limits>
#include <span>
#include <string>
#include <tuple>
#include <unordered_map>
#include <vector>

#include "document/ActivityTable.h"
#include "document/CBoraszat.h"
#include "document/CNaperomu.h"
#include "document/CNaperomuUzemszunet.h"
#include "document/CTavrin.h"
#include "document/LoadChanges.h"
#include "document/MoneyText.h"
#include "document/OfferFileSteps.h"
#include "document/OfferPageRules.h"
#include "document/OptionLists.h"
#include "document/SiteSheetRules.h"
#include "document/SolarTables.h"
#include "document/TableAt.h"
#include "engine/CEngedelyezes.h"
#include "engine/TariffTables.h"
#include "platform/core/CFile.h"

namespace {

// How the load's notice speaks of a value it took back: a tick keeps its meaning (any value but 0
// is ticked) and is not named; every other value is named with the field's caption.
enum class ValueKind { Tick, Choice, Amount, Count, Area, PostalCode };

// The text of a list's item, as the page's list shows it.
using ItemText = CString (*)(int item);

// Choices of one record: the members (one or a row of them), the first and last index of their
// list, the value that means "not chosen" (taken where a new record's default lies outside the
// list), and how the notice names them: the field's caption
// (with "%d" where a row of members takes its row's number) and the text of the item taken back
// to. A record's lists are kept in a tuple, so that the check of every building and row of a
// large offer runs without a call per list.
template <class Members>
struct ChoiceList {
    Members members;
    int first;
    int last;
    int notChosen = 0;
    ValueKind kind = ValueKind::Choice;
    const char* name = nullptr;
    ItemText itemText = nullptr;
    const char* whyAbove = nullptr;  // for a number whose edit takes fewer digits than an amount's
};

// One of a list's items, from the first (0) to last.
template <class Members>
ChoiceList<Members> Choice(const char* name, Members members, int last, ItemText itemText = nullptr) {
    return {members, 0, last, 0, ValueKind::Choice, name, itemText};
}

// One of a list's items or none (-1).
template <class Members>
ChoiceList<Members> OptionalChoice(const char* name, Members members, int last, ItemText itemText = nullptr) {
    return {members, -1, last, -1, ValueKind::Choice, name, itemText};
}

// A tick: whatever a file holds, any value but 0 reads as ticked (1), as the pages and the tariff
// read a tick, so that showing a page changes nothing. One that another rule of the load can clear
// has the name the notice gives it then.
template <class Members>
ChoiceList<Members> Tick(Members members, const char* name = nullptr) {
    return {members, 0, 1, 1, ValueKind::Tick, name};
}

// The amounts the pages take in their numeric edits: sums insured, limits, turnovers, areas and
// unit prices, at most nine digits.
constexpr int kMaxAmount = 999'999'999;

template <class Members>
ChoiceList<Members> Amount(const char* name, Members members, ValueKind kind = ValueKind::Amount) {
    return {members, 0, kMaxAmount, 0, kind, name};
}

// A postal code has four digits; 0 is "none".
constexpr int kLargestPostalCode = 9999;

template <class Members>
ChoiceList<Members> PostalCode(const char* name, Members members) {
    return {members, 0, kLargestPostalCode, 0, ValueKind::PostalCode, name};
}

// A list's members, with their name in the program, by which the list of stored items names them.
template <class Access>
struct Members {
    Access access;
    const char* code;
    auto operator()(auto& record) const { return access(record); }
};
template <class Access>
Members(Access, const char*) -> Members<Access>;

#define ONE(member) Members{[](auto& r) { return std::span(&r.member, 1); }, #member}
#define ROW(member) Members{[](auto& r) { return std::span(r.member); }, #member}

// A whole number its edit takes with at most a few digits: a year, a count of floors or pieces.
template <class Members>
ChoiceList<Members> Number(const char* name, Members members, int last, const char* whyAbove) {
    return {members, 0, last, 0, ValueKind::Count, name, nullptr, whyAbove};
}

template <class Table>
constexpr int LastIndexOf(const Table& table) {
    return static_cast<int>(std::size(table)) - 1;
}

template <const auto& Table>
CString TextAt(int item) {
    return TableAt(Table, item);
}


template <const auto& Table>
CString PercentAt(int item) {
    CString text;
    text.Format("%g %%", TableAt(Table, item));
    return text;
}

// The offer's pairs of radio buttons.
constexpr std::array<const char*, 2> kContractKindTexts{"Új szerződés", "Átdolgozás"};
constexpr std::array<const char*, 2> kTermKindTexts{"Határozatlan idejű", "Határozott idejű"};
constexpr std::array<const char*, 2> kGlassCoverKindTexts{"Telephelyenként tételes",
                                                          "Összes telephelyre vonatkozóan (a limit kötelező adat)"};

constexpr int kLastLiabilityLimit = LastIndexOf(g_LiabilityLimitTextTable);

// The reasons a previous insurance ended: "---", then four reasons.
constexpr int kLastEndReason = 4;

// The item of a list whose first item, dashes, is the choice not made: the end reasons, the
// computers' kinds, the data recovery's covers and counts (whose other items depend on the row).
CString DashesAt(int item) { return item == 0 ? CString("---") : CString(); }

// A list of factors shown as percentages: 0.05 as "5 %".
template <const auto& Table>
CString FactorPercentAt(int item) {
    CString text;
    text.Format("%g %%", TableAt(Table, item) * 100);
    return text;
}

// The notice's words for a value of a given kind, and why the file's value could not be taken.
CString ValueText(ValueKind kind, int value) {
    CString text;
    switch (kind) {
    case ValueKind::Amount: return FormatAmountSpaced(value) + " eFt";
    case ValueKind::Area: return FormatAmountSpaced(value) + " m2";
    case ValueKind::Count: return FormatAmountSpaced(value);
    case ValueKind::PostalCode:
        if (value == 0) return "nincs";
        break;
    default: break;
    }
    text.Format("%d", value);
    return text;
}

// A list's item as the notice names it: its text as the list shows it, without the blanks some
// items begin with to follow a word of the form (" Úr!"), but for the dashes of a choice not made.
CString ItemName(const CString& item) {
    CString shown = item;
    shown.Trim();
    return shown.Utf8().find_first_not_of('-') == std::string::npos ? CString("nincs kiválasztva") : shown;
}

// The item a list's value is taken back to, as its list shows it.
template <class List>
CString TakenText(const List& list, int taken) {
    if (list.kind != ValueKind::Choice) return ValueText(list.kind, taken);
    if (taken < 0) return "nincs kiválasztva";
    const CString item = list.itemText ? list.itemText(taken) : CString();
    return item.IsEmpty() ? CString("az első lehetőség") : ItemName(item);
}

// A record as a new offer holds it, made once for each kind of record: the defaults of its fields,
// which a value the load takes back takes.
template <class Record>
const Record& NewRecord() {
    static const Record fresh{};
    return fresh;
}

CString WhyRefused(ValueKind kind, int value) {
    switch (kind) {
    case ValueKind::Amount: return value < 0 ? "az összeg nem lehet negatív" : "az összeg nem lehet több 999 999 999 eFt-nál";
    case ValueKind::Area:
    case ValueKind::Count: return value < 0 ? "a szám nem lehet negatív" : "a szám nem lehet több 999 999 999-nél";
    case ValueKind::PostalCode: return value < 0 ? "az irányítószám nem lehet negatív" : "az irányítószám legfeljebb négyjegyű";
    default: return "a választható lehetőségek között nincs ilyen";
    }
}

// Where a record stands, as the notice adds it to a field's caption: in its site, "a(z) 3. további
// épület", "az alapadat-táblázat 2. sora"; none for the site itself. The offer's own fields are
// begun with the tab or the dialog that shows them. The words are made only for a value taken
// back: a load of a sound offer makes no text.
struct Place {
    int site = 0;
    const char* where = nullptr;  // with "%d" for the number
    int number = 0;
    const char* page = nullptr;
};

CString FieldName(const char* name, size_t row, size_t rows, const Place& place) {
    CString field;
    if (rows > 1) field.Format(name, static_cast<int>(row) + 1);
    else field = name;
    if (place.where) {
        CString where;
        where.Format(place.where, place.number);
        field += " (" + where + ")";
    }
    return place.page ? FieldOn(place.page, field) : field;
}

// A site's records that stand in a dialog of the site sheet: the button that opens it, as it reads,
// and how the notice names one of its rows ("%d" for the row's number).
struct SiteDialog {
    const char* button;
    const char* row = nullptr;
};
constexpr SiteDialog kBuildingCharacteristics{"Épületjellemzők"};
constexpr SiteDialog kFurtherBuildings{"Több épület", "a(z) %d. további épület"};
constexpr SiteDialog kEquipmentRows{"Táblázat", "az elektromos berendezések táblázatának %d. sora"};
constexpr SiteDialog kComputerRows{"Táblázat", "a számítógépek táblázatának %d. sora"};
constexpr SiteDialog kBaseDataRows{"Táblázat", "az alapadat-táblázat %d. sora"};
constexpr SiteDialog kDataRecovery{"VELT Adatmentés modul"};
constexpr SiteDialog kSolarPlant{"Naperőmű"};

// A field of a site's dialog, in the row numbered number (1-based) where the dialog has rows.
constexpr Place InDialog(int siteNumber, const SiteDialog& dialog, int number = 0) {
    return {siteNumber, dialog.row, number, dialog.button};
}
constexpr Place InRow(int siteNumber, const SiteDialog& dialog, size_t row) {
    return InDialog(siteNumber, dialog, static_cast<int>(row) + 1);
}

constexpr Place kOnOfferTab{.page = kOfferTab};
constexpr Place kInMandateDialog{.page = kMandateDialog};

// The offer's own fields, by the tab or the dialog that shows them.
const std::tuple kOfferTabFields{
    Choice("Üzletpolitikai engedmény", ONE(BusinessPolicyDiscount), LastIndexOf(g_BusinessPolicyDiscountTable),
           PercentAt<g_BusinessPolicyDiscountTable>),
};
// The dialog writes the mandate's values into the offer's own fields too.
const std::tuple kMandateMirrorFields{
    PostalCode("Számlatulajdonos irányítószáma (az ajánlaton)", ONE(MandateHolderPostalCode)),
};
const std::tuple kCoverSheetFields{
    Choice("Megszólítás", ONE(SalutationTitle), LastIndexOf(g_SalutationTextTable), CTavrin::GetSalutationText),
    Choice("Címzett", ONE(AddresseeKind), LastIndexOf(g_AddresseeKindTexts), TextAt<g_AddresseeKindTexts>),
};
const std::tuple kGeneralDataFields{
    Choice("Szerződés jellege", ONE(ContractKind), 1, TextAt<kContractKindTexts>),
    PostalCode("Biztosított irányítószáma", ONE(InsuredPostalCode)),
    PostalCode("Levelezési cím irányítószáma", ONE(MailingPostalCode)),
    PostalCode("Szerződő irányítószáma", ONE(PartyPostalCode)),
    Choice("Megszűnés oka (1. korábbi biztosítás)", ONE(PreviousEndReason1), kLastEndReason, DashesAt),
    Choice("Megszűnés oka (2. korábbi biztosítás)", ONE(PreviousEndReason2), kLastEndReason, DashesAt),
    Amount("Hitel összege", ONE(LoanAmount)),
    Amount("1. kár összege", ONE(ClaimAmount1)),
    Amount("2. kár összege", ONE(ClaimAmount2)),
    Amount("3. kár összege", ONE(ClaimAmount3)),
};
const std::tuple kSumsSummaryFields{
    Number("PML%", ONE(PmlPercent), 100, "legfeljebb 100 lehet"),
};
const std::tuple kApprovalRequestFields{
    Choice("Helyszíni szemle", ONE(SiteSurveyChoice), LastIndexOf(g_SiteSurveyTexts), TextAt<g_SiteSurveyTexts>),
};
const std::tuple kRemarksFields{
    Choice("Szakmai engedmény", ONE(RemarkDiscountChoice), LastIndexOf(g_ProfessionalDiscountTable),
           PercentAt<g_ProfessionalDiscountTable>),
};
const std::tuple kOfferTicks{
    Tick(ONE(PartyAddressIsSite1)),
    Tick(ONE(OfferClausePage)),
    Tick(ONE(KvxMode)),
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

// Calls visit with each list of the offer's own fields and where they stand.
template <class Visit>
void ForEachOfferList(const Visit& visit) {
    visit(kOfferTabFields, kOnOfferTab);
    visit(kMandateMirrorFields, kInMandateDialog);
    visit(kCoverSheetFields, Place{.page = kCoverSheetTab});
    visit(kGeneralDataFields, Place{.page = kGeneralDataTab});
    visit(kSumsSummaryFields, Place{.page = kSumsSummaryDialog});
    visit(kApprovalRequestFields, Place{.page = kApprovalRequestDialog});
    visit(kRemarksFields, Place{.page = kRemarksDialog});
    visit(kOfferTicks, Place{});
}

// A liability limit of the offer page is "not chosen" as its list's -1.
const std::tuple kHeaderChoices{
    Choice("Üvegbiztosítás módja", ONE(GlassCoverKind), 1, TextAt<kGlassCoverKindTexts>),
    Choice("Limit (üvegbiztosítás első kockázatra)", ONE(GlassLimitChoice), LastIndexOf(g_GlassLimitTable),
           CTavrin::GetGlassLimitText),
    Choice("Igényelt fedezeti idő (üzemszünet)", ONE(InterruptionPeriodChoice),
           LastIndexOf(g_InterruptionPeriodTextTable), TextAt<g_InterruptionPeriodTextTable>),
    Choice("Önrész (felelősségbiztosítás)", ONE(LiabilityDeductibleChoice), LastIndexOf(g_LiabilityDeductibleFactorTable),
           CTavrin::GetLiabilityDeductibleText),
    OptionalChoice("Kártérítési limit (általános és bérlői felelősségbiztosítás)", ONE(GeneralLiabilityLimitChoice),
                   kLastLiabilityLimit, CTavrin::GetLiabilityLimitText),
    OptionalChoice("Kártérítési limit (munkáltatói felelősségbiztosítás)", ONE(EmployerLiabilityLimitChoice),
                   kLastLiabilityLimit, CTavrin::GetLiabilityLimitText),
    OptionalChoice("Kártérítési limit (termék/szolgáltatói felelősségbiztosítás)", ONE(ProductLiabilityLimitChoice),
                   kLastLiabilityLimit, CTavrin::GetLiabilityLimitText),
    Choice("Hűség engedmény", ONE(LoyaltyDiscountChoice), LastIndexOf(g_LoyaltyDiscountTable),
           CTavrin::GetLoyaltyDiscountText),
    Choice("Képviselői engedmény", ONE(AgentDiscountChoice), LastIndexOf(g_AgentDiscountTable),
           PercentAt<g_AgentDiscountTable>),
    Choice("Kockázati engedmény", ONE(RiskDiscountChoice), LastIndexOf(g_RiskDiscountTable), CTavrin::GetRiskDiscountText),
    Choice("Inkasszó engedmény", ONE(DirectDebitDiscountChoice), LastIndexOf(g_DirectDebitDiscountTable),
           PercentAt<g_DirectDebitDiscountTable>),
    Choice("Mennyiségi engedmény", ONE(QuantityDiscountChoice), LastIndexOf(g_QuantityDiscountTable),
           CTavrin::GetQuantityDiscountText),
    Choice("Kiemelt szakma", ONE(PriorityTradeDiscountChoice), LastIndexOf(g_PriorityTradeDiscountTable),
           CTavrin::GetPriorityTradeDiscountText),
    Choice("Kockázatviselés időtartama", ONE(TermKind), 1, TextAt<kTermKindTexts>),
    Choice("Fizetési mód", ONE(PaymentMethod), LastIndexOf(g_PaymentMethodTexts), TextAt<g_PaymentMethodTexts>),
    Choice("Fizetési ütem", ONE(PaymentFrequency), LastIndexOf(g_PaymentFrequencyTextTable),
           TextAt<g_PaymentFrequencyTextTable>),
    Choice("Fizetési szabály", ONE(PaymentRule), LastIndexOf(g_PaymentRuleTexts), TextAt<g_PaymentRuleTexts>),
    Choice("Igényelt fedezeti idő (naperőmű üzemszünete)", ONE(SolarInterruption.PeriodIndex),
           LastIndexOf(g_SolarInterruptionPeriodTable), CNaperomuUzemszunet::GetPeriodText),
    Choice("Fedezet (naperőmű üzemszünete)", ONE(SolarInterruption.CoverKind), LastIndexOf(g_SolarCoverKindTable),
           CNaperomu::GetCoverKindText),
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
    OptionalChoice("Tevékenység", ONE(ActivityIndex), kActivityRowCount - 1),
    PostalCode("Irányítószám", ONE(Address.PostalCode)),
    Choice("Épület vagyonértékelése", ONE(BuildingValuation), LastIndexOf(g_ValuationBasisTextTable),
           CTavrin::GetValuationBasisText),
    Choice("Gépek, berendezések vagyonértékelése", ONE(MachineryValuation), LastIndexOf(g_ValuationBasisTextTable),
           CTavrin::GetValuationBasisText),
    Choice("Számítógépek %d. sorának fajtája", ROW(ComputerKind), 2, DashesAt),
    Choice("Előgondoskodás (épület)", ONE(BuildingProvision), LastIndexOf(g_ValueProvisionTable),
           FactorPercentAt<g_ValueProvisionTable>),
    Choice("Előgondoskodás (gépek, berendezések)", ONE(MachineryProvision), LastIndexOf(g_ValueProvisionTable),
           FactorPercentAt<g_ValueProvisionTable>),
    Choice("Önrész (alapfedezet/kibővített fedezet)", ONE(PropertyDeductible), LastIndexOf(g_DeductibleTexts),
           CTelephely::GetPropertyDeductibleText),
    Choice("Önrész (betöréses lopás és rablás)", ONE(BurglaryDeductible), LastIndexOf(g_DeductibleTexts),
           CTelephely::GetBurglaryDeductibleText),
    Choice("Kockázatviselés helye", ONE(BurglaryLocation), 1, CTelephely::GetBurglaryLocationText),
    Choice("Választott hányadrész (%)", ONE(FirstRiskShare), LastIndexOf(g_FirstRiskPercentTexts),
           CTelephely::GetFirstRiskPercentText),
    Choice("Elektromos berendezések %d. sorának kódja", ROW(EquipmentCategory), LastIndexOf(g_EquipmentRateTable),
           CTavrin::GetEquipmentCategoryName),
    Choice("Önrész (elektromos berendezések)", ONE(EquipmentDeductible), LastIndexOf(g_EquipmentDeductibleFactorTable),
           TextAt<g_LiabilityDeductibleTextTable>),
    Choice("Tételes üvegbiztosítás %d. sorának üvegtípusa", ROW(GlassKind), LastIndexOf(g_GlassKindNames),
           CTelephely::GetGlassKindName),
    Choice("Kártérítési limit (borászati záradék)", ONE(Winery.LimitIndex), LastIndexOf(g_WineryLimitTable),
           CBoraszat::GetLimitText),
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
    Tick(ONE(EquipmentInTable), kEquipmentTableTick),
    Tick(ONE(ComputersInTable), kComputerTableTick),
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

const std::tuple kDataRecoveryFields{
    Choice("Adatmentés %d. sorának fedezete", ROW(DataRecovery.RowCover), 2, DashesAt),
    Choice("Adatmentés %d. sorának darabszáma", ROW(DataRecovery.RowPieces), CAdatmentes::kMaxPieces, DashesAt),
};

const std::tuple kSolarPlantFields{
    Amount("Biztosítási összeg (naperőmű)", ONE(Solar.SumInsured)),
    Choice("Százalékos önrész (naperőmű)", ONE(Solar.PctDeductibleChoice), LastIndexOf(g_SolarPctDeductibleTable),
           CNaperomu::GetPctDeductibleText),
    Choice("Önrész (naperőmű)", ONE(Solar.FixedDeductibleChoice), LastIndexOf(g_SolarFixedDeductibleTable),
           CNaperomu::GetFixedDeductibleText),
    Choice("Limit (naperőmű, %d. kockázat)", ROW(Solar.Limits), 2, CNaperomu::GetStormLimitText),
};

const std::tuple kBuildingChoices{
    Choice("Épületszerkezet", ONE(StructureChoice), LastIndexOf(g_WallMaterialNames), CTelephely::GetWallMaterialName),
    Choice("Állandóan lakott-e az épület", ONE(PermanentlyOccupied), LastIndexOf(g_YesNoTexts), CTelephely::GetYesNoText),
};

const std::tuple kAddressChoices{
    PostalCode("Irányítószám", ONE(Address.PostalCode)),
};

const std::tuple kBaseDataRowChoices{
    PostalCode("Irányítószám", ONE(PostalCode)),
};

const std::tuple kMandateChoices{
    PostalCode("Számlatulajdonos irányítószáma (a megbízáson)", ONE(HolderPostalCode)),
    Tick(ONE(PrintThreeCopies)),
};

const std::tuple kEquipmentRowChoices{
    Choice("Kód", ONE(Category), LastIndexOf(g_EquipmentRateTable), CTavrin::GetEquipmentCategoryName),
    Amount("Díjtétel (‰)", ONE(OwnRate), ValueKind::Count),
};

// The turnover is an area when the offer has none: it is checked on its own.
const std::tuple kHeaderAmounts{
    Amount("Biztosítási összeg (küldöttrablás)", ONE(CourierRobberySum)),
    Amount("Díjszámítási alap (üzemszünet)", ONE(InterruptionBasis)),
    Amount("Szállítmány értéke (1. szállítóeszköz)", ONE(TransitValue1)),
    Amount("Szállítmány értéke (2. szállítóeszköz)", ONE(TransitValue2)),
    Amount("Szállítmány értéke (3. szállítóeszköz)", ONE(TransitValue3)),
    Amount("Alkalmazottak", ONE(EmployeeCount), ValueKind::Count),
    Amount("Tanulók száma", ONE(PupilCount), ValueKind::Count),
    Amount("Díjszámítási alap (naperőmű üzemszünete)", ONE(SolarInterruption.Amount)),
};

const std::tuple kTurnover{Amount("Nettó éves forgalom", ONE(Turnover))};
const std::tuple kUsedArea{Amount("Igénybe vett terület", ONE(Turnover), ValueKind::Area)};

// The eight property sums, which a site, a further building and a row of the base-data table hold
// under the same names. Every building of every site has them: they are tested directly.
template <class Record>
constexpr std::array<int Record::*, 8> kPropertySums{&Record::BuildingOwn,     &Record::MachineryOwn,
                                                     &Record::StockOwn,        &Record::CashSum,
                                                     &Record::AdditionalCosts, &Record::BuildingForeign,
                                                     &Record::MachineryForeign, &Record::StockForeign};

// The names of the eight property sums, in the order of kPropertySums, as the load's notice says them.
constexpr std::array<const char*, 8> kPropertySumNames{
    "Épületek, építmények (saját tulajdonú)",      "Gépek, berendezések (saját tulajdonú)",
    "Készletek, áruk (saját tulajdonú)",           "Pénz- és értékkészlet",
    "Mellékköltségek",                             "Épületek, építmények (idegen tulajdonú)",
    "Gépek, berendezések (idegen tulajdonú)",      "Készletek, áruk (idegen tulajdonú)"};

bool IsAmountInRange(int amount) { return amount >= 0 && amount <= kMaxAmount; }

// Names a value the load took in place of the file's, while a load runs.
// The value's address tells a later step's change of the same value, which the same line names.
void NameTakenBack(int site, const CString& field, const CString& was, const CString& taken, const CString& why,
                   const void* value) {
    if (LoadChanges* changes = LoadChanges::Current()) changes->AddValue(site, field, was, taken, why, value);
}

// A site's sums are named once the load has taken the site whole (NameSiteSumsTaken); the sums of
// buildings beyond those listed are shown nowhere and priced nowhere, and taken back without a word.
template <class Record>
void ResetPropertySums(Record& record) {
    for (int Record::*sum : kPropertySums<Record>)
        if (!IsAmountInRange(record.*sum)) record.*sum = 0;
}

std::array<int, 8> PropertySumsOf(const CTelephely& site) {
    std::array<int, 8> sums{};
    for (size_t column = 0; column < sums.size(); ++column) sums[column] = site.*kPropertySums<CTelephely>[column];
    return sums;
}

// Each sum of a site that the load changed, named with the file's value and the sum the site holds
// after the whole load: a sum no edit takes is 0 unless the site's rows give it, and a site whose
// further buildings or base-data rows give its sums holds their totals.
void NameSiteSumsTaken(const CTelephely& site, int siteNumber, const std::array<int, 8>& fileSums) {
    for (size_t column = 0; column < fileSums.size(); ++column) {
        const int was = fileSums[column];
        const int held = site.*kPropertySums<CTelephely>[column];
        if (held == was) continue;
        const CString why = !IsAmountInRange(was) ? WhyRefused(ValueKind::Amount, was)
                            : site.SeveralBuildings ? CString(kSeveralBuildingsGiveTheSums)
                                                    : CString("a részletező összegeit az alapadat-táblázat sorai adják");
        NameTakenBack(siteNumber, kPropertySumNames[column], ValueText(ValueKind::Amount, was),
                      ValueText(ValueKind::Amount, held), why, &(site.*kPropertySums<CTelephely>[column]));
    }
}

// How the notice names rows of a site's list: the further buildings by their numbers, the rows of
// the base-data table by their places. A further building's stored number is its place in the
// site's list; a number that no place of the list has names the building by its place.
int BuildingNumber(std::span<const CKiterjesztett> listed, size_t index) {
    const int number = listed[index].Number;
    return number >= 1 && number <= static_cast<int>(listed.size()) ? number : static_cast<int>(index) + 1;
}
int RowNumber(std::span<CKiterjesztett> buildings, size_t index) { return BuildingNumber(buildings, index); }
int RowNumber(std::span<BaseDataRow>, size_t index) { return static_cast<int>(index) + 1; }
CString RowsOf(const CKiterjesztett*, const CString& numbers) { return "a(z) " + numbers + " további épület összege"; }
CString RowsOf(const BaseDataRow*, const CString& numbers) { return "az alapadat-táblázat " + numbers + " sorának összege"; }
constexpr const SiteDialog& DialogOf(const CKiterjesztett*) { return kFurtherBuildings; }
constexpr const SiteDialog& DialogOf(const BaseDataRow*) { return kBaseDataRows; }

// A row's amount read as 0: its number, the file's amount and why.
struct RowTakenBack {
    int number;
    int was;
    CString why;
};

// One line per file amount and reason, the rows that held it by their numbers.
template <class Row>
void NameRowsTakenBack(const std::vector<RowTakenBack>& rows, int column, int siteNumber) {
    std::vector<bool> named(rows.size(), false);
    for (size_t first = 0; first < rows.size(); ++first) {
        if (named[first]) continue;
        std::vector<int> numbers;
        for (size_t same = first; same < rows.size(); ++same) {
            if (named[same] || rows[same].was != rows[first].was || rows[same].why != rows[first].why) continue;
            named[same] = true;
            numbers.push_back(rows[same].number);
        }
        NameTakenBack(siteNumber,
                      FieldOn(DialogOf(static_cast<const Row*>(nullptr)).button,
                              kPropertySumNames[static_cast<size_t>(column)]),
                      RowsOf(static_cast<const Row*>(nullptr), NumberRanges(numbers)) + " " +
                          ValueText(ValueKind::Amount, rows[first].was),
                      ValueText(ValueKind::Amount, 0), rows[first].why, nullptr);
    }
}

// A site's sum is one stored amount, so the further buildings' or the base-data rows' amounts of
// one sum add up to no more than the largest amount, as their editors keep them. Read in order, an
// amount outside what an edit takes, or one that would take the total beyond the largest amount,
// is read as 0, as its editor would have refused it, and the load names it. A site that takes its
// sums from those rows holds the totals that remain, as its page shows them, whatever sums the
// file holds (NameSiteSumsTaken names a sum that differs).
template <class Row>
void KeepRowSumsWithinLargestAmount(std::span<Row> rows, CTelephely& site, int siteNumber, bool siteTakesTotals) {
    for (size_t column = 0; column < kPropertySums<Row>.size(); ++column) {
        LONGLONG total = 0;
        std::vector<RowTakenBack> takenBack;
        for (size_t index = 0; index < rows.size(); ++index) {
            int& amount = rows[index].*kPropertySums<Row>[column];
            if (!IsAmountInRange(amount))
                takenBack.push_back({RowNumber(rows, index), amount, WhyRefused(ValueKind::Amount, amount)});
            else if (total + amount > kMaxAmount)
                takenBack.push_back({RowNumber(rows, index), amount, "az összeg nem lehet több 999 999 999 eFt-nál"});
            else {
                total += amount;
                continue;
            }
            amount = 0;
        }
        if (siteTakesTotals) site.*kPropertySums<CTelephely>[column] = static_cast<int>(total);
        if (!takenBack.empty()) NameRowsTakenBack<Row>(takenBack, static_cast<int>(column), siteNumber);
    }
}

// The mandate's payer is ticked in one of two boxes: 1 the contracting party, 3 the person given on
// the mandate, 0 neither; no box stands for any other value.
constexpr const char* kOfferPayerField = "Díjfizető (az ajánlaton)";
constexpr const char* kMandatePayerField = "Díjfizető (a megbízáson)";

void ResetPayerOutsideTheBoxes(int& payer, const char* field) {
    if (payer == 0 || payer == 1 || payer == 3) return;
    NameTakenBack(0, FieldOn(kMandateDialog, field), ValueText(ValueKind::Choice, payer), "nincs kiválasztva",
                  WhyRefused(ValueKind::Choice, payer), &payer);
    payer = 0;
}

std::span<CKiterjesztett> ListedBuildings(CTelephely& site) {
    return std::span<CKiterjesztett>(site.Buildings).first(site.ListedBuildings().size());
}

// A glass row's sum, area times unit price, is no larger than the largest amount either.
void ResetGlassRowsAboveLargestAmount(CTelephely& site, int siteNumber) {
    for (size_t row = 0; row < site.GlassArea.size(); ++row) {
        if (LONGLONG{site.GlassArea[row]} * site.GlassUnitPrice[row] <= kMaxAmount) continue;
        CString field, was;
        field.Format("Tételes üvegbiztosítás %d. sora", static_cast<int>(row) + 1);
        was.Format("%s × %s eFt/m2", ValueText(ValueKind::Area, site.GlassArea[row]).GetString(),
                   FormatAmountSpaced(site.GlassUnitPrice[row]).GetString());
        NameTakenBack(siteNumber, field, was, "0 m2 × 0 eFt/m2", "az összeg nem lehet több 999 999 999 eFt-nál",
                      &site.GlassArea[row]);
        site.GlassArea[row] = 0;
        site.GlassUnitPrice[row] = 0;
    }
}

const std::tuple kSiteAmounts{
    Amount("Elektromos berendezések %d. sorának biztosítási összege", ROW(EquipmentSum)),
    Amount("Elektromos berendezések %d. sorának díjtétele (‰)", ROW(EquipmentOwnRate), ValueKind::Count),
    Amount("Számítógépek %d. sorának biztosítási összege", ROW(ComputerSum)),
    Amount("Tételes üvegbiztosítás %d. sorának egységára (eFt/m2)", ROW(GlassUnitPrice), ValueKind::Count),
    Amount("Tételes üvegbiztosítás %d. sorának felülete", ROW(GlassArea), ValueKind::Area),
    Amount("Készletérték/biztosítási összeg (borászati záradék)", ONE(Winery.Amount)),
};

const std::tuple kBuildingFeatureAmounts{
    Amount("Az épület alapterülete", ONE(FloorArea), ValueKind::Area),
    Number("Az épület szintjeinek száma", ONE(FloorCount), 99, "legfeljebb kétjegyű"),
    Number("Az épület építési éve", ONE(ConstructionYear), 9999, "legfeljebb négyjegyű"),
};

const std::tuple kEquipmentRowAmounts{
    Number("Darab", ONE(Pieces), 9999, "legfeljebb négyjegyű"),
    Number("Gy.év", ONE(Year), 9999, "legfeljebb négyjegyű"),
    Amount("Biztosítási összeg", ONE(SumInsured)),
};

// What the multiplier dialog takes: 0 to 999. Not a number is outside too.
bool IsMultiplierInRange(double multiplier) { return multiplier >= 0 && multiplier <= 999; }

// A module's premium factor carries the site's multiplier for the module; above 999 only the
// module's automatic minimum sets it, which works it out again: the winery's from any factor, the
// solar plant's from one it can walk.
bool IsPremiumFactorInRange(double factor, int autoMinimum, double largestWorkedOut) {
    return IsMultiplierInRange(factor) || (autoMinimum != 0 && factor > 999 && factor <= largestWorkedOut);
}

// A multiplier, factor or rate as the notice shows it.
CString NumberText(double number) {
    if (std::isnan(number)) return "nem szám";
    if (std::isinf(number)) return number > 0 ? "végtelen" : "mínusz végtelen";
    CString text;
    text.Format("%.15g", number);
    return text;
}

CString WhyMultiplierRefused(double multiplier, bool autoMinimum = false) {
    if (!std::isfinite(multiplier)) return "a szorzó nem véges szám";
    if (autoMinimum && multiplier > 999) return "ekkora szorzót az automatikus számítás sem állít be";
    return "a szorzó 0 és 999 között lehet";
}

CString MultiplierName(int module) {
    return CString("Belső szorzó (") + g_ModuleTable[static_cast<size_t>(module)].Name + ")";
}

// A multiplier taken back to a new record's, named by the module it prices.
void TakeBackMultiplier(double& multiplier, double fresh, const CString& field, int siteNumber) {
    NameTakenBack(siteNumber, field, NumberText(multiplier), NumberText(fresh), WhyMultiplierRefused(multiplier),
                  &multiplier);
    multiplier = fresh;
}

// The offer's multipliers are those of the modules from the glass module on; the last two are
// used by no module and shown nowhere.
constexpr int kFirstOfferModule = ModuleGlass;
constexpr size_t kShownOfferMultipliers = 8;

// A multiplier outside that range, or a factor or rate that is not a number or is infinite, takes
// the value of a new record.
void ResetNonFiniteNumbers(CAjanlat& header) {
    const CAjanlat& fresh = NewRecord<CAjanlat>();
    for (size_t slot = 0; slot < CAjanlat::Multipliers.size(); ++slot) {
        double& multiplier = header.*CAjanlat::Multipliers[slot];
        if (IsMultiplierInRange(multiplier)) continue;
        if (slot < kShownOfferMultipliers)
            TakeBackMultiplier(multiplier, fresh.*CAjanlat::Multipliers[slot],
                               FieldOn(kOfferTab, MultiplierName(kFirstOfferModule + static_cast<int>(slot))), 0);
        else
            multiplier = fresh.*CAjanlat::Multipliers[slot];
    }
}

// The site's multiplier slots as the notice names them: the winery's and the solar plant's slots
// copy their modules' premium factors, which are named themselves, and the last two are not used.
constexpr std::array<const char*, 6> kSiteMultiplierNames{
    "Belső szorzó (Alapfedezet)",   "Belső szorzó (Betöréses lopás és rablás)", "Belső szorzó (Elektromos berendezések)",
    "Belső szorzó (Számítógépek)", "Belső szorzó (Tételes üvegbiztosítás)",     "Belső szorzó (Kibővített fedezet)"};

// The rates and classes of a site's three hazards, as the notice names them.
constexpr std::array<const char*, 3> kHazardNames{"alapfedezet", "betöréses lopás és rablás", "felelősségbiztosítás"};

CString HazardField(const char* what, size_t kind) { return CString(what) + " (" + kHazardNames[kind] + ")"; }

// A module's premium factor outside what its dialog takes is taken back to a new module's; under the module's
// automatic minimum, pricing the module sets the factor the minimum works out, as the pages do
// whenever they price it (price sets it, where the module is priced at all). The line names the
// factor the module holds after both.
template <class Module, class Price>
void TakeModuleFactor(Module& record, double largestWorkedOut, const Price& price, int module, int siteNumber) {
    double& factor = record.PremiumFactor;
    const int autoMinimum = record.AutoMinimum;
    const double file = factor;
    const bool inRange = IsPremiumFactorInRange(factor, autoMinimum, largestWorkedOut);
    if (!inRange) factor = NewRecord<Module>().PremiumFactor;
    if (autoMinimum != 0) price();
    if (factor == file) return;
    NameTakenBack(siteNumber, MultiplierName(module), NumberText(file), NumberText(factor),
                  inRange ? CString("a szorzót az automatikus számítás állítja be")
                          : WhyMultiplierRefused(file, autoMinimum != 0),
                  &factor);
}

void ResetNonFiniteNumbers(CTelephely& site, int siteNumber) {
    const auto& fresh = NewRecord<CTelephely>().Multiplier;
    for (size_t slot = 0; slot < site.Multiplier.size(); ++slot) {
        if (IsMultiplierInRange(site.Multiplier[slot])) continue;
        if (slot < kSiteMultiplierNames.size())
            TakeBackMultiplier(site.Multiplier[slot], fresh[slot], kSiteMultiplierNames[slot], siteNumber);
        else
            site.Multiplier[slot] = fresh[slot];
    }
    CBoraszat& winery = site.Winery;
    TakeModuleFactor(winery, std::numeric_limits<double>::max(), [&winery] { winery.GetPremium(); }, ModuleWinery,
                     siteNumber);
    CNaperomu& solar = site.Solar;
    TakeModuleFactor(solar, CNaperomu::kLargestWalkedFactor, [&solar] { solar.GetAnnualPremium(); }, ModuleSolar,
                     siteNumber);
    if (!std::isfinite(solar.ReservedDouble)) solar.ReservedDouble = 0.0;
}

void ResetNonFiniteNumbers(CInkasszo& mandate) {
    for (double* amount : {&mandate.SpareAmount1, &mandate.SpareAmount2})
        if (!std::isfinite(*amount)) *amount = 0.0;
}

// An activity is chosen from the classification's activities, never from its headings.
void ResetHeadingActivity(CTelephely& site, int siteNumber) {
    if (site.ActivityIndex < 0 || g_ActivityTable[static_cast<size_t>(site.ActivityIndex)].Level == ActivityLevelActivity)
        return;
    NameTakenBack(siteNumber, "Tevékenység", GetActivityCode(site.ActivityIndex), "nincs kiválasztva",
                  "a tevékenységjegyzék főcsoportja nem választható", &site.ActivityIndex);
    site.ActivityIndex = -1;
}

// The last hazard class of each kind that the tariff has a rate for.
constexpr std::array<int, 3> kLastClass{LastIndexOf(g_FireClassRateTable), LastIndexOf(g_BurglaryClassRateTable),
                                        LastIndexOf(g_LiabilityClassFactorTable)};

// A hazard class the tariff has no rate for is taken back to none (0); its rate follows.
void ResetClassesOutsideTheTariff(CTelephely& site, int siteNumber) {
    for (int kind = HazardFire; kind <= HazardLiability; ++kind) {
        const size_t index = static_cast<size_t>(kind);
        int& hazardClass = site.HazardClass[index];
        if (hazardClass >= 0 && hazardClass <= kLastClass[index]) continue;
        NameTakenBack(siteNumber, HazardField("Veszélyosztály", index), ValueText(ValueKind::Count, hazardClass), "0",
                      "a díjszabásban nincs ilyen veszélyosztály", &hazardClass);
        hazardClass = 0;
    }
}

// A site's rate of a hazard is its class's in the tariff: no control edits it, the activity and the
// classes set it. The liability's rate is shown and priced nowhere (the offer prices liability by
// the classes): it is taken without a word.
void TakeClassRatesOfTheClasses(CTelephely& site, int siteNumber) {
    for (int kind = HazardFire; kind <= HazardLiability; ++kind) {
        const size_t index = static_cast<size_t>(kind);
        double& rate = site.ClassRate[index];
        const double tariffs = CTavrin::GetClassRate(kind, site.HazardClass[index]);
        if (rate == tariffs) continue;
        if (kind != HazardLiability)
            NameTakenBack(siteNumber, HazardField("Díjtétel", index), NumberText(rate), NumberText(tariffs),
                          std::isfinite(rate) ? "a díjtételt a veszélyosztály határozza meg" : "a díjtétel nem véges szám",
                          &rate);
        rate = tariffs;
    }
}

template <class Record, class... Members>
void ResetOutsideLists(Record& record, const std::tuple<ChoiceList<Members>...>& lists, const Place& place = {}) {
    std::apply(
        [&record, &place](const auto&... list) {
            const auto resetOutside = [&record, &place](const auto& one) {
                const std::span<int> members = one.members(record);
                for (size_t row = 0; row < members.size(); ++row) {
                    int& choice = members[row];
                    if (choice >= one.first && choice <= one.last) continue;
                    const int byDefault = one.members(NewRecord<Record>())[row];
                    const int taken = one.kind == ValueKind::Tick || byDefault < one.first || byDefault > one.last
                                          ? one.notChosen
                                          : byDefault;
                    if (one.kind != ValueKind::Tick)
                        NameTakenBack(place.site, FieldName(one.name, row, members.size(), place),
                                      ValueText(one.kind, choice), TakenText(one, taken),
                                      one.whyAbove && choice > one.last ? CString(one.whyAbove) : WhyRefused(one.kind, choice),
                                      &choice);
                    choice = taken;
                }
            };
            (resetOutside(list), ...);
        },
        lists);
}



// ---- The rule of every stored item ----

// The stored values that any value suits, and why: the load keeps what the file holds. Every text
// and every date is one of them.
constexpr const char* kAnyText = "a text is shown, printed and saved as the file holds it";
constexpr const char* kAnyDate = "a date that is not a valid day reads as no date";
constexpr const char* kUnused = "kept from older programs and files, used by none";
constexpr const char* kBits = "a set of bits, each a tick: every value is one";

template <class Members>
struct AnyValueOf {
    Members members;
    const char* reason;
};
template <class Members>
AnyValueOf(Members, const char*) -> AnyValueOf<Members>;

const std::tuple kOfferAnyValues{
    AnyValueOf{ONE(ApprovalFlagsA), kBits},
    AnyValueOf{ONE(ApprovalFlagsB), kBits},
    AnyValueOf{ONE(ApprovedFlagsA), kBits},
    AnyValueOf{ONE(ApprovedFlagsB), kBits},
    AnyValueOf{ONE(RemarkFlags), kBits},
    AnyValueOf{ONE(SavedByFlags), kBits},
    AnyValueOf{ONE(HeadOfficeFlagsA), kBits},
    AnyValueOf{ONE(HeadOfficeFlagsB), kBits},
    AnyValueOf{ONE(ActivityApprovalWaiver), kBits},
    AnyValueOf{ONE(LegacyInt1), kUnused},
    AnyValueOf{ONE(LegacyInt2), kUnused},
    AnyValueOf{ONE(LegacyMandateInt), kUnused},
};

const std::tuple kHeaderAnyValues{
    AnyValueOf{ONE(ClauseFlags), kBits},
    AnyValueOf{ONE(LegacyHeaderInt1), kUnused},
    AnyValueOf{ONE(LegacyHeaderInt2), kUnused},
    AnyValueOf{ONE(LegacyHeaderInt3), kUnused},
    AnyValueOf{ONE(LegacyVandalismChoice), "converted by the read of a file before version 68 only, used by none"},
    AnyValueOf{ONE(SpecialistDiscountChoice), "the read takes it as 0"},
    AnyValueOf{ONE(ShortTermChoice), "a fixed term's is worked out from its dates at the read; an open-ended term uses none"},
};

const std::tuple kSiteAnyValues{
    AnyValueOf{ROW(ReservedInt), kUnused},
    AnyValueOf{ONE(Solar.Reserved1), kUnused},
    AnyValueOf{ONE(Solar.Reserved2), kUnused},
    AnyValueOf{ONE(Solar.Reserved3), kUnused},
    AnyValueOf{ONE(Solar.Reserved4), kUnused},
    AnyValueOf{ONE(Solar.Reserved5), kUnused},
};

const std::tuple kBuildingAnyValues{
    AnyValueOf{ONE(Number), "names the building in the notice and in the tables' rows; the list keeps its order"},
};

// The computer table has no code column.
const std::tuple kComputerRowAnyValues{
    AnyValueOf{ONE(Category), "the computer table has no code: used by none"},
    AnyValueOf{ONE(OwnRate), "the computer table has no rate of its own: used by none"},
};

const std::tuple kTableRowAnyValues{
    AnyValueOf{ONE(SiteKey), "set from the site's place whenever the table is shown or priced"},
    AnyValueOf{ONE(BuildingNumber), "a row whose number no listed building has belongs to none of them"},
};

const std::tuple kBaseDataRowAnyValues{
    AnyValueOf{ONE(ReservedInt), kUnused},
    AnyValueOf{ROW(ReservedInts), kUnused},
};

const std::tuple kMandateAnyValues{
    AnyValueOf{ONE(SpareInt1), kUnused},
    AnyValueOf{ONE(SpareInt2), kUnused},
    AnyValueOf{ONE(SpareInt3), kUnused},
    AnyValueOf{ONE(SpareInt4), kUnused},
};

const std::tuple kApprovalEntryAnyValues{
    AnyValueOf{ONE(RuleId), "an entry of an id no rule has is kept in its place and counts for nothing"},
    AnyValueOf{ONE(Granted), "any value but 0 is granted, as the approvals read it"},
    AnyValueOf{ROW(Reserved), kUnused},
};

#undef ONE
#undef ROW

// The values a number keeps at the load: a choice's first and last item, an amount's 0 and
// largest, a multiplier's 0 and 999, a class rate its class's.
struct Range {
    double lowest = 0;
    double highest = 0;
};

// What the multiplier dialog takes.
constexpr Range kMultiplierRange{0, 999};
// A number no page shows, kept finite.
constexpr Range kFiniteRange{-std::numeric_limits<double>::max(), std::numeric_limits<double>::max()};

struct RuleOf {
    offerfile::ItemRule rule;
    int site;
    CString name;
    CString field;
    const char* reason = nullptr;
    Range range;
};

// The rule of each item by its address in the offer.
class ItemRules {
public:
    void Add(const void* address, offerfile::ItemRule rule, int site, const CString& name, const CString& field = {},
             const char* reason = nullptr, Range range = {}) {
        m_rules[address] = {rule, site, name, field, reason, range};
    }
    void Add(const void* address, offerfile::ItemRule rule, int site, const CString& name, Range range,
             const CString& field = {}) {
        Add(address, rule, site, name, field, nullptr, range);
    }
    const RuleOf* Find(const void* address) const {
        const auto found = m_rules.find(address);
        return found == m_rules.end() ? nullptr : &found->second;
    }

    // The rules of the members a record's lists keep in range, as ResetOutsideLists keeps them.
    template <class Record, class... Members>
    void AddLists(Record& record, const std::tuple<ChoiceList<Members>...>& lists, const CString& within,
                  const Place& place = {}) {
        std::apply([&](const auto&... list) { (AddList(record, list, within, place), ...); }, lists);
    }

    // The members of a record that any value suits.
    template <class Record, class... Members>
    void AddAnyValues(Record& record, const std::tuple<AnyValueOf<Members>...>& lists, const CString& within, int site) {
        std::apply(
            [&](const auto&... list) {
                const auto add = [&](const auto& one) {
                    const std::span<int> members = one.members(record);
                    for (size_t row = 0; row < members.size(); ++row)
                        Add(&members[row], offerfile::ItemRule::AnyValue, site, MemberName(within, one.members.code, row, members.size()),
                            {}, one.reason);
                };
                (add(list), ...);
            },
            lists);
    }

    static CString MemberName(const CString& within, const char* code, size_t row, size_t rows) {
        CString name = within + code;
        if (rows > 1) name.AppendFormat("[%d]", static_cast<int>(row));
        return name;
    }

private:
    template <class Record, class List>
    void AddList(Record& record, const List& list, const CString& within, const Place& place) {
        const std::span<int> members = list.members(record);
        for (size_t row = 0; row < members.size(); ++row) {
            const CString name = MemberName(within, list.members.code, row, members.size());
            const Range range{static_cast<double>(list.first), static_cast<double>(list.last)};
            if (list.kind == ValueKind::Tick)
                Add(&members[row], offerfile::ItemRule::Tick, place.site, name, range, list.name ? list.name : "");
            else
                Add(&members[row], offerfile::ItemRule::Named, place.site, name, range,
                    FieldName(list.name, row, members.size(), place));
        }
    }

    std::unordered_map<const void*, RuleOf> m_rules;
};

CString Within(const char* format, int number) {
    CString within;
    within.Format(format, number);
    return within;
}

// A record's sums, named on the site sheet or, for a row of a dialog, with its button.
template <class Record>
void AddPropertySumRules(ItemRules& rules, Record& record, const CString& within, int site,
                         const char* button = nullptr) {
    for (size_t column = 0; column < kPropertySums<Record>.size(); ++column)
        rules.Add(&(record.*kPropertySums<Record>[column]), offerfile::ItemRule::Named, site,
                  within + Within("PropertySum[%d]", static_cast<int>(column)), Range{0, kMaxAmount},
                  button ? FieldOn(button, kPropertySumNames[column]) : CString(kPropertySumNames[column]));
}

void AddSiteRules(ItemRules& rules, CTelephely& site, int siteNumber) {
    using offerfile::ItemRule;
    const CString within = Within("Sites[%d].", siteNumber - 1);
    const Place onSite{siteNumber};
    rules.AddLists(site, kSiteChoices, within, onSite);
    rules.AddLists(site, kDataRecoveryFields, within, InDialog(siteNumber, kDataRecovery));
    rules.AddLists(site, kSolarPlantFields, within, InDialog(siteNumber, kSolarPlant));
    rules.AddLists(site, kSiteAmounts, within, onSite);
    rules.AddAnyValues(site, kSiteAnyValues, within, siteNumber);
    AddPropertySumRules(rules, site, within, siteNumber);
    for (size_t kind = 0; kind < site.HazardClass.size(); ++kind) {
        rules.Add(&site.HazardClass[kind], ItemRule::Named, siteNumber, within + Within("HazardClass[%d]", static_cast<int>(kind)),
                  Range{0, static_cast<double>(kLastClass[kind])}, HazardField("Veszélyosztály", kind));
        // The liability's rate is shown and priced nowhere: it is taken to its class's without a word.
        const double rate = CTavrin::GetClassRate(static_cast<int>(kind), site.HazardClass[kind]);
        rules.Add(&site.ClassRate[kind], kind == HazardLiability ? ItemRule::Unseen : ItemRule::Named, siteNumber,
                  within + Within("ClassRate[%d]", static_cast<int>(kind)), Range{rate, rate}, HazardField("Díjtétel", kind));
    }
    for (size_t slot = 0; slot < site.Multiplier.size(); ++slot) {
        const CString name = within + Within("Multiplier[%d]", static_cast<int>(slot));
        if (slot < kSiteMultiplierNames.size())
            rules.Add(&site.Multiplier[slot], ItemRule::Named, siteNumber, name, kMultiplierRange, kSiteMultiplierNames[slot]);
        else
            rules.Add(&site.Multiplier[slot], ItemRule::Unseen, siteNumber, name, kMultiplierRange);
    }
    rules.Add(&site.Winery.PremiumFactor, ItemRule::Named, siteNumber, within + "Winery.PremiumFactor", kMultiplierRange,
              MultiplierName(ModuleWinery));
    rules.Add(&site.Solar.PremiumFactor, ItemRule::Named, siteNumber, within + "Solar.PremiumFactor", kMultiplierRange,
              MultiplierName(ModuleSolar));
    rules.Add(&site.Solar.ReservedDouble, ItemRule::Unseen, siteNumber, within + "Solar.ReservedDouble", kFiniteRange);
    rules.Add(&site.BuildingCount, ItemRule::Layout, siteNumber, within + "BuildingCount");
    const Place characteristics = InDialog(siteNumber, kBuildingCharacteristics);
    rules.AddLists(site.Building, kBuildingChoices, within + "Building.", characteristics);
    rules.AddLists(site.Building, kBuildingFeatureAmounts, within + "Building.", characteristics);
    const std::span<CKiterjesztett> listed = ListedBuildings(site);
    for (size_t index = 0; index < site.Buildings.size(); ++index) {
        CKiterjesztett& building = site.Buildings[index];
        const CString buildingWithin = within + Within("Buildings[%d].", static_cast<int>(index));
        const Place place = InDialog(siteNumber, kFurtherBuildings,
                                     index < listed.size() ? BuildingNumber(listed, index) : building.Number);
        rules.AddLists(building.Building, kBuildingChoices, buildingWithin + "Building.", place);
        rules.AddLists(building.Building, kBuildingFeatureAmounts, buildingWithin + "Building.", place);
        rules.AddLists(building, kAddressChoices, buildingWithin, place);
        rules.AddAnyValues(building, kBuildingAnyValues, buildingWithin, siteNumber);
        AddPropertySumRules(rules, building, buildingWithin, siteNumber, kFurtherBuildings.button);
    }
    const auto addTableRows = [&](auto& rows, const char* table, const SiteDialog& dialog) {
        for (size_t row = 0; row < rows.size(); ++row) {
            const CString rowWithin = within + Within(table, static_cast<int>(row));
            const Place rowPlace = InRow(siteNumber, dialog, row);
            rules.AddLists(rows[row], kEquipmentRowAmounts, rowWithin, rowPlace);
            rules.AddAnyValues(rows[row], kTableRowAnyValues, rowWithin, siteNumber);
        }
    };
    addTableRows(site.EquipmentTable.Rows, "EquipmentTable.Rows[%d].", kEquipmentRows);
    for (size_t row = 0; row < site.EquipmentTable.Rows.size(); ++row)
        rules.AddLists(site.EquipmentTable.Rows[row], kEquipmentRowChoices,
                       within + Within("EquipmentTable.Rows[%d].", static_cast<int>(row)),
                       InRow(siteNumber, kEquipmentRows, row));
    addTableRows(site.ComputerTable.Rows, "ComputerTable.Rows[%d].", kComputerRows);
    for (size_t row = 0; row < site.ComputerTable.Rows.size(); ++row)
        rules.AddAnyValues(site.ComputerTable.Rows[row], kComputerRowAnyValues,
                           within + Within("ComputerTable.Rows[%d].", static_cast<int>(row)), siteNumber);
    for (size_t row = 0; row < site.BaseDataTable.Rows.size(); ++row) {
        BaseDataRow& baseRow = site.BaseDataTable.Rows[row];
        const CString rowWithin = within + Within("BaseDataTable.Rows[%d].", static_cast<int>(row));
        rules.AddLists(baseRow, kBaseDataRowChoices, rowWithin, InRow(siteNumber, kBaseDataRows, row));
        rules.AddAnyValues(baseRow, kBaseDataRowAnyValues, rowWithin, siteNumber);
        AddPropertySumRules(rules, baseRow, rowWithin, siteNumber, kBaseDataRows.button);
    }
}

// The rule of every item the check or the list of values that any value suits knows, for the
// offer as it stands.
ItemRules RulesOf(CTavrin& offer) {
    using offerfile::ItemRule;
    ItemRules rules;
    rules.Add(&offer.SiteCount, ItemRule::Layout, 0, "SiteCount");
    ForEachOfferList([&rules, &offer](const auto& lists, const Place& place) { rules.AddLists(offer, lists, "", place); });
    rules.AddAnyValues(offer, kOfferAnyValues, "", 0);
    CAjanlat& header = offer.Header;
    rules.AddLists(header, kHeaderChoices, "Header.", kOnOfferTab);
    rules.AddLists(header, kHeaderAmounts, "Header.", kOnOfferTab);
    if (offer.NoTurnover) rules.AddLists(header, kUsedArea, "Header.", kOnOfferTab);
    else rules.AddLists(header, kTurnover, "Header.", kOnOfferTab);
    rules.AddAnyValues(header, kHeaderAnyValues, "Header.", 0);
    for (size_t slot = 0; slot < CAjanlat::Multipliers.size(); ++slot) {
        const CString name = Within("Header.Multipliers[%d]", static_cast<int>(slot));
        if (slot < kShownOfferMultipliers)
            rules.Add(&(header.*CAjanlat::Multipliers[slot]), ItemRule::Named, 0, name, kMultiplierRange,
                      FieldOn(kOfferTab, MultiplierName(kFirstOfferModule + static_cast<int>(slot))));
        else
            rules.Add(&(header.*CAjanlat::Multipliers[slot]), ItemRule::Unseen, 0, name, kMultiplierRange);
    }
    for (int index = 0; index < offer.SitesInUse(); ++index) AddSiteRules(rules, offer.Sites[index], index + 1);
    for (size_t index = 0; index < offer.Approvals.GetEntries().size(); ++index) {
        ApprovalEntry& entry = offer.Approvals.GetEntries()[index];
        const CString within = Within("Approvals[%d].", static_cast<int>(index));
        rules.AddAnyValues(entry, kApprovalEntryAnyValues, within, 0);
        rules.Add(&entry.ReservedValue, ItemRule::Unseen, 0, within + "ReservedValue", kFiniteRange);
    }
    // The payer's boxes are items 1 and 3; 2 ticks none.
    rules.Add(&offer.MandatePayerChoice, ItemRule::Named, 0, "MandatePayerChoice", Range{0, 3},
              FieldOn(kMandateDialog, kOfferPayerField));
    rules.Add(&offer.Mandate.PayerChoice, ItemRule::Named, 0, "Mandate.PayerChoice", Range{0, 3},
              FieldOn(kMandateDialog, kMandatePayerField));
    rules.AddLists(offer.Mandate, kMandateChoices, "Mandate.", kInMandateDialog);
    rules.AddAnyValues(offer.Mandate, kMandateAnyValues, "Mandate.", 0);
    rules.Add(&offer.Mandate.SpareAmount1, ItemRule::Unseen, 0, "Mandate.SpareAmount1", kFiniteRange);
    rules.Add(&offer.Mandate.SpareAmount2, ItemRule::Unseen, 0, "Mandate.SpareAmount2", kFiniteRange);
    rules.AddLists(offer.SmeClauseFlags, kSmeClauseChoices, "SmeClauseFlags.");
    for (int flag : {CKKVZaradek::kLaptopFlag, CKKVZaradek::kPrescriptionFlag, CKKVZaradek::kShoppingCentreFlag})
        rules.Add(&offer.SmeClauseFlags.Flags[static_cast<size_t>(flag)], ItemRule::AnyValue, 0,
                  Within("SmeClauseFlags.Flags[%d]", flag), {}, "follows the sites, as the load sets it");
    return rules;
}

// The business interruption's values that the approvals' rule changed, by the captions of the
// offer page; held is the offer's.
void NameInterruptionTaken(const CAjanlat& before, const CAjanlat& held, bool solar) {
    const CString why = solar ? "a naperőmű üzemszünete mellett hagyományos üzemszünet nem köthető"
                              : "a naperőmű üzemszünete csak az 54. engedéllyel köthető";
    const auto nameChoice = [&why](const char* field, int was, const int& taken, ItemText text) {
        if (was == taken) return;
        const CString wasText = text(was);
        NameTakenBack(0, FieldOn(kOfferTab, field), wasText.IsEmpty() ? ValueText(ValueKind::Choice, was) : ItemName(wasText),
                      ItemName(text(taken)), why, &taken);
    };
    const auto nameAmount = [&why](const char* field, int was, const int& taken) {
        if (was != taken)
            NameTakenBack(0, FieldOn(kOfferTab, field), ValueText(ValueKind::Amount, was),
                          ValueText(ValueKind::Amount, taken), why, &taken);
    };
    nameChoice("Igényelt fedezeti idő (üzemszünet)", before.InterruptionPeriodChoice, held.InterruptionPeriodChoice,
               TextAt<g_InterruptionPeriodTextTable>);
    nameAmount("Díjszámítási alap (üzemszünet)", before.InterruptionBasis, held.InterruptionBasis);
    nameAmount("Díjszámítási alap (naperőmű üzemszünete)", before.SolarInterruption.Amount, held.SolarInterruption.Amount);
    nameChoice("Igényelt fedezeti idő (naperőmű üzemszünete)", before.SolarInterruption.PeriodIndex,
               held.SolarInterruption.PeriodIndex, CNaperomuUzemszunet::GetPeriodText);
    nameChoice("Fedezet (naperőmű üzemszünete)", before.SolarInterruption.CoverKind, held.SolarInterruption.CoverKind,
               CNaperomu::GetCoverKindText);
}

}  // namespace

namespace offerfile {

void RequireSiteCount(int siteCount) {
    if (siteCount < 0 || siteCount > CTavrin::kSiteSlots) throw CArchiveException(CArchiveException::endOfFile);
}

void ResetValuesOutsideTheirRange(CTavrin& offer) {
    ForEachOfferList([&offer](const auto& lists, const Place& place) { ResetOutsideLists(offer, lists, place); });
    ResetPayerOutsideTheBoxes(offer.MandatePayerChoice, kOfferPayerField);
    ResetOutsideLists(offer.Header, kHeaderChoices, kOnOfferTab);
    ResetOutsideLists(offer.Header, kHeaderAmounts, kOnOfferTab);
    if (offer.NoTurnover) ResetOutsideLists(offer.Header, kUsedArea, kOnOfferTab);
    else ResetOutsideLists(offer.Header, kTurnover, kOnOfferTab);
    ResetNonFiniteNumbers(offer.Header);
    for (int index = 0; index < offer.SitesInUse(); ++index) {
        CTelephely& site = offer.Sites[index];
        const int siteNumber = index + 1;
        const Place onSite{siteNumber};
        const std::array<int, 8> fileSums = PropertySumsOf(site);
        ResetOutsideLists(site, kSiteChoices, onSite);
        ResetOutsideLists(site, kDataRecoveryFields, InDialog(siteNumber, kDataRecovery));
        ResetOutsideLists(site, kSolarPlantFields, InDialog(siteNumber, kSolarPlant));
        ResetHeadingActivity(site, siteNumber);
        ResetClassesOutsideTheTariff(site, siteNumber);
        TakeClassRatesOfTheClasses(site, siteNumber);
        ResetOutsideLists(site, kSiteAmounts, onSite);
        ResetPropertySums(site);
        ResetGlassRowsAboveLargestAmount(site, siteNumber);
        const Place characteristics = InDialog(siteNumber, kBuildingCharacteristics);
        ResetOutsideLists(site.Building, kBuildingChoices, characteristics);
        ResetOutsideLists(site.Building, kBuildingFeatureAmounts, characteristics);
        const std::span<CKiterjesztett> listed = ListedBuildings(site);
        for (CKiterjesztett& building : listed) {
            const Place place = InDialog(siteNumber, kFurtherBuildings,
                                         BuildingNumber(listed, static_cast<size_t>(&building - listed.data())));
            ResetOutsideLists(building.Building, kBuildingChoices, place);
            ResetOutsideLists(building.Building, kBuildingFeatureAmounts, place);
            ResetOutsideLists(building, kAddressChoices, place);
        }
        for (CKiterjesztett& building : std::span(site.Buildings).subspan(listed.size())) {
            ResetOutsideLists(building.Building, kBuildingChoices);
            ResetOutsideLists(building.Building, kBuildingFeatureAmounts);
            ResetOutsideLists(building, kAddressChoices);
            ResetPropertySums(building);
        }
        for (size_t row = 0; row < site.EquipmentTable.Rows.size(); ++row) {
            const Place place = InRow(siteNumber, kEquipmentRows, row);
            ResetOutsideLists(site.EquipmentTable.Rows[row], kEquipmentRowChoices, place);
            ResetOutsideLists(site.EquipmentTable.Rows[row], kEquipmentRowAmounts, place);
        }
        for (size_t row = 0; row < site.ComputerTable.Rows.size(); ++row)
            ResetOutsideLists(site.ComputerTable.Rows[row], kEquipmentRowAmounts,
                              InRow(siteNumber, kComputerRows, row));
        for (size_t row = 0; row < site.BaseDataTable.Rows.size(); ++row)
            ResetOutsideLists(site.BaseDataTable.Rows[row], kBaseDataRowChoices,
                              InRow(siteNumber, kBaseDataRows, row));
        KeepRowSumsWithinLargestAmount(listed, site, siteNumber, site.SeveralBuildings != 0);
        KeepRowSumsWithinLargestAmount(std::span<BaseDataRow>(site.BaseDataTable.Rows), site, siteNumber,
                                       site.BaseDataTable.HasData());
        TakeSeveralBuildingsAsTheSheetShows(site, siteNumber);
        NameSiteSumsTaken(site, siteNumber, fileSums);
        ResetNonFiniteNumbers(site, siteNumber);
    }
}

void ResetValuesOutsideTheirRange(CKKVZaradek& clauses, const CTavrin& offer) {
    ResetOutsideLists(clauses, kSmeClauseChoices);
    clauses.FollowSites(offer);
}

void ResetValuesOutsideTheirRange(CInkasszo& mandate) {
    ResetOutsideLists(mandate, kMandateChoices, kInMandateDialog);
    ResetPayerOutsideTheBoxes(mandate.PayerChoice, kMandatePayerField);
    ResetNonFiniteNumbers(mandate);
}

std::vector<StoredItem> ListStoredItems(CTavrin& offer) {
    record::StoredItemRecorder recorder;
    {
        CMemFile file;
        CArchive ar(&file, CArchive::store);
        offer.Serialize(ar);
        ar.Close();
    }
    const ItemRules rules = RulesOf(offer);
    std::vector<StoredItem> items;
    items.reserve(recorder.Items().size());
    CString lastNamed = "the file's start";
    for (const record::StoredItemRecorder::Item& stored : recorder.Items()) {
        StoredItem& item = items.emplace_back(StoredItem{stored.kind, const_cast<void*>(stored.address)});
        item.name = "an item after " + lastNamed;
        if (const RuleOf* rule = rules.Find(stored.address)) {
            lastNamed = rule->name;
            item.rule = rule->rule;
            item.site = rule->site;
            item.name = rule->name;
            item.field = rule->field;
            item.reason = rule->reason;
            item.lowest = rule->range.lowest;
            item.highest = rule->range.highest;
        } else if (stored.kind == record::StoredKind::Text || stored.kind == record::StoredKind::Date) {
            item.rule = ItemRule::AnyValue;
            item.reason = stored.kind == record::StoredKind::Text ? kAnyText : kAnyDate;
        }
    }
    return items;
}

void ResetValuesOutsideTheirRange(CEngedelyezes& approvals) {
    for (ApprovalEntry& entry : approvals.GetEntries())
        if (!std::isfinite(entry.ReservedValue)) entry.ReservedValue = 0.0;
}

void TakeAsTheOfferPageShows(CTavrin& offer) {
    CAjanlat& header = offer.Header;
    // The values outside their range are taken back already: a value this step changes again is
    // named on the line that names it, with the file's value.
    const CAjanlat before = header;
    if (TakeMonthlyPaymentByDirectDebit(header))
        NameTakenBack(0, FieldOn(kOfferTab, "Fizetési mód"), TableAt(g_PaymentMethodTexts, before.PaymentMethod),
                      g_PaymentMethodTexts[static_cast<size_t>(header.PaymentMethod)],
                      "havi díjfizetés csak inkasszóval lehetséges", &header.PaymentMethod);
    const bool solar = offer.Approvals.GetApprovalGranted(kSolarInterruptionRule) != 0;
    KeepOneBusinessInterruption(header, solar);
    NameInterruptionTaken(before, header, solar);
}

}  // namespace offerfile
