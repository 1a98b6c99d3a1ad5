// The site record: its file block at every version gate, the conversions of older and predecessor
// files, its sums and option lists, and the sentence on the asset groups left out.
#include <gtest/gtest.h>

#include <climits>

#include "document/CTavrin.h"
#include "document/CTelephely.h"
#include "document/ShellGlobals.h"
#include "tests/document/BlockBytes.h"

namespace {

// The four items that the conversion cases write and then expect back. The defaults are activity 1
// and zero for the other three.
struct SiteValues {
    int activity = 1;
    int propertyDeductible = 0;
    int burglaryDeductible = 0;
    int firstRiskShare = 0;
};

// The site's block as a file of that version holds it, with the member records that have joined
// the site so far (the solar module takes its place as it joins).
// The clause record's block: the first nine items, then the groups that later versions added.
void WriteClauseBlock(blocks::BlockWriter& w, int version) {
    // These nine groups are the clause record as version 5 has it. Each gate below appends a later
    // group in file order. A gate here that differs from the reader's would shift every item that
    // follows, including the three tables.
    w.Ints(1).Texts(1).Ints(1).Texts(2).Ints(1).Texts(1).Ints(1).Texts(1);
    if (version >= 6) w.Ints(1).Texts(1);
    if (version >= 18) w.Ints(2);
    if (version >= 19) w.Texts(3);
    if (version >= 25) w.Texts(2).Ints(6);
    if (version >= 32) w.Texts(1);
    if (version >= 34) w.Ints(1);
    if (version >= 38) w.Ints(3);
}

// The expected values in the tests are the running numbers the writer gives its filler items.
// Explicit Int and Text calls write the given value instead.
std::vector<BYTE> SiteBlock(int version, const SiteValues& v = {}) {
    blocks::BlockWriter w;
    // The activity is written on its own so the conversion cases can set it; the twelve fillers
    // that follow begin at BuildingOwn.
    w.Int(v.activity).Ints(12);
    w.Ints(2).Int(v.propertyDeductible).Ints(3).Int(v.burglaryDeductible).Int(v.firstRiskShare).Ints(12);
    w.Doubles(3).Ints(4);
    w.Ints(7).Ints(8);
    w.Texts(26);
    w.Ints(4).Int(0).Ints(1);  // no further buildings
    // The gated groups do not stand in version order. The version 57 group comes before the
    // version 20 group, so the reader must take them in this file order.
    if (version >= 6) w.Ints(4);
    if (version >= 14) w.Doubles(10);
    if (version >= 57) w.Ints(6);
    if (version >= 20) w.Ints(5);
    if (version >= 40) w.Ints(2);
    // The data recovery group has four items from version 58 and eight from version 65.
    if (version >= 58) w.Ints(version >= 65 ? 8 : 4);  // data recovery
    // The winery group gains one more integer from version 67.
    if (version >= 66) w.Ints(2).Doubles(1).Ints(version >= 67 ? 1 : 0);  // winery
    // Only an own file from version 69 on holds the solar module. A predecessor's file of the same
    // version goes straight to the address.
    if (version >= 69 && g_FileOrigin == FileOrigin::OwnFile)  // the solar module
        w.Int(12'000).Ints(23).Doubles(2).Date(COleDateTime(2017, 5, 2, 0, 0, 0)).Text("napelem");
    // The address block comes after the gated groups, so a wrongly gated group above it would
    // misplace the street and town that the older-file cases check.
    w.Int(1051).Text("cím").Text("utca").Text("város");
    if (version >= 5) WriteClauseBlock(w, version);
    if (version >= 24) {  // equipment and computer tables, then the base-data table
        // From version 24 the block ends with the equipment table and then the computer table,
        // fifty rows each. Each row holds seven words and two texts.
        for (int row = 0; row < 2 * 50; ++row) w.Ints(3).Texts(1).Ints(2).Texts(1).Ints(2);
        for (int row = 0; row < 50; ++row) w.Texts(1).Ints(1).Texts(2).Ints(14).Texts(1).Ints(2);
    }
    return w.Bytes();
}

// Sets the global file origin for one scope and puts the earlier value back when the scope ends.
// Each conversion case can then read as a predecessor's file without leaving the origin changed
// for later cases and tests.
class FileOriginScope {
public:
    explicit FileOriginScope(FileOrigin origin) : m_previous(g_FileOrigin) { g_FileOrigin = origin; }
    ~FileOriginScope() { g_FileOrigin = m_previous; }

private:
    FileOrigin m_previous;
};

}  // namespace

// Reads a version 70 block and checks that each item lands in the field at its place. For example,
// the twelve fillers after the activity give BuildingOwn 1 through MachineryValuation 12, and the
// two fillers after them start BasicCover at 13.
TEST(SiteBlock, ItemsStandInTheirFileOrder) {
    auto site = std::make_unique<CTelephely>();
    blocks::Read(SiteBlock(70), 70, *site);
    EXPECT_EQ(site->ActivityIndex, 1);
    EXPECT_EQ(site->BuildingOwn, 1);
    EXPECT_EQ(site->MachineryValuation, 12);
    EXPECT_EQ(site->BasicCover, 13);
    EXPECT_EQ(site->EquipmentCategory[0], 18);
    EXPECT_EQ(site->HazardClass[2], 29);
    EXPECT_EQ(site->ClassRate[0], 0.5);
    EXPECT_EQ(site->NoBurglaryCover, 30);
    EXPECT_EQ(site->BurglaryCash, 33);
    EXPECT_EQ(site->EquipmentSum[0], 34);
    EXPECT_EQ(site->EquipmentSum[3], 37) << "equipment row 4 before computer row 1";
    EXPECT_EQ(site->ComputerSum[0], 38);
    EXPECT_EQ(site->ComputerSum[2], 40);
    EXPECT_EQ(site->GlassUnitPrice[0], 41);
    EXPECT_EQ(site->GlassArea[3], 48);
    EXPECT_EQ(site->ClauseText, "s1");
    EXPECT_EQ(site->ActivityDescription, "s2");
    EXPECT_EQ(site->EquipmentPiecesText[0], "s3");
    EXPECT_EQ(site->ComputerYear[2], "s19");
    EXPECT_EQ(site->EquipmentYear[3], "s20") << "the year of row 4 comes first";
    EXPECT_EQ(site->EquipmentYear[0], "s21");
    EXPECT_EQ(site->EquipmentYear[2], "s23");
    EXPECT_EQ(site->ReservedText[2], "s26");
    EXPECT_EQ(site->ReservedInt[0], 49);
    EXPECT_EQ(site->CashUsesMultiplier, 52);
    EXPECT_EQ(site->SeveralBuildings, 53);
    EXPECT_EQ(site->EquipmentOwnRate[0], 54);
    EXPECT_EQ(site->Multiplier[0], 3.5);
    EXPECT_EQ(site->ComputerKind[0], 58);
    EXPECT_EQ(site->ComputerTransport[2], 63);
    EXPECT_EQ(site->Building.StructureChoice, 64);
    EXPECT_EQ(site->EquipmentInTable, 69);
    EXPECT_EQ(site->ComputersInTable, 70);
    EXPECT_EQ(site->Solar.SumInsured, 12'000);
    EXPECT_EQ(site->Solar.Text, "napelem");
    EXPECT_EQ(site->Address.PostalCode, 1051);
    EXPECT_EQ(site->Address.Town, "város");
}

// Storing a record that was read and reading it back as version 70 must give a record with no
// differences. The clause text is also compared on its own.
TEST(SiteBlock, StoredBlockReadsBackUnchanged) {
    auto site = std::make_unique<CTelephely>();
    blocks::Read(SiteBlock(70), 70, *site);
    auto back = std::make_unique<CTelephely>();
    blocks::Read(blocks::Store(*site), 70, *back);
    EXPECT_EQ(back->CountDifferences(*site), 0);
    EXPECT_EQ(back->ClauseText, site->ClauseText);
}

// Each pair of cases sits just below and at a gate: own rates at 6, multipliers at 14, building at
// 20, table flags at 40, computer kinds at 57.
TEST(SiteBlock, OlderFilesLeaveOutTheItemsOfLaterVersions) {
    struct Case {
        int version;
        bool ownRates, multipliers, computerKinds, building, tableFlags;
    } cases[] = {
        {5, false, false, false, false, false},  {6, true, false, false, false, false},
        {13, true, false, false, false, false},  {14, true, true, false, false, false},
        {19, true, true, false, false, false},   {20, true, true, false, true, false},
        {39, true, true, false, true, false},    {40, true, true, false, true, true},
        {56, true, true, false, true, true},     {57, true, true, true, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.version);
        auto site = std::make_unique<CTelephely>();
        // Starts at 99 so that a zero after reading proves the reader cleared the own rate for a
        // file that lacks it.
        site->EquipmentOwnRate[0] = 99;
        blocks::Read(SiteBlock(c.version), c.version, *site);
        EXPECT_EQ(site->EquipmentOwnRate[0] != 0, c.ownRates) << "0 from an older file";
        // The burglary multiplier is 0.6 whenever the file holds no multipliers.
        EXPECT_EQ(site->Multiplier[SiteMultiplierSlot::Burglary] != 0.6, c.multipliers);
        EXPECT_EQ(site->ComputerKind[0] != 0, c.computerKinds);
        EXPECT_EQ(site->Building.FloorArea != 0, c.building);
        EXPECT_EQ(site->EquipmentInTable != 0, c.tableFlags);
        // The street is read correctly at every version, which shows that the skipped groups kept
        // the address in place.
        EXPECT_EQ(site->Address.Street, "utca");
    }
}

// The clause record follows the address from version 5 on. Older files kept the site's clauses
// as one text, which becomes the free-text clause.
TEST(SiteBlock, ClauseRecordFollowsTheAddress) {
    // From version 5 the clause record follows the address. Its first text is s27, just after the
    // site's twenty-six texts.
    auto site = std::make_unique<CTelephely>();
    blocks::Read(SiteBlock(70), 70, *site);
    EXPECT_EQ(site->Clauses.ForeignBuildingCosts, "s27");
    EXPECT_EQ(site->Clauses.FreeText, "s31");
    EXPECT_NE(site->Clauses.FreeTextClause, 0);

    // The clause fields are set before reading so the test can show that a version 4 read clears
    // them rather than keeping them.
    auto old = std::make_unique<CTelephely>();
    old->Clauses.ForeignBuildingClause = 1;
    old->Clauses.ForeignBuildingCosts = "előző";
    old->Clauses.ReservedClauseText = "előző";
    blocks::Read(SiteBlock(4), 4, *old);
    EXPECT_EQ(old->ClauseText, "s1");
    EXPECT_EQ(old->Clauses.FreeText, "s1");
    EXPECT_EQ(old->Clauses.FreeTextClause, 1);
    EXPECT_EQ(old->Clauses.ForeignBuildingClause, 0);
    EXPECT_EQ(old->Clauses.ForeignBuildingCosts, "");
    EXPECT_EQ(old->Clauses.ReservedClauseText, "");
}

// Each case writes one file and checks the four converted items. A predecessor's file raises both
// deductibles by one and gives activity -1. An old file then moves the raised choice, so property
// 2 becomes 3 and then 7.
TEST(SiteBlock, ConversionsOfARead) {
    struct Case {
        const char* what;
        int version;
        FileOrigin origin;
        SiteValues stored;
        SiteValues read;
    } cases[] = {
        {"a current file is read as it stands", 70, FileOrigin::OwnFile, {10, 3, 4, 7}, {10, 3, 4, 7}},
        {"version 7: the choice \"0\" moves from 3 to 7", 7, FileOrigin::OwnFile, {10, 3, 4, 0}, {10, 7, 3, 0}},
        {"version 8 keeps the deductibles", 8, FileOrigin::OwnFile, {10, 3, 4, 7}, {10, 3, 4, 2}},
        {"version 9 keeps the first-risk share", 9, FileOrigin::OwnFile, {10, 0, 0, 7}, {10, 0, 0, 7}},
        {"version 8: old first-risk shares", 8, FileOrigin::OwnFile, {10, 0, 0, 1}, {10, 0, 0, 3}},
        {"a predecessor's file: deductibles up by one, no activity", 70, FileOrigin::PredecessorFile, {10, 2, 0, 0},
         {-1, 3, 1, 0}},
        {"a predecessor's old file: raised, then moved", 7, FileOrigin::PredecessorFile, {10, 2, 6, 0},
         {-1, 7, 6, 0}},
        // Files below version 55 then map the old list's index to today's row: from row 415 on the old
        // list lacks two rows.
        {"version 11: above 507 down by one, then above 458 up by 3", 11, FileOrigin::OwnFile, {508, 0, 0, 0},
         {512, 0, 0, 0}},
        {"version 11: activities up to 458 are only mapped", 11, FileOrigin::OwnFile, {458, 0, 0, 0},
         {460, 0, 0, 0}},
        {"version 12 keeps activities above 507", 12, FileOrigin::OwnFile, {508, 0, 0, 0}, {513, 0, 0, 0}},
        {"version 13: activities above 458 move up by 3", 13, FileOrigin::OwnFile, {459, 0, 0, 0}, {464, 0, 0, 0}},
        {"version 14 keeps the old index", 14, FileOrigin::OwnFile, {459, 0, 0, 0}, {461, 0, 0, 0}},
        {"below the moved rows the old index is today's row", 14, FileOrigin::OwnFile, {300, 0, 0, 0},
         {300, 0, 0, 0}},
        {"an index outside the old list is left for the reader's checks", 7, FileOrigin::OwnFile, {10, 9, 0, 0},
         {10, 9, 0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The scope lives for one loop pass, so each case reads under its own origin.
        FileOriginScope origin(c.origin);
        auto site = std::make_unique<CTelephely>();
        blocks::Read(SiteBlock(c.version, c.stored), c.version, *site);
        EXPECT_EQ(site->ActivityIndex, c.read.activity);
        EXPECT_EQ(site->PropertyDeductible, c.read.propertyDeductible);
        EXPECT_EQ(site->BurglaryDeductible, c.read.burglaryDeductible);
        EXPECT_EQ(site->FirstRiskShare, c.read.firstRiskShare);
    }
}

// Reset empties the sums and the building but keeps the address fields.
TEST(SiteRecord, ResetKeepsTheAddressAndEmptiesTheRest) {
    auto site = std::make_unique<CTelephely>();
    site->Address.Town = "Szeged";
    site->StockOwn = 100;
    site->Building.FloorArea = 80;
    site->Reset();
    EXPECT_EQ(site->Address.Town, "Szeged");
    EXPECT_EQ(site->StockOwn, 0);
    EXPECT_EQ(site->Building.FloorArea, 0);
}

// The flagged computer sum counts only rows whose transport flag is set: 100 + 3 = 103.
TEST(SiteRecord, Sums) {
    auto site = std::make_unique<CTelephely>();
    site->StockOwn = 300;
    site->StockForeign = 200;
    site->CashSum = 40;
    site->AdditionalCosts = 7;
    site->ComputerSum = {100, 20, 3};
    site->ComputerTransport = {1, 0, 1};
    site->GlassArea = {100000, 2, 0, 1};
    site->GlassUnitPrice = {100000, 3, 5, 0};
    EXPECT_EQ(site->GetStockSum(), 500u);
    EXPECT_EQ(site->GetCashSum(), 40u);
    EXPECT_EQ(site->GetAdditionalCostsSum(), 7u);
    EXPECT_EQ(site->GetFlaggedComputerSum(), 103u);
    // 100 000 × 100 000 + 2 × 3 + 0 × 5 + 1 × 0 = 10 000 000 006. This is beyond the range of a
    // 32-bit int, so the product must be taken in a wider type.
    EXPECT_EQ(site->GetItemisedGlassSumInsured(), 10000000006LL) << "no overflow of area times price";
}

// Category 15 still counts as an ordinary category; 16 is the first that makes the check true.
TEST(SiteRecord, OtherCategoryEquipment) {
    auto site = std::make_unique<CTelephely>();
    EXPECT_FALSE(site->HasOtherCategoryEquipment());
    site->EquipmentCategory[3] = 15;
    EXPECT_FALSE(site->HasOtherCategoryEquipment());
    site->EquipmentCategory[3] = 16;
    EXPECT_TRUE(site->HasOtherCategoryEquipment());
}

// Index 6 of the property list is one million, and equipment deductible choice 2 gives a minimum
// of 50 000.
TEST(SiteRecord, OptionLists) {
    auto site = std::make_unique<CTelephely>();
    site->PropertyDeductible = 6;
    site->BurglaryDeductible = 7;
    EXPECT_EQ(site->GetPropertyDeductible(), 1000000);
    EXPECT_EQ(site->GetBurglaryDeductible(), 0);
    EXPECT_EQ(CTelephely::GetPropertyDeductibleText(6), "1 MFt");
    EXPECT_EQ(CTelephely::GetBurglaryDeductibleText(0), "10 000");
    site->EquipmentDeductible = 2;
    EXPECT_EQ(site->GetDeductibleMinimum(), 50000);
    site->FirstRiskShare = 7;
    EXPECT_EQ(site->GetFirstRiskPercent(), 2.5);
    EXPECT_EQ(CTelephely::GetFirstRiskPercentText(0), "nincs");
    EXPECT_EQ(CTelephely::GetFirstRiskChoiceCount(), 9);
    EXPECT_EQ(CTelephely::GetBurglaryLocationText(1), "vidék");
    EXPECT_EQ(CTelephely::GetBurglaryLocationCount(), 2);
    EXPECT_EQ(CTelephely::GetGlassKindCount(), 24);
    EXPECT_EQ(CTelephely::GetGlassKindName(23), "üvegpótláshoz szükséges állványozás, daruzás költsége");
    EXPECT_EQ(CTelephely::GetGlassKindRate(1), 150);
    EXPECT_EQ(CTelephely::GetGlassKindRate(22), 20);
    EXPECT_EQ(CTelephely::GetWallMaterialName(0), "-");
    EXPECT_EQ(CTelephely::GetWallMaterialCount(), 18);
    EXPECT_EQ(CTelephely::GetYesNoText(2), "nem");
    EXPECT_EQ(CTelephely::GetYesNoCount(), 3);
    // The expected rate is the plain product: 0.85 × 1.2 = 1.02, and 1.02 × 1.5 = 1.53.
    EXPECT_DOUBLE_EQ(CTelephely::CalcModifiedRate(0.85, 1.2, 1.5), 1.53);
}

// Each getter answers zero or an empty text for an index outside its list. This covers one past
// the end, -1 and INT_MIN.
TEST(SiteRecord, ChoicesOutsideTheirListsAnswerNeutrally) {
    auto site = std::make_unique<CTelephely>();
    site->PropertyDeductible = 8;
    site->FirstRiskShare = -1;
    site->EquipmentDeductible = 3;
    EXPECT_EQ(site->GetPropertyDeductible(), 0);
    EXPECT_EQ(site->GetFirstRiskPercent(), 0.0);
    EXPECT_EQ(site->GetDeductibleMinimum(), 0);
    EXPECT_EQ(CTelephely::GetGlassKindName(24), "");
    EXPECT_EQ(CTelephely::GetGlassKindRate(-1), 0);
    EXPECT_EQ(CTelephely::GetWallMaterialName(18), "");
    EXPECT_EQ(CTelephely::GetPropertyDeductibleText(INT_MIN), "");
}

// Bit 26 of the approval flags adds an eighth choice to the property list only, and bit 27 to the
// burglary list only. The global is saved and restored around the test.
TEST(SiteRecord, TheChoiceZeroDeductibleNeedsItsApprovalBit) {
    const int saved = g_ApprovalFlagsA;
    g_ApprovalFlagsA = 0;
    EXPECT_EQ(CTelephely::GetPropertyDeductibleCount(), 7);
    EXPECT_EQ(CTelephely::GetBurglaryDeductibleCount(), 7);
    g_ApprovalFlagsA = 1 << 26;
    EXPECT_EQ(CTelephely::GetPropertyDeductibleCount(), 8);
    EXPECT_EQ(CTelephely::GetBurglaryDeductibleCount(), 7);
    g_ApprovalFlagsA = 1 << 27;
    EXPECT_EQ(CTelephely::GetPropertyDeductibleCount(), 7);
    EXPECT_EQ(CTelephely::GetBurglaryDeductibleCount(), 8);
    g_ApprovalFlagsA = saved;
}

// A group whose own and foreign sums are both zero is named. The names follow a fixed order, are
// joined by semicolons and end with a full stop.
TEST(SiteRecord, ExcludedAssetGroups) {
    const char* const kIntro = "Szerződő/biztosított kijelenti, hogy az alábbi vagyontárgy-csoport(ok)ra nem kíván "
                               "biztosítást kötni: ";
    auto site = std::make_unique<CTelephely>();
    site->BuildingForeign = 1;
    site->MachineryOwn = 1;
    site->StockForeign = 1;
    site->CashSum = 1;
    site->AdditionalCosts = 1;
    site->ClauseText = "záradék";
    // With every group holding a sum the sentence is empty. BuildingForeign alone is enough for
    // the buildings.
    EXPECT_EQ(site->BuildExcludedGroupsText(), "");
    EXPECT_EQ(site->ClauseText, "záradék") << "unchanged when every group has a sum";

    site->MachineryOwn = 0;
    site->AdditionalCosts = 0;
    EXPECT_EQ(site->BuildExcludedGroupsText(),
              CString(kIntro) + "gépek, berendezések; mellékköltségek (első kockázatra).");
    // Building a sentence appends a line break to a clause text that is not empty.
    EXPECT_EQ(site->ClauseText, "záradék\r\n");

    // A fresh record names all five groups.
    auto empty = std::make_unique<CTelephely>();
    EXPECT_EQ(empty->BuildExcludedGroupsText(),
              CString(kIntro) + "épületek, építmények; gépek, berendezések; készletek, áruk; pénz- és értékkészlet "
                                "(első kockázatra); mellékköltségek (első kockázatra).");
    EXPECT_EQ(empty->ClauseText, "") << "nothing is appended to an empty clause text";
}
