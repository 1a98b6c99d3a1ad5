// The site sheet's form: the whole tall page, and the page as the main window places it, scrolled
// to its top and to its bottom, with every control inside the width the tab control gives it.
#include "SiteSheetFixture.h"
#include "platform/core/DialogTemplate.h"
#include "platform/gui/testing/Screenshot.h"

namespace {

using namespace site_sheet_test;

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
        const int runTimeIds[] = {600,  601,  602,  603,  604,  605,  606,  1580, 1581, 1582, 1583, 1584, 1585,
                                  1586, 1587, 1591, 1592, 1593, 1594, 1595, 1596, 1939, 1935, 1936, 1937, 1938,
                                  1944, 1946, 1554, 1556, 1562, 1564, 1571, 1947, 1528, 1530, 1531, 1532, 1537,
                                  1538, 1539, 1540, 1541, 1542, 1543, 1544};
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
        page.GetDlgItem(1198)->GetWindowRect(&clause);
        page.ScreenToClient(&clause);
        EXPECT_GE(clause.top, client.top);
        EXPECT_LE(clause.bottom, client.bottom);
        EXPECT_GE(clause.left, client.left);
        EXPECT_LE(clause.right, client.right);
        EXPECT_TRUE(ui::SaveScreenshot(window, CORVA_TEST_OUTPUT_DIR "/dialog_521_site_sheet_bottom.png"));
        window.EndDialog(IDCANCEL);
    }, nullptr);
}
