// The equipment, computer and base-data tables of a site: which rows count, sums and premiums per
// building, the printed equipment list, compaction, site keys after a site is deleted, and their
// blocks of the offer file.
#include <gtest/gtest.h>

#include "RecordFileSupport.h"
#include "document/CTavrin.h"

namespace {

EquipmentRow Row(int category, int sum, int siteKey, int building = 0, int ownRate = 0) {
    EquipmentRow row;
    row.Category = category;
    row.SumInsured = sum;
    row.SiteKey = siteKey;
    row.BuildingNumber = building;
    row.OwnRate = ownRate;
    row.Pieces = 1;
    return row;
}

class SiteTables : public ::testing::Test {
protected:
    void SetUp() override {
        g_Offer.ResetAll();
        g_Offer.SiteCount = 2;
        for (CTelephely& site : g_Offer.Sites) site.EquipmentInTable = site.ComputersInTable = 1;
    }
    void TearDown() override { g_Offer.ResetAll(); }

    CTblEber& Equipment(int site) { return g_Offer.Sites[static_cast<size_t>(site)].EquipmentTable; }
    CTblSzgep& Computers(int site) { return g_Offer.Sites[static_cast<size_t>(site)].ComputerTable; }
};

TEST_F(SiteTables, OwnRateRowsCountOnlyWithAnOwnRate) {
    CTblEber& table = Equipment(0);
    table.Rows[0] = Row(16, 100, 0);                       // own rate missing
    table.Rows[1] = Row(0, 40, 0);                         // no category
    table.Rows[2] = Row(3, 10, 0);                         // 35 per mille
    EXPECT_EQ(table.GetTotalSumInsured(), 10u);
    table.CollectPrintRows(CTblEber::kEquipmentListKind);
    EXPECT_EQ(table.GetPrintRowCount(), 1);

    table.Rows[0].OwnRate = 12;
    EXPECT_EQ(table.GetTotalSumInsured(), 110u);
    EXPECT_EQ(table.GetPremiumForBuilding(0, 0, 1.0), 100u * 12 + 10u * 35);
    table.CollectPrintRows(CTblEber::kEquipmentListKind);
    ASSERT_EQ(table.GetPrintRowCount(), 2);
    EXPECT_EQ(table.GetRowCategoryCode(0), 99);
    EXPECT_DOUBLE_EQ(table.GetRowRate(0, 0, 0, 1.0), 12);
    EXPECT_EQ(table.GetRowPremium(1, 0, 0, 1.0), 350u);
    EXPECT_EQ(table.GetRowPremium(1, 1, 0, 1.0), 0u);  // excluded
}

TEST_F(SiteTables, RowsOfASiteNotInUseOrWithoutTheTableCountNothing) {
    CTblSzgep& table = Computers(0);
    table.Rows[0] = Row(0, 100, 0);
    table.Rows[1] = Row(0, 1000, 2);   // site 3 is not in use
    table.Rows[2] = Row(0, 1000, -1);
    table.Rows[3] = Row(0, 1000, 1);   // site 2 keeps its computers in rows
    g_Offer.Sites[1].ComputersInTable = 0;
    EXPECT_EQ(table.GetTotalSumInsured(), 100u);
    // 100 eFt: first band, 12 per mille; the band is chosen by the computer sums of the offer.
    EXPECT_EQ(table.GetPremiumForBuilding(0, 0, 1.0), 1200u);
    EXPECT_EQ(table.GetSumInsuredForBuilding(0), 3100u);  // by building, whichever site is named

    CTblEber& equipment = Equipment(0);
    equipment.Rows[0] = Row(1, 50, 5);
    equipment.CollectPrintRows(CTblEber::kEquipmentListKind);
    EXPECT_EQ(equipment.GetTotalSumInsured(), 0u);
    EXPECT_EQ(equipment.GetPremiumForBuilding(0, 0, 1.0), 0u);
    EXPECT_EQ(equipment.GetPrintRowCount(), 0);
}

// A site of several buildings has its table switches off (the building list holds its equipment and
// computers), yet its buildings' rows are priced and listed.
// An answer that prices the whole offer finds the counting rows once, as the offer stands when it
// begins; without one every question looks at the offer as it stands then.
TEST_F(SiteTables, AnAnswerFindsTheCountingRowsWhenItBegins) {
    CTblSzgep& computers = Computers(0);
    computers.Rows[0] = Row(0, 100, 0);
    computers.Rows[1] = Row(0, 1000, 1);
    CTblEber& equipment = Equipment(0);
    equipment.Rows[0] = Row(3, 10, 1);
    {
        const CEquipmentTable::RowValidityScope answer;
        EXPECT_EQ(computers.GetTotalSumInsured(), 1100u);
        g_Offer.Sites[1].ComputersInTable = 0;
        g_Offer.Sites[1].EquipmentInTable = 0;
        {
            const CEquipmentTable::RowValidityScope inner;
            EXPECT_EQ(computers.GetTotalSumInsured(), 100u);
            EXPECT_EQ(equipment.GetPremiumForBuilding(0, 0, 1.0), 0u);
        }
    }
    EXPECT_EQ(computers.GetTotalSumInsured(), 100u);
    g_Offer.Sites[1].SeveralBuildings = 1;
    EXPECT_EQ(computers.GetTotalSumInsured(), 1100u);
    EXPECT_EQ(equipment.GetPremiumForBuilding(0, 0, 1.0), 350u);  // 10 eFt at 35 per mille
}

TEST_F(SiteTables, ASiteOfSeveralBuildingsCountsItsBuildingsRows) {
    CTelephely& site = g_Offer.Sites[0];
    site.EquipmentInTable = site.ComputersInTable = 0;
    site.SeveralBuildings = 1;
    Equipment(0).Rows[0] = Row(1, 500, 0, 1);  // 14 per mille
    Computers(0).Rows[0] = Row(0, 100, 0, 1);  // first band, 12 per mille
    // 500 eFt at 14 × 0.7 = 9.8 per mille: 4 900 Ft; 100 eFt at 12 per mille: 1 200 Ft.
    EXPECT_EQ(Equipment(0).GetPremiumForBuilding(1, 0, 0.7), 4'900u);
    EXPECT_EQ(Equipment(0).GetTotalSumInsured(), 500u);
    EXPECT_EQ(Computers(0).GetPremiumForBuilding(0, 0, 1.0), 1'200u);
    Equipment(0).CollectPrintRows(CTblEber::kEquipmentListKind);
    EXPECT_EQ(Equipment(0).GetPrintRowCount(), 1);

    // One building, table switches off: the site as a whole counts none of the rows, while a
    // building's own rows are still its premium (the sheet's tick reaches the site only when the
    // page is read).
    site.SeveralBuildings = 0;
    EXPECT_EQ(Equipment(0).GetPremiumForBuilding(0, 0, 0.7), 0u);
    EXPECT_EQ(Computers(0).GetPremiumForBuilding(0, 0, 1.0), 0u);
    EXPECT_EQ(Equipment(0).GetPremiumForBuilding(1, 0, 0.7), 4'900u);
}

TEST_F(SiteTables, PremiumAndSumPerBuilding) {
    CTblEber& table = Equipment(0);
    table.Rows[0] = Row(1, 10, 0, 1);   // 14 per mille
    table.Rows[1] = Row(3, 10, 0, 2);   // 35
    table.Rows[2] = Row(7, 20, 0, 2);   // 25
    table.Rows[3] = Row(16, 5, 0, 2);   // own rate missing: counted by neither sum
    EXPECT_EQ(table.GetPremiumForBuilding(2, 0, 1.0), 350u + 500u);
    EXPECT_EQ(table.GetPremiumForBuilding(0, 0, 1.0), 140u + 350u + 500u);
    EXPECT_EQ(table.GetSumInsuredForBuilding(2), 30u);
    // The deductible factor and the multiplier make each row's rate: 0.9 × (35 × 0.7) = 22.05 and
    // 0.9 × (25 × 0.7) = 15.75; each row is rounded: 220.5 → 221, 315.
    EXPECT_EQ(table.GetPremiumForBuilding(2, 2, 0.7), 221u + 315u);
}

TEST_F(SiteTables, PrintRowGettersBeyondTheListAnswerNothing) {
    CTblEber& table = Equipment(0);
    table.Rows[0] = Row(16, 10, 0, 0, 20);
    table.CollectPrintRows(CTblEber::kEquipmentListKind);
    ASSERT_EQ(table.GetPrintRowCount(), 1);
    for (int i : {-1, 1, 50}) {
        EXPECT_DOUBLE_EQ(table.GetRowRate(i, 0, 0, 1.0), 0.0) << i;
        EXPECT_EQ(table.GetRowPremium(i, 0, 0, 1.0), 0u) << i;
        EXPECT_EQ(table.GetRowCategoryCode(i), 0) << i;
        EXPECT_EQ(table.GetPrintRow(i).Name, "") << i;
    }
    EXPECT_EQ(table.CollectPrintRows(19), 0);  // another kind leaves the list as it was
    EXPECT_EQ(table.GetPrintRowCount(), 1);
}

TEST_F(SiteTables, DeletingABuildingRenumbersTheLaterOnesAndCompacts) {
    CTblSzgep& table = Computers(1);
    const int buildings[] = {1, 2, 3, 2, 4, 0};
    for (int i = 0; i < 6; ++i) table.Rows[static_cast<size_t>(i)] = Row(0, 10 * (i + 1), 1, buildings[i]);
    table.RemoveBuildingRows(2);
    // Rows of building 2 gone; 3 and 4 became 2 and 3; the rest keep their order at the top.
    const int expectedSums[] = {10, 30, 50, 60, 0};
    const int expectedBuildings[] = {1, 2, 3, 0, 0};
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(table.Rows[static_cast<size_t>(i)].SumInsured, expectedSums[i]) << i;
        EXPECT_EQ(table.Rows[static_cast<size_t>(i)].BuildingNumber, expectedBuildings[i]) << i;
    }
    EXPECT_EQ(table.Rows[3].SiteKey, 1);
    EXPECT_EQ(table.Rows[4].SiteKey, 0);

    table.ClearBuildingRows(1);
    EXPECT_EQ(table.Rows[0].SumInsured, 30);
    EXPECT_EQ(table.Rows[0].BuildingNumber, 2);
}

TEST_F(SiteTables, CompactionKeepsUsedRowsFirstForEverySite) {
    for (int site : {0, 1}) {
        CTblEber& table = Equipment(site);
        table.Rows[1] = Row(1, 5, site);
        table.Rows[4] = Row(2, 6, site);
        table.Rows[9] = Row(3, 7, site);
        table.CompactRows();
        EXPECT_EQ(table.Rows[0].SumInsured, 5) << site;
        EXPECT_EQ(table.Rows[1].SumInsured, 6) << site;
        EXPECT_EQ(table.Rows[2].SumInsured, 7) << site;
        EXPECT_FALSE(table.Rows[3].HasData()) << site;
    }
}

TEST_F(SiteTables, RowsFollowTheirSiteWhenAnEarlierSiteIsDeleted) {
    g_Offer.SiteCount = 3;
    g_Offer.Sites[1].ComputersInTable = 0;
    Computers(2).Rows[0] = Row(0, 400, 2);
    Computers(2).Rows[1] = Row(0, 100, 2);
    Computers(0).Rows[0] = Row(0, 7, 0);
    g_Offer.RemoveSite(1);
    ASSERT_EQ(g_Offer.SiteCount, 2);
    EXPECT_EQ(Computers(1).Rows[0].SiteKey, 1);
    EXPECT_EQ(Computers(1).GetTotalSumInsured(), 500u);
    EXPECT_EQ(Computers(0).GetTotalSumInsured(), 7u);
    EXPECT_FALSE(Computers(2).HasData());  // the slot left behind is cleared
}

TEST_F(SiteTables, HasDataIgnoresBlankTextsAndTheSiteKey) {
    CTblEber table;
    EXPECT_EQ(table.HasData(), 0);
    table.Rows[7].SiteKey = 3;
    table.Rows[7].Name = "   ";
    EXPECT_EQ(table.HasData(), 0);
    table.Rows[7].SpareText = " x ";
    EXPECT_EQ(table.HasData(), 1);
    table.Rows[7].SpareText = "";
    table.Rows[7].BuildingNumber = 2;
    EXPECT_EQ(table.HasData(), 1);
}

TEST_F(SiteTables, ItemTableBlockRoundTripAndOldFiles) {
    CTblEber table;
    table.Rows[0] = Row(16, 120, 1, 3, 9);
    table.Rows[0].Name = "Pénztárgép";
    table.Rows[0].SpareText = "tartalék";
    table.Rows[0].Year = 2019;
    table.Rows[49] = Row(2, 5, 1);
    const std::vector<BYTE> bytes = StoreBlock(table);
    EXPECT_EQ(bytes.size(), 50u * (7 * 4 + 2) + 10 + 8);  // 7 words and two length-prefixed texts a row

    CTblEber read;
    LoadBlock(read, bytes, 24);
    EXPECT_EQ(read.CountDifferences(table), 0);

    CTblEber old;
    old.Rows[3] = Row(1, 1, 0);
    LoadBlock(old, bytes, 23);  // nothing is read, the table is reset
    EXPECT_EQ(old.HasData(), 0);

    CTblEber copy;
    copy.CopyFrom(table);
    copy.Rows[49].SpareText = "más";
    EXPECT_NE(copy.CountDifferences(table), 0);
}

TEST_F(SiteTables, BaseDataTable) {
    CTblAlap table;
    EXPECT_EQ(table.HasData(), 0);
    table.Rows[0].ReservedInts[6] = 1;
    EXPECT_EQ(table.HasData(), 1);
    table.Rows[0].ReservedInts[6] = 0;
    table.Rows[0].ReservedText = " ";
    EXPECT_EQ(table.HasData(), 0);

    BaseDataRow& row = table.Rows[0];
    row.Name = "Raktár";
    row.PostalCode = 1111;
    row.Town = "Budapest";
    row.Street = "Fő utca 1.";
    int BaseDataRow::*columns[8] = {&BaseDataRow::BuildingOwn,  &BaseDataRow::BuildingForeign,
                                    &BaseDataRow::MachineryOwn, &BaseDataRow::MachineryForeign,
                                    &BaseDataRow::StockOwn,     &BaseDataRow::StockForeign,
                                    &BaseDataRow::CashSum,      &BaseDataRow::AdditionalCosts};
    for (int c = 0; c < 8; ++c) row.*columns[c] = 4 + c;  // each sum holds its word number
    row.ReservedInt = 12;
    row.ReservedText = "13";
    row.ReservedInts = {14, 15, 16, 17, 18, 19, 20};
    table.Rows[40].CashSum = 100;
    for (int c = 0; c < 8; ++c) EXPECT_EQ(table.SumColumn(c), 4 + c + (c == 6 ? 100 : 0)) << c;
    EXPECT_EQ(table.SumColumn(8), 0);
    EXPECT_EQ(table.SumColumn(-1), 0);

    const std::vector<BYTE> bytes = StoreBlock(table);
    CTblAlap read;
    LoadBlock(read, bytes, 70);
    EXPECT_EQ(read.CountDifferences(table), 0);

    // The first row's words in file order: the foreign sum of each pair before the own one.
    CMemFile file(bytes.data(), static_cast<UINT>(bytes.size()));
    CArchive ar(&file, CArchive::load);
    CString name, town, street, text13;
    int postalCode = 0;
    ar >> name >> postalCode >> town >> street;
    EXPECT_EQ(street, "Fő utca 1.");
    std::vector<int> words;
    for (int w = 0; w < 14; ++w) ar >> words.emplace_back();
    ar >> text13;
    for (int w = 0; w < 2; ++w) ar >> words.emplace_back();
    EXPECT_EQ(words, (std::vector<int>{5, 4, 7, 6, 9, 8, 10, 11, 16, 17, 18, 19, 20, 12, 14, 15}));
    EXPECT_EQ(text13, "13");

    CTblAlap old;
    old.Rows[0].Name = "régi";
    LoadBlock(old, bytes, 23);
    EXPECT_EQ(old.HasData(), 0);
}

}  // namespace
