// The site sheet's cover rows as the page shows them: each premium label the engine's premium for
// the site once the page is copied into the offer, the computer premium red with a transport cover,
// the burglary share's message, and the main window's premium label written only by the page of
// the selected tab.
#include <string>

#include "RestaurantSitePage.h"
#include "SiteSheetFixture.h"
#include "app/shell/MainWindowIds.h"
#include "document/MoneyText.h"
#include "platform/gui/CLabel.h"
#include "platform/gui/testing/Screenshot.h"
#include "platform/testing/ScriptedMessageBoxes.h"
#include "platform/testing/TestServices.h"
#include "site/SiteSheetIds.h"
#include "tests/document/RecordFileSupport.h"

namespace {

using namespace site_sheet_test;


std::string Amount(unsigned value) { return FormatAmount(value, false).Utf8(); }

class SiteSheetPremiums : public SiteSheetTest {
protected:
    void TearDown() override {
        doubles::MessageBoxes().Finish();
        SiteSheetTest::TearDown();
    }
};

}  // namespace

TEST_F(SiteSheetPremiums, LabelsShowTheEnginesPremiumsOfTheSite) {
    Run([](CDialog& window, CTavTabCtrl& tabs) {
        ui::Click(window, kInsertSiteButton);
        g_Offer.Sites[1].BuildingOwn = 25'000;  // the other site counts in the size factors
        Select(tabs, 1);
        CDlgTelephely& page = SitePage(tabs, 0);
        FillRestaurant(page.m_Fields);
        page.UpdateData(FALSE);
        const std::string shownPremium = TextOf(window, main_window::kPremiumLabel);
        using namespace site_sheet;
        const std::string shown[] = {TextOf(page, kPropertyPremiumLabelId),     TextOf(page, kBurglaryPremiumLabelId),
                                     TextOf(page, kEquipmentPremiumLabelId), TextOf(page, kComputerPremiumLabelId),
                                     TextOf(page, kGlassPremiumLabelId),          TextOf(page, kSiteTotalPremiumId)};

        page.CopyToDocument(true);
        const CTelephely& site = g_Offer.Sites[0];
        const ULONGLONG premiums[] = {site.GetPropertyPremium(), site.GetBurglaryPremium(),
                                     site.GetElectricalPremium(), site.GetComputerPremium(),
                                     site.GetItemisedGlassPremium()};
        ULONGLONG total = 0;
        for (std::size_t i = 0; i < std::size(premiums); ++i) {
            EXPECT_EQ(shown[i], Amount(premiums[i])) << i;
            EXPECT_NE(premiums[i], 0u) << i;
            total += premiums[i];
        }
        EXPECT_EQ(shown[5], Amount(total));
        EXPECT_EQ(shownPremium, "Díj:" + Amount(g_Offer.GetDiscountedAnnualPremium()));
        // The laptop's transport cover turns the computer premium red; the contract is above
        // every minimum, black.
        EXPECT_EQ(static_cast<CLabel*>(page.GetDlgItem(site_sheet::kComputerPremiumLabelId))->GetTextColor(), RGB(255, 0, 0));
        EXPECT_EQ(static_cast<CLabel*>(window.GetDlgItem(main_window::kPremiumLabel))->GetTextColor(), RGB(0, 0, 0));
        // The summary's captions follow the covers.
        EXPECT_EQ(TextOf(page, site_sheet::kSummaryPropertyCaptionId), "Alap- és Kibővített fedezet");
        EXPECT_EQ(TextOf(page, site_sheet::kSummaryEquipmentCaptionId), "Elektromos berendezések és számítógépek biztosítása");
    });
}

TEST_F(SiteSheetPremiums, OnlyThePageOfTheSelectedTabWritesTheMainWindowsLabel) {
    Run([](CDialog& window, CTavTabCtrl& tabs) {
        ui::Click(window, kInsertSiteButton);
        CDlgTelephely& second = SitePage(tabs, 1);
        second.m_Fields.EquipmentCategory[0] = 16;
        second.m_Fields.EquipmentOwnRate[0] = 1;
        second.m_Fields.EquipmentSum[0] = 8'000;
        // While the offer page is selected the site page computes its rows and leaves the label.
        Select(tabs, 0);
        window.SetDlgItemText(main_window::kPremiumLabel, "Díj:?");
        second.UpdateData(FALSE);
        EXPECT_EQ(TextOf(window, main_window::kPremiumLabel), "Díj:?");
        EXPECT_NE(TextOf(second, site_sheet::kEquipmentPremiumLabelId), "0");
        // Its own tab selected: 8 000 Ft of equipment alone is raised to 10 000, in red.
        Select(tabs, 2);
        second.UpdateData(FALSE);
        EXPECT_EQ(TextOf(window, main_window::kPremiumLabel), "Díj:10.000");
        EXPECT_EQ(static_cast<CLabel*>(window.GetDlgItem(main_window::kPremiumLabel))->GetTextColor(), RGB(255, 0, 0));
    });
}

TEST_F(SiteSheetPremiums, AShareBelowTwoMillionIsRefusedWithItsMessage) {
    Run([](CDialog&, CTavTabCtrl& tabs) {
        CDlgTelephely& page = SitePage(tabs, 0);
        auto* shares = static_cast<CComboBox*>(page.GetDlgItem(site_sheet::kShareListId));
        // 4 999 eFt of movables: no share can be chosen.
        page.m_Fields.MachineryOwn = 4'999;
        page.UpdateData(FALSE);
        EXPECT_FALSE(IsEnabled(page, site_sheet::kShareListId));
        // 10 000: the list opens; 10 % would be 1 000 eFt, refused; 20 % stays.
        page.m_Fields.MachineryOwn = 10'000;
        page.m_Fields.FirstRiskShare = 5;
        doubles::MessageBoxes().ExpectExactly(IDOK, "A kártérítési limit nem lehet kevesebb 2 MFt-nál!");
        page.UpdateData(FALSE);
        EXPECT_TRUE(IsEnabled(page, site_sheet::kShareListId));
        EXPECT_EQ(page.m_Fields.FirstRiskShare, 0);
        EXPECT_EQ(shares->GetCurSel(), 0);
        EXPECT_EQ(TextOf(page, site_sheet::kSharePercentLabelId), "100");
        page.m_Fields.FirstRiskShare = 3;
        page.UpdateData(FALSE);
        EXPECT_EQ(page.m_Fields.FirstRiskShare, 3);
        EXPECT_EQ(TextOf(page, site_sheet::kShareLimitLabelId), "2.000");
    });
}
