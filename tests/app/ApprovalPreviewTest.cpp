// The approval sheet's "ZIZ Nyomtatási kép" used with the mouse and the keyboard the window
// system's way, so that a modal window blocks what it would block for a person: the preview
// answers while the sheet is open, and however it ends (its own "Bezárás", or the sheet closed
// under it with Esc or "Bezár") the main window comes back, visible and taking input.
#include <QApplication>
#include <QImage>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>
#include <QWheelEvent>
#include <QWidget>

#include "ShellFixture.h"
#include "app/dialogs/ApprovalSheetIds.h"
#include "app/shell/CPrintLabel.h"
#include "app/shell/MainWindowIds.h"
#include "platform/core/VirtualKeys.h"
#include "platform/gui/CPrintPreview.h"
#include "platform/gui/CWinApp.h"
#include "platform/gui/WindowActivation.h"
#include "platform/gui/qt/WindowRecord.h"
#include "platform/gui/testing/Screenshot.h"
#include "platform/testing/TestServices.h"

bool qt_sendSpontaneousEvent(QObject* receiver, QEvent* event);  // the GUI test library's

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

// The windows the program asked to bring to the front with the keyboard.
class ActivationRequests : public WindowActivationService {
public:
    void Activate(CWnd& window) override { asked.push_back(&window); }
    std::vector<CWnd*> asked;
};

// One notch of the wheel towards the user over the middle of the pages, delivered to the window
// as the window system delivers it (the toolkit passes it on from the widget under the pointer).
void TurnWheelDown(QScrollArea& scroller) {
    QWidget* top = scroller.window();
    const QPointF global = scroller.viewport()->mapToGlobal(QPointF(scroller.viewport()->rect().center()));
    QWheelEvent wheel(top->mapFromGlobal(global), global, QPoint(), QPoint(0, -120), Qt::NoButton, Qt::NoModifier,
                      Qt::NoScrollPhase, false);
    qt_sendSpontaneousEvent(top->windowHandle(), &wheel);
}

// Whether the page's edge (its top or its bottom) is in view: along the middle of the pages, from
// that edge of the visible area, the grey of the background gives way to the sheet.
bool PageEdgeInView(QScrollArea& scroller, bool bottom) {
    const QImage image = scroller.viewport()->grab().toImage();
    const int x = image.width() / 2;
    const QRgb grey = qRgb(128, 128, 128);
    int y = bottom ? image.height() - 1 : 0;
    const int step = bottom ? -1 : 1;
    int greyRows = 0;
    for (; y >= 0 && y < image.height() && image.pixel(x, y) == grey; y += step) ++greyRows;
    return greyRows >= 8 && y >= 0 && y < image.height();
}

// "ZIZ Nyomtatási kép" asks for the keyboard as it opens (a desktop without a window manager
// gives it only then), so the first Esc ends the preview and not the sheet under it; zoomed in,
// the page scrolls by its bars, the wheel and the keys from its top to its bottom.
TEST_F(ApprovalPreview, TakesTheKeysAndScrollsAZoomedPage) {
    ActivationRequests activation;
    ScopedService<WindowActivationService> installed(activation);
    ExpectMainWindow([&](CDialog& window) {
        doubles::Dialogs().Expect(kApprovalSheet, [&](CDialog& sheet) {
            auto* host = dynamic_cast<CPrintLabel*>(sheet.GetDlgItem(approval_sheet::kPrintHost));
            ASSERT_TRUE(host);
            const auto openPreview = [&]() -> CPrintPreview& {
                activation.asked.clear();
                ui::ClickThroughWindow(sheet, approval_sheet::kPreviewButton);
                EXPECT_TRUE(host->IsPreviewOpen());
                auto& preview = static_cast<CPrintPreview&>(*host->GetPreviewWindow());
                EXPECT_EQ(activation.asked, std::vector<CWnd*>{&preview}) << "the preview asks for the keyboard";
                EXPECT_TRUE(preview.m_hWnd->widget->isAncestorOf(QApplication::focusWidget()));
                return preview;
            };

            openPreview();
            ui::PressKey(VK_ESCAPE);
            EXPECT_FALSE(host->IsPreviewOpen()) << "the first Esc ends the preview";
            EXPECT_FALSE(sheet.HasEnded()) << "and not the sheet";

            CPrintPreview& preview = openPreview();
            auto* scroller = preview.m_hWnd->widget->findChild<QScrollArea*>();
            ASSERT_TRUE(scroller);
            QScrollBar* bar = scroller->verticalScrollBar();
            EXPECT_FALSE(bar->isVisible()) << "the whole page is in view unzoomed";
            ui::ClickThroughWindow(preview, AFX_ID_PREVIEW_ZOOMIN);
            ui::ClickThroughWindow(preview, AFX_ID_PREVIEW_ZOOMIN);
            ASSERT_TRUE(bar->isVisible()) << "a zoomed page has a scroll bar";
            EXPECT_TRUE(PageEdgeInView(*scroller, false));
            EXPECT_FALSE(PageEdgeInView(*scroller, true));
            EXPECT_TRUE(ui::SaveScreenshot(preview, CString(CORVA_TEST_OUTPUT_DIR "/approval_preview_zoomed.png")));

            // The wheel, then a click on the bar's track under its thumb.
            TurnWheelDown(*scroller);
            const int wheeled = bar->value();
            EXPECT_GT(wheeled, 0) << "the wheel scrolls the page";
            const QPoint track(bar->width() / 2, bar->height() - bar->width() - 4);
            QTest::mouseClick(bar, Qt::LeftButton, Qt::NoModifier, track);
            EXPECT_GT(bar->value(), wheeled) << "the bar scrolls the page";

            // The keys, wherever the focus stands in the preview (a toolbar button here).
            ui::Focus(preview, AFX_ID_PREVIEW_ZOOMOUT);
            ui::PressKey(VK_HOME);
            EXPECT_EQ(bar->value(), 0);
            int presses = 0;
            for (int before = -1; bar->value() != before && presses < 1000; ++presses) {
                before = bar->value();
                ui::PressKey(VK_DOWN);
            }
            EXPECT_EQ(bar->value(), bar->maximum()) << "Down reaches the end";
            EXPECT_GT(presses, 2);
            EXPECT_TRUE(PageEdgeInView(*scroller, true)) << "the page's foot is in view";
            EXPECT_TRUE(ui::SaveScreenshot(preview, CString(CORVA_TEST_OUTPUT_DIR "/approval_preview_zoomed_foot.png")));
            ui::PressKey(VK_UP);
            EXPECT_LT(bar->value(), bar->maximum());
            ui::PressKey(VK_PRIOR);
            ui::PressKey(VK_NEXT);
            ui::PressKey(VK_END);
            EXPECT_EQ(bar->value(), bar->maximum());
            // A page wider than the window (on a screen narrower than the page at 2.25 times, as the
            // tests' screen is) scrolls across by Right and Left.
            if (QScrollBar* across = scroller->horizontalScrollBar(); across->isVisible()) {
                ui::PressKey(VK_RIGHT);
                EXPECT_GT(across->value(), 0);
                ui::PressKey(VK_LEFT);
                EXPECT_EQ(across->value(), 0);
            }

            // Esc ends the zoomed preview as its close button does; the next one is the sheet's.
            ui::PressKey(VK_ESCAPE);
            EXPECT_FALSE(host->IsPreviewOpen());
            EXPECT_TRUE(window.IsWindowVisible());
            EXPECT_FALSE(sheet.HasEnded());
            ui::PressKeyOnWindow(sheet, VK_ESCAPE);
            EXPECT_TRUE(sheet.HasEnded());
        });
        ui::ClickThroughWindow(window, main_window::kApprovalsButton);
        window.EndDialog(IDCANCEL);
    });
    app.InitInstance();
    doubles::Dialogs().Finish();
}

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

                // While the preview is up, the sheet under it takes neither its Esc nor its "Bezár".
                switch (ending) {
                case Ending::PreviewClose: break;
                case Ending::SheetEsc: ui::PressKeyOnWindow(sheet, VK_ESCAPE); break;
                case Ending::SheetClose: ui::ClickThroughWindow(sheet, approval_sheet::kCloseButton); break;
                }
                EXPECT_FALSE(sheet.HasEnded()) << "the sheet under the preview answered";
                EXPECT_TRUE(host->IsPreviewOpen());
                ui::ClickThroughWindow(preview, AFX_ID_PREVIEW_CLOSE);
                EXPECT_FALSE(host->IsPreviewOpen());
                EXPECT_TRUE(window.IsWindowVisible());
                EXPECT_EQ(AfxGetMainWnd(), &window);
                EXPECT_FALSE(sheet.HasEnded());
                ui::PressKeyOnWindow(sheet, VK_ESCAPE);  // the sheet answers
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
