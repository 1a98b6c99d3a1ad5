// The site sheet's form: the whole tall page, and the page as the main window places it, scrolled
// to its top and to its bottom, with every control inside the width the tab control gives it.
#include "SiteSheetFixture.h"
#include "platform/core/DialogTemplate.h"
#include "platform/gui/testing/Screenshot.h"
#include "site/SiteSheetIds.h"

namespace {

using namespace site_sheet_test;
using namespace site_sheet;

class SiteSheetForm : public SiteSheetTest {};

}  // namespace

CDlgTelephely& FirstSitePage(CDialog& window) {
    return static_cast<CDlgTelephely&>(*static_cast<CTavrinDlg&>(window).Tabs().GetPage(1));
}

// The page opened to its whole declared height, as a developer looks at the layout.
TEST_F(SiteSheetForm, TheWholeFormIsDrawn) {
    RunMainWindow([](CDialog& window) {
        CDlgTelephely& page = FirstSitePage(window);
        CRect whole(0, 0, 465, 1316);
        page.MapDialogRect(&whole);
        page.MoveWindow(&whole);
        EXPECT_TRUE(ui::SaveScreenshot(page, CORVA_TEST_OUTPUT_DIR "/dialog_521_site_sheet.png"));
        window.EndDialog(IDCANCEL);
    }, nullptr);
}

// The tab control gives the page less width than its template declares: every control, those the
// page makes at run time included, stays inside the client area left of the page's scroll bar.
TEST_F(SiteSheetForm, EveryControlLiesInsideThePlacedPagesWidth) {
    Run([](CDialog&, CTavTabCtrl& tabs) {
        CDlgTelephely& page = SitePage(tabs, 0);
        CRect client;
        page.GetClientRect(&client);
        ASSERT_GT(client.Width(), 0);
        const DialogTemplate* form = FindDialogTemplate(CDlgTelephely::IDD);
        ASSERT_NE(form, nullptr);
        for (const DialogControl& control : form->controls) {
            CRect placed(control.x, control.y, control.x + control.cx, control.y + control.cy);
            page.MapDialogRect(&placed);
            EXPECT_LE(placed.right, client.right) << control.id << " " << control.text;
        }
        const int runTimeIds[] = {
            kBasicMultiplierButtonId, kBurglaryMultiplierButtonId, kElectricalMultiplierButtonId,
            kGlassMultiplierButtonId, kComputerMultiplierButtonId, kWineryMultiplierButtonId,
            kSolarMultiplierButtonId, kBuildingCharacteristicsButtonId, kEquipmentTableButtonId,
            kComputerTableButtonId, kBaseDataTableButtonId, kBuildingListButtonId, kSeveralBuildingsBoxId,
            kEquipmentTableBoxId, kComputerTableBoxId, kTransportBoxIds[0], kTransportBoxIds[1], kTransportBoxIds[2],
            kLaptopListIds[0], kLaptopListIds[1], kLaptopListIds[2], kComputerInfoButtonId,
            kSummaryPropertyCaptionId, kSummaryBurglaryCaptionId, kSummaryEquipmentCaptionId, kSummaryGlassCaptionId,
            kSummaryWineryCaptionId, kSummarySolarCaptionId, kSummaryPropertySumId, kSummaryBurglaryLimitId,
            kSummaryEquipmentSumId, kSummaryGlassSumId, kSummaryWineryLimitId, kSummarySolarSumId,
            kGlassSumLabelIds[0], kGlassSumLabelIds[1], kGlassSumLabelIds[2], kGlassSumLabelIds[3],
            kGlassRateLabelIds[0], kGlassRateLabelIds[1], kGlassRateLabelIds[2], kGlassRateLabelIds[3],
            kGlassPremiumLabelIds[0], kGlassPremiumLabelIds[1], kGlassPremiumLabelIds[2], kGlassPremiumLabelIds[3]};
        for (const int id : runTimeIds) {
            CWnd* control = page.GetDlgItem(id);
            if (!control) continue;
            CRect placed;
            control->GetWindowRect(&placed);
            page.ScreenToClient(&placed);
            EXPECT_LE(placed.right, client.right) << id;
        }
    });
}

TEST_F(SiteSheetForm, ThePageInTheMainWindow) {
    RunMainWindow([](CDialog& window) {
        EXPECT_TRUE(ui::SaveScreenshot(window, CORVA_TEST_OUTPUT_DIR "/dialog_521_site_sheet_top.png"));
        window.EndDialog(IDCANCEL);
    }, nullptr);
}

// Its scroll bar dragged to the end, the page in the main window shows its last section whole: the
// clause text lies inside the client area, the run-time controls of the section above with it.
TEST_F(SiteSheetForm, ThePageScrolledToItsBottom) {
    RunMainWindow([](CDialog& window) {
        CDlgTelephely& page = FirstSitePage(window);
        SCROLLINFO bar{};
        page.GetScrollInfo(SB_VERT, &bar);
        const int end = bar.nMax - static_cast<int>(bar.nPage) + 1;
        ASSERT_GT(end, 0);
        ui::DragVerticalThumb(page, end);
        EXPECT_EQ(page.GetScrollPos(SB_VERT), end);
        CRect client;
        page.GetClientRect(&client);
        CRect clause;
        page.GetDlgItem(kClauseTextId)->GetWindowRect(&clause);
        page.ScreenToClient(&clause);
        EXPECT_GE(clause.top, client.top);
        EXPECT_LE(clause.bottom, client.bottom);
        EXPECT_GE(clause.left, client.left);
        EXPECT_LE(clause.right, client.right);
        EXPECT_TRUE(ui::SaveScreenshot(window, CORVA_TEST_OUTPUT_DIR "/dialog_521_site_sheet_bottom.png"));
        window.EndDialog(IDCANCEL);
    }, nullptr);
}
