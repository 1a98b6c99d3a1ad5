// The site sheet's cover rows, summary and contract premium, worked without a window: each site's
// page shows its own figures, worked by hand, and the rules of the rows (sizes over all sites, the
// burglary share, the computer bands, masking) give the figures the tariff gives.
#include <gtest/gtest.h>

#include <functional>
#include <initializer_list>
#include <utility>

#include "document/CTavrin.h"
#include "document/MoneyText.h"
#include "document/ShellGlobals.h"
#include "tests/engine/PagePremiumFixture.h"
#include "site/SitePremiumTexts.h"
#include "site/SiteSheetIds.h"
#include "tests/document/RecordFileSupport.h"

namespace {

using namespace site_sheet;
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

// Two sites, each page showing its own covers. Site 1's page holds 20 000 eFt of buildings where
// its record still holds 10 000; every figure is worked by hand from the tariff: property sums
// 75 500 (65 500 for site 0's page) band at 0.90, burglary sums 15 500 at 0.95, computer sums
// 1 510 eFt at 7.7 ‰; multipliers at their defaults (basic 0.85, extended 0.85, burglary 0.6,
// equipment and computers 0.7, glass 1.0).
TEST_F(SitePremiumTextsTest, EachSitesPageShowsItsOwnCoversWorkedByHand) {
    const auto restaurant = [](CTelephely& s) {
        s.ClassRate = {0.94, 2.1, 0.55};
        s.BuildingOwn = 10'000;
        s.MachineryOwn = 6'000;
        s.StockOwn = 4'000;
        s.CashSum = 500;
        s.FlammableStructure = 1;
        s.PropertyDeductible = 1;
        s.FirstRiskShare = 1;  // 40 %
        s.EquipmentCategory = {3, 0, 0, 7};
        s.EquipmentSum = {200, 0, 0, 100};
        s.ComputerSum[0] = 1'010;
        s.GlassKind = {1, 7, 0, 0};
        s.GlassArea = {12, 3, 0, 0};
        s.GlassUnitPrice = {17, 25, 0, 0};
    };
    g_Offer.SiteCount = 2;
    CTelephely& first = g_Offer.Sites[0];
    first.ClassRate = {0.94, 2.1, 0.55};
    first.BuildingOwn = 40'000;
    first.MachineryOwn = 3'000;
    first.StockOwn = 2'000;
    first.ExtendedCover = 0;
    first.EquipmentCategory[0] = 1;
    first.EquipmentSum[0] = 100;
    first.ComputerSum[0] = 500;
    first.GlassKind[0] = 9;
    first.GlassArea[0] = 10;
    first.GlassUnitPrice[0] = 10;
    restaurant(g_Offer.Sites[1]);

    struct Expected {
        int id;
        const char* text;
    };
    const auto check = [](const SitePremiumTexts& texts, std::initializer_list<Expected> expected) {
        for (const Expected& e : expected) EXPECT_EQ(Text(texts, e.id), CString(e.text)) << "label " << e.id;
    };

    SitePremiumTexts texts = BuildSitePremiumTexts(
        g_Offer, 1, [&restaurant](CTelephely& s) { restaurant(s); s.BuildingOwn = 20'000; }, false);
    check(texts, {
        // Basic and extended: 0.90 × (1.20 flammable × 1.00 pipes) × 0.90 deductible = 0.9720;
        // 0.94 × 0.972 × 0.85 = 0.7766 → 0.78, 0.85 × 0.972 = 0.8262 → 0.83; 30 500 × 1.61.
        {kPropertySizeFactorLabelId, "0.90"}, {kFlammableFactorLabelId, "1.20"}, {kPipeFactorLabelId, "1.00"},
        {kPropertyDeductibleFactorLabelId, "0.90"}, {kPropertyFactorProductLabelId, "0.9720"},
        {kBasicRateLabelId, "0.78"}, {kExtendedRateLabelId, "0.83"}, {kPropertyRateLabelId, "1.61"},
        {kPropertyCoverSumLabelId, "30.500"}, {kPropertyPremiumLabelId, "49.105"},
        // Burglary: 0.90 share × 0.95 = 0.8550; 0.6 × 0.855 × 2.1 = 1.0773 → 1.08 on all 10 000
        // eFt of movables; cash 500 × 10 ‰; the limit is 40 % of the movables and the cash.
        {kBurglarySizeFactorLabelId, "0.95"}, {kShareFactorLabelId, "0.90"},
        {kBurglaryFactorProductLabelId, "0.8550"}, {kBurglaryRateLabelId, "1.08"},
        {kBurglaryMovablesLabelId, "10.000"},
        {kSharePercentLabelId, "40"}, {kShareLimitLabelId, "4.000"}, {kMovablesPremiumLabelId, "10.800"},
        {kCashPremiumLabelId, "5.000"}, {kBurglaryPremiumLabelId, "15.800"},
        {kBurglaryLimitLabelId, "4.500"},
        // Equipment rows: 35 × 0.7 = 24.50 on 200, 25 × 0.7 = 17.50 on 100.
        {kEquipmentRateLabelIds[0], "24.50"}, {kEquipmentPremiumLabelIds[0], "4.900"},
        {kEquipmentRateLabelIds[3], "17.50"}, {kEquipmentPremiumLabelIds[3], "1.750"},
        {kEquipmentPremiumLabelId, "6.650"},
        // Computers: 7.7 × 0.7 = 5.39 ‰ of 1 010 = 5 443.9.
        {kComputerTariffRateLabelId, "7.70"}, {kComputerRateLabelId, "5.39"}, {kComputerPremiumLabelId, "5.444"},
        // Glass: 12 m² × 17 at 150 ‰, 3 m² × 25 at 90 ‰.
        {kGlassSumLabelIds[0], "204"}, {kGlassRateLabelIds[0], "150.00"}, {kGlassPremiumLabelIds[0], "30.600"},
        {kGlassSumLabelIds[1], "75"}, {kGlassRateLabelIds[1], "90.00"}, {kGlassPremiumLabelIds[1], "6.750"},
        {kGlassPremiumLabelId, "37.350"},
        {kSiteTotalPremiumId, "114.349"},
    });
    EXPECT_EQ(g_Offer.Sites[1].BuildingOwn, 10'000) << "the record waits for the page's transfer";

    texts = BuildSitePremiumTexts(g_Offer, 0, [](CTelephely&) {}, false);
    check(texts, {
        // Basic alone: 0.94 × 0.90 × 0.85 = 0.7191 → 0.72 on 45 000.
        {kPropertyFactorProductLabelId, "0.9000"}, {kBasicRateLabelId, "0.72"}, {kExtendedRateLabelId, "0.00"},
        {kPropertyPremiumLabelId, "32.400"},
        // 0.6 × 0.95 × 2.1 = 1.197 → 1.20 on 5 000, the whole movables without a share.
        {kBurglaryFactorProductLabelId, "0.9500"}, {kBurglaryRateLabelId, "1.20"}, {kShareLimitLabelId, "5.000"},
        {kBurglaryPremiumLabelId, "6.000"},
        {kEquipmentRateLabelIds[0], "9.80"}, {kEquipmentPremiumLabelIds[0], "980"},
        {kComputerRateLabelId, "5.39"}, {kComputerPremiumLabelId, "2.695"},
        {kGlassRateLabelIds[0], "40.00"}, {kGlassPremiumLabelIds[0], "4.000"},
        {kSiteTotalPremiumId, "46.075"},
    });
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
        EXPECT_EQ(Text(texts, kSummaryWineryLimitId), CString(limits[limit - 1]));
        EXPECT_EQ(g_Offer.GetSiteSheet2FieldText(0, 205), Text(texts, kSummaryWineryLimitId));
        EXPECT_EQ(g_Offer.GetSiteSheet2FieldText(0, 153), Text(texts, kSummaryWineryLimitId));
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
    EXPECT_EQ(Text(texts, kWineryRateLabelId), CString("0.00"));
    EXPECT_EQ(Text(texts, kWineryPremiumLabelId), CString("0"));
    EXPECT_EQ(Text(texts, kSummaryWineryLimitId), CString("0"));
    EXPECT_EQ(Text(texts, kSummaryWineryPremiumId), CString("0"));
    EXPECT_EQ(texts.Premiums.Winery, 0u);

    g_OfferApprovals.AddGrantedApproval(51);
    g_Offer.ApprovalFlagsB = 1;
    texts = BuildSitePremiumTexts(g_Offer, 0, winerySite(6), true);
    EXPECT_EQ(Text(texts, kWineryRateLabelId), CString("10.00"));
    EXPECT_EQ(Text(texts, kWineryPremiumLabelId), CString("260.000"));
    EXPECT_EQ(Text(texts, kSummaryWineryLimitId), CString("30.000 eFt/kár/év"));
    EXPECT_EQ(Text(texts, kSummaryWineryPremiumId), CString("260.000"));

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
    for (int id : {kSolarPremiumLabelId, kSummarySolarPremiumId, kSiteTotalPremiumId})
        EXPECT_EQ(Text(texts, id), CString("****")) << id;
    EXPECT_EQ(texts.ContractLabel.Text, CString("Díj:****"));
    EXPECT_EQ(Text(texts, kSummarySolarSumId), CString("9.000"));

    // Another site's solar premium masks this page's contract label, not its own total.
    g_Offer.SiteCount = 2;
    solarSite(g_Offer.Sites[1]);
    texts = BuildSitePremiumTexts(g_Offer, 0, [](CTelephely& s) { OrdinarySite(s); }, true);
    EXPECT_EQ(texts.ContractLabel.Text, CString("Díj:****"));
    EXPECT_EQ(Text(texts, kSiteTotalPremiumId), AmountText(texts.Premiums.Total));
    EXPECT_EQ(Text(texts, kSolarPremiumLabelId), CString("0"));

    g_UserMode = UserMode::HeadOffice;
    texts = BuildSitePremiumTexts(g_Offer, 0, solarSite, true);
    EXPECT_EQ(Text(texts, kSolarPremiumLabelId), AmountText(texts.Premiums.Solar));
    EXPECT_NE(texts.ContractLabel.Text, CString("Díj:****"));
}

TEST_F(SitePremiumTextsTest, SizeFactorsShareRuleAndComputerBands) {
    // The basic cover's size factor counts every site: 40 000 here and 20 000 there give 0.90 on
    // both pages.
    g_Offer.SiteCount = 2;
    g_Offer.Sites[1].BuildingOwn = 20'000;
    SitePremiumTexts texts = BuildSitePremiumTexts(g_Offer, 0, [](CTelephely& s) { s.BuildingOwn = 40'000; }, false);
    EXPECT_EQ(Text(texts, kPropertySizeFactorLabelId), CString("0.90"));
    EXPECT_FALSE(texts.HasContractLabel);
    g_Offer.Sites[0].BuildingOwn = 40'000;
    texts = BuildSitePremiumTexts(g_Offer, 1, [](CTelephely&) {}, false);
    EXPECT_EQ(Text(texts, kPropertySizeFactorLabelId), CString("0.90"));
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
    EXPECT_EQ(Text(texts, kSharePercentLabelId), CString("40"));
    EXPECT_EQ(Text(texts, kShareLimitLabelId), CString("4.000"));
    EXPECT_EQ(Text(texts, kBurglarySizeFactorLabelId), CString("0.95"));
    EXPECT_EQ(Text(texts, kBurglaryFactorProductLabelId), CString("0.8550"));
    EXPECT_EQ(Text(texts, kBurglaryRateLabelId), CString("1.08"));
    EXPECT_EQ(Text(texts, kMovablesPremiumLabelId), CString("10.800"));
    EXPECT_EQ(Text(texts, kCashPremiumLabelId), CString("5.000"));  // 500 × 10 ‰
    EXPECT_EQ(Text(texts, kBurglaryPremiumLabelId), CString("15.800"));
    EXPECT_EQ(Text(texts, kBurglaryLimitLabelId), CString("4.500"));
    EXPECT_EQ(Text(texts, kSummaryBurglaryLimitId), CString("4.500"));
    // The 2.5 % share shows one decimal.
    texts = BuildSitePremiumTexts(
        g_Offer, 0, [](CTelephely& s) { s.MachineryOwn = 90'000; s.FirstRiskShare = 7; }, false);
    EXPECT_EQ(Text(texts, kSharePercentLabelId), CString("2.5"));

    // Without burglary cover the premiums and the limit are 0; sums and rates stay shown.
    texts = BuildSitePremiumTexts(
        g_Offer, 0, [&burglary](CTelephely& s) { burglary(s); s.NoBurglaryCover = 1; }, false);
    for (int id : {kMovablesPremiumLabelId, kCashPremiumLabelId, kBurglaryPremiumLabelId, kBurglaryLimitLabelId,
                   kSummaryBurglaryPremiumId})
        EXPECT_EQ(Text(texts, id), CString("0")) << id;
    EXPECT_EQ(Text(texts, kBurglaryMovablesLabelId), CString("10.000"));
    EXPECT_EQ(Text(texts, kBurglarySizeFactorLabelId), CString("1.00"));  // this site's sums leave the size factor
    EXPECT_EQ(Text(texts, kBurglaryRateLabelId), CString("1.13"));
    EXPECT_EQ(Text(texts, kCashRateLabelId), CString("10.00"));

    // Computers of 50 eFt over all sites are free; 51 eFt pay the first band's 12 ‰ (× 0.7).
    g_Offer.SiteCount = 2;
    g_Offer.Sites[1].ComputerSum[0] = 20;
    texts = BuildSitePremiumTexts(g_Offer, 0, [](CTelephely& s) { s.ComputerSum[0] = 30; }, false);
    EXPECT_EQ(Text(texts, kComputerTariffRateLabelId), CString("0.00"));
    EXPECT_EQ(Text(texts, kComputerPremiumLabelId), CString("0"));
    EXPECT_EQ(Text(texts, kDataRecoveryPremiumLabelId), CString("0"));
    texts = BuildSitePremiumTexts(g_Offer, 0, [](CTelephely& s) { s.ComputerSum[0] = 31; }, false);
    EXPECT_EQ(Text(texts, kComputerTariffRateLabelId), CString("12.00"));
    EXPECT_EQ(Text(texts, kComputerRateLabelId), CString("8.40"));
    EXPECT_EQ(Text(texts, kComputerPremiumLabelId), CString("260"));  // 31 × 8.4 = 260.4
}

TEST_F(SitePremiumTextsTest, ComputerRowsAreRoundedOneByOne) {
    // Two rows of 1 010 eFt at 3.85 ‰ (5.5 × 0.7): 3 888.5 each, 3 889 rounded; one rounding of
    // the whole would give 7 777. The transport cover turns the label red.
    SitePremiumTexts texts =
        BuildSitePremiumTexts(g_Offer, 0, [](CTelephely& s) { s.ComputerSum = {1'010, 1'010, 0}; }, false);
    EXPECT_EQ(Text(texts, kComputerRateLabelId), CString("3.85"));
    EXPECT_EQ(Text(texts, kComputerPremiumLabelId), CString("7.778"));
    EXPECT_EQ(texts.Find(kComputerPremiumLabelId)->Colour, RGB(0, 0, 0));
    // Row 1 a laptop with transport cover, banded by its own 1 010 eFt: 1.9 × 0.7 = 1.33 ‰,
    // 1 343.3, 1 343 more.
    texts = BuildSitePremiumTexts(
        g_Offer, 0, [](CTelephely& s) { s.ComputerSum = {1'010, 1'010, 0}; s.ComputerKind[0] = 2; s.ComputerTransport[0] = 1; },
        false);
    EXPECT_EQ(Text(texts, kComputerPremiumLabelId), CString("9.121"));
    EXPECT_EQ(texts.Find(kComputerPremiumLabelId)->Colour, RGB(255, 0, 0));
    EXPECT_EQ(Text(texts, kSummaryEquipmentCaptionId), CString("Számítógépek biztosítása"));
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
    EXPECT_EQ(Text(texts, kSummaryPropertyCaptionId), CString("Alapfedezet"));
    EXPECT_EQ(Text(texts, kSummaryEquipmentCaptionId), CString("Elektromos berendezések biztosítása"));
    EXPECT_EQ(Text(texts, kSummaryGlassSumId), CString("200"));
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
    EXPECT_EQ(Text(texts, kSummaryPropertyCaptionId), CString("Alap- és Kibővített fedezet"));
    EXPECT_EQ(Text(texts, kSummaryEquipmentCaptionId),
              CString("Elektromos berendezések és számítógépek biztosítása+Adatmentés"));
    EXPECT_FALSE(texts.GlassEnabled);
    EXPECT_EQ(Text(texts, kSummaryGlassSumId), CString("0"));
    EXPECT_EQ(Text(texts, kSummaryGlassPremiumId), CString("0"));
    EXPECT_NE(Text(texts, kGlassPremiumLabelId), CString("0"));  // the rows still show their premiums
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
    EXPECT_EQ(Text(texts, kEquipmentRateLabelIds[1]), CString("13.30"));  // 19 × 0.7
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
    EXPECT_EQ(Text(texts, kPropertySizeFactorLabelId), CString("0.60"));
    EXPECT_EQ(Text(texts, kBasicRateLabelId), CString("2.15"));
    EXPECT_EQ(Text(texts, kPropertyPremiumLabelId), CString("2.149.999.998"));
    EXPECT_EQ(Text(texts, kSiteTotalPremiumId), CString("2.149.999.998"));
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

// The second site's page shows the sums of its own values, not of its record: own and foreign sums,
// the value provisions truncated (15 % of 12 005 is 1 800.75; the sums-insured summary rounds the
// same provision to 1 801), the burglary's movables and cash, and every equipment row's sum, a row
// without a rate included.
TEST_F(SitePremiumTextsTest, TheSumsOfAPageAreItsOwnWorkedByHand) {
    g_Offer.SiteCount = 2;
    g_Offer.Sites[0].BuildingOwn = 7'000;
    g_Offer.Sites[1].BuildingOwn = 1'000;
    const SitePremiumTexts texts = BuildSitePremiumTexts(g_Offer, 1,
                                                         [](CTelephely& s) {
                                                             s.BuildingOwn = 10'005;
                                                             s.BuildingForeign = 2'000;
                                                             s.BuildingProvision = 3;   // 15 %
                                                             s.MachineryOwn = 3'000;
                                                             s.MachineryForeign = 1'003;
                                                             s.MachineryProvision = 1;  // 5 %
                                                             s.StockOwn = 500;
                                                             s.StockForeign = 50;
                                                             s.CashSum = 200;
                                                             s.AdditionalCosts = 100;
                                                             s.EquipmentCategory = {3, 0, 0, 7};
                                                             s.EquipmentSum = {200, 50, 0, 100};
                                                         },
                                                         false);
    const std::pair<int, const char*> expected[] = {
        {kOwnSumsLabelId, "13.805"},  // 10 005 + 3 000 + 500 + 200 + 100
        {kForeignSumsLabelId, "3.053"},   // 2 000 + 1 003 + 50
        {kBuildingProvisionLabelId, "1.800"},
        {kMachineryProvisionLabelId, "200"},     // 4 003 × 5 % = 200.15
        {kMachinerySumLabelId, "4.203"},   // 4 003 × 1.05 = 4 203.15
        {kBurglaryCoveredSumLabelId, "4.953"},   // machinery 4 203 and stock 550, cash 200
        {kEquipmentSumLabelId, "350"},
    };
    for (const auto& [id, text] : expected) EXPECT_EQ(Text(texts, id), CString(text)) << "label " << id;
}

}  // namespace
