// Every figure the site sheet shows, read from its labels on a site with every cover, each worked
// out by hand from the tariff: sums and provisions, the factors, rates and premiums of the basic
// and extended cover and of burglary with cash, four equipment rows, three computer rows with a
// laptop's transport cover, data recovery, a solar plant, a winery, four itemised-glass rows, the
// site's summary, the module multipliers and the contract's premium in the main window.
#include <algorithm>
#include <functional>
#include <iterator>
#include <string>

#include "SiteSheetFixture.h"
#include "app/shell/MainWindowIds.h"
#include "platform/gui/CLabel.h"
#include "site/SiteSheetIds.h"
#include "tests/document/RecordFileSupport.h"

namespace {

using namespace site_sheet_test;
using namespace site_sheet;

struct Figure {
    int id;
    const char* text;
};

// The site (head office sees every amount), one site in the offer, paid quarterly (6 % added):
//
// Sums: buildings 10 005 own + 2 000 foreign, 15 % provision: 1 800.75 → 1 800 shown, the row
// 12 005 × 1.15 = 13 805.75 → 13 806; machinery 6 000 + 1 003, 5 %: 350.15 → 350, the row
// 7 353.15 → 7 353; stock 4 000 + 50; cash 800; additional costs 100. Property sum 26 109.
//
// Basic and extended (multipliers 0.85 and 0.85): size 1.00 (up to 50 000), flammable 1.20,
// pipes 1.10, deductible "100 000" 0.80: 1.056; fire class 0.94 ‰ × 1.056 × 0.85 = 0.8437 → 0.84;
// extended 1.056 × 0.85 = 0.8976 → 0.90; 26 109 × 1.74 = 45 429.66 → 45 430.
//
// Burglary (multiplier 0.6), machinery, stock and cash covered, 40 % first loss: movables
// 7 353 + 4 050 = 11 403, with cash 12 203 → size 0.95; deductible "50 000" 0.90, share 0.90:
// 0.7695; 2.1 ‰ × 0.7695 × 0.6 = 0.9696 → 0.97 on the whole movables: 11 060.91 → 11 061; cash
// 800 × 10 ‰ = 8 000; limit 40 % of 11 403 = 4 561, with the cash 5 361.
//
// Equipment (multiplier 0.7, deductible "10%, de minimum 50 000 Ft" 0.90): categories 3, 1, 7, 6
// at 35, 14, 25, 18 ‰ → 22.05, 8.82, 15.75, 11.34 on 200, 150, 120, 100 eFt: 4 410, 1 323, 1 890,
// 1 134.
//
// Computers (multiplier 0.7): 1 000 (a laptop with transport cover), 355 and 200 eFt, 1 555 in
// all at 7.7 ‰ → 0.9 × 0.7 × 7.7 = 4.851 → 4.85: 4 850 + 1 722 (1 721.75) + 970; the laptop's
// own 1 000 eFt at the second tariff's 1.9 ‰ → 0.9 × 0.7 × 1.9 = 1.197 → 1.20: 1 200 more, 8 742
// in red.
//
// Data recovery: package 3 "alap" for two devices, 2 × 9 570. Solar plant: named perils, deductible
// "100 000 Ft" (1.6 ‰ × 1.0), no risk answered yes, 40 000 eFt: 64 000. Winery (activity 1593):
// limit 1 000 eFt at 4 ‰ on 26 000 eFt: 104 000, above the 100 000 minimum. Glass (multiplier
// 1.0): 12 m² × 17 at 150 ‰, 3 × 25 at 90 ‰, 4 × 10 at 50 ‰, 5 × 6 at 80 ‰.
//
// The contract: the computers' transport part is raised to the laptop tariff's minimum of its band
// (1 800 for 1 000 eFt): 45 430 + 19 061 + 8 757 + 7 542 + 1 800 + 41 750 + 19 140 + 104 000 +
// 64 000 = 311 480, quarterly 6 % more: 18 688.8 → 18 689, 330 169.
void FillEveryCover(SiteSheetFields& f) {
    f.ActivityIndex = ActivityRowOf("1593");
    f.HazardClass = {4, 1, 3};
    f.ClassRate = {0.94, 2.1, 0.55};
    f.BuildingOwn = 10'005;
    f.BuildingForeign = 2'000;
    f.BuildingProvision = 3;
    f.MachineryOwn = 6'000;
    f.MachineryForeign = 1'003;
    f.MachineryProvision = 1;
    f.StockOwn = 4'000;
    f.StockForeign = 50;
    f.CashSum = 800;
    f.AdditionalCosts = 100;
    f.FlammableStructure = 1;
    f.ExtensivePipeNetwork = 1;
    f.PropertyDeductible = 2;
    f.BurglaryDeductible = 1;
    f.FirstRiskShare = 1;
    f.EquipmentCategory = {3, 1, 7, 6};
    f.EquipmentSum = {200, 150, 120, 100};
    f.EquipmentDeductible = 2;
    f.ComputerSum = {1'000, 355, 200};
    f.ComputerKind = {2, 1, 1};
    f.ComputerTransport = {1, 0, 0};
    f.GlassKind = {1, 7, 10, 21};
    f.GlassArea = {12, 3, 4, 5};
    f.GlassUnitPrice = {17, 25, 10, 6};
    f.WineryLimit = 1;
    f.WineryAmount = 26'000;
}

void AddModules(CTelephely& site) {
    site.DataRecovery.RowCover[0] = 1;
    site.DataRecovery.RowPieces[0] = 2;
    site.Solar.NamedPerilsModule = 1;
    site.Solar.FixedDeductibleChoice = 3;
    site.Solar.SumInsured = 40'000;
}

constexpr Figure kEveryCoverFigures[] = {
    // Sums insured.
    {kOwnSumsLabelId, "20.905"}, {kForeignSumsLabelId, "3.053"},
    {kBuildingProvisionLabelId, "1.800"}, {kMachineryProvisionLabelId, "350"},
    {kBuildingSumLabelId, "13.806"}, {kMachinerySumLabelId, "7.353"}, {kStockSumLabelId, "4.050"},
    {kCashSumLabelId, "800"}, {kAdditionalCostsSumLabelId, "100"}, {kPropertySumLabelId, "26.109"},
    // Basic and extended cover.
    {kPropertySizeFactorLabelId, "1.00"}, {kFlammableFactorLabelId, "1.20"}, {kPipeFactorLabelId, "1.10"},
    {kPropertyDeductibleFactorLabelId, "0.80"}, {kPropertyFactorProductLabelId, "1.0560"},
    {kFireClassRateLabelId, "0.94"}, {kExtendedFactorLabelId, "1.00"},
    {kBasicRateLabelId, "0.84"}, {kExtendedRateLabelId, "0.90"},
    {kPropertyCoverSumLabelId, "26.109"}, {kPropertyRateLabelId, "1.74"}, {kPropertyPremiumLabelId, "45.430"},
    // Burglary and robbery.
    {kBurglarySizeFactorLabelId, "0.95"}, {kBurglaryLocationFactorLabelId, "1.00"},
    {kBurglaryDeductibleFactorLabelId, "0.90"}, {kShareFactorLabelId, "0.90"},
    {kBurglaryFactorProductLabelId, "0.7695"}, {kBurglaryClassRateLabelId, "2.10"}, {kBurglaryRateLabelId, "0.97"},
    {kBurglaryMachineryLabelId, "7.353"}, {kBurglaryStockLabelId, "4.050"}, {kBurglaryMovablesLabelId, "11.403"},
    {kMovablesRateLabelId, "0.97"}, {kSharePercentLabelId, "40"}, {kShareLimitLabelId, "4.561"},
    {kMovablesPremiumLabelId, "11.061"},
    {kBurglaryCashLabelId, "800"}, {kCashRateLabelId, "10.00"}, {kCashLimitLabelId, "800"},
    {kCashPremiumLabelId, "8.000"},
    {kBurglaryCoveredSumLabelId, "12.203"}, {kBurglaryLimitLabelId, "5.361"}, {kBurglaryPremiumLabelId, "19.061"},
    // Electrical equipment: each row's tariff rate in its own-rate field, its modified rate and premium.
    {kOwnRateIds[0], "35"}, {kOwnRateIds[1], "14"}, {kOwnRateIds[2], "25"}, {kOwnRateIds[3], "18"},
    {kEquipmentRateLabelIds[0], "22.05"}, {kEquipmentRateLabelIds[1], "8.82"},
    {kEquipmentRateLabelIds[2], "15.75"}, {kEquipmentRateLabelIds[3], "11.34"},
    {kEquipmentPremiumLabelIds[0], "4.410"}, {kEquipmentPremiumLabelIds[1], "1.323"},
    {kEquipmentPremiumLabelIds[2], "1.890"}, {kEquipmentPremiumLabelIds[3], "1.134"},
    {kEquipmentSumLabelId, "570"}, {kEquipmentPremiumLabelId, "8.757"},
    // Computers, and the two together.
    {kComputerSumLabelId, "1.555"}, {kComputerTariffRateLabelId, "7.70"}, {kComputerRateLabelId, "4.85"},
    {kComputerPremiumLabelId, "8.742"},
    {kEquipmentAndComputerSumLabelId, "2.125"}, {kEquipmentAndComputerPremiumLabelId, "17.499"},
    // Data recovery, solar plant, winery.
    {kDataRecoveryPremiumLabelId, "19.140"}, {kSolarPremiumLabelId, "64.000"},
    {kWineryRateLabelId, "4.00"}, {kWineryPremiumLabelId, "104.000"},
    // Itemised glass.
    {kGlassSumLabelIds[0], "204"}, {kGlassSumLabelIds[1], "75"}, {kGlassSumLabelIds[2], "40"},
    {kGlassSumLabelIds[3], "30"},
    {kGlassRateLabelIds[0], "150.00"}, {kGlassRateLabelIds[1], "90.00"}, {kGlassRateLabelIds[2], "50.00"},
    {kGlassRateLabelIds[3], "80.00"},
    {kGlassPremiumLabelIds[0], "30.600"}, {kGlassPremiumLabelIds[1], "6.750"},
    {kGlassPremiumLabelIds[2], "2.000"}, {kGlassPremiumLabelIds[3], "2.400"},
    {kGlassSumLabelId, "349"}, {kGlassPremiumLabelId, "41.750"},
    // The site's summary.
    {kSummaryPropertySumId, "26.109"}, {kSummaryPropertyPremiumId, "45.430"},
    {kSummaryBurglaryLimitId, "5.361"}, {kSummaryBurglaryPremiumId, "19.061"},
    {kSummaryEquipmentSumId, "2.125"}, {kSummaryEquipmentPremiumId, "36.639"},
    {kSummaryGlassSumId, "349"}, {kSummaryGlassPremiumId, "41.750"},
    {kSummaryWineryLimitId, "1.000 eFt/kár/év"}, {kSummaryWineryPremiumId, "104.000"},
    {kSummarySolarSumId, "40.000"}, {kSummarySolarPremiumId, "64.000"},
    {kSiteTotalPremiumId, "310.880"},
    // The internal multipliers the site is priced with.
    {kBasicMultiplierButtonId, "0.85 (a) / 0.85 (k)"}, {kBurglaryMultiplierButtonId, "0.60"},
    {kElectricalMultiplierButtonId, "0.70"}, {kGlassMultiplierButtonId, "1.00"},
    {kComputerMultiplierButtonId, "0.70"}, {kWineryMultiplierButtonId, "1.00"}, {kSolarMultiplierButtonId, "1.00"},
};

// What an agent sees differently: the solar premium masked wherever it counts.
constexpr Figure kAgentsOwnFigures[] = {
    {kSolarPremiumLabelId, "****"}, {kSummarySolarPremiumId, "****"}, {kSiteTotalPremiumId, "****"},
};

bool HasNonZeroDigit(const char* text) { return std::string(text).find_first_of("123456789") != std::string::npos; }

class SiteSheetFigures : public SiteSheetTest {
protected:
    // The site page of the selected tab showing the site with every cover; the labels' texts and
    // the main window's premium label.
    static void ShowEveryCover(const std::function<void(CDialog&, CDlgTelephely&)>& read) {
        Run([&read](CDialog& window, CTavTabCtrl& tabs) {
            Select(tabs, 1);
            AddModules(g_Offer.Sites[0]);
            CDlgTelephely& page = SitePage(tabs, 0);
            FillEveryCover(page.m_Fields);
            page.UpdateData(FALSE);
            read(window, page);
        });
    }
};

}  // namespace

TEST_F(SiteSheetFigures, TheTableNamesEveryFigureOfThePageNonZero) {
    for (const int id : kEveryFigureIds) {
        const auto found = std::find_if(std::begin(kEveryCoverFigures), std::end(kEveryCoverFigures),
                                        [id](const Figure& figure) { return figure.id == id; });
        ASSERT_NE(found, std::end(kEveryCoverFigures)) << "label " << id;
        EXPECT_TRUE(HasNonZeroDigit(found->text)) << "label " << id << " shows " << found->text;
    }
}

TEST_F(SiteSheetFigures, EveryFigureOfASiteWithEveryCoverWorkedByHand) {
    g_UserMode = UserMode::HeadOffice;
    ShowEveryCover([](CDialog& window, CDlgTelephely& page) {
        for (const Figure& figure : kEveryCoverFigures) EXPECT_EQ(TextOf(page, figure.id), figure.text) << "label " << figure.id;
        EXPECT_EQ(TextOf(page, kSummaryPropertyCaptionId), "Alap- és Kibővített fedezet");
        EXPECT_EQ(TextOf(page, kSummaryEquipmentCaptionId),
                  "Elektromos berendezések és számítógépek biztosítása+Adatmentés");
        EXPECT_EQ(static_cast<CLabel*>(page.GetDlgItem(kComputerPremiumLabelId))->GetTextColor(), RGB(255, 0, 0));
        EXPECT_EQ(TextOf(window, main_window::kPremiumLabel), "Díj:330.169");
        EXPECT_EQ(static_cast<CLabel*>(window.GetDlgItem(main_window::kPremiumLabel))->GetTextColor(), RGB(0, 0, 0));
    });
}

TEST_F(SiteSheetFigures, AnAgentSeesTheSameFiguresButTheSolarPremium) {
    g_UserMode = UserMode::Agent;
    ShowEveryCover([](CDialog& window, CDlgTelephely& page) {
        for (const Figure& figure : kEveryCoverFigures) {
            const auto masked = std::find_if(std::begin(kAgentsOwnFigures), std::end(kAgentsOwnFigures),
                                             [&figure](const Figure& own) { return own.id == figure.id; });
            const char* expected = masked != std::end(kAgentsOwnFigures) ? masked->text : figure.text;
            EXPECT_EQ(TextOf(page, figure.id), expected) << "label " << figure.id;
        }
        EXPECT_EQ(TextOf(window, main_window::kPremiumLabel), "Díj:****");
    });
}
