/*
 * Holds one site of an offer: its sums insured, option choices, texts, member records and three
 * tables, and how they are read from and written to an archive. Serialize exchanges sums and
 * options, then texts, then member records, and on loading migrates old choice indexes by file
 * version and origin. The lookup arrays turn stored choice indexes into amounts, percents, rates
 * and display texts through TableAt. Approval bits in g_ApprovalFlagsA decide whether the
 * zero-deductible choice is offered.
 */
#include "document/CTelephely.h"

#include <algorithm>
#include <utility>

#include "document/CTavrin.h"
#include "document/FlagSet.h"
#include "document/OptionLists.h"
#include "document/RecordProtocol.h"
#include "document/Rounding.h"
#include "document/ShellGlobals.h"
#include "document/TableAt.h"

const std::array<const char*, 8> g_DeductibleTexts = {
    "10 000", "50 000", "100 000", "200 000", "300 000", "500 000", "1 MFt", "0",
};
// Indexed by the same choice as g_DeductibleTexts, so entry 7 shows "0" and holds amount 0; the
// two arrays must stay aligned.
static constexpr std::array<int, 8> kDeductibleAmounts = {10000, 50000, 100000, 200000, 300000, 500000, 1000000, 0};

const std::array<const char*, 9> g_FirstRiskPercentTexts = {"nincs", "40", "25", "20", "15", "10", "5", "2.5", "1"};
// Pairs by index with g_FirstRiskPercentTexts, so choice 0 ("nincs") gives percent 0 and choice 7
// gives 2.5.
static constexpr std::array<double, 9> kFirstRiskPercents = {0, 40, 25, 20, 15, 10, 5, 2.5, 1};

static constexpr std::array<const char*, 2> kBurglaryLocationTexts = {"város", "vidék"};
// Indexed by EquipmentDeductible through GetDeductibleMinimum; choices 0, 1 and 2 give 10000,
// 25000 and 50000.
static constexpr std::array<int, 3> kEquipmentDeductibleMinimums = {10000, 25000, 50000};

const std::array<const char*, 24> g_GlassKindNames = {
    "---",
    "akvárium üvegezés",
    "biztonsági üveg",
    "drótüvegezés",
    "előtető",
    "épületszerkezeti üveg - copolit üveg",
    "épületszerkezeti üveg - üvegtégla",
    "felülvilágító",
    "katedrálüvegezés",
    "képkeret",
    "műanyag fényáteresztő",
    "napkollektor",
    "ón-, ólom-, rézfoglalatú díszüvegezés",
    "reklámtábla üvegezés",
    "síküvegezés (hőszigetelő)",
    "síküvegezés (nem hőszigetelő)",
    "terrárium üvegezés",
    "tükör",
    "üvegépítő elem",
    "üvegfestmény",
    "üvegkerámia fényáteresztő",
    "üvegkerámia főzőlap",
    "üveglapok fóliázása",
    "üvegpótláshoz szükséges állványozás, daruzás költsége",
};
// Pairs by index with g_GlassKindNames, so kind 0 ("---") has rate 0; both arrays must keep their
// 24 entries in the same order.
const std::array<int, 24> g_GlassKindRates = {0,  150, 70, 70, 90,  70, 70, 90,  70, 40, 50, 90,
                                              40, 150, 70, 70, 150, 40, 70, 40, 50, 80, 20, 150};

// The approval bits of set A that offer the deductible choice "0" (the eighth entry).
static constexpr int kZeroPropertyDeductibleBit = 26;
static constexpr int kZeroBurglaryDeductibleBit = 27;
// Without the approval bit only choices 0..6 are offered; a set bit adds choice 7, the amount 0 at
// the end of the lists.
static constexpr int kDeductibleChoicesWithoutZero = 7;

// The equipment category whose rate the user enters; it is shown as category 99 "Egyéb".
static constexpr int kOwnRateCategory = 16;

// ---- Record protocol ----

void CTelephely::Reset() {
    // The address, clauses and three tables are moved out, everything else is reset to its
    // defaults, and then they are moved back, so Reset clears the site's own values but keeps
    // these members.
    CCim address = std::move(Address);
    CZaradek clauses = std::move(Clauses);
    CTblEber equipmentTable = std::move(EquipmentTable);
    CTblSzgep computerTable = std::move(ComputerTable);
    CTblAlap baseDataTable = std::move(BaseDataTable);
    *this = CTelephely();
    Address = std::move(address);
    Clauses = std::move(clauses);
    EquipmentTable = std::move(equipmentTable);
    ComputerTable = std::move(computerTable);
    BaseDataTable = std::move(baseDataTable);
}

CTelephely& CTelephely::CopyFrom(const CTelephely& other) {
    *this = other;
    return *this;
}

int CTelephely::CountDifferences(const CTelephely& other) const {
    using C = CTelephely;
    // Compares member by member over this list and adds the tables' differences from
    // CountTableDifferences; a member left off the list is never compared.
    return record::CountDifferences(
        *this, other, &C::ComputersInTable, &C::EquipmentInTable, &C::NoBurglaryCover, &C::BurglaryMachinery,
        &C::BurglaryStock, &C::BurglaryCash, &C::ActivityIndex, &C::BuildingValuation, &C::MachineryValuation,
        &C::ComputerKind, &C::ComputerTransport, &C::BuildingProvision, &C::MachineryProvision, &C::BuildingOwn,
        &C::MachineryOwn, &C::StockOwn, &C::CashSum, &C::AdditionalCosts, &C::BuildingForeign, &C::MachineryForeign,
        &C::StockForeign, &C::BasicCover, &C::ExtendedCover, &C::PropertyDeductible, &C::FlammableStructure,
        &C::ExtensivePipeNetwork, &C::BurglaryLocation, &C::BurglaryDeductible, &C::FirstRiskShare,
        &C::EquipmentCategory, &C::EquipmentDeductible, &C::GlassKind, &C::HazardClass, &C::ClassRate, &C::EquipmentSum,
        &C::ComputerSum, &C::GlassUnitPrice, &C::GlassArea, &C::ActivityDescription, &C::EquipmentPiecesText,
        &C::ComputerPiecesText, &C::EquipmentName, &C::ComputerName, &C::ComputerYear, &C::EquipmentYear,
        &C::ReservedText, &C::ReservedInt, &C::CashUsesMultiplier, &C::BuildingCount, &C::SeveralBuildings,
        &C::EquipmentOwnRate, &C::Multiplier, &C::Address, &C::Building, &C::Solar, &C::Clauses) + CountTableDifferences(other);
}

void CTelephely::Serialize(CArchive& ar) {
    // A count the reader would refuse is never written: the file then says how many buildings the
    // site holds.
    if (ar.IsStoring() && (BuildingCount < 0 || BuildingCount > kMaxBuildings))
        BuildingCount = static_cast<int>(std::min(Buildings.size(), static_cast<size_t>(kMaxBuildings)));
    // The three parts must run in this order both when storing and when loading, since the record
    // is one flat sequence.
    ExchangeSumsAndOptions(ar);
    ExchangeTexts(ar);
    ExchangeMemberRecords(ar);
    // Migration waits until everything is read, because it rewrites fields exchanged in different
    // parts.
    if (ar.IsLoading()) MigrateAfterRead();
}

void CTelephely::ExchangeSumsAndOptions(CArchive& ar) {
    record::ExchangeAll(ar, ActivityIndex, BuildingOwn, MachineryOwn, StockOwn, CashSum, AdditionalCosts,
                        BuildingForeign, MachineryForeign, StockForeign, BuildingProvision, MachineryProvision,
                        BuildingValuation, MachineryValuation);
    record::ExchangeAll(ar, BasicCover, ExtendedCover, PropertyDeductible, FlammableStructure, ExtensivePipeNetwork,
                        BurglaryLocation, BurglaryDeductible, FirstRiskShare, EquipmentCategory, EquipmentDeductible,
                        GlassKind, HazardClass, ClassRate);
    record::ExchangeAll(ar, NoBurglaryCover, BurglaryMachinery, BurglaryStock, BurglaryCash);
    // Equipment rows 1 to 4, then computer rows 1 to 3, then the glass rows.
    record::ExchangeAll(ar, EquipmentSum, ComputerSum, GlassUnitPrice, GlassArea);
}

void CTelephely::ExchangeTexts(CArchive& ar) {
    record::ExchangeAll(ar, ClauseText, ActivityDescription, EquipmentPiecesText, ComputerPiecesText, EquipmentName,
                        ComputerName, ComputerYear);
    // The year of equipment row 4 stands before those of rows 1 to 3.
    record::ExchangeAll(ar, EquipmentYear[3], EquipmentYear[0], EquipmentYear[1], EquipmentYear[2], ReservedText);
    record::ExchangeAll(ar, ReservedInt, CashUsesMultiplier, BuildingCount, SeveralBuildings);
    // Carries gates each later field on the file version. A file without the own rates clears
    // EquipmentOwnRate, while Multiplier and the version-57 computer fields keep whatever they
    // held when absent.
    if (record::Carries(ar, 6))
        record::Exchange(ar, EquipmentOwnRate);
    else
        EquipmentOwnRate = {};
    if (record::Carries(ar, 14)) record::Exchange(ar, Multiplier);
    if (record::Carries(ar, 57)) record::ExchangeAll(ar, ComputerKind, ComputerTransport);
}

// The member records in file order.
void CTelephely::ExchangeMemberRecords(CArchive& ar) {
    // Building is exchanged only from version 20 on.
    if (record::Carries(ar, 20)) record::Exchange(ar, Building);
    ExchangeBuildings(ar);
    // The two table flags exist from version 40; an older file leaves them unchanged.
    if (record::Carries(ar, 40)) record::ExchangeAll(ar, EquipmentInTable, ComputersInTable);
    ExchangeModules(ar);
    ExchangeSolar(ar);
    record::Exchange(ar, Address);
    ExchangeClauses(ar);
    ExchangeTables(ar);
}

// The solar module is always written, but read only from this program's own files of version 69
// or later; a site read from any other file gets a new module.
void CTelephely::ExchangeSolar(CArchive& ar) {
    if (record::Carries(ar, 69) && (ar.IsStoring() || g_FileOrigin == FileOrigin::OwnFile))
        record::Exchange(ar, Solar);
    else
        Solar.Reset();
}

// Old deductible indexes (files before version 8): the choice "0" moved from index 3 to the end.
static constexpr std::array<int, 8> kDeductibleFromVersion7 = {0, 1, 2, 7, 3, 4, 5, 6};
// Old first-risk shares (files before version 9).
static constexpr std::array<int, 9> kFirstRiskShareFromVersion8 = {0, 3, 4, 5, 6, 7, 8, 2, 1};

// An old index is mapped when it lies in the old list; anything else is left for the reader's checks.
static void MapOldChoice(int& choice, const auto& newChoiceOfOld) {
    // Example: old deductible 3 becomes 7 and old 4 becomes 3, while an old 9 lies outside the
    // table and stays 9.
    choice = TableAt(newChoiceOfOld, choice, choice);
}

void CTelephely::MigrateAfterRead() {
    const int version = record::LoadVersion();
    // Deductible indexes from a predecessor file are raised by one before the version mapping
    // below sees them, and the activity choice is set to -1.
    if (g_FileOrigin == FileOrigin::PredecessorFile) {
        ++PropertyDeductible;
        ++BurglaryDeductible;
        ActivityIndex = -1;
    }
    if (version < 8) {
        MapOldChoice(PropertyDeductible, kDeductibleFromVersion7);
        MapOldChoice(BurglaryDeductible, kDeductibleFromVersion7);
    }
    // Example: old share 1 becomes 3, old 7 becomes 2 and old 8 becomes 1.
    if (version < 9) MapOldChoice(FirstRiskShare, kFirstRiskShareFromVersion8);
    // The two steps chain: a version-11 file with activity 510 drops to 509 here, then rises to
    // 512 on the next line; -1 and any index up to 458 are left alone by both.
    if (version < 12 && ActivityIndex > 507) --ActivityIndex;
    if (version < 14 && ActivityIndex > 458) ActivityIndex += 3;
    MigrateHazardClassesAfterRead(version);
}

// ---- Sums ----

ULONGLONG CTelephely::GetStockSum() const { return static_cast<ULONGLONG>(StockOwn) + static_cast<ULONGLONG>(StockForeign); }

ULONGLONG CTelephely::GetCashSum() const { return static_cast<ULONGLONG>(CashSum); }

ULONGLONG CTelephely::GetAdditionalCostsSum() const { return static_cast<ULONGLONG>(AdditionalCosts); }

ULONGLONG CTelephely::GetFlaggedComputerSum() const {
    ULONGLONG sum = 0;
    // Only the three site computer rows whose ComputerTransport flag is set are added.
    for (int row = 0; row < 3; ++row)
        if (ComputerTransport[row]) sum += static_cast<ULONGLONG>(ComputerSum[row]);
    return sum;
}

LONGLONG CTelephely::GetItemisedGlassSumInsured() const {
    LONGLONG sum = 0;
    // Each area is widened to 64 bits before it is multiplied by its unit price, and the total is
    // kept through AddSaturated; for example, areas 10 and 5 at prices 200 and 300 give 3500.
    for (int row = 0; row < 4; ++row) sum = AddSaturated(sum, static_cast<LONGLONG>(GlassArea[row]) * GlassUnitPrice[row]);
    return sum;
}

bool CTelephely::HasOtherCategoryEquipment() const {
    // Looks only at the site's own EquipmentCategory entries, not at the rows of EquipmentTable.
    for (int category : EquipmentCategory)
        if (category == kOwnRateCategory) return true;
    return false;
}

// ---- Option values, texts and choice counts ----

int CTelephely::GetPropertyDeductible() const { return TableAt(kDeductibleAmounts, PropertyDeductible); }

int CTelephely::GetBurglaryDeductible() const { return TableAt(kDeductibleAmounts, BurglaryDeductible); }

CString CTelephely::GetPropertyDeductibleText(int choice) { return TableAt(g_DeductibleTexts, choice); }

// Both deductible kinds share one text list, so the choice index alone selects the text.
CString CTelephely::GetBurglaryDeductibleText(int choice) { return TableAt(g_DeductibleTexts, choice); }

int CTelephely::GetPropertyDeductibleCount() {
    // For example, with bit 26 set the property list offers 8 choices ending in "0"; without it,
    // it offers 7.
    return kDeductibleChoicesWithoutZero + (IsBitSet(g_ApprovalFlagsA, kZeroPropertyDeductibleBit) ? 1 : 0);
}

int CTelephely::GetBurglaryDeductibleCount() {
    return kDeductibleChoicesWithoutZero + (IsBitSet(g_ApprovalFlagsA, kZeroBurglaryDeductibleBit) ? 1 : 0);
}

int CTelephely::GetDeductibleMinimum() const { return TableAt(kEquipmentDeductibleMinimums, EquipmentDeductible); }

double CTelephely::GetFirstRiskPercent() const { return TableAt(kFirstRiskPercents, FirstRiskShare); }

CString CTelephely::GetFirstRiskPercentText(int choice) { return TableAt(g_FirstRiskPercentTexts, choice); }

// The count follows the text list, so kFirstRiskPercents must keep the same length.
int CTelephely::GetFirstRiskChoiceCount() { return static_cast<int>(g_FirstRiskPercentTexts.size()); }

CString CTelephely::GetBurglaryLocationText(int choice) { return TableAt(kBurglaryLocationTexts, choice); }

int CTelephely::GetBurglaryLocationCount() { return static_cast<int>(kBurglaryLocationTexts.size()); }

CString CTelephely::GetGlassKindName(int kind) { return TableAt(g_GlassKindNames, kind); }

int CTelephely::GetGlassKindRate(int kind) { return TableAt(g_GlassKindRates, kind); }

int CTelephely::GetGlassKindCount() { return static_cast<int>(g_GlassKindNames.size()); }

CString CTelephely::GetWallMaterialName(int choice) { return TableAt(g_WallMaterialNames, choice); }

int CTelephely::GetWallMaterialCount() { return static_cast<int>(g_WallMaterialNames.size()); }

CString CTelephely::GetYesNoText(int choice) { return TableAt(g_YesNoTexts, choice); }

int CTelephely::GetYesNoCount() { return static_cast<int>(g_YesNoTexts.size()); }

// The product of the three is rounded once, to two decimals; for example, 1.234 × 1 × 1 gives
// 1.23.
double CTelephely::CalcModifiedRate(double a, double b, double c) { return RoundDecimals(a * b * c, 2); }

// ---- Clause texts ----

CString CTelephely::BuildExcludedGroupsText() {
    // Own plus foreign is added in 64 bits, so the sum of two large ints cannot overflow.
    const std::pair<LONGLONG, const char*> groups[] = {
        {LONGLONG{BuildingOwn} + BuildingForeign, "épületek, építmények"},
        {LONGLONG{MachineryOwn} + MachineryForeign, "gépek, berendezések"},
        {LONGLONG{StockOwn} + StockForeign, "készletek, áruk"},
        {CashSum, "pénz- és értékkészlet (első kockázatra)"},
        {AdditionalCosts, "mellékköltségek (első kockázatra)"},
    };
    CString list;
    for (const auto& [sum, name] : groups) {
        // Only groups with a zero sum are listed; for example, zero machinery and zero cash give
        // "gépek, berendezések; pénz- és értékkészlet (első kockázatra)".
        if (sum != 0) continue;
        if (!list.IsEmpty()) list += "; ";
        list += name;
    }
    // When every group has a sum, the empty string is returned and ClauseText is left untouched.
    if (list.IsEmpty()) return list;
    // As a side effect, a non-empty ClauseText gains a trailing CR LF here, while the sentence
    // itself is only returned.
    if (!ClauseText.IsEmpty()) ClauseText += "\r\n";
    return "Szerződő/biztosított kijelenti, hogy az alábbi vagyontárgy-csoport(ok)ra nem kíván biztosítást kötni: " +
           list + ".";
}
