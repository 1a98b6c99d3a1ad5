// The approval sheet's "ZIZ Nyomtatási kép" used with the mouse and the keyboard the window
// system's way, so that a modal window blocks what it would block for a person: the preview
// answers while the sheet is open, and however it ends (its own "Bezárás", or the sheet closed
// under it with Esc or "Bezár") the main window comes back, visible and taking input.
#include <QApplication>
#include <QWidget>

#include "ShellFixture.h"
#include "app/dialogs/ApprovalSheetIds.h"
#include "app/shell/CPrintLabel.h"
#include "app/shell/MainWindowIds.h"
#include "platform/core/VirtualKeys.h"
#include "platform/gui/CPrintPreview.h"
#include "platform/gui/CWinApp.h"
#include "platform/gui/testing/Screenshot.h"
#include "platform/testing/TestServices.h"

namespace {

using namespace shell_test;

constexpr UINT kApprovalSheet = 527;

enum class Ending { PreviewClose, SheetEsc, SheetClose };

const char* NameOf(Ending ending) {
    switch (ending) {
    case Ending::PreviewClose: return "the preview's Bezárás, then Esc on the sheet";
    case Ending::SheetEsc: return "Esc on the sheet under the preview";
    case Ending::SheetClose: return "Bezár on the sheet under the preview";
    }
    return "";
}

// The program's windows a person can see.
int VisibleWindows() {
    int shown = 0;
    for (QWidget* widget : QApplication::topLevelWidgets()) shown += widget->isVisible() ? 1 : 0;
    return shown;
}

using ApprovalPreview = ShellTest;

TEST_F(ApprovalPreview, AnswersOverTheSheetAndGivesTheMainWindowBackHoweverItEnds) {
    for (const Ending ending : {Ending::PreviewClose, Ending::SheetEsc, Ending::SheetClose}) {
        SCOPED_TRACE(NameOf(ending));
        ResetProgramState();
        ExpectMainWindow([&](CDialog& window) {
            doubles::Dialogs().Expect(kApprovalSheet, [&](CDialog& sheet) {
                ui::ClickThroughWindow(sheet, approval_sheet::kPreviewButton);
                auto* host = dynamic_cast<CPrintLabel*>(sheet.GetDlgItem(approval_sheet::kPrintHost));
                ASSERT_TRUE(host && host->IsPreviewOpen());
                auto& preview = static_cast<CPrintPreview&>(*host->GetPreviewWindow());
                EXPECT_EQ(AfxGetMainWnd(), &preview);
                EXPECT_FALSE(window.IsWindowVisible()) << "the preview stands in for the main window";
                EXPECT_TRUE(sheet.IsWindowVisible());

                ui::ClickThroughWindow(preview, AFX_ID_PREVIEW_NUMPAGE);
                EXPECT_EQ(preview.GetPagesShown(), 2);
                EXPECT_EQ(preview.GetDlgItem(AFX_ID_PREVIEW_NUMPAGE)->GetWindowText(), "Egy oldal");
                ui::ClickThroughWindow(preview, AFX_ID_PREVIEW_NUMPAGE);
                EXPECT_EQ(preview.GetPagesShown(), 1);
                ui::ClickThroughWindow(preview, AFX_ID_PREVIEW_ZOOMIN);
                EXPECT_TRUE(preview.GetDlgItem(AFX_ID_PREVIEW_ZOOMOUT)->IsWindowEnabled()) << "zoomed in";
                ui::ClickThroughWindow(preview, AFX_ID_PREVIEW_ZOOMOUT);
                EXPECT_FALSE(preview.GetDlgItem(AFX_ID_PREVIEW_ZOOMOUT)->IsWindowEnabled()) << "zoomed out again";
                EXPECT_TRUE(ui::SaveScreenshot(preview, CString(CORVA_TEST_OUTPUT_DIR "/approval_sheet_preview.png")));

                switch (ending) {
                case Ending::PreviewClose:
                    ui::ClickThroughWindow(preview, AFX_ID_PREVIEW_CLOSE);
                    EXPECT_FALSE(host->IsPreviewOpen());
                    EXPECT_TRUE(window.IsWindowVisible());
                    EXPECT_EQ(AfxGetMainWnd(), &window);
                    EXPECT_FALSE(sheet.HasEnded());
                    ui::PressKeyOnWindow(sheet, VK_ESCAPE);  // the sheet answers
                    break;
                case Ending::SheetEsc: ui::PressKeyOnWindow(sheet, VK_ESCAPE); break;
                case Ending::SheetClose: ui::ClickThroughWindow(sheet, approval_sheet::kCloseButton); break;
                }
                EXPECT_TRUE(sheet.HasEnded());
            });
            ui::ClickThroughWindow(window, main_window::kApprovalsButton);
            ui::ProcessPostedMessages();

            EXPECT_TRUE(window.IsWindowVisible());
            EXPECT_EQ(AfxGetMainWnd(), &window);
            EXPECT_EQ(VisibleWindows(), 1) << "the main window alone";
            // The main window takes input: the sheet opens again from a click.
            doubles::Dialogs().Expect(kApprovalSheet, [](CDialog& sheet) { ui::PressKeyOnWindow(sheet, VK_ESCAPE); });
            ui::ClickThroughWindow(window, main_window::kApprovalsButton);
            EXPECT_EQ(doubles::Dialogs().Shown().back(), kApprovalSheet);
            window.EndDialog(IDCANCEL);
        });
        app.InitInstance();
        doubles::Dialogs().Finish();
    }
}

}  // namespace
