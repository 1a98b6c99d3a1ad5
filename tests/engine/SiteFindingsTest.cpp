// The sites that lack data or break a bound, and the premium-presence tests.
#include <gtest/gtest.h>

#include "OfferBuilder.h"

namespace {

using offer::OrdinarySite;
using offer::Site;
using offer::SiteWithActivity;

// offer::Reset runs before and after each test, so the Site, OrdinarySite and SiteWithActivity
// helpers always work on a fresh global offer.
class SiteFindings : public testing::Test {
protected:
    void SetUp() override { offer::Reset(); }
    void TearDown() override { offer::Reset(); }
};

// Sites are listed one-based. A site of several buildings gives one entry per listed building in
// the flood zone, which is why site 1 appears three times. Site 2 drops out because it has no
// extended cover, site 3 because of its flood exclusion clause, and site 4 is listed.
TEST_F(SiteFindings, FloodZoneListNamesEverySiteAndBuildingInAFloodZone) {
    const int flood = offer::FloodZonePostalCode();
    CTelephely& several = Site(0);
    for (int b = 0; b < 4; ++b) offer::AddBuilding(several).Address.PostalCode = flood;
    // Only the first BuildingCount buildings are looked at, so the fourth building adds no entry
    // although it lies in the flood zone.
    several.BuildingCount = 3;       // the fourth is not listed
    several.Address.PostalCode = 1;  // not tested for a site of several buildings
    Site(1).Address.PostalCode = flood;
    Site(1).ExtendedCover = 0;
    Site(2).Address.PostalCode = flood;
    Site(2).Clauses.FloodExclusionClause = 1;
    Site(3).Address.PostalCode = flood;

    CString sites;
    EXPECT_EQ(g_Offer.ListFloodZoneSites(sites), 1);
    EXPECT_EQ(sites, "1.,1.,1.,4.");

    // With SiteCount at 3, site 4 drops out. Taking the extended cover off site 1 removes its
    // buildings too, so the function gives 0 and leaves the string empty.
    g_Offer.SiteCount = 3;
    Site(0).ExtendedCover = 0;
    CString none;
    EXPECT_EQ(g_Offer.ListFloodZoneSites(none), 0);
    EXPECT_EQ(none, "");
}

// The finder reports the one-based site whose sum in Ft is at most the deductible. Stock of 99 or
// 100 eFt, that is 99 000 or 100 000 Ft, is found against 100 000 Ft, while 101 eFt is not. A site
// with nothing insured is not reported, and 0 means no site.
TEST_F(SiteFindings, DeductibleIsComparedInForintsWithTheSumInThousands) {
    struct Case {
        int Stock;
        int Site;
    };
    // The offer is reset for each case because all cases write to site 0.
    for (const Case& c : {Case{99, 1}, Case{100, 1}, Case{101, 0}, Case{0, 0}}) {
        offer::Reset();
        Site(0).StockOwn = c.Stock;
        Site(0).PropertyDeductible = 2;  // 100 000 Ft
        EXPECT_EQ(g_Offer.FindSiteBasicDeductibleAboveSum(), c.Site) << c.Stock;
    }
}

TEST_F(SiteFindings, BurglaryDeductibleAgainstTheFirstRiskShareAndCash) {
    CTelephely& site = Site(0);
    site.StockOwn = 1'000;
    site.FirstRiskShare = 5;     // 10 %: 100 eFt
    site.BurglaryDeductible = 2;  // 100 000 Ft
    // The first-risk share equals the deductible here, so the site is found. Adding 1 eFt of cash
    // lifts the compared sum above the deductible, clearing BurglaryCash takes the cash out of the
    // comparison again, and with no burglary cover the check does not apply.
    EXPECT_EQ(g_Offer.FindSiteBurglaryDeductibleAboveSum(), 1);
    site.CashSum = 1;
    EXPECT_EQ(g_Offer.FindSiteBurglaryDeductibleAboveSum(), 0);
    site.BurglaryCash = 0;
    EXPECT_EQ(g_Offer.FindSiteBurglaryDeductibleAboveSum(), 1);
    site.NoBurglaryCover = 1;
    EXPECT_EQ(g_Offer.FindSiteBurglaryDeductibleAboveSum(), 0);
}

TEST_F(SiteFindings, LastAndFirstMatchingSites) {
    // The deductible finder gives the first matching site. Site 1 has 500 eFt, which is below 1
    // MFt, and site 2 has no sum and is skipped.
    for (int index = 0; index < 3; ++index) Site(index).PropertyDeductible = 6;  // 1 MFt on nothing
    for (int index : {0, 2}) Site(index).StockOwn = 500;
    // FindSiteWithoutStreet and FindSiteWithoutActivityName report the last site that matches,
    // here site 3.
    EXPECT_EQ(g_Offer.FindSiteWithoutStreet(), 3);
    EXPECT_EQ(g_Offer.FindSiteWithoutActivityName(), 3);
    EXPECT_EQ(g_Offer.FindSiteBasicDeductibleAboveSum(), 1);
    Site(2).Address.Street = "  ";
    Site(1).Address.Street = "Fő utca 1.";
    Site(2).ActivityDescription = "Bolt";
    // A street of spaces still counts as missing, so site 3 is still reported. Once site 3 has an
    // activity name, site 2 is the last site without one.
    EXPECT_EQ(g_Offer.FindSiteWithoutStreet(), 3);
    EXPECT_EQ(g_Offer.FindSiteWithoutActivityName(), 2);
}

TEST_F(SiteFindings, OccupancyMattersOnlyWithABurglaryPremium) {
    OrdinarySite(0).Building.PermanentlyOccupied = 2;
    OrdinarySite(1).Building.PermanentlyOccupied = 0;
    // Without a burglary premium, neither occupancy finder reports a site. With stock on both
    // sites, the value 2 is found as not permanently occupied (site 1) and the value 0 as having
    // no answer (site 2).
    EXPECT_EQ(g_Offer.FindSiteNotPermanentlyOccupied(), 0);
    EXPECT_EQ(g_Offer.FindSiteWithoutOccupancyAnswer(), 0);
    Site(0).StockOwn = 100;
    Site(1).StockOwn = 100;
    EXPECT_EQ(g_Offer.FindSiteNotPermanentlyOccupied(), 1);
    EXPECT_EQ(g_Offer.FindSiteWithoutOccupancyAnswer(), 2);

    CTelephely& several = Site(1);
    several.Building.PermanentlyOccupied = 1;
    offer::AddBuilding(several).Building.PermanentlyOccupied = 1;
    offer::AddBuilding(several).Building.PermanentlyOccupied = 2;
    // Once the second site has buildings, their answers decide. One building answering 2 makes the
    // site found as not occupied, and since every building has an answer, none lacks one.
    EXPECT_EQ(g_Offer.FindSiteNotPermanentlyOccupied(), 2);
    EXPECT_EQ(g_Offer.FindSiteWithoutOccupancyAnswer(), 0);
}

TEST_F(SiteFindings, BuildingWithoutFloorArea) {
    Site(0).BuildingOwn = 100;
    // A building sum with no floor area is found. After an area is given, an added building that
    // carries only a foreign sum and no area makes the site found again.
    EXPECT_EQ(g_Offer.FindSiteWithoutBuildingArea(), 1);
    Site(0).Building.FloorArea = 50;
    EXPECT_EQ(g_Offer.FindSiteWithoutBuildingArea(), 0);
    offer::AddBuilding(Site(0)).BuildingForeign = 10;
    EXPECT_EQ(g_Offer.FindSiteWithoutBuildingArea(), 1);
}

TEST_F(SiteFindings, ComputerSumTooLowLooksAtThePageRowsOnly) {
    Site(0).ComputerTable.Rows[0].SumInsured = 10;
    Site(0).ComputersInTable = 1;
    // Computer table rows are ignored even in table mode, so site 1 is not reported and the finder
    // gives -1 for none. Page sums of 20, 20 and 10 make site 2 found, and raising the last sum to
    // 11 clears it.
    EXPECT_EQ(g_Offer.FindSiteWithComputerSumTooLow(), -1);
    Site(1).ComputerSum = {20, 20, 10};
    EXPECT_EQ(g_Offer.FindSiteWithComputerSumTooLow(), 1);
    Site(1).ComputerSum[2] = 11;
    EXPECT_EQ(g_Offer.FindSiteWithComputerSumTooLow(), -1);
}

TEST_F(SiteFindings, SiteWithoutPropertyCover) {
    OrdinarySite(0).StockOwn = 100;
    OrdinarySite(1).CashSum = 100;  // cash alone is no property cover
    // Cash alone is no property cover, so site 2 is found. A computer sum on site 1 counts as
    // cover, and then no site is reported.
    EXPECT_EQ(g_Offer.FindSiteWithoutPropertyCover(), 2);
    Site(0).ComputerSum[0] = 1'000;
    EXPECT_EQ(g_Offer.FindSiteWithoutPropertyCover(), 0);
    Site(0).ComputerSum[0] = 0;
    SiteWithActivity(2, "3511").StockOwn = 10;
    EXPECT_EQ(g_Offer.FindSiteWithoutPropertyCover(), 0);
}

TEST_F(SiteFindings, WineryFindings) {
    CTelephely& site = SiteWithActivity(0, "1593");
    site.Winery.Amount = 10'000;
    site.Winery.LimitIndex = 1;
    site.StockOwn = 9'999;
    // The winery amount is compared with the stock: 10 000 against 9 999 is found, and against 10
    // 000 it is not. Limit index 1 needs no approval, but 5 does.
    EXPECT_EQ(g_Offer.FindSiteWineryAboveStock(), 1);
    site.StockOwn = 10'000;
    EXPECT_EQ(g_Offer.FindSiteWineryAboveStock(), 0);
    EXPECT_EQ(g_Offer.FindSiteWineryLimitNeedsApproval(), 0);
    site.Winery.LimitIndex = 5;
    EXPECT_EQ(g_Offer.FindSiteWineryLimitNeedsApproval(), 1);
    // Once the activity is no longer a winery, the site finder reports no site, yet the
    // offer-level check still needs approval for an agent. It needs none in head office mode.
    site.ActivityIndex = offer::ActivityRow("5530");  // no winery site without a winery activity
    EXPECT_EQ(g_Offer.FindSiteWineryLimitNeedsApproval(), 0);
    EXPECT_EQ(g_Offer.WineryLimitNeedsApproval(), 1);
    g_UserMode = UserMode::HeadOffice;
    EXPECT_EQ(g_Offer.WineryLimitNeedsApproval(), 0);
}

TEST_F(SiteFindings, PossiblyUnderinsuredBuildingsCountOnceEach) {
    CTelephely& single = Site(0);
    single.BuildingOwn = 1'000;
    single.Building.FloorArea = 20;  // 50 000 Ft per m2
    CTelephely& several = Site(1);
    for (int area : {20, 10, 40}) {  // 50 000, 100 000 (not below the bound) and 25 000 Ft per m2
        CKiterjesztett& building = offer::AddBuilding(several);
        building.BuildingOwn = 1'000;
        building.Building.FloorArea = area;
    }
    // Three are counted: the single site and the first and third buildings. The site's clause
    // removes only the single site, and bit 5 of the offer's clause flags removes the rest.
    EXPECT_EQ(g_Offer.CountPossiblyUnderinsured(), 3);
    single.Clauses.UnderinsuranceClause = 1;
    EXPECT_EQ(g_Offer.CountPossiblyUnderinsured(), 2);
    g_Offer.Header.ClauseFlags = 1 << 5;  // the offer-level underinsurance clause
    EXPECT_EQ(g_Offer.CountPossiblyUnderinsured(), 0);
}

TEST_F(SiteFindings, CompleteSites) {
    Site(0).Address.PostalCode = 1011;
    SiteWithActivity(0, "5530");
    SiteWithActivity(1, "5530");
    // Only the first site has both a postal code and an activity. Indexes outside the sites in
    // use, and negative ones, are not complete, and giving site 2 a postal code clears
    // HasIncompleteSite.
    EXPECT_EQ(g_Offer.CountCompleteSites(), 1);
    EXPECT_EQ(g_Offer.HasIncompleteSite(), 1);
    EXPECT_EQ(g_Offer.IsSiteComplete(0), 1);
    EXPECT_EQ(g_Offer.IsSiteComplete(1), 0);
    EXPECT_EQ(g_Offer.IsSiteComplete(2), 0);
    EXPECT_EQ(g_Offer.IsSiteComplete(-1), 0);
    Site(1).Address.PostalCode = 1011;
    EXPECT_EQ(g_Offer.HasIncompleteSite(), 0);
}

TEST_F(SiteFindings, PremiumPresence) {
    OrdinarySite(0);
    OrdinarySite(1).StockOwn = 100;
    EXPECT_EQ(g_Offer.AllSitesHaveNoPremium(), 0);
    // OtherSitesHaveNoPremium(i) looks at every site except i. Leaving out site 2, the one with
    // stock, gives 1, and leaving out site 1 gives 0.
    EXPECT_EQ(g_Offer.OtherSitesHaveNoPremium(1), 1);
    EXPECT_EQ(g_Offer.OtherSitesHaveNoPremium(0), 0);
    EXPECT_EQ(g_Offer.IsCashOnlyOffer(), 0);
    Site(1).StockOwn = 0;
    Site(1).CashSum = 100;
    // The offer becomes cash-only once the stock on site 2 is replaced by cash.
    EXPECT_EQ(g_Offer.IsCashOnlyOffer(), 1);

    EXPECT_EQ(g_Offer.IsBasicCoverOnly(), 0);
    Site(0).ExtendedCover = Site(1).ExtendedCover = 0;
    // Basic cover only holds once extended cover is off on both sites.
    EXPECT_EQ(g_Offer.IsBasicCoverOnly(), 1);

    g_Offer.Header.ProductLiabilityLimitChoice = 2;
    EXPECT_EQ(g_Offer.IsLiabilityLimitAboveGeneral(), 1);
    // Employees with no turnover give employer liability without general liability. A turnover of
    // 10 000 brings a general liability premium, which ends that finding.
    g_Offer.Header.EmployeeCount = 3;
    EXPECT_EQ(g_Offer.HasEmployerLiabilityWithoutGeneral(), 1);
    g_Offer.Header.Turnover = 10'000;
    EXPECT_EQ(g_Offer.HasEmployerLiabilityWithoutGeneral(), 0);
    EXPECT_EQ(g_Offer.HasGeneralLiabilityPremium(), 1);

    EXPECT_EQ(g_Offer.HasComputerRowOption(), 0);
    Site(1).ComputerTransport[2] = 1;
    EXPECT_EQ(g_Offer.HasComputerRowOption(), 1);

    EXPECT_EQ(g_Offer.HasLiabilityLimitApproval(), 0);
    g_OfferApprovals.AddGrantedApproval(50);
    EXPECT_EQ(g_Offer.HasLiabilityLimitApproval(), 1);
}

TEST_F(SiteFindings, WineryApprovalTick) {
    g_OfferApprovals.AddGrantedApproval(51);
    g_Offer.ApprovalFlagsB = 1;
    // The tick needs approval 51 granted and ApprovalFlagsB set. LoadVersion 9 is expected to hide
    // the tick, 10 brings it back, and head office mode gives no tick.
    EXPECT_EQ(g_Offer.HasWineryApprovalTick(), 1);
    g_Offer.LoadVersion = 9;
    EXPECT_EQ(g_Offer.HasWineryApprovalTick(), 0);
    g_Offer.LoadVersion = 10;
    EXPECT_EQ(g_Offer.HasWineryApprovalTick(), 1);
    g_UserMode = UserMode::HeadOffice;
    EXPECT_EQ(g_Offer.HasWineryApprovalTick(), 0);
}


TEST_F(SiteFindings, SolarPlantBelowItsMinimums) {
    CNaperomu& solar = Site(1).Solar;
    solar.ElectricalModule = 1;
    solar.PctDeductibleChoice = 2;
    solar.SumInsured = 5'000;  // 25 000 Ft at rate 5.0
    solar.AutoMinimum = 0;
    // With the automatic minimum off, 5 000 eFt is found as too low in both sum and premium.
    EXPECT_EQ(g_Offer.HasSolarPremium(), 1);
    EXPECT_EQ(g_Offer.FindSiteSolarSumTooLow(), 1);
    EXPECT_EQ(g_Offer.FindSiteSolarPremiumTooLow(), 1);

    solar.AutoMinimum = 1;  // the factor follows the minimum premium
    // With the automatic minimum on, the premium is no longer too low. A sum of 10 000 clears the
    // sum finding, and turning off the electrical module leaves no solar premium.
    EXPECT_EQ(g_Offer.FindSiteSolarPremiumTooLow(), -1);
    EXPECT_EQ(solar.PremiumFactor, 1.0) << "asking leaves the offer as it is";
    solar.SumInsured = 10'000;
    EXPECT_EQ(g_Offer.FindSiteSolarSumTooLow(), -1);
    solar.ElectricalModule = 0;
    EXPECT_EQ(g_Offer.HasSolarPremium(), 0);
}

}  // namespace
