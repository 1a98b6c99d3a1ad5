// The lists of the offer's stored values, record by record: for each value its caption as the
// load's notice names it, the range the load keeps it in, the place where the user finds it, and
// the values any content suits with the reason why. The walks at the end hand every record's
// lists, in one order, to the load's check (OfferFileLoadSteps.cpp), which takes a value outside
// its range back, and to the rules of the stored items (OfferFileItemRules.cpp), which the tests
// of damaged files walk: a list registered in a walk is both checked and listed.
#pragma once

#include <array>
#include <span>
#include <string>
#include <tuple>

#include "document/ActivityTable.h"
#include "document/CBoraszat.h"
#include "document/CNaperomu.h"
#include "document/CNaperomuUzemszunet.h"
#include "document/CTavrin.h"
#include "document/LoadChanges.h"
#include "document/OptionLists.h"
#include "document/SiteSheetRules.h"
#include "document/SolarTables.h"
#include "document/TableAt.h"
#include "engine/TariffTables.h"

namespace offerfile::lists {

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
inline CString DashesAt(int item) { return item == 0 ? CString("---") : CString(); }

// A list of factors shown as percentages: 0.05 as "5 %".
template <const auto& Table>
CString FactorPercentAt(int item) {
    CString text;
    text.Format("%g %%", TableAt(Table, item) * 100);
    return text;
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

inline CString FieldName(const char* name, size_t row, size_t rows, const Place& place) {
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
inline const std::tuple kOfferTabFields{
    Choice("Üzletpolitikai engedmény", ONE(BusinessPolicyDiscount), LastIndexOf(g_BusinessPolicyDiscountTable),
           PercentAt<g_BusinessPolicyDiscountTable>),
};
// The dialog writes the mandate's values into the offer's own fields too.
inline const std::tuple kMandateMirrorFields{
    PostalCode("Számlatulajdonos irányítószáma (az ajánlaton)", ONE(MandateHolderPostalCode)),
};
inline const std::tuple kCoverSheetFields{
    Choice("Megszólítás", ONE(SalutationTitle), LastIndexOf(g_SalutationTextTable), CTavrin::GetSalutationText),
    Choice("Címzett", ONE(AddresseeKind), LastIndexOf(g_AddresseeKindTexts), TextAt<g_AddresseeKindTexts>),
};
inline const std::tuple kGeneralDataFields{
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
inline const std::tuple kSumsSummaryFields{
    Number("PML%", ONE(PmlPercent), 100, "legfeljebb 100 lehet"),
};
inline const std::tuple kApprovalRequestFields{
    Choice("Helyszíni szemle", ONE(SiteSurveyChoice), LastIndexOf(g_SiteSurveyTexts), TextAt<g_SiteSurveyTexts>),
};
inline const std::tuple kRemarksFields{
    Choice("Szakmai engedmény", ONE(RemarkDiscountChoice), LastIndexOf(g_ProfessionalDiscountTable),
           PercentAt<g_ProfessionalDiscountTable>),
};
inline const std::tuple kOfferTicks{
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


// A liability limit of the offer page is "not chosen" as its list's -1.
inline const std::tuple kHeaderChoices{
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
inline const std::tuple kSmeClauseChoices{
    Tick(ROW(Flags)),
};

// A site without an activity has the activity -1.
inline const std::tuple kSiteChoices{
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

inline const std::tuple kDataRecoveryFields{
    Choice("Adatmentés %d. sorának fedezete", ROW(DataRecovery.RowCover), 2, DashesAt),
    Choice("Adatmentés %d. sorának darabszáma", ROW(DataRecovery.RowPieces), CAdatmentes::kMaxPieces, DashesAt),
};

inline const std::tuple kSolarPlantFields{
    Amount("Biztosítási összeg (naperőmű)", ONE(Solar.SumInsured)),
    Choice("Százalékos önrész (naperőmű)", ONE(Solar.PctDeductibleChoice), LastIndexOf(g_SolarPctDeductibleTable),
           CNaperomu::GetPctDeductibleText),
    Choice("Önrész (naperőmű)", ONE(Solar.FixedDeductibleChoice), LastIndexOf(g_SolarFixedDeductibleTable),
           CNaperomu::GetFixedDeductibleText),
    Choice("Limit (naperőmű, %d. kockázat)", ROW(Solar.Limits), 2, CNaperomu::GetStormLimitText),
};

inline const std::tuple kBuildingChoices{
    Choice("Épületszerkezet", ONE(StructureChoice), LastIndexOf(g_WallMaterialNames), CTelephely::GetWallMaterialName),
    Choice("Állandóan lakott-e az épület", ONE(PermanentlyOccupied), LastIndexOf(g_YesNoTexts), CTelephely::GetYesNoText),
};

inline const std::tuple kAddressChoices{
    PostalCode("Irányítószám", ONE(Address.PostalCode)),
};

inline const std::tuple kBaseDataRowChoices{
    PostalCode("Irányítószám", ONE(PostalCode)),
};

inline const std::tuple kMandateChoices{
    PostalCode("Számlatulajdonos irányítószáma (a megbízáson)", ONE(HolderPostalCode)),
    Tick(ONE(PrintThreeCopies)),
};

inline const std::tuple kEquipmentRowChoices{
    Choice("Kód", ONE(Category), LastIndexOf(g_EquipmentRateTable), CTavrin::GetEquipmentCategoryName),
    Amount("Díjtétel (‰)", ONE(OwnRate), ValueKind::Count),
};

// The turnover is an area when the offer has none: it is checked on its own.
inline const std::tuple kHeaderAmounts{
    Amount("Biztosítási összeg (küldöttrablás)", ONE(CourierRobberySum)),
    Amount("Díjszámítási alap (üzemszünet)", ONE(InterruptionBasis)),
    Amount("Szállítmány értéke (1. szállítóeszköz)", ONE(TransitValue1)),
    Amount("Szállítmány értéke (2. szállítóeszköz)", ONE(TransitValue2)),
    Amount("Szállítmány értéke (3. szállítóeszköz)", ONE(TransitValue3)),
    Amount("Alkalmazottak", ONE(EmployeeCount), ValueKind::Count),
    Amount("Tanulók száma", ONE(PupilCount), ValueKind::Count),
    Amount("Díjszámítási alap (naperőmű üzemszünete)", ONE(SolarInterruption.Amount)),
};

inline const std::tuple kTurnover{Amount("Nettó éves forgalom", ONE(Turnover))};
inline const std::tuple kUsedArea{Amount("Igénybe vett terület", ONE(Turnover), ValueKind::Area)};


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

inline bool IsAmountInRange(int amount) { return amount >= 0 && amount <= kMaxAmount; }

// A further building's number is its place in its site's list, as the list numbers it: the load
// gives a building numbered otherwise its place's number.
inline int PlaceNumber(size_t index) { return static_cast<int>(index) + 1; }

// The mandate's payer is ticked in one of two boxes: 1 the contracting party, 3 the person given on
// the mandate, 0 neither; no box stands for any other value.
constexpr const char* kOfferPayerField = "Díjfizető (az ajánlaton)";
constexpr const char* kMandatePayerField = "Díjfizető (a megbízáson)";

// The further buildings the site's list shows.
inline std::span<CKiterjesztett> ListedBuildings(CTelephely& site) {
    return std::span<CKiterjesztett>(site.Buildings).first(site.ListedBuildings().size());
}

inline const std::tuple kSiteAmounts{
    Amount("Elektromos berendezések %d. sorának biztosítási összege", ROW(EquipmentSum)),
    Amount("Elektromos berendezések %d. sorának díjtétele (‰)", ROW(EquipmentOwnRate), ValueKind::Count),
    Amount("Számítógépek %d. sorának biztosítási összege", ROW(ComputerSum)),
    Amount("Tételes üvegbiztosítás %d. sorának egységára (eFt/m2)", ROW(GlassUnitPrice), ValueKind::Count),
    Amount("Tételes üvegbiztosítás %d. sorának felülete", ROW(GlassArea), ValueKind::Area),
    Amount("Készletérték/biztosítási összeg (borászati záradék)", ONE(Winery.Amount)),
};

inline const std::tuple kBuildingFeatureAmounts{
    Amount("Az épület alapterülete", ONE(FloorArea), ValueKind::Area),
    Number("Az épület szintjeinek száma", ONE(FloorCount), 99, "legfeljebb kétjegyű"),
    Number("Az épület építési éve", ONE(ConstructionYear), 9999, "legfeljebb négyjegyű"),
};

inline const std::tuple kEquipmentRowAmounts{
    Number("Darab", ONE(Pieces), 9999, "legfeljebb négyjegyű"),
    Number("Gy.év", ONE(Year), 9999, "legfeljebb négyjegyű"),
    Amount("Biztosítási összeg", ONE(SumInsured)),
};

inline CString MultiplierName(int module) {
    return CString("Belső szorzó (") + g_ModuleTable[static_cast<size_t>(module)].Name + ")";
}

// The offer's multipliers are those of the modules from the glass module on; the last two are
// used by no module and shown nowhere.
constexpr int kFirstOfferModule = ModuleGlass;
constexpr size_t kShownOfferMultipliers = 8;

// The site's multiplier slots as the notice names them: the winery's and the solar plant's slots
// copy their modules' premium factors, which are named themselves, and the last two are not used.
constexpr std::array<const char*, 6> kSiteMultiplierNames{
    "Belső szorzó (Alapfedezet)",   "Belső szorzó (Betöréses lopás és rablás)", "Belső szorzó (Elektromos berendezések)",
    "Belső szorzó (Számítógépek)", "Belső szorzó (Tételes üvegbiztosítás)",     "Belső szorzó (Kibővített fedezet)"};

// The rates and classes of a site's three hazards, as the notice names them.
constexpr std::array<const char*, 3> kHazardNames{"alapfedezet", "betöréses lopás és rablás", "felelősségbiztosítás"};

inline CString HazardField(const char* what, size_t kind) { return CString(what) + " (" + kHazardNames[kind] + ")"; }

// The last hazard class of each kind that the tariff has a rate for.
constexpr std::array<int, 3> kLastClass{LastIndexOf(g_FireClassRateTable), LastIndexOf(g_BurglaryClassRateTable),
                                        LastIndexOf(g_LiabilityClassFactorTable)};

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

inline const std::tuple kOfferAnyValues{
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

inline const std::tuple kHeaderAnyValues{
    AnyValueOf{ONE(ClauseFlags), kBits},
    AnyValueOf{ONE(LegacyHeaderInt1), kUnused},
    AnyValueOf{ONE(LegacyHeaderInt2), kUnused},
    AnyValueOf{ONE(LegacyHeaderInt3), kUnused},
    AnyValueOf{ONE(LegacyVandalismChoice), "converted by the read of a file before version 68 only, used by none"},
    AnyValueOf{ONE(SpecialistDiscountChoice), "the read takes it as 0"},
    AnyValueOf{ONE(ShortTermChoice), "a fixed term's is worked out from its dates at the read; an open-ended term uses none"},
};

inline const std::tuple kSiteAnyValues{
    AnyValueOf{ROW(ReservedInt), kUnused},
    AnyValueOf{ONE(Solar.Reserved1), kUnused},
    AnyValueOf{ONE(Solar.Reserved2), kUnused},
    AnyValueOf{ONE(Solar.Reserved3), kUnused},
    AnyValueOf{ONE(Solar.Reserved4), kUnused},
    AnyValueOf{ONE(Solar.Reserved5), kUnused},
};

// A further building's number, beyond those the site's list shows.
inline const std::tuple kBuildingAnyValues{
    AnyValueOf{ONE(Number), "a building beyond the site's list is shown and priced nowhere"},
};

// The caption of a further building's number in its dialog.
constexpr const char* kBuildingNumberField = "Sorszáma";

// The computer table has no code column.
inline const std::tuple kComputerRowAnyValues{
    AnyValueOf{ONE(Category), "the computer table has no code: used by none"},
    AnyValueOf{ONE(OwnRate), "the computer table has no rate of its own: used by none"},
};

inline const std::tuple kTableRowAnyValues{
    AnyValueOf{ONE(SiteKey), "set from the site's place whenever the table is shown or priced"},
    AnyValueOf{ONE(BuildingNumber), "follows its building's number; a row whose number no listed building has "
                                    "belongs to none of them"},
};

inline const std::tuple kBaseDataRowAnyValues{
    AnyValueOf{ONE(ReservedInt), kUnused},
    AnyValueOf{ROW(ReservedInts), kUnused},
};

inline const std::tuple kMandateAnyValues{
    AnyValueOf{ONE(SpareInt1), kUnused},
    AnyValueOf{ONE(SpareInt2), kUnused},
    AnyValueOf{ONE(SpareInt3), kUnused},
    AnyValueOf{ONE(SpareInt4), kUnused},
};

inline const std::tuple kApprovalEntryAnyValues{
    AnyValueOf{ONE(RuleId), "an entry of an id no rule has is kept in its place and counts for nothing"},
    AnyValueOf{ONE(Granted), "any value but 0 is granted, as the approvals read it"},
    AnyValueOf{ROW(Reserved), kUnused},
};


// ---- The walks over every list ----

// Where a record stands in the offer, as the list of stored items names its members
// ("Sites[2].Buildings[4].Building."): written out only when asked, so that the load's check of a
// sound offer makes no text.
struct Path {
    const Path* outer = nullptr;
    const char* format = "";  // with "%d" for the index
    int index = 0;
    CString Text() const {
        CString own;
        own.Format(format, index);
        return outer ? outer->Text() + own : own;
    }
};

// Each walk calls visit(record, lists, place, path) for every list of values kept in range, in
// the order the load checks them.

// The offer's own fields and its header's.
template <class Visit>
void ForEachOfferList(CTavrin& offer, Visit&& visit) {
    const Path top{};
    visit(offer, kOfferTabFields, kOnOfferTab, top);
    visit(offer, kMandateMirrorFields, kInMandateDialog, top);
    visit(offer, kCoverSheetFields, Place{.page = kCoverSheetTab}, top);
    visit(offer, kGeneralDataFields, Place{.page = kGeneralDataTab}, top);
    visit(offer, kSumsSummaryFields, Place{.page = kSumsSummaryDialog}, top);
    visit(offer, kApprovalRequestFields, Place{.page = kApprovalRequestDialog}, top);
    visit(offer, kRemarksFields, Place{.page = kRemarksDialog}, top);
    visit(offer, kOfferTicks, Place{}, top);
    const Path header{nullptr, "Header."};
    visit(offer.Header, kHeaderChoices, kOnOfferTab, header);
    visit(offer.Header, kHeaderAmounts, kOnOfferTab, header);
    if (offer.NoTurnover) visit(offer.Header, kUsedArea, kOnOfferTab, header);
    else visit(offer.Header, kTurnover, kOnOfferTab, header);
}

// The site sheet's own fields and those of its module dialogs (siteNumber is 1-based).
template <class Visit>
void ForEachSiteSheetList(CTelephely& site, int siteNumber, Visit&& visit) {
    const Path path{nullptr, "Sites[%d].", siteNumber - 1};
    visit(site, kSiteChoices, Place{siteNumber}, path);
    visit(site, kDataRecoveryFields, InDialog(siteNumber, kDataRecovery), path);
    visit(site, kSolarPlantFields, InDialog(siteNumber, kSolarPlant), path);
}

// The site's amounts, its buildings and its tables' rows. A further building beyond those listed
// is shown nowhere: the notice names it without a place.
template <class Visit>
void ForEachSiteRecordList(CTelephely& site, int siteNumber, Visit&& visit) {
    const Path path{nullptr, "Sites[%d].", siteNumber - 1};
    visit(site, kSiteAmounts, Place{siteNumber}, path);
    const Place characteristics = InDialog(siteNumber, kBuildingCharacteristics);
    const Path building{&path, "Building."};
    visit(site.Building, kBuildingChoices, characteristics, building);
    visit(site.Building, kBuildingFeatureAmounts, characteristics, building);
    const std::span<CKiterjesztett> listed = ListedBuildings(site);
    for (size_t index = 0; index < site.Buildings.size(); ++index) {
        CKiterjesztett& further = site.Buildings[index];
        const Path furtherPath{&path, "Buildings[%d].", static_cast<int>(index)};
        const Path ownBuilding{&furtherPath, "Building."};
        const Place place =
            index < listed.size() ? InDialog(siteNumber, kFurtherBuildings, PlaceNumber(index)) : Place{};
        visit(further.Building, kBuildingChoices, place, ownBuilding);
        visit(further.Building, kBuildingFeatureAmounts, place, ownBuilding);
        visit(further, kAddressChoices, place, furtherPath);
    }
    for (size_t row = 0; row < site.EquipmentTable.Rows.size(); ++row) {
        const Path rowPath{&path, "EquipmentTable.Rows[%d].", static_cast<int>(row)};
        const Place place = InRow(siteNumber, kEquipmentRows, row);
        visit(site.EquipmentTable.Rows[row], kEquipmentRowChoices, place, rowPath);
        visit(site.EquipmentTable.Rows[row], kEquipmentRowAmounts, place, rowPath);
    }
    for (size_t row = 0; row < site.ComputerTable.Rows.size(); ++row)
        visit(site.ComputerTable.Rows[row], kEquipmentRowAmounts, InRow(siteNumber, kComputerRows, row),
              Path{&path, "ComputerTable.Rows[%d].", static_cast<int>(row)});
    for (size_t row = 0; row < site.BaseDataTable.Rows.size(); ++row)
        visit(site.BaseDataTable.Rows[row], kBaseDataRowChoices, InRow(siteNumber, kBaseDataRows, row),
              Path{&path, "BaseDataTable.Rows[%d].", static_cast<int>(row)});
}

// The mandate's fields.
template <class Visit>
void ForEachMandateList(CInkasszo& mandate, Visit&& visit) {
    visit(mandate, kMandateChoices, kInMandateDialog, Path{nullptr, "Mandate."});
}

// The SME clauses' ticks.
template <class Visit>
void ForEachSmeClauseList(CKKVZaradek& clauses, Visit&& visit) {
    visit(clauses, kSmeClauseChoices, Place{}, Path{nullptr, "SmeClauseFlags."});
}

#undef ONE
#undef ROW

}  // namespace offerfile::lists
