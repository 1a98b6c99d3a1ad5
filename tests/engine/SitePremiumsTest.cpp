// The premiums of a site's covers, worked by hand from the tariff.
#include <gtest/gtest.h>

#include "document/CTavrin.h"

namespace {

class SitePremiums : public ::testing::Test {
protected:
    void SetUp() override { g_Offer.ResetAll(); }
    void TearDown() override { g_Offer.ResetAll(); }

    CTelephely& Site() { return g_Offer.Sites[0]; }
};

TEST_F(SitePremiums, BasicAndExtendedCover) {
    CTelephely& site = Site();
    site.BuildingOwn = 10'000;
    site.HazardClass[0] = 4;
    site.ClassRate[0] = CTavrin::GetClassRate(0, 4);  // 0.94
    // Basic rate: 0.94 × 1.0 × 0.85 = 0.799 → 0.80; extended rate 0.85 × 1.0 = 0.85.
    EXPECT_EQ(site.GetPropertyPremium(), 16'500u);
    EXPECT_EQ(site.GetExtendedCoverPremium(), 8'500u);

    site.ExtendedCover = 0;
    site.BasicCover = 0;  // the basic part is charged all the same
    EXPECT_EQ(site.GetPropertyPremium(), 8'000u);
    EXPECT_EQ(site.GetExtendedCoverPremium(), 0u);

    // Factors: flammable 1.2, pipe network 1.1, deductible "1 MFt" 0.5, with value provision 20 %.
    site.FlammableStructure = 1;
    site.ExtensivePipeNetwork = 1;
    site.PropertyDeductible = 6;
    site.BuildingProvision = 4;  // 12 000 eFt insured
    // 0.94 × (0.5 × 1.2 × 1.1) × 0.85 = 0.52734 → 0.53
    EXPECT_EQ(site.GetPropertyPremium(), 6'360u);
}

TEST_F(SitePremiums, OfferSizeFactorComesFromEverySite) {
    g_Offer.SiteCount = 2;
    Site().BuildingOwn = 50'000;
    Site().ClassRate[0] = 1.0;
    Site().ExtendedCover = 0;
    Site().Multiplier[SiteMultiplierSlot::Basic] = 1.0;
    EXPECT_EQ(Site().GetPropertyPremium(), 50'000u);
    g_Offer.Sites[1].StockOwn = 1;  // 50 001 eFt over the offer: factor 0.9
    EXPECT_EQ(Site().GetPropertyPremium(), 45'000u);
}

TEST_F(SitePremiums, ExtendedPartIsTruncated) {
    CTelephely& site = Site();
    site.BuildingOwn = 12'349;
    site.Multiplier[SiteMultiplierSlot::Extended] = 0.1;  // 12 349 × 0.1 = 1 234.9
    EXPECT_EQ(site.GetExtendedCoverPremium(), 1'234u);
    EXPECT_EQ(site.GetPropertyPremium(), 1'235u);
}

// The largest own and foreign buildings, 999 999 999 eFt each, raised by the value provision: the
// sum and the premium stay whole. At the rate 0.60 (class rate 1.0, offer-size factor 0.6) the
// premium is the sum × 0.6, rounded.
TEST_F(SitePremiums, LargestBuildingsWithTheValueProvision) {
    struct Case {
        int provision;
        ULONGLONG sum;      // 1 999 999 998 × (1 + provision), rounded half up
        ULONGLONG premium;  // sum × 0.6, rounded
    };
    const Case cases[] = {
        {2, 2'199'999'998u, 1'319'999'999u},  // 10 %: 2 199 999 997.8
        {3, 2'299'999'998u, 1'379'999'999u},  // 15 %: 2 299 999 997.7
        {4, 2'399'999'998u, 1'439'999'999u},  // 20 %: 2 399 999 997.6
    };
    CTelephely& site = Site();
    site.BuildingOwn = 999'999'999;
    site.BuildingForeign = 999'999'999;
    site.ClassRate[0] = 1.0;
    site.ExtendedCover = 0;
    site.Multiplier[SiteMultiplierSlot::Basic] = 1.0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.provision);
        site.BuildingProvision = c.provision;
        EXPECT_EQ(site.GetBuildingSum(), c.sum);
        EXPECT_EQ(site.GetTotalSumInsured(), c.sum);
        EXPECT_EQ(site.GetPropertyPremium(), c.premium);
    }
}

TEST_F(SitePremiums, BurglaryWithCash) {
    CTelephely& site = Site();
    site.MachineryOwn = 1'000;
    site.StockOwn = 2'000;
    site.CashSum = 500;
    site.ClassRate[1] = CTavrin::GetClassRate(1, 1);  // 2.1
    // 0.6 × 2.1 = 1.26 on 3 000 eFt, and cash at 10 per mille: 5 000 Ft.
    EXPECT_EQ(site.GetBurglaryPremium(), 3'780u + 5'000u);

    site.FirstRiskShare = 1;  // 40 %: factor 0.9, rate 1.134 → 1.13, still on the full movables
    EXPECT_EQ(site.GetBurglaryPremium(), 3'390u + 5'000u);

    site.ClassRate[1] = 0;  // the cash rate does not depend on the burglary factors
    site.BurglaryDeductible = 6;
    EXPECT_EQ(site.GetBurglaryPremium(), 5'000u);

    site.BurglaryCash = 0;
    EXPECT_EQ(site.GetBurglaryPremium(), 0u);

    site.ClassRate[1] = 7.1;
    site.BurglaryCash = 1;
    site.NoBurglaryCover = 1;
    EXPECT_EQ(site.GetBurglaryPremium(), 0u);
}

TEST_F(SitePremiums, ElectricalEquipmentRowsAndTable) {
    CTelephely& site = Site();
    site.EquipmentCategory = {3, 0, 0, 16};
    site.EquipmentSum = {100, 55, 0, 50};
    site.EquipmentOwnRate = {0, 0, 0, 20};
    site.EquipmentInTable = 1;
    site.EquipmentTable.Rows[0] = {.Category = 1, .SumInsured = 10};
    // 0.7 × 35 = 24.5 → 2 450; own rate 0.7 × 20 = 14 → 700; table 0.7 × 14 = 9.8 → 98.
    EXPECT_EQ(site.GetElectricalRowPremium(1), 2'450u);
    EXPECT_EQ(site.GetElectricalRowPremium(2), 0u);
    EXPECT_EQ(site.GetElectricalRowPremium(4), 700u);
    EXPECT_EQ(site.GetElectricalRowPremium(0), 0u);
    EXPECT_EQ(site.GetElectricalRowPremium(5), 0u);
    EXPECT_EQ(site.GetElectricalPremium(), 2'450u + 700u + 98u);
    // The row without a category carries no rate, so its sum is not insured.
    EXPECT_EQ(site.GetElectricalSumInsured(), 100u + 50u + 10u);
    EXPECT_EQ(site.GetEquipmentAndComputerSum(), 100u + 55u + 50u + 10u);
}

TEST_F(SitePremiums, ComputersWithTheLaptopTransportCover) {
    CTelephely& site = Site();
    site.ComputerKind = {2, 1, 0};
    site.ComputerSum = {300, 200, 0};
    // 500 eFt in the offer: band 0, 12 × 0.7 = 8.4; the 300 eFt laptop row: 3 × 0.7 = 2.1.
    EXPECT_EQ(site.GetComputerPremium(), 2'520u + 1'680u);
    site.ComputerTransport = {1, 0, 0};
    EXPECT_EQ(site.GetComputerPremium(), 2'520u + 630u + 1'680u);
    EXPECT_EQ(site.GetComputerBasePremium(), 2'520u + 1'680u);
    EXPECT_EQ(site.GetComputerExtraPremium(), 630u);
    EXPECT_EQ(site.GetComputerRowPremium(1), 2'520u);
    EXPECT_EQ(site.GetComputerRowPremium(4), 0u);
    EXPECT_EQ(site.GetFlaggedComputerSum(), 300u);

    // The band follows the computer sums of every site: 1 000 eFt more elsewhere makes it 7.7.
    g_Offer.SiteCount = 2;
    g_Offer.Sites[1].ComputerSum[0] = 1'000;
    // 7.7 × 0.7 = 5.39: 300 → 1 617, 200 → 1 078; the laptop rate keeps the row's own band.
    EXPECT_EQ(site.GetComputerPremium(), 1'617u + 630u + 1'078u);

    site.ComputersInTable = 1;
    site.ComputerTable.Rows[0] = {.SumInsured = 100};
    EXPECT_EQ(site.GetComputerSum(), 600u);
    EXPECT_EQ(site.GetComputerBasePremium(), 1'617u + 1'078u + 539u);
}

TEST_F(SitePremiums, ItemisedGlass) {
    CTelephely& site = Site();
    site.GlassKind = {1, 0, 2, 13};        // 150, "---", 70, 150 per mille
    site.GlassArea = {2, 5, 0, 3};
    site.GlassUnitPrice = {10, 10, 10, 1};
    EXPECT_EQ(site.GetItemisedGlassPremium(), 3'000u + 450u);
    EXPECT_EQ(site.CountGlassRows(), 2);
    site.GlassKind[0] = 24;  // a kind beyond the list has no rate
    EXPECT_EQ(site.CountGlassRows(), 1);
}

TEST_F(SitePremiums, SumsThroughTheTariff) {
    CTelephely& site = Site();
    site.BuildingOwn = 100;
    site.BuildingForeign = 50;
    site.BuildingProvision = 2;  // 10 %: 165
    site.MachineryOwn = 1'000;
    site.StockOwn = 300;
    site.StockForeign = 100;
    site.CashSum = 50;
    site.AdditionalCosts = 7;
    EXPECT_EQ(site.GetBuildingSum(), 165u);
    EXPECT_EQ(site.GetTotalSumInsured(), 165u + 1'000 + 400 + 50 + 7);
    EXPECT_EQ(site.GetBurglarySumInsured(), 1'450u);
    site.FirstRiskShare = 7;  // 2.5 % of 1 400 = 35
    EXPECT_EQ(site.GetBurglaryFirstRiskSum(), 50u + 35);
    site.FirstRiskShare = 0;  // "nincs": the movables in full
    EXPECT_EQ(site.GetBurglaryFirstRiskSum(), 1'450u);
    site.BurglaryStock = 0;
    EXPECT_EQ(site.GetBurglarySum(), 1'050u);
    site.NoBurglaryCover = 1;
    EXPECT_EQ(site.GetBurglaryFirstRiskSum(), 0u);
}

// A site with the most further buildings the list takes and both item tables full.
TEST_F(SitePremiums, SiteWithAHundredAndFiftyBuildingsAndFullTables) {
    CTelephely& site = Site();
    site.SeveralBuildings = 1;
    site.BuildingCount = CTelephely::kMaxBuildings;
    for (int n = 1; n <= CTelephely::kMaxBuildings; ++n) {
        CKiterjesztett building;
        building.Number = n;
        building.BuildingOwn = 100;
        building.StockForeign = 10;
        building.Building.FloorArea = 20;
        site.Buildings.push_back(building);
    }
    site.EquipmentInTable = site.ComputersInTable = 1;
    for (int i = 0; i < CEquipmentTable::kRowCount; ++i) {
        const int building = i % CTelephely::kMaxBuildings + 1;
        site.EquipmentTable.Rows[static_cast<size_t>(i)] = {.Category = 1, .SumInsured = 2, .BuildingNumber = building};
        site.ComputerTable.Rows[static_cast<size_t>(i)] = {.SumInsured = 100, .BuildingNumber = building};
    }
    site.BuildingOwn = 15'000;
    site.ClassRate[0] = CTavrin::GetClassRate(0, 1);  // 0.4 × 0.85 → 0.34, extended 0.85

    EXPECT_EQ(site.SumOverBuildings(1), 15'000);
    EXPECT_EQ(site.SumOverBuildings(9), 100);
    EXPECT_EQ(site.SumOverBuildings(10), 5'000);
    EXPECT_EQ(site.SumOverBuildings(11), 15'000 + 100 + 5'000);
    EXPECT_EQ(site.SumOverBuildings(12), 1'500);
    EXPECT_EQ(site.GetBuildingsFloorArea(), 3'000u);
    EXPECT_TRUE(site.HasBuildingRow(6, 18));
    EXPECT_FALSE(site.HasBuildingRow(7, 18));

    // 50 rows of 2 eFt at 0.7 × 14 = 9.8 → 20 Ft each; 5 000 eFt of computers: band 2, 5.5 × 0.7.
    EXPECT_EQ(site.GetElectricalPremium(), 1'000u);
    EXPECT_EQ(site.GetComputerPremium(), 19'250u);
    EXPECT_EQ(site.GetPropertyPremium(), 17'850u);  // 15 000 × (0.34 + 0.85)

    g_Offer.SiteCount = 3;
    g_Offer.Sites[2].CopyFrom(site);
    g_Offer.Sites[2].SetTableSiteKey(2);
    EXPECT_EQ(g_Offer.Sites[2].Buildings.size(), 150u);
    EXPECT_EQ(g_Offer.Sites[2].GetElectricalPremium(), 1'000u);
    // Both sites' computers now band the rate: 10 000 eFt is still band 2.
    EXPECT_EQ(g_Offer.Sites[2].GetComputerPremium(), 19'250u);
    g_Offer.RemoveSite(1);
    EXPECT_EQ(g_Offer.Sites[1].ComputerTable.Rows[0].SiteKey, 1);
    EXPECT_EQ(g_Offer.Sites[1].GetComputerSum(), 5'000u);
}

}  // namespace
