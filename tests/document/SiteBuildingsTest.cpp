// Further buildings of a site and the site's own part in its buildings, tables and modules: deep
// copies, comparison, the building-list sums and the site block of the offer file.
#include <gtest/gtest.h>

#include "RecordFileSupport.h"
#include "document/CTavrin.h"
#include "document/ShellGlobals.h"
#include "platform/core/CException.h"

namespace {

// The own sum goes into five fields and the foreign sum into three. For foreign 4 that gives
// GetForeignTotal 12, and for own 10 the own part is 50.
CKiterjesztett Building(int number, int own, int foreign, int floorArea) {
    CKiterjesztett b;
    b.Number = number;
    b.BuildingOwn = own;
    b.MachineryOwn = own;
    b.StockOwn = own;
    b.CashSum = own;
    b.AdditionalCosts = own;
    b.BuildingForeign = foreign;
    b.MachineryForeign = foreign;
    b.StockForeign = foreign;
    b.Building.FloorArea = floorArea;
    b.Address.Name = "Csarnok";
    return b;
}

class SiteBuildings : public ::testing::Test {
protected:
    // g_Offer is shared by every test, so it is reset before and after each one.
    void SetUp() override { g_Offer.ResetAll(); }
    void TearDown() override {
        g_Offer.ResetAll();
        // One winery test switches the file origin, and this restores it for the tests that
        // follow.
        g_FileOrigin = FileOrigin::OwnFile;
    }

    // A site with three buildings, table rows for two of them and both modules filled in.
    static CTelephely FilledSite() {
        CTelephely site;
        site.ActivityIndex = ActivityRowOf("1593");
        site.BuildingCount = 3;
        site.Buildings = {Building(1, 10, 1, 100), Building(2, 20, 2, 0), Building(3, 30, 3, 50)};
        site.EquipmentInTable = site.ComputersInTable = 1;
        site.EquipmentTable.Rows[0] = {.Category = 1, .SumInsured = 7, .BuildingNumber = 2};
        // The test expects category 0 to drop this row: the equipment sum of building 2 is 7, not
        // 77.
        site.EquipmentTable.Rows[1] = {.Category = 0, .SumInsured = 70, .BuildingNumber = 2};  // no category
        site.ComputerTable.Rows[0] = {.SumInsured = 11, .SiteKey = 4, .BuildingNumber = 2};
        site.ComputerTable.Rows[1] = {.SumInsured = 5, .BuildingNumber = 3};
        site.BaseDataTable.Rows[1].Name = "Iroda";
        site.DataRecovery.RowCover[1] = 2;
        site.Winery.Amount = 2'300;
        site.Winery.LimitIndex = 3;
        return site;
    }
};

TEST_F(SiteBuildings, SumsOfAFurtherBuilding) {
    CKiterjesztett b = Building(2, 10, 4, 0);
    EXPECT_EQ(b.GetForeignTotal(), 12u);
    EXPECT_EQ(b.GetSumPerArea(), 0u);  // no floor area
    b.Building.FloorArea = 7;
    // 50 own plus 12 foreign is 62, and integer division by the floor area 7 gives 8.
    EXPECT_EQ(b.GetSumPerArea(), 62u / 7);

    g_Offer.Sites[1] = FilledSite();
    EXPECT_EQ(CKiterjesztett::GetSiteEquipmentSum(1, 2), 7u);
    EXPECT_EQ(CKiterjesztett::GetSiteComputerSum(1, 2), 11u);  // whichever site the row names
    EXPECT_EQ(CKiterjesztett::GetSiteComputerSum(16, 2), 0u);
    // Five own fields of 10 make 50. The site's equipment sum 7 and computer sum 11 for building 2
    // are added to it.
    EXPECT_EQ(b.GetOwnTotal(1, 2), 50u + 7 + 11);
}

TEST_F(SiteBuildings, BuildingListSums) {
    const CTelephely site = FilledSite();
    struct Case {
        int Column;
        LONGLONG Sum;
    };
    // Worked sums over the buildings 10, 20 and 30 own and 1, 2 and 3 foreign. Columns 1–5 each
    // give 60, and columns 6–8 each give 6. Column 9 gives 7, from the equipment row with a
    // category. Column 10 gives 16, from computer rows 11 and 5. Column 11 gives 323, which is
    // 5×60 plus 7 plus 16. Column 12 gives 18, which is 3×6. Columns 0 and 13 give 0.
    const Case cases[] = {{1, 60},  {2, 60}, {3, 60},  {4, 60},  {5, 60},  {6, 6}, {7, 6},
                          {8, 6},   {9, 7},  {10, 16}, {11, 323}, {12, 18}, {0, 0}, {13, 0}};
    for (const Case& c : cases) EXPECT_EQ(site.SumOverBuildings(c.Column), c.Sum) << c.Column;
    // The floor areas 100, 0 and 50 add up to 150.
    EXPECT_EQ(site.GetBuildingsFloorArea(), 150u);
    EXPECT_TRUE(site.HasBuildingRow(3, 0));
    // Building number 4 is past the three buildings, so no row is found for it.
    EXPECT_FALSE(site.HasBuildingRow(4, 0));
    EXPECT_FALSE(site.HasBuildingRow(1, 1));
}

TEST_F(SiteBuildings, CopiesAreDeepAndComparedSlotBySlot) {
    CTelephely original = FilledSite();
    CTelephely copy;
    copy.CopyFrom(original);
    // CountDifferences returns 0 for identical content, so a fresh copy must match exactly.
    EXPECT_EQ(copy.CountDifferences(original), 0);
    ASSERT_EQ(copy.Buildings.size(), 3u);
    copy.Buildings[2].StockForeign = 99;
    // Changing the copy's building leaves the original untouched, so the buildings are copied
    // deeply.
    EXPECT_EQ(original.Buildings[2].StockForeign, 3);
    EXPECT_NE(copy.CountDifferences(original), 0);

    copy.CopyFrom(original);
    // One side has a third building and the other does not, and this alone must count as a
    // difference.
    copy.Buildings.pop_back();  // the third slot empty on one side only
    EXPECT_NE(copy.CountDifferences(original), 0);

    copy.CopyFrom(original);
    // Differences in table rows and in the winery module are counted too, not only differences in
    // buildings.
    copy.ComputerTable.Rows[1].Year = 2020;
    EXPECT_NE(copy.CountDifferences(original), 0);
    copy.CopyFrom(original);
    copy.Winery.PremiumFactor = 2;
    EXPECT_NE(copy.CountDifferences(original), 0);
}

TEST_F(SiteBuildings, ResetReleasesTheBuildingsAndKeepsTheTables) {
    CTelephely site = FilledSite();
    site.Reset();
    // Reset clears the buildings, their count and both modules, but it keeps the equipment,
    // computer and base-data tables.
    EXPECT_EQ(site.BuildingCount, 0);
    EXPECT_TRUE(site.Buildings.empty());
    EXPECT_EQ(site.Winery.Amount, 0);
    EXPECT_EQ(site.DataRecovery.RowCover[1], 0);
    EXPECT_EQ(site.EquipmentTable.Rows[0].SumInsured, 7);
    EXPECT_EQ(site.BaseDataTable.Rows[1].Name, "Iroda");

    g_Offer.Sites[5] = FilledSite();
    // Only ResetAll on the offer also clears a site's tables.
    g_Offer.ResetAll();
    EXPECT_EQ(g_Offer.Sites[5].EquipmentTable.HasData(), 0);
    EXPECT_EQ(g_Offer.Sites[5].ComputerTable.HasData(), 0);
    EXPECT_EQ(g_Offer.Sites[5].BaseDataTable.HasData(), 0);
}

TEST_F(SiteBuildings, SiteBlockCarriesBuildingsModulesAndTables) {
    CTelephely site = FilledSite();
    const std::vector<BYTE> bytes = StoreBlock(site);
    CTelephely read;
    // A version-70 read of a stored block gives back the same site, with all three buildings.
    LoadBlock(read, bytes, 70);
    EXPECT_EQ(read.CountDifferences(site), 0);
    ASSERT_EQ(read.Buildings.size(), 3u);
    EXPECT_EQ(read.Buildings[1].Address.Name, "Csarnok");

    // Before version 21 no building follows the count; before 24 the tables are reset.
    CTelephely old = FilledSite();
    // Version 23 is at least 21, so the three buildings are read, but the tables come back empty.
    LoadBlock(old, StoreBlock(site), 23);
    EXPECT_EQ(old.Buildings.size(), 3u);
    EXPECT_EQ(old.EquipmentTable.HasData(), 0);
    EXPECT_EQ(old.BaseDataTable.HasData(), 0);
}

TEST_F(SiteBuildings, OlderSiteBlocksAndADamagedBuildingCount) {
    // A block of version 20 may name buildings but carries none: the site keeps none.
    CTelephely site;
    std::vector<BYTE> bytes = StoreBlock(site);
    // 13 + 20 ints, 3 doubles, 4 + 15 ints, 26 empty texts, then 4 ints before BuildingCount.
    const size_t countOffset = 33 * 4 + 3 * 8 + 19 * 4 + 26 + 4 * 4;
    ASSERT_EQ(bytes[countOffset], 0);
    // The block now claims 3 buildings but holds none. At version 20 the reader must ignore the
    // count.
    bytes[countOffset] = 3;
    CTelephely old;
    LoadBlock(old, bytes, 20);
    EXPECT_EQ(old.BuildingCount, 0);
    EXPECT_TRUE(old.Buildings.empty());

    // The writer never writes a count outside 0..150; a file that holds one is damaged.
    for (const int count : {CTelephely::kMaxBuildings + 1, -1}) {
        std::vector<BYTE> damaged = StoreBlock(site);
        // Writes the count as four little-endian bytes, so -1 becomes FF FF FF FF.
        for (size_t i = 0; i < 4; ++i) damaged[countOffset + i] = static_cast<BYTE>(static_cast<unsigned>(count) >> (8 * i));
        CTelephely target;
        // Both kMaxBuildings + 1 and -1 must make the read throw rather than be taken as a count.
        EXPECT_THROW(LoadBlock(target, damaged, 70), CArchiveException) << count;
    }
}

TEST_F(SiteBuildings, WineryModuleIsDroppedWhenTheSiteCannotHaveIt) {
    CTelephely site = FilledSite();
    CTelephely read;
    LoadBlock(read, StoreBlock(site), 70);
    // Activity 1593 is a winery activity, so the winery module survives the read.
    EXPECT_EQ(read.Winery.Amount, 2'300);

    site.ActivityIndex = ActivityRowOf("6512");
    // The same read object is reused here. The earlier 2 300 must be cleared because 6512 is not a
    // winery activity.
    LoadBlock(read, StoreBlock(site), 70);
    EXPECT_EQ(read.Winery.Amount, 0);

    site.ActivityIndex = ActivityRowOf("1594");
    // 1594 is a winery activity, but a file that came from the predecessor program still loses the
    // winery module.
    g_FileOrigin = FileOrigin::PredecessorFile;
    LoadBlock(read, StoreBlock(site), 70);
    EXPECT_EQ(read.Winery.Amount, 0);
}

TEST_F(SiteBuildings, ReadingRepairsMissingHazardClasses) {
    CTelephely site;
    site.ActivityIndex = ActivityRowOf("5050");
    const std::vector<BYTE> bytes = StoreBlock(site);
    CTelephely read;
    LoadBlock(read, bytes, 70);
    // The stored block had no hazard class, so the read fills class 4 and rate 7.1 for activity
    // 5050.
    EXPECT_EQ(read.HazardClass[1], 4);
    EXPECT_DOUBLE_EQ(read.ClassRate[1], 7.1);

    site.ActivityIndex = ActivityRowOf("7511");
    site.HazardClass[2] = 3;  // a class already set stays
    LoadBlock(read, StoreBlock(site), 70);
    EXPECT_EQ(read.HazardClass[2], 3);
}

}  // namespace
