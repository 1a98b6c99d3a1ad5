// The largest amount a field takes, priced: every premium, sum and total built on it is shown
// whole, on the site sheet, on the offer page and in the main window's premium label.
#include <QLabel>

#include "SiteSheetFixture.h"
#include "app/pages/OfferPageIds.h"
#include "app/shell/MainWindowIds.h"
#include "app/shell/PageTransfer.h"
#include "engine/PagePremiums.h"
#include "platform/gui/qt/WindowRecord.h"
#include "platform/gui/testing/Screenshot.h"
#include "site/SiteSheetIds.h"
#include "tests/engine/PagePremiumFixture.h"

namespace {

using namespace site_sheet_test;

constexpr int kYearly = 3;
constexpr int kOffTariffBit = 1 << 24;

// The label holds its text on one line, uncut.
void ExpectWhole(CWnd& window, int id, const char* text) {
    SCOPED_TRACE(id);
    EXPECT_EQ(TextOf(window, id), text);
    auto* label = qobject_cast<QLabel*>(window.GetDlgItem(id)->m_hWnd->widget);
    ASSERT_NE(label, nullptr);
    // A framed label keeps half an x inside its frame.
    const int indent = label->frameWidth() > 0 ? label->fontMetrics().horizontalAdvance(u'x') / 2 : 0;
    EXPECT_LE(label->fontMetrics().horizontalAdvance(label->text()) + indent, label->contentsRect().width()) << text;
}

class LargestAmounts : public SiteSheetTest {};

}  // namespace

// 999 999 999 eFt, the most an amount field takes, of equipment at an own rate of 30 per mille,
// multiplier 1.0 and the first deductible: 29 999 999 970 Ft, far above 2^32. Paid yearly without
// discounts the contract premium is the same figure.
TEST_F(LargestAmounts, AreShownWholeOnEveryPage) {
    ResetProgramState();
    g_ProductInfoShown = 1;
    g_UserMode = UserMode::HeadOffice;
    Run([&](CDialog& window, CTavTabCtrl& tabs) {
        g_Offer.Header.PaymentFrequency = kYearly;
        g_Offer.ApprovalFlagsA |= kOffTariffBit;
        SetElectricalPremium(g_Offer.Sites[0], 0);
        g_Offer.Sites[0].EquipmentOwnRate[0] = 30;
        for (int page = 0; page < tabs.GetPageCount(); ++page) {
            ApplyApprovalsToPage(tabs, page);
            CopyDocumentToPage(tabs, page, true);
            UpdatePageControlStates(tabs, page);
        }
        ui::ClickTab(tabs, 1);
        CDlgTelephely& site = SitePage(tabs, 0);
        ui::Type(site, site_sheet::kEquipmentSumIds[0], "9999999999");
        EXPECT_EQ(DigitsOf(site, site_sheet::kEquipmentSumIds[0]), "999999999") << "nine digits, the tenth refused";
        ExpectWhole(site, site_sheet::kEquipmentPremiumLabelIds[0], "29.999.999.970");
        ExpectWhole(site, site_sheet::kEquipmentPremiumLabelId, "29.999.999.970");
        ExpectWhole(site, site_sheet::kEquipmentAndComputerPremiumLabelId, "29.999.999.970");
        ExpectWhole(site, site_sheet::kSummaryEquipmentSumId, "999.999.999");
        ExpectWhole(site, site_sheet::kSummaryEquipmentPremiumId, "29.999.999.970");
        ExpectWhole(site, site_sheet::kSiteTotalPremiumId, "29.999.999.970");
        ExpectWhole(window, main_window::kPremiumLabel, "Díj:29.999.999.970");
        EXPECT_TRUE(ui::SaveScreenshot(window, CString(CORVA_TEST_OUTPUT_DIR "/largest-amounts-site.png")));
        for (int notch = 0; notch < 16; ++notch) ui::TurnWheel(site, -120);
        EXPECT_TRUE(ui::SaveScreenshot(site, CString(CORVA_TEST_OUTPUT_DIR "/largest-amounts-site-page.png")));

        ui::ClickTab(tabs, 0);
        CWnd& offer = *tabs.GetPage(0);
        ExpectWhole(offer, offer_page::kSummaryEquipmentSum, "999.999.999");
        ExpectWhole(offer, offer_page::kSummaryEquipmentPremium, "29.999.999.970");
        ExpectWhole(offer, offer_page::kSummaryContractPremium, "29.999.999.970");
        ExpectWhole(window, main_window::kPremiumLabel, "Díj:29.999.999.970");
        EXPECT_TRUE(ui::SaveScreenshot(window, CString(CORVA_TEST_OUTPUT_DIR "/largest-amounts-offer.png")));
        EXPECT_EQ(GetPageContractPremium(g_Offer).Premium, 29'999'999'970u);
    });
}
