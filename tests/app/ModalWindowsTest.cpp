// A modal window holds the keyboard and the mouse: no key, accelerator, mnemonic or click reaches a
// window under it, no window under it comes up over it, and the keyboard comes back to it when a
// window over it goes, after the approval sheet's preview as after any dialog. Run headless and,
// through tests/on-x-display.sh, on an X display of its own without a window manager, where the
// keys and clicks are the X server's own (xdotool): it hands a key to the window that has the
// keyboard and a click to the window on top at that point.
#include <QApplication>
#include <QProcess>
#include <QTest>
#include <QWindow>

#include <algorithm>

#include "ShellFixture.h"
#include "app/dialogs/ApprovalSheetIds.h"
#include "app/pages/COfferPage.h"
#include "app/shell/CPrintLabel.h"
#include "app/shell/MainWindowIds.h"
#include "platform/core/VirtualKeys.h"
#include "platform/gui/CPrintPreview.h"
#include "platform/gui/TabOrder.h"
#include "platform/gui/qt/ControlWidgets.h"
#include "platform/gui/qt/WindowRecord.h"
#include "platform/testing/TestServices.h"
#include "site/SiteSheetIds.h"

namespace {

using namespace shell_test;

constexpr UINT kApprovalSheet = 527;
constexpr UINT kSumsSummary = 142;
constexpr UINT kHelpViewer = 146;
constexpr int kCoverSheetTab = 2;

// Lets the window system deliver what the last step caused (on X: the server's answers).
void Settle() {
    ui::ProcessPostedMessages();
    if (ui::OnXDisplay()) QTest::qWait(300);
    QCoreApplication::processEvents();
    ui::ProcessPostedMessages();
}

void Xdotool(const QStringList& arguments) {
    QProcess tool;
    tool.start(QStringLiteral("xdotool"), arguments);
    ASSERT_TRUE(tool.waitForFinished(5000) && tool.exitCode() == 0) << "xdotool " << arguments.join(' ').toStdString();
}

struct Key {
    const char* name;  // as xdotool names it
    Qt::Key key;
    Qt::KeyboardModifiers modifiers = Qt::NoModifier;
};

constexpr Key kEsc{"Escape", Qt::Key_Escape};
constexpr Key kReturn{"Return", Qt::Key_Return};
constexpr Key kAltV{"alt+v", Qt::Key_V, Qt::AltModifier};
constexpr Key kCtrlF12{"ctrl+F12", Qt::Key_F12, Qt::ControlModifier};

// A key as a person presses it: the window system hands it to the window that has the keyboard.
void Press(const Key& key) {
    if (ui::OnXDisplay()) {
        Xdotool({QStringLiteral("key"), QString::fromLatin1(key.name)});
    } else {
        QWindow* focus = QGuiApplication::focusWindow();
        ASSERT_TRUE(focus) << "no window has the keyboard";
        QTest::keyClick(focus, key.key, key.modifiers);
    }
    Settle();
}

// Characters typed as a person types them.
void TypeCharacters(const char* text) {
    if (ui::OnXDisplay()) {
        Xdotool({QStringLiteral("type"), QString::fromLatin1(text)});
    } else if (QWindow* focus = QGuiApplication::focusWindow()) {
        for (const char* c = text; *c; ++c) QTest::keyClick(focus, *c);
    }
    Settle();
}

// A click on a point of a widget as a person clicks there: the window system hands it to the
// window on top at that point of the screen.
void ClickAt(QWidget* widget, QPoint point) {
    if (ui::OnXDisplay()) {
        EXPECT_TRUE(QTest::qWaitForWindowExposed(widget->window(), 5000)) << "the window is not on the screen";
        const QPoint global = widget->mapToGlobal(point);
        Xdotool({QStringLiteral("mousemove"), QString::number(global.x()), QString::number(global.y()), QStringLiteral("click"),
                 QStringLiteral("1")});
    } else {
        QTest::mouseClick(widget->window()->windowHandle(), Qt::LeftButton, Qt::NoModifier, widget->mapTo(widget->window(), point));
    }
    Settle();
}

void ClickControl(CWnd& window, int id) {
    QWidget* control = window.GetDlgItem(id)->m_hWnd->widget;
    ClickAt(control, control->rect().center());
}

QWidget* WindowOf(CWnd& window) { return window.m_hWnd->widget->window(); }

// The window that has the keyboard, as the window system says.
QWidget* KeyboardWindow() {
    QWindow* focus = QGuiApplication::focusWindow();
    for (QWidget* window : QApplication::topLevelWidgets())
        if (focus && window->windowHandle() == focus) return window;
    return nullptr;
}

// Whether the window gets the keyboard, waiting for the X server's word on a loaded machine.
bool GetsTheKeyboard(QWidget* window) {
    return QTest::qWaitFor([window] { return KeyboardWindow() == window; }, ui::OnXDisplay() ? 5000 : 0) ||
           KeyboardWindow() == window;
}

// On X, the windows from the top of the screen's stack to its bottom (xwininfo lists the root's
// children so).
std::vector<WId> StackFromTop() {
    QProcess tool;
    tool.start(QStringLiteral("xwininfo"), {QStringLiteral("-root"), QStringLiteral("-children")});
    tool.waitForFinished(5000);
    std::vector<WId> stack;
    for (const QByteArray& line : tool.readAllStandardOutput().split('\n')) {
        bool ok = false;
        const WId id = line.trimmed().split(' ').value(0).toULongLong(&ok, 16);
        if (ok) stack.push_back(id);
    }
    return stack;
}

// Whether the upper window stands over the lower one on the screen.
bool StandsOver(QWidget* upper, QWidget* lower) {
    if (!ui::OnXDisplay()) return true;  // a headless screen has no stack
    const std::vector<WId> stack = StackFromTop();
    const auto at = [&stack](QWidget* window) { return std::find(stack.begin(), stack.end(), window->winId()); };
    return at(lower) != stack.end() && at(upper) < at(lower);
}

class ModalWindows : public ShellTest {
protected:
    void SetUp() override {
        ShellTest::SetUp();
        StartFromFolder("");
    }

    // The program run with its accelerators, the declaration accepted with the mouse.
    void RunProgram(const std::function<void(CDialog&)>& script) {
        ExpectMainWindow(script, [](CDialog& declaration) { ClickControl(declaration, IDOK); });
        app.InitInstance();
        doubles::Dialogs().Finish();
    }

    // Nothing of what a person did reached the main window: no dialog of its own (the about box,
    // the load dialog, the exit question), its page and its field as they were.
    static void ExpectMainWindowUntouched(CDialog& window, size_t dialogsBefore, CString fieldText, CWnd* field) {
        CTavTabCtrl& tabs = static_cast<CTavrinDlg&>(window).Tabs();
        EXPECT_EQ(tabs.GetCurrent(), 1) << "the page of the main window changed";
        EXPECT_EQ(field->GetWindowText(), fieldText) << "typed characters reached the main window";
        EXPECT_TRUE(doubles::FileDialogs().Requests().empty()) << "the load dialog opened under the sheet";
        EXPECT_TRUE(doubles::MessageBoxes().Shown().empty());
        EXPECT_EQ(doubles::Dialogs().Shown().size(), dialogsBefore) << "a dialog opened under or over the sheet";
        EXPECT_FALSE(window.HasEnded());
    }
};

// The declaration made, the keyboard stands on the first field of the first site page in tab
// order, the site's name ("Megnevezése:"); Return there opens nothing.
TEST_F(ModalWindows, TheKeyboardStartsOnTheFirstFieldOfThePageShown) {
    RunProgram([](CDialog& window) {
        Settle();
        CTavTabCtrl& tabs = static_cast<CTavrinDlg&>(window).Tabs();
        COfferPage* page = tabs.GetPage(tabs.GetCurrent());
        ASSERT_TRUE(page);
        CWnd* focus = CWnd::GetFocus();
        ASSERT_TRUE(focus);
        EXPECT_EQ(focus, FirstTabStopOf(*page));
        EXPECT_EQ(focus->GetDlgCtrlID(), site_sheet::kSiteNameId);
        EXPECT_EQ(focus->GetParent(), page) << "the focus is on the page, not on the row of buttons";
        EXPECT_NE(focus->GetDlgCtrlID(), main_window::kHelpButton);
        EXPECT_TRUE(GetsTheKeyboard(WindowOf(window)));
        Press(kReturn);
        EXPECT_EQ(doubles::Dialogs().Shown().size(), 2u) << "Return opened a dialog";
        window.EndDialog(IDCANCEL);
    });
}

// "ZIZ", "ZIZ Nyomtatási kép", the preview ended by Esc or by its "Bezárás": the sheet has the
// keyboard again and stays over the main window; Alt+V, Ctrl+F12, typed characters and a click on
// the main window's "Fedlap" tab reach nothing under it, and the next Esc closes the sheet alone.
TEST_F(ModalWindows, NothingReachesTheMainWindowUnderTheSheetAfterItsPreview) {
    for (const bool byEsc : {true, false}) {
        SCOPED_TRACE(byEsc ? "the preview ended by Esc" : "the preview ended by Bezárás");
        ResetProgramState();
        StartFromFolder("");
        RunProgram([&](CDialog& window) {
            Settle();
            CWnd* field = CWnd::GetFocus();
            ASSERT_TRUE(field);
            const CString fieldText = field->GetWindowText();
            doubles::Dialogs().Expect(kApprovalSheet, [&](CDialog& sheet) {
                Settle();
                ClickControl(sheet, approval_sheet::kPreviewButton);
                auto* host = dynamic_cast<CPrintLabel*>(sheet.GetDlgItem(approval_sheet::kPrintHost));
                ASSERT_TRUE(host && host->IsPreviewOpen());
                CWnd* preview = host->GetPreviewWindow();
                EXPECT_TRUE(GetsTheKeyboard(WindowOf(*preview))) << "the preview has the keyboard";
                if (byEsc) Press(kEsc);
                else ClickControl(*preview, AFX_ID_PREVIEW_CLOSE);
                ASSERT_FALSE(host->IsPreviewOpen());
                ASSERT_FALSE(sheet.HasEnded());
                ASSERT_TRUE(window.IsWindowVisible()) << "the main window is back";

                EXPECT_TRUE(GetsTheKeyboard(WindowOf(sheet))) << "the keyboard is back on the sheet";
                EXPECT_TRUE(StandsOver(WindowOf(sheet), WindowOf(window))) << "the sheet stands over the main window";
                const size_t dialogs = doubles::Dialogs().Shown().size();
                Press(kAltV);
                Press(kCtrlF12);
                TypeCharacters("12");
                // The same keys aimed at the main window itself, as a window system hands them to it.
                for (const Key& key : {kAltV, kCtrlF12, Key{"1", Qt::Key_1}}) {
                    QTest::keyClick(WindowOf(window)->windowHandle(), key.key, key.modifiers);
                    Settle();
                }
                // A click on the main window's "Fedlap" tab, the sheet moved aside to bare it.
                auto* tabs = WidgetOf<TabControlWidget>(static_cast<CTavrinDlg&>(window).Tabs().m_hWnd);
                ASSERT_TRUE(tabs);
                const QPoint tab = tabs->bar->tabRect(kCoverSheetTab).center();
                if (ui::OnXDisplay()) {
                    WindowOf(sheet)->move(tabs->bar->mapToGlobal(tab).x() + 40, WindowOf(sheet)->y());
                    Settle();
                    ASSERT_FALSE(WindowOf(sheet)->frameGeometry().contains(tabs->bar->mapToGlobal(tab)))
                        << "the sheet covers the tab";
                }
                ClickAt(tabs->bar, tab);
                EXPECT_TRUE(StandsOver(WindowOf(sheet), WindowOf(window))) << "the click raised the main window";
                ExpectMainWindowUntouched(window, dialogs, fieldText, field);
                EXPECT_TRUE(GetsTheKeyboard(WindowOf(sheet)));

                Press(kEsc);
                EXPECT_TRUE(sheet.HasEnded()) << "Esc closes the sheet";
            });
            ClickControl(window, main_window::kApprovalsButton);
            EXPECT_FALSE(window.HasEnded()) << "the Esc that closed the sheet reached the main window";
            EXPECT_TRUE(GetsTheKeyboard(WindowOf(window))) << "the keyboard is back on the main window";
            EXPECT_TRUE(doubles::MessageBoxes().Shown().empty());
            window.EndDialog(IDCANCEL);
        });
    }
}

// Ctrl+F12, the main window's key for its about box, opens it over the main window alone: not over
// the declaration, a dialog of the program's, or the about box itself.
TEST_F(ModalWindows, TheAboutKeyReachesNoWindowUnderADialog) {
    const auto pressAboutKey = [](CDialog& dialog) {
        Settle();
        const size_t dialogs = doubles::Dialogs().Shown().size();
        Press(kCtrlF12);
        EXPECT_EQ(doubles::Dialogs().Shown().size(), dialogs) << "a dialog opened over dialog " << dialog.GetTemplateId();
        Press(kEsc);
        EXPECT_TRUE(dialog.HasEnded()) << "dialog " << dialog.GetTemplateId() << " took its own Esc";
        if (!dialog.HasEnded()) dialog.EndDialog(IDCANCEL);
    };
    // Over the declaration, which swallows every key: it stays open.
    ExpectMainWindow([](CDialog& window) { window.EndDialog(IDCANCEL); },
                     [](CDialog& declaration) {
                         Settle();
                         Press(kCtrlF12);
                         EXPECT_EQ(doubles::Dialogs().Shown().size(), 2u) << "the about box opened over the declaration";
                         EXPECT_FALSE(declaration.HasEnded());
                         ClickControl(declaration, IDOK);
                     });
    app.InitInstance();
    doubles::Dialogs().Finish();

    ResetProgramState();
    StartFromFolder("");
    RunProgram([&](CDialog& window) {
        Settle();
        for (const std::pair<UINT, int> opened :
             {std::pair{kApprovalSheet, main_window::kApprovalsButton}, std::pair{kSumsSummary, main_window::kSumsSummaryButton},
              std::pair{kHelpViewer, main_window::kHelpButton}}) {
            SCOPED_TRACE(opened.first);
            doubles::Dialogs().Expect(opened.first, pressAboutKey);
            ClickControl(window, opened.second);
        }
        // The about box itself, opened with the key over the main window.
        doubles::Dialogs().Expect(kAboutBox, pressAboutKey);
        Press(kCtrlF12);
        EXPECT_EQ(doubles::Dialogs().Shown().back(), kAboutBox);
        EXPECT_FALSE(window.HasEnded());
        window.EndDialog(IDCANCEL);
    });
}

}  // namespace
