// The site sheet's cover rows, summary and contract premium, worked without a window: every premium
// the page shows is the engine's premium of that cover once the page is copied into the offer, and
// the rules of the rows (sizes over all sites, the burglary share, the computer bands, masking)
// give the figures worked by hand.
#include <gtest/gtest.h>

#include <functional>

#include "document/CTavrin.h"
#include "document/MoneyText.h"
#include "document/ShellGlobals.h"
#include "tests/engine/PagePremiumFixture.h"
#include "site/SitePremiumTexts.h"
#include "tests/document/RecordFileSupport.h"

namespace {

using PageValues = std::function<void(CTelephely&)>;

CString AmountText(double value) { return FormatAmount(value, false); }

class SitePremiumTextsTest : public PagePremiumFixture {
protected:

    static CString Text(const SitePremiumTexts& texts, int id) {
        const SiteLabelText* label = texts.Find(id);
        EXPECT_NE(label, nullptr) << "label " << id;
        return label ? label->Text : CString("<none>");
    }
};

// A site of a restaurant's classes (fire 0.94 ‰, burglary 2.1 ‰) with property sums.
void OrdinarySite(CTelephely& s) {
    s.ActivityIndex = ActivityRowOf("5530");
    s.HazardClass = {4, 1, 3};
    s.ClassRate = {0.94, 2.1, 0.55};
    s.BuildingOwn = 30'000;
    s.MachineryOwn = 6'000;
    s.StockOwn = 4'000;
    s.CashSum = 800;
}

TEST_F(SitePremiumTextsTest, EveryPremiumIsTheEnginesOnceThePageIsCopiedIn) {
    struct Case {
        const char* name;
        UserMode user;
        std::function<void(CTavrin&)> stored;  // the offer around the page's site
        PageValues page;                       // the page's values of site 0
    };
    const auto twoSites = [](CTavrin& o) {
        o.SiteCount = 2;
        OrdinarySite(o.Sites[1]);
    };
    const Case cases[] = {
        {"property with extended cover and provisions", UserMode::HeadOffice, twoSites,
         [](CTelephely& s) {
             OrdinarySite(s);
             s.BuildingForeign = 3'333;
             s.BuildingProvision = 2;
             s.MachineryProvision = 1;
             s.FlammableStructure = 1;
             s.PropertyDeductible = 3;
         }},
        {"burglary with a share and the cash multiplier", UserMode::HeadOffice, twoSites,
         [](CTelephely& s) {
             OrdinarySite(s);
             s.MachineryOwn = 12'000;
             s.FirstRiskShare = 1;  // 40 %
             s.BurglaryDeductible = 2;
         }},
        {"equipment with an own-rate row and a table", UserMode::HeadOffice, twoSites,
         [](CTelephely& s) {
             OrdinarySite(s);
             s.EquipmentCategory = {3, 16, 0, 7};
             s.EquipmentSum = {150, 77, 0, 333};
             s.EquipmentOwnRate = {0, 19, 0, 0};
             s.EquipmentDeductible = 1;
             s.EquipmentInTable = 1;
             s.EquipmentTable.Rows[0] = {.Category = 5, .SumInsured = 420, .SiteKey = 0};
             s.EquipmentTable.Rows[1] = {.Category = 16, .SumInsured = 95, .OwnRate = 33, .SiteKey = 0};
         }},
        {"computers with a laptop's transport cover and a table", UserMode::HeadOffice, twoSites,
         [](CTelephely& s) {
             OrdinarySite(s);
             s.ComputerSum = {1'010, 355, 2'500};
             s.ComputerKind = {2, 1, 2};
             s.ComputerTransport = {1, 0, 1};
             s.ComputersInTable = 1;
             s.ComputerTable.Rows[0] = {.SumInsured = 640, .SiteKey = 0};
             s.DataRecovery.RowCover = {1, 2, 0, 0};
             s.DataRecovery.RowPieces = {2, 1, 0, 0};
         }},
        {"itemised glass", UserMode::HeadOffice, twoSites,
         [](CTelephely& s) {
             OrdinarySite(s);
             s.GlassKind = {1, 7, 0, 23};
             s.GlassArea = {12, 3, 0, 41};
             s.GlassUnitPrice = {17, 25, 0, 9};
             s.Multiplier[SiteMultiplierSlot::ItemisedGlass] = 1.15;
         }},
        {"winery at a high limit, approved", UserMode::Agent,
         [](CTavrin& o) {
             o.Approvals.AddGrantedApproval(51);
             o.ApprovalFlagsB = 1;
         },
         [](CTelephely& s) {
             OrdinarySite(s);
             s.ActivityIndex = ActivityRowOf("1593");
             s.Winery.Amount = 26'000;
             s.Winery.LimitIndex = 6;
         }},
        {"winery at an ordinary limit below its minimum", UserMode::Agent, twoSites,
         [](CTelephely& s) {
             OrdinarySite(s);
             s.ActivityIndex = ActivityRowOf("1594");
             s.Winery.Amount = 3'000;
             s.Winery.LimitIndex = 2;
         }},
        {"solar for head office", UserMode::HeadOffice, twoSites,
         [](CTelephely& s) {
             OrdinarySite(s);
             s.Solar.SumInsured = 9'000;
             s.Solar.NamedPerilsModule = 1;
             s.Solar.FixedDeductibleChoice = 2;
             s.Solar.Limits = {1, 0, 2, 0, 1, 0};
         }},
        {"a fixed term", UserMode::HeadOffice,
         [](CTavrin& o) {
             o.Header.TermKind = 1;
             o.Header.ShortTermChoice = 2;
             o.Header.LoyaltyDiscountChoice = 1;
         },
         [](CTelephely& s) { OrdinarySite(s); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ResetOffer();
        g_UserMode = c.user;
        c.stored(g_Offer);
        const SitePremiumTexts texts = BuildSitePremiumTexts(g_Offer, 0, c.page, true);

        c.page(g_Offer.Sites[0]);  // the page copied into the offer
        CTelephely& site = g_Offer.Sites[0];
        const unsigned property = site.GetPropertyPremium();
        const unsigned burglary = site.GetBurglaryPremium();
        const unsigned equipment = site.GetElectricalPremium();
        const unsigned computers = site.GetComputerPremium();
        const unsigned glass = site.GetItemisedGlassPremium();
        const unsigned dataRecovery = computers ? static_cast<unsigned>(site.DataRecovery.GetTotalPremium()) : 0;
        CBoraszat winery = site.Winery;
        const unsigned wineryPremium = CBoraszat::IsWineryActivity(site.ActivityIndex) ? winery.GetPremium() : 0;
        CNaperomu solar = site.Solar;
        const unsigned solarPremium = solar.GetAnnualPremium();

        EXPECT_EQ(Text(texts, 1296), AmountText(property));
        EXPECT_EQ(Text(texts, 1555), AmountText(property));
        EXPECT_EQ(Text(texts, 1320), AmountText(burglary));
        EXPECT_EQ(Text(texts, 1557), AmountText(burglary));
        EXPECT_EQ(Text(texts, 1502), AmountText(equipment));
        for (int row = 1; row <= 4; ++row)
            EXPECT_EQ(Text(texts, std::array{1499, 1500, 1501, 1567}[row - 1]),
                      AmountText(site.GetElectricalRowPremium(row)));
        EXPECT_EQ(Text(texts, 1514), AmountText(computers));
        EXPECT_EQ(Text(texts, 1552), AmountText(dataRecovery));
        EXPECT_EQ(Text(texts, 1563), AmountText(double(equipment) + computers + dataRecovery));
        EXPECT_EQ(Text(texts, 1545), AmountText(glass));
        EXPECT_EQ(Text(texts, 1565), AmountText(glass));
        EXPECT_EQ(Text(texts, 1568), AmountText(wineryPremium));
        EXPECT_EQ(Text(texts, 1949), AmountText(solarPremium));
        EXPECT_EQ(Text(texts, 1566), AmountText(double(property) + burglary + equipment + computers +
                                                dataRecovery + glass + wineryPremium + solarPremium));
        const unsigned contract = g_Offer.Header.TermKind ? g_Offer.GetFixedTermPremium()
                                                          : g_Offer.GetDiscountedAnnualPremium();
        ASSERT_TRUE(texts.HasContractLabel);
        EXPECT_EQ(texts.ContractLabel.Text, CString("Díj:") + AmountText(contract));
        EXPECT_EQ(texts.WineryPremiumFactor, winery.PremiumFactor);
        EXPECT_EQ(texts.SolarPremiumFactor, solar.PremiumFactor);
    }
}

// The limit is in thousands of forints: the page names it as the site sheet and the winery clause
// print it, at every limit.
TEST_F(SitePremiumTextsTest, TheWineryLimitReadsAsPrinted) {
    const char* const limits[] = {"1.000 eFt/kár/év",  "2.000 eFt/kár/év",  "5.000 eFt/kár/év", "10.000 eFt/kár/év",
                                  "20.000 eFt/kár/év", "30.000 eFt/kár/év", "50.000 eFt/kár/év"};
    for (int limit = 1; limit <= 7; ++limit) {
        SCOPED_TRACE(limits[limit - 1]);
        CTelephely& site = g_Offer.Sites[0];
        OrdinarySite(site);
        site.ActivityIndex = ActivityRowOf("1593");
        site.Winery.Amount = 2'000;
        site.Winery.LimitIndex = limit;
        const SitePremiumTexts texts = BuildSitePremiumTexts(g_Offer, 0, true);
        EXPECT_EQ(Text(texts, 1571), CString(limits[limit - 1]));
        EXPECT_EQ(g_Offer.GetSiteSheet2FieldText(0, 205), Text(texts, 1571));
        EXPECT_EQ(g_Offer.GetSiteSheet2FieldText(0, 153), Text(texts, 1571));
    }
}

TEST_F(SitePremiumTextsTest, WhatThePageShowsOfTheWineryAndTheSolarPlant) {
    const auto winerySite = [](int limit) {
        return [limit](CTelephely& s) {
            OrdinarySite(s);
            s.ActivityIndex = ActivityRowOf("1593");
            s.Winery.Amount = 26'000;
            s.Winery.LimitIndex = limit;
        };
    };
    g_UserMode = UserMode::Agent;
    // 26 000 eFt at the 30 000 eFt limit (10 ‰) awaits approval 51: nothing counts meanwhile.
    SitePremiumTexts texts = BuildSitePremiumTexts(g_Offer, 0, winerySite(6), true);
    EXPECT_EQ(Text(texts, 1569), CString("0.00"));
    EXPECT_EQ(Text(texts, 1568), CString("0"));
    EXPECT_EQ(Text(texts, 1571), CString("0"));
    EXPECT_EQ(Text(texts, 1570), CString("0"));
    EXPECT_EQ(texts.Premiums.Winery, 0u);

    g_OfferApprovals.AddGrantedApproval(51);
    g_Offer.ApprovalFlagsB = 1;
    texts = BuildSitePremiumTexts(g_Offer, 0, winerySite(6), true);
    EXPECT_EQ(Text(texts, 1569), CString("10.00"));
    EXPECT_EQ(Text(texts, 1568), CString("260.000"));
    EXPECT_EQ(Text(texts, 1571), CString("30.000 eFt/kár/év"));
    EXPECT_EQ(Text(texts, 1570), CString("260.000"));

    // The solar premium is masked below head office, in its row, the site total and the label.
    g_Offer.ResetAll();
    const PageValues solarSite = [](CTelephely& s) {
        OrdinarySite(s);
        s.Solar.SumInsured = 9'000;
        s.Solar.NamedPerilsModule = 1;
        s.Solar.FixedDeductibleChoice = 2;
    };
    texts = BuildSitePremiumTexts(g_Offer, 0, solarSite, true);
    EXPECT_NE(texts.Premiums.Solar, 0u);
    for (int id : {1949, 1948, 1566}) EXPECT_EQ(Text(texts, id), CString("****")) << id;
    EXPECT_EQ(texts.ContractLabel.Text, CString("Díj:****"));
    EXPECT_EQ(Text(texts, 1947), CString("9.000"));

    // Another site's solar premium masks this page's contract label, not its own total.
    g_Offer.SiteCount = 2;
    solarSite(g_Offer.Sites[1]);
    texts = BuildSitePremiumTexts(g_Offer, 0, [](CTelephely& s) { OrdinarySite(s); }, true);
    EXPECT_EQ(texts.ContractLabel.Text, CString("Díj:****"));
    EXPECT_EQ(Text(texts, 1566), AmountText(texts.Premiums.Total));
    EXPECT_EQ(Text(texts, 1949), CString("0"));

    g_UserMode = UserMode::HeadOffice;
    texts = BuildSitePremiumTexts(g_Offer, 0, solarSite, true);
    EXPECT_EQ(Text(texts, 1949), AmountText(texts.Premiums.Solar));
    EXPECT_NE(texts.ContractLabel.Text, CString("Díj:****"));
}

TEST_F(SitePremiumTextsTest, SizeFactorsShareRuleAndComputerBands) {
    // The basic cover's size factor counts every site: 40 000 here and 20 000 there give 0.90 on
    // both pages.
    g_Offer.SiteCount = 2;
    g_Offer.Sites[1].BuildingOwn = 20'000;
    SitePremiumTexts texts = BuildSitePremiumTexts(g_Offer, 0, [](CTelephely& s) { s.BuildingOwn = 40'000; }, false);
    EXPECT_EQ(Text(texts, 1287), CString("0.90"));
    EXPECT_FALSE(texts.HasContractLabel);
    g_Offer.Sites[0].BuildingOwn = 40'000;
    texts = BuildSitePremiumTexts(g_Offer, 1, [](CTelephely&) {}, false);
    EXPECT_EQ(Text(texts, 1287), CString("0.90"));
    g_Offer.ResetAll();

    struct ShareCase {
        const char* name;
        int machinery, stock, cash, share;
        bool listEnabled, refused;
        int kept;
    };
    const ShareCase shares[] = {
        {"4 999 of movables: no share, whatever the cash", 2'999, 2'000, 9'000, 3, false, false, 0},
        {"5 000: the list opens", 3'000, 2'000, 0, 0, true, false, 0},
        {"10 % of 10 000 is below 2 MFt", 6'000, 4'000, 0, 5, true, true, 0},
        {"20 % of 10 000 is 2 MFt", 6'000, 4'000, 0, 3, true, false, 3},
    };
    for (const ShareCase& c : shares) {
        SCOPED_TRACE(c.name);
        texts = BuildSitePremiumTexts(g_Offer, 0,
                                      [&c](CTelephely& s) {
                                          s.MachineryOwn = c.machinery;
                                          s.StockOwn = c.stock;
                                          s.CashSum = c.cash;
                                          s.FirstRiskShare = c.share;
                                      },
                                      false);
        EXPECT_EQ(texts.ShareListEnabled, c.listEnabled);
        EXPECT_EQ(texts.ShareLimitRefused, c.refused);
        EXPECT_EQ(texts.FirstRiskShare, c.kept);
    }

    // 40 % of 10 000: the limit is 4 000, the premium is on the whole 10 000. The rate: 2.1 ‰ ×
    // 0.9 (share) × 0.95 (10 500 eFt over all sites) × 0.6 (multiplier) = 1.0773, two decimals
    // 1.08; 10 000 × 1.08 = 10 800.
    const PageValues burglary = [](CTelephely& s) {
        s.ClassRate[1] = 2.1;
        s.MachineryOwn = 6'000;
        s.StockOwn = 4'000;
        s.CashSum = 500;
        s.FirstRiskShare = 1;
    };
    texts = BuildSitePremiumTexts(g_Offer, 0, burglary, false);
    EXPECT_EQ(Text(texts, 1326), CString("40"));
    EXPECT_EQ(Text(texts, 1325), CString("4.000"));
    EXPECT_EQ(Text(texts, 1305), CString("0.95"));
    EXPECT_EQ(Text(texts, 1309), CString("0.8550"));
    EXPECT_EQ(Text(texts, 1302), CString("1.08"));
    EXPECT_EQ(Text(texts, 1321), CString("10.800"));
    EXPECT_EQ(Text(texts, 1322), CString("5.000"));  // 500 × 10 ‰
    EXPECT_EQ(Text(texts, 1320), CString("15.800"));
    EXPECT_EQ(Text(texts, 1323), CString("4.500"));
    EXPECT_EQ(Text(texts, 1556), CString("4.500"));
    // The 2.5 % share shows one decimal.
    texts = BuildSitePremiumTexts(
        g_Offer, 0, [](CTelephely& s) { s.MachineryOwn = 90'000; s.FirstRiskShare = 7; }, false);
    EXPECT_EQ(Text(texts, 1326), CString("2.5"));

    // Without burglary cover the premiums and the limit are 0; sums and rates stay shown.
    texts = BuildSitePremiumTexts(
        g_Offer, 0, [&burglary](CTelephely& s) { burglary(s); s.NoBurglaryCover = 1; }, false);
    for (int id : {1321, 1322, 1320, 1323, 1557}) EXPECT_EQ(Text(texts, id), CString("0")) << id;
    EXPECT_EQ(Text(texts, 1329), CString("10.000"));
    EXPECT_EQ(Text(texts, 1305), CString("1.00"));  // this site's sums leave the size factor
    EXPECT_EQ(Text(texts, 1302), CString("1.13"));
    EXPECT_EQ(Text(texts, 1328), CString("10.00"));

    // Computers of 50 eFt over all sites are free; 51 eFt pay the first band's 12 ‰ (× 0.7).
    g_Offer.SiteCount = 2;
    g_Offer.Sites[1].ComputerSum[0] = 20;
    texts = BuildSitePremiumTexts(g_Offer, 0, [](CTelephely& s) { s.ComputerSum[0] = 30; }, false);
    EXPECT_EQ(Text(texts, 1512), CString("0.00"));
    EXPECT_EQ(Text(texts, 1514), CString("0"));
    EXPECT_EQ(Text(texts, 1552), CString("0"));
    texts = BuildSitePremiumTexts(g_Offer, 0, [](CTelephely& s) { s.ComputerSum[0] = 31; }, false);
    EXPECT_EQ(Text(texts, 1512), CString("12.00"));
    EXPECT_EQ(Text(texts, 1513), CString("8.40"));
    EXPECT_EQ(Text(texts, 1514), CString("260"));  // 31 × 8.4 = 260.4
}

TEST_F(SitePremiumTextsTest, ComputerRowsAreRoundedOneByOne) {
    // Two rows of 1 010 eFt at 3.85 ‰ (5.5 × 0.7): 3 888.5 each, 3 889 rounded; one rounding of
    // the whole would give 7 777. The transport cover turns the label red.
    SitePremiumTexts texts =
        BuildSitePremiumTexts(g_Offer, 0, [](CTelephely& s) { s.ComputerSum = {1'010, 1'010, 0}; }, false);
    EXPECT_EQ(Text(texts, 1513), CString("3.85"));
    EXPECT_EQ(Text(texts, 1514), CString("7.778"));
    EXPECT_EQ(texts.Find(1514)->Colour, RGB(0, 0, 0));
    // Row 1 a laptop with transport cover, banded by its own 1 010 eFt: 1.9 × 0.7 = 1.33 ‰,
    // 1 343.3, 1 343 more.
    texts = BuildSitePremiumTexts(
        g_Offer, 0, [](CTelephely& s) { s.ComputerSum = {1'010, 1'010, 0}; s.ComputerKind[0] = 2; s.ComputerTransport[0] = 1; },
        false);
    EXPECT_EQ(Text(texts, 1514), CString("9.121"));
    EXPECT_EQ(texts.Find(1514)->Colour, RGB(255, 0, 0));
    EXPECT_EQ(Text(texts, 1937), CString("Számítógépek biztosítása"));
}

TEST_F(SitePremiumTextsTest, SummaryCaptionsAndFirstLossGlass) {
    const PageValues site = [](CTelephely& s) {
        s.ExtendedCover = 0;
        s.EquipmentCategory[0] = 1;
        s.EquipmentSum[0] = 100;
        s.GlassKind[0] = 1;
        s.GlassArea[0] = 10;
        s.GlassUnitPrice[0] = 20;
    };
    SitePremiumTexts texts = BuildSitePremiumTexts(g_Offer, 0, site, false);
    EXPECT_EQ(Text(texts, 1935), CString("Alapfedezet"));
    EXPECT_EQ(Text(texts, 1937), CString("Elektromos berendezések biztosítása"));
    EXPECT_EQ(Text(texts, 1564), CString("200"));
    EXPECT_TRUE(texts.GlassEnabled);
    EXPECT_NE(texts.Premiums.Glass, 0u);

    g_Offer.Header.GlassCoverKind = 1;  // first-loss glass on the offer: itemised glass counts nothing
    texts = BuildSitePremiumTexts(g_Offer, 0,
                                  [&site](CTelephely& s) {
                                      site(s);
                                      s.ExtendedCover = 1;
                                      s.ComputerSum[0] = 700;
                                      s.DataRecovery.RowCover[0] = 1;
                                      s.DataRecovery.RowPieces[0] = 1;
                                  },
                                  false);
    EXPECT_EQ(Text(texts, 1935), CString("Alap- és Kibővített fedezet"));
    EXPECT_EQ(Text(texts, 1937), CString("Elektromos berendezések és számítógépek biztosítása+Adatmentés"));
    EXPECT_FALSE(texts.GlassEnabled);
    EXPECT_EQ(Text(texts, 1564), CString("0"));
    EXPECT_EQ(Text(texts, 1565), CString("0"));
    EXPECT_NE(Text(texts, 1545), CString("0"));  // the rows still show their premiums
    EXPECT_EQ(texts.Premiums.Glass, 0u);
}

TEST_F(SitePremiumTextsTest, OwnRateFieldsFollowTheTariff) {
    const SitePremiumTexts texts = BuildSitePremiumTexts(g_Offer, 0,
                                                         [](CTelephely& s) {
                                                             s.EquipmentCategory = {3, 16, 0, 7};
                                                             s.EquipmentOwnRate = {0, 19, 0, 0};
                                                         },
                                                         false);
    EXPECT_FALSE(texts.EquipmentRateFields[0].Keep);
    EXPECT_EQ(texts.EquipmentRateFields[0].Value, 35u);
    EXPECT_TRUE(texts.EquipmentRateFields[1].Keep);
    EXPECT_EQ(texts.EquipmentRateFields[2].Value, 0u);
    EXPECT_EQ(texts.EquipmentRateFields[3].Value, 25u);
    EXPECT_EQ(Text(texts, 1497), CString("13.30"));  // 19 × 0.7
}

TEST_F(SitePremiumTextsTest, PremiumsAboveTwoToTheThirtyFirstStayPositive) {
    // 999 999 999 eFt at a modified rate of 2.15 ‰ (size factor 0.60): 2 149 999 997.85 Ft.
    const SitePremiumTexts texts = BuildSitePremiumTexts(g_Offer, 0,
                                                         [](CTelephely& s) {
                                                             s.BuildingOwn = 999'999'999;
                                                             s.ExtendedCover = 0;
                                                             s.Multiplier[SiteMultiplierSlot::Basic] = 1.0;
                                                             s.ClassRate[0] = 2.15 / 0.6;
                                                         },
                                                         true);
    EXPECT_EQ(Text(texts, 1287), CString("0.60"));
    EXPECT_EQ(Text(texts, 1291), CString("2.15"));
    EXPECT_EQ(Text(texts, 1296), CString("2.149.999.998"));
    EXPECT_EQ(Text(texts, 1566), CString("2.149.999.998"));
    EXPECT_EQ(texts.ContractLabel.Text, CString("Díj:2.149.999.998"));
}

TEST_F(SitePremiumTextsTest, ThePageValuesLeaveTheOfferAsStored) {
    g_Offer.Sites[0].Solar.SumInsured = 6'000;
    g_Offer.Sites[0].Solar.NamedPerilsModule = 1;
    g_Offer.Sites[0].Solar.FixedDeductibleChoice = 3;
    const SitePremiumTexts texts = BuildSitePremiumTexts(
        g_Offer, 0, [](CTelephely& s) { s.BuildingOwn = 12'000; s.FirstRiskShare = 5; }, true);
    EXPECT_EQ(g_Offer.Sites[0].BuildingOwn, 0);
    EXPECT_EQ(g_Offer.Sites[0].FirstRiskShare, 0);
    // The automatic minimum's factor is what pricing the site finds.
    EXPECT_EQ(g_Offer.Sites[0].Solar.PremiumFactor, texts.SolarPremiumFactor);
    EXPECT_GT(texts.SolarPremiumFactor, 1.0);
    // A site that is not in use gives nothing.
    EXPECT_TRUE(BuildSitePremiumTexts(g_Offer, 3, [](CTelephely&) {}, true).Labels.empty());
}

}  // namespace
