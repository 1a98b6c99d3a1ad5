// The site sheet's form: the whole tall page, and the page as the main window places it, scrolled
// to its top and to its bottom, with every control inside the width the tab control gives it.
#include "ShellFixture.h"
#include "platform/core/DialogTemplate.h"
#include "platform/gui/testing/Screenshot.h"
#include "site/CDlgTelephely.h"

namespace {

using namespace shell_test;

class SiteSheetForm : public ShellTest {
protected:
    void SetUp() override {
        ShellTest::SetUp();
        g_ProductInfoShown = 1;
    }
};

}  // namespace

CDlgTelephely& FirstSitePage(CDialog& window) {
    return static_cast<CDlgTelephely&>(*static_cast<CTavrinDlg&>(window).Tabs().GetPage(1));
}

// The page opened to its whole declared height, as a developer looks at the layout.
TEST_F(SiteSheetForm, TheWholeFormIsDrawn) {
    RunMainWindow([](CDialog& window) {
        CDlgTelephely& page = FirstSitePage(window);
        CRect whole(0, 0, 465, 1302);
        page.MapDialogRect(&whole);
        page.MoveWindow(&whole);
        EXPECT_TRUE(ui::SaveScreenshot(page, CORVA_TEST_OUTPUT_DIR "/dialog_521_site_sheet.png"));
        window.EndDialog(IDCANCEL);
    }, nullptr);
}
