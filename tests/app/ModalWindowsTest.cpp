// A modal window holds the keyboard and the mouse: no key, accelerator, mnemonic or click reaches a
// window under it, no window under it comes up over it, and the keyboard comes back to it when a
// window over it goes, after the approval sheet's preview as after any dialog, the program's own
// or the toolkit's (file and print dialogs, message boxes). Run headless and, through
// tests/on-x-display.sh, on an X display of their own without a window manager and again under
// one, where the keys and clicks are the X server's own (xdotool): it hands a key to the window
// that has the keyboard and a click to the window on top at that point, and the window manager
// stacks and frames the windows.
#include <QAbstractButton>
#include <QAbstractItemView>
#include <QApplication>
#include <QDir>
#include <QMessageBox>
#include <QProcess>
#include <QScreen>
#include <QStyle>
#include <QStyleOptionViewItem>
#include <QTest>
#include <QWindow>

#include <algorithm>
#include <fstream>

#include "ApprovalSheetDriver.h"
#include "platform/gui/testing/RealInput.h"
#include "ShellFixture.h"
#include "ToolkitDialogDriver.h"
#include "app/dialogs/SumsSummaryIds.h"
#include "app/dialogs/ApprovalSheetIds.h"
#include "app/dialogs/CDlgUzenet.h"
#include "app/pages/COfferPage.h"
#include "app/shell/CPrintLabel.h"
#include "app/shell/MainWindowIds.h"
#include "platform/core/VirtualKeys.h"
#include "platform/gui/CPrintPreview.h"
#include "platform/gui/TabOrder.h"
#include "platform/gui/qt/ControlWidgets.h"
#include "platform/gui/qt/WindowRecord.h"
#include "platform/testing/TestServices.h"
#include "site/SiteSheetControls.h"
#include "site/SiteSheetIds.h"

namespace {

using namespace shell_test;
using namespace real_input;

constexpr UINT kApprovalSheet = 527;
constexpr UINT kSumsSummary = 142;
constexpr UINT kHelpViewer = 146;
constexpr UINT kApprovalRequest = 537;
constexpr UINT kConflictWarning = 540;
constexpr int kCoverSheetTab = 2;

constexpr Key kAltV{"alt+v", Qt::Key_V, Qt::AltModifier};
constexpr Key kCtrlF12{"ctrl+F12", Qt::Key_F12, Qt::ControlModifier};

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

// The numbers of an xprop line ("NAME(TYPE) = 1, 2, ..." or "NAME(WINDOW): window id # 0x2a, ...").
std::vector<qulonglong> PropertyNumbers(const QString& line) {
    std::vector<qulonglong> numbers;
    const qsizetype equals = std::max(line.indexOf(u'='), line.indexOf(u'#'));
    if (equals < 0) return numbers;
    for (const QString& item : line.mid(equals + 1).split(u',', Qt::SkipEmptyParts)) {
        bool ok = false;
        const qulonglong number = item.trimmed().toULongLong(&ok, 0);
        if (ok) numbers.push_back(number);
    }
    return numbers;
}

// On X, the windows from the top of the screen's stack to its bottom: under a window manager the
// programs' windows as it stacks them, without one the root's children (xwininfo lists them so).
std::vector<WId> StackFromTop() {
    std::vector<WId> stack;
    if (UnderWindowManager()) {
        for (const qulonglong id : PropertyNumbers(ToolOutput("xprop", {QStringLiteral("-root"), QStringLiteral("_NET_CLIENT_LIST_STACKING")})))
            stack.insert(stack.begin(), static_cast<WId>(id));
        return stack;
    }
    for (const QString& line : ToolOutput("xwininfo", {QStringLiteral("-root"), QStringLiteral("-children")}).split(u'\n')) {
        bool ok = false;
        const WId id = line.trimmed().split(u' ').value(0).toULongLong(&ok, 16);
        if (ok) stack.push_back(id);
    }
    return stack;
}

// Whether the windows stand on the screen in this order, the first on top, each over the next.
bool StackedNowFromTop(std::initializer_list<QWidget*> windows) {
    const std::vector<WId> stack = StackFromTop();
    auto previous = stack.begin();
    bool first = true;
    for (QWidget* window : windows) {
        const auto at = std::find(stack.begin(), stack.end(), window->winId());
        if (at == stack.end() || (!first && at <= previous)) return false;
        previous = at;
        first = false;
    }
    return true;
}

// The same, once the window manager has done restacking (on a loaded machine it takes a while);
// else the stack as it stands, the windows named by their titles.
::testing::AssertionResult StackedFromTop(std::initializer_list<QWidget*> windows) {
    if (!ui::OnXDisplay()) return ::testing::AssertionSuccess();  // a headless screen has no stack
    if (QTest::qWaitFor([windows] { return StackedNowFromTop(windows); }, 3000)) return ::testing::AssertionSuccess();
    std::string stack;
    for (const WId id : StackFromTop()) {
        std::string name = "?";
        for (QWidget* window : QApplication::topLevelWidgets())
            if (window->internalWinId() == id) name = window->windowTitle().toStdString();
        stack += " [" + name + "]";
    }
    return ::testing::AssertionFailure() << "the stack from the top:" << stack;
}

::testing::AssertionResult StandsOver(QWidget* upper, QWidget* lower) { return StackedFromTop({upper, lower}); }

// The window manager's frame around a window (_NET_FRAME_EXTENTS: left, right, top, bottom), none
// before it has framed the window.
std::vector<qulonglong> FrameExtents(QWidget* window) {
    return PropertyNumbers(
        ToolOutput("xprop", {QStringLiteral("-id"), QString::number(window->winId()), QStringLiteral("_NET_FRAME_EXTENTS")}));
}

// Whether the window belongs to the owner as the window system holds it: on X the owner's window
// named by the window's WM_TRANSIENT_FOR, headless the toolkit's transient parent.
::testing::AssertionResult TransientFor(QWidget* window, QWidget* owner) {
    if (!ui::OnXDisplay()) {
        if (window->windowHandle()->transientParent() == owner->windowHandle()) return ::testing::AssertionSuccess();
        return ::testing::AssertionFailure() << "the window has another transient parent";
    }
    const std::vector<qulonglong> named = PropertyNumbers(
        ToolOutput("xprop", {QStringLiteral("-id"), QString::number(window->winId()), QStringLiteral("WM_TRANSIENT_FOR")}));
    if (named.size() == 1 && named.front() == owner->winId()) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << std::hex << "WM_TRANSIENT_FOR names 0x" << (named.empty() ? 0 : named.front())
                                         << ", the owner is 0x" << owner->winId();
}

// A window's frame on the screen as the X server holds it: the window's own rectangle and the
// window manager's frame around it.
QRect FrameOnScreen(QWidget* window) {
    int x = 0, y = 0, width = 0, height = 0;
    for (const QString& line : ToolOutput("xwininfo", {QStringLiteral("-id"), QString::number(window->winId())}).split(u'\n')) {
        const QString name = line.section(u':', 0, 0).trimmed();
        const int value = line.section(u':', 1).trimmed().toInt();
        if (name == QLatin1String("Absolute upper-left X")) x = value;
        else if (name == QLatin1String("Absolute upper-left Y")) y = value;
        else if (name == QLatin1String("Width")) width = value;
        else if (name == QLatin1String("Height")) height = value;
    }
    std::vector<qulonglong> extents = FrameExtents(window);
    extents.resize(4, 0);
    const int left = static_cast<int>(extents[0]), right = static_cast<int>(extents[1]);
    const int top = static_cast<int>(extents[2]), bottom = static_cast<int>(extents[3]);
    return QRect(x - left, y - top, width + left + right, height + top + bottom);
}

std::string Described(const QRect& rect) {
    return std::to_string(rect.width()) + "x" + std::to_string(rect.height()) + " at " + std::to_string(rect.x()) + "," +
           std::to_string(rect.y());
}

// On an X display, the dialog's frame stands centred on its owner's (without a window manager
// each is its window alone), give or take the pixel that halving an odd difference of sizes leaves.
void ExpectCentredOn(QWidget* dialog, QWidget* owner) {
    if (!ui::OnXDisplay()) return;
    if (UnderWindowManager()) {
        ASSERT_TRUE(QTest::qWaitFor([dialog] { return !FrameExtents(dialog).empty(); }, 5000)) << "the dialog has no frame";
    }
    const QRect frame = FrameOnScreen(dialog);
    const QRect ownerFrame = FrameOnScreen(owner);
    const QPoint offset = frame.center() - ownerFrame.center();
    EXPECT_TRUE(std::abs(offset.x()) <= 1 && std::abs(offset.y()) <= 1)
        << "the frame " << Described(frame) << ", its owner's " << Described(ownerFrame);
}

class ModalWindows : public ShellTest {
protected:
    void SetUp() override {
        // A folder for each kind of display: the same tests run at once headless, on an X display
        // and under a window manager.
        folder = FreshTestFolder(UnderWindowManager() ? "shell-under-window-manager" : ui::OnXDisplay() ? "shell-on-x-display" : "shell");
        ResetProgramState();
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

// The declaration at the start stands centred on the main window; after the sheet's preview the
// sheet stands over the main window, and the dialogs the sheet opens ("Indoklás", and the warning
// "Bezár" gives over a conflicting pair) stand over the sheet, centred on it, the main window
// lowest: in the X server's stack without a window manager as under one.
TEST_F(ModalWindows, TheSheetsDialogsStandOverItAfterItsPreview) {
    ExpectMainWindow(
        [](CDialog& window) {
            // Head office, whose sheet grants approvals.
            g_UserMode = UserMode::HeadOffice;
            doubles::Dialogs().Expect(kApprovalSheet, [&](CDialog& sheet) {
                Settle();
                ClickControl(sheet, approval_sheet::kPreviewButton);
                Press(kEsc);
                ASSERT_TRUE(window.IsWindowVisible()) << "the main window is back";
                EXPECT_TRUE(StackedFromTop({WindowOf(sheet), WindowOf(window)})) << "after the preview";
                const auto overTheSheet = [&](CDialog& dialog) {
                    Settle();
                    EXPECT_TRUE(StackedFromTop({WindowOf(dialog), WindowOf(sheet), WindowOf(window)}))
                        << "dialog " << dialog.GetTemplateId();
                    ExpectCentredOn(WindowOf(dialog), WindowOf(sheet));
                    Press(kEsc);
                    EXPECT_TRUE(dialog.HasEnded());
                };
                doubles::Dialogs().Expect(kApprovalRequest, overTheSheet);
                ClickControl(sheet, approval_sheet::kJustificationButton);
                approval_test::ClickRule(sheet, 10);
                approval_test::ClickRule(sheet, 34);
                doubles::Dialogs().Expect(kConflictWarning, overTheSheet);
                ClickControl(sheet, approval_sheet::kCloseButton);
                ASSERT_FALSE(sheet.HasEnded());
                approval_test::ClickRule(sheet, 34);
                ClickControl(sheet, approval_sheet::kCloseButton);
            });
            ClickControl(window, main_window::kApprovalsButton);
            window.EndDialog(IDCANCEL);
        },
        [](CDialog& declaration) {
            Settle();
            ExpectCentredOn(WindowOf(declaration), AfxGetMainWnd()->m_hWnd->widget);
            ClickControl(declaration, IDOK);
        });
    app.InitInstance();
    doubles::Dialogs().Finish();
}

// After the sheet's preview, a dialog opened without a parent while the sheet is up belongs to the
// sheet: it is transient for the sheet, stands over it with the main window lowest, with or
// without a window manager, and stands centred on the sheet. The main window and the sheet stand
// in opposite corners of the screen, so that a dialog centred on the screen or on the main window
// would show. Once the dialog has gone, the sheet stands over the main window with the keyboard.
TEST_F(ModalWindows, ADialogWithoutAParentBelongsToTheSheetAfterItsPreview) {
    RunProgram([&](CDialog& window) {
        Settle();
        QWidget* mainWindow = WindowOf(window);
        const QRect area = mainWindow->screen()->availableGeometry();
        mainWindow->move(area.topLeft());
        Settle();
        doubles::Dialogs().Expect(kApprovalSheet, [&](CDialog& sheet) {
            Settle();
            ClickControl(sheet, approval_sheet::kPreviewButton);
            Press(kEsc);
            ASSERT_TRUE(window.IsWindowVisible()) << "the main window is back";
            QWidget* sheetWindow = WindowOf(sheet);
            const QSize sheetFrame = sheetWindow->frameGeometry().size();
            sheetWindow->move(area.right() + 1 - sheetFrame.width(), area.bottom() + 1 - sheetFrame.height());
            Settle();
            if (ui::OnXDisplay()) {
                const QPoint sheetCentre = sheetWindow->frameGeometry().center();
                const QPoint mainCentre = mainWindow->frameGeometry().center();
                for (const QPoint& away : {area.center(), mainCentre}) {
                    ASSERT_GT(std::abs(sheetCentre.x() - away.x()), 100) << "the sheet stands aside";
                    ASSERT_GT(std::abs(sheetCentre.y() - away.y()), 50) << "the sheet stands aside";
                }
                ASSERT_GT(std::abs(mainCentre.x() - area.center().x()), 100) << "the main window stands aside";
                ASSERT_GT(std::abs(mainCentre.y() - area.center().y()), 50) << "the main window stands aside";
            }
            doubles::Dialogs().Expect(kConflictWarning, [&](CDialog& dialog) {
                Settle();
                EXPECT_TRUE(TransientFor(WindowOf(dialog), sheetWindow));
                EXPECT_TRUE(StackedFromTop({WindowOf(dialog), sheetWindow, mainWindow}));
                ExpectCentredOn(WindowOf(dialog), sheetWindow);
                EXPECT_TRUE(GetsTheKeyboard(WindowOf(dialog)));
                Press(kEsc);
                EXPECT_TRUE(dialog.HasEnded());
            });
            CDlgUzenet warning;
            warning.m_Message = "Figyelmeztetés a ZIZ-engedély adatlaphoz.";
            warning.DoModal();
            Settle();
            EXPECT_TRUE(StandsOver(sheetWindow, mainWindow)) << "the sheet stands over the main window again";
            EXPECT_TRUE(GetsTheKeyboard(sheetWindow)) << "the keyboard is back on the sheet";
            Press(kEsc);
            EXPECT_TRUE(sheet.HasEnded());
        });
        ClickControl(window, main_window::kApprovalsButton);
        window.EndDialog(IDCANCEL);
    });
}

// While the sheet's preview is up, it keeps the keyboard and nothing reaches the sheet: a click on
// the sheet's "Bezár" or its preview button (without a window manager, where the sheet shows
// beside the preview), Alt+Tab to the sheet (with one), keys and clicks aimed at the sheet itself;
// each activation of the sheet brings the preview back on top with the keyboard. Esc then ends
// the preview and the sheet stays.
TEST_F(ModalWindows, ThePreviewKeepsTheKeyboardWhileItIsUp) {
    RunProgram([&](CDialog& window) {
        Settle();
        doubles::Dialogs().Expect(kApprovalSheet, [&](CDialog& sheet) {
            Settle();
            ClickControl(sheet, approval_sheet::kPreviewButton);
            auto* host = dynamic_cast<CPrintLabel*>(sheet.GetDlgItem(approval_sheet::kPrintHost));
            ASSERT_TRUE(host && host->IsPreviewOpen());
            QWidget* preview = WindowOf(*host->GetPreviewWindow());
            QWidget* sheetWindow = WindowOf(sheet);
            const auto expectPreviewOnTop = [&](const char* after) {
                EXPECT_TRUE(host->IsPreviewOpen()) << after;
                EXPECT_FALSE(sheet.HasEnded()) << after;
                EXPECT_TRUE(GetsTheKeyboard(preview)) << "the preview has the keyboard after " << after;
                EXPECT_TRUE(StandsOver(preview, sheetWindow)) << "the preview stands over the sheet after " << after;
            };
            expectPreviewOnTop("it opened");
            if (ui::OnXDisplay() && !UnderWindowManager()) {
                // The sheet moved out from under the preview, its buttons bare.
                sheetWindow->move(preview->frameGeometry().right() + 1 - sheetWindow->width() / 2, sheetWindow->y());
                Settle();
                for (const int button : {approval_sheet::kCloseButton, approval_sheet::kPreviewButton}) {
                    QWidget* control = sheet.GetDlgItem(button)->m_hWnd->widget;
                    ASSERT_FALSE(preview->frameGeometry().contains(control->mapToGlobal(control->rect().center())));
                    ClickControl(sheet, button);
                    expectPreviewOnTop(button == approval_sheet::kCloseButton ? "a click on Bezár" : "a click on the preview button");
                }
            }
            if (UnderWindowManager()) {
                Press(Key{"alt+Tab", Qt::Key_Tab, Qt::AltModifier});
                expectPreviewOnTop("Alt+Tab");
            }
            // Keys and a click aimed at the sheet itself, as a window system hands them to it.
            QTest::keyClick(sheetWindow->windowHandle(), Qt::Key_Escape);
            QWidget* close = sheet.GetDlgItem(approval_sheet::kCloseButton)->m_hWnd->widget;
            QTest::mouseClick(sheetWindow->windowHandle(), Qt::LeftButton, Qt::NoModifier, close->mapTo(sheetWindow, close->rect().center()));
            Settle();
            expectPreviewOnTop("keys and a click aimed at the sheet");

            Press(kEsc);
            EXPECT_FALSE(host->IsPreviewOpen()) << "Esc ends the preview";
            EXPECT_FALSE(sheet.HasEnded()) << "the sheet stays";
            EXPECT_TRUE(GetsTheKeyboard(sheetWindow));
            Press(kEsc);
            EXPECT_TRUE(sheet.HasEnded());
        });
        ClickControl(window, main_window::kApprovalsButton);
        window.EndDialog(IDCANCEL);
    });
}

// The ways a person closes one of the toolkit's windows.
enum class Closing { ByClick, ByReturn, ByEsc };

const char* NameOf(Closing way) {
    switch (way) {
    case Closing::ByClick: return "a click on its button";
    case Closing::ByReturn: return "Return";
    default: return "Esc";
    }
}

// The button a person sees in the window with that caption (its mnemonic's "&" aside), if any.
QAbstractButton* VisibleButton(QWidget* window, const QString& caption) {
    QAbstractButton* found = nullptr;
    for (QAbstractButton* candidate : window->findChildren<QAbstractButton*>())
        if (candidate->isVisible() && candidate->text().remove(u'&') == caption) found = candidate;
    return found;
}

// The toolkit's window closed as a person closes it on the X display: its button clicked, or the
// key pressed on it once it has the keyboard. Before it, any text typed into it.
// A message box is checked to be the one expected by the start of its text.
toolkit_test::ToolkitDialogDriver::Action CloseToolkitWindow(Closing way, QString button, QString typed = {},
                                                             QString boxText = {}) {
    return [way, button, typed, boxText](QWidget* window) {
        EXPECT_TRUE(GetsTheKeyboard(window)) << window->windowTitle().toStdString() << " has no keyboard";
        if (const auto* box = qobject_cast<QMessageBox*>(window)) {
            EXPECT_TRUE(box->text().startsWith(boxText)) << box->text().toStdString();
        }
        if (!typed.isEmpty()) Xdotool({QStringLiteral("type"), typed});
        if (way == Closing::ByClick) {
            QAbstractButton* found = VisibleButton(window, button);
            EXPECT_TRUE(found) << "no button " << button.toStdString();
            if (found) ClickAt(found, found->rect().center());
        } else {
            Press(way == Closing::ByReturn ? kReturn : kEsc);
        }
        // A completion list open over a file name takes the first Return.
        if (way == Closing::ByReturn && !QTest::qWaitFor([window] { return !window->isVisible(); }, 1000)) Press(kReturn);
        return QTest::qWaitFor([window] { return !window || !window->isVisible(); }, 5000);
    };
}

// The pointer away from the program's windows, so that nothing but the keyboard's owner takes a
// key.
void PointerOutside() {
    Xdotool({QStringLiteral("mousemove"), QStringLiteral("1279"), QStringLiteral("1023")});
    Settle();
}

// The load dialog's own boxes, opened as a person opens them there: "A fájl nem található." by the
// name of no file typed and Return, the question before a file is deleted by Delete on a file
// clicked in the list.
enum class FileDialogBox { NotFound, DeleteQuestion };
constexpr FileDialogBox kFileDialogBoxes[] = {FileDialogBox::NotFound, FileDialogBox::DeleteQuestion};
constexpr const char* kMissingFile = "nincs-ilyen.tvd";
constexpr const char* kFileToDelete = "torolheto.tvd";

const char* NameOf(FileDialogBox box) {
    return box == FileDialogBox::NotFound ? "the file dialog's \"A fájl nem található.\"" : "the file dialog's delete question";
}

// The start of the box's text.
QString TextOf(FileDialogBox box) {
    return box == FileDialogBox::NotFound ? QString::fromLatin1(kMissingFile) + QStringLiteral("\nA fájl nem található.")
                                          : QString();
}

void OpenOwnBox(QWidget* files, FileDialogBox box) {
    if (box == FileDialogBox::NotFound) {
        Press(Key{"ctrl+a", Qt::Key_A, Qt::ControlModifier});
        TypeCharacters(kMissingFile);
        Press(kReturn);
        return;
    }
    QAbstractItemView* list = nullptr;
    for (QAbstractItemView* view : files->findChildren<QAbstractItemView*>())
        if (view->isVisible() && (view->objectName() == QLatin1String("listView") || view->objectName() == QLatin1String("treeView")))
            list = view;
    ASSERT_TRUE(list) << "no file list";
    QModelIndex file;
    ASSERT_TRUE(QTest::qWaitFor([&] {
        const QModelIndexList found = list->model()->match(list->model()->index(0, 0, list->rootIndex()), Qt::DisplayRole,
                                                           QString::fromLatin1(kFileToDelete), 1, Qt::MatchExactly);
        if (!found.isEmpty()) file = found.front();
        return file.isValid();
    }, 5000)) << "the folder lists no " << kFileToDelete;
    ClickAt(list->viewport(), list->visualRect(file).center());
    Press(Key{"Delete", Qt::Key_Delete});
}

class ModalWindowsWithToolkitDialogs : public ModalWindows {
protected:
    void SetUp() override {
        if (!ui::OnXDisplay()) GTEST_SKIP() << "the keyboard's way back is the X server's";
        ModalWindows::SetUp();
        // The print dialog asks a print system that is not there: no printer of the machine's
        // (the X-display runner names none either, before anything in the run asks for printers).
        previousPrintSystem = qgetenv("CUPS_SERVER");
        qputenv("CUPS_SERVER", (folder / "no-print-system.sock").string().c_str());
        previousFolder = QDir::currentPath();
        QDir::setCurrent(QString::fromStdString(folder.string()));
    }
    void TearDown() override {
        if (!previousFolder.isEmpty()) {
            QDir::setCurrent(previousFolder);
            if (previousPrintSystem.isEmpty()) qunsetenv("CUPS_SERVER");
            else qputenv("CUPS_SERVER", previousPrintSystem);
        }
        ModalWindows::TearDown();
    }

    // A key that only the window under the toolkit's window takes reaches it: the pointer out of
    // the way, the key opens a toolkit window of the program's (closed again by Esc).
    void ExpectKeyOpensToolkitWindow(const Key& key, const char* what) {
        PointerOutside();
        const int before = driver.Handled();
        driver.Expect(CloseToolkitWindow(Closing::ByEsc, {}));
        Press(key);
        EXPECT_TRUE(QTest::qWaitFor([&] { return driver.Handled() > before; }, 5000)) << what << " took no key";
        Settle();
    }

    toolkit_test::RealToolkitDialogs real;
    toolkit_test::ToolkitDialogDriver driver;
    QString previousFolder;
    QByteArray previousPrintSystem;
};

// The main window has the keyboard back once "Mentés...", "Visszatöltés...", the print gate's
// message and the "Több épület" question have closed, whichever way: Alt+V opens the load dialog.
TEST_F(ModalWindowsWithToolkitDialogs, TheMainWindowHasTheKeyboardAfterEachToolkitWindow) {
    struct Case {
        const char* what;
        std::vector<Closing> ways;
        QString button;
        QString typed;
        std::function<void(CDialog& window)> open;
        QString boxText = {};
    };
    const auto clickOn = [](int id) { return [id](CDialog& window) { ClickControl(window, id); }; };
    const Case cases[] = {
        {"Mentés...", {Closing::ByClick, Closing::ByEsc, Closing::ByReturn}, QStringLiteral("Mégse"), {}, clickOn(main_window::kSaveButton)},
        {"Visszatöltés...", {Closing::ByClick, Closing::ByEsc, Closing::ByReturn}, QStringLiteral("Mégse"),
         QStringLiteral("Corvalinde1.tvd"), clickOn(main_window::kLoadButton)},
        {"the print gate's message", {Closing::ByClick, Closing::ByEsc, Closing::ByReturn}, QStringLiteral("OK"), {},
         [](CDialog& window) {
             // The missing-data list passed, the gate stops at the site without property sums.
             doubles::Dialogs().Expect(kSumsSummary, [](CDialog& missing) { missing.EndDialog(IDOK); });
             ClickControl(window, main_window::kPrintButton);
         },
         QStringLiteral("Van olyan telephely (pl.: 1. sorszámú részletező)")},
        {"the Több épület question", {Closing::ByClick, Closing::ByReturn}, QStringLiteral("Igen"), {},
         [](CDialog& window) {
             CTavTabCtrl& tabs = static_cast<CTavrinDlg&>(window).Tabs();
             COfferPage& page = *tabs.GetPage(tabs.GetCurrent());
             // Only a tick asks: a box ticked before is unticked first, which asks nothing.
             if (site_sheet::IsTicked(page, site_sheet::kSeveralBuildingsBoxId))
                 ClickControl(page, site_sheet::kSeveralBuildingsBoxId);
             ClickControl(page, site_sheet::kSeveralBuildingsBoxId);
         },
         QStringLiteral("A részletezőhöz tartozó biztosítási összegek és épületjellemzők törlésre kerülnek.")},
    };
    RunProgram([&](CDialog& window) {
        Settle();
        for (const Case& c : cases) {
            for (const Closing way : c.ways) {
                SCOPED_TRACE(std::string(c.what) + " closed by " + NameOf(way));
                const int before = driver.Handled();
                // A name typed into the load dialog only where the name is what Return takes.
                driver.Expect(CloseToolkitWindow(way, c.button, way == Closing::ByReturn ? c.typed : QString(), c.boxText));
                c.open(window);
                ASSERT_TRUE(QTest::qWaitFor([&] { return driver.Handled() > before; }, 5000)) << "nothing opened";
                Settle();
                EXPECT_TRUE(GetsTheKeyboard(WindowOf(window))) << "the keyboard is back on the main window";
                ExpectKeyOpensToolkitWindow(kAltV, "the main window");
            }
        }
        EXPECT_TRUE(driver.Unexpected().empty()) << driver.Unexpected().front();
        EXPECT_TRUE(fs::exists(folder / "Corvalinde1.tvd")) << "Return in Mentés... saved nothing";
        window.EndDialog(IDCANCEL);
    });
}

// The approval sheet and "BÖ" have the keyboard back once their print dialog is cancelled by its
// "Mégse" or by Esc: the next Esc closes them.
TEST_F(ModalWindowsWithToolkitDialogs, ADialogHasTheKeyboardAfterItsPrintDialogIsCancelled) {
    struct Case {
        const char* what;
        UINT dialog;
        int opener;
        int printButton;
    };
    const Case cases[] = {
        {"the approval sheet", kApprovalSheet, main_window::kApprovalsButton, approval_sheet::kPrintButton},
        {"BÖ", kSumsSummary, main_window::kSumsSummaryButton, sums_summary::kPrintButton},
    };
    RunProgram([&](CDialog& window) {
        Settle();
        for (const Case& c : cases) {
            for (const Closing way : {Closing::ByClick, Closing::ByEsc}) {
                SCOPED_TRACE(std::string(c.what) + ", its print dialog closed by " + NameOf(way));
                doubles::Dialogs().Expect(c.dialog, [&](CDialog& dialog) {
                    Settle();
                    const int before = driver.Handled();
                    driver.Expect(CloseToolkitWindow(way, QStringLiteral("Mégse")));
                    ClickControl(dialog, c.printButton);
                    ASSERT_TRUE(QTest::qWaitFor([&] { return driver.Handled() > before; }, 5000)) << "no print dialog";
                    Settle();
                    EXPECT_TRUE(GetsTheKeyboard(WindowOf(dialog))) << "the keyboard is back on the dialog";
                    PointerOutside();
                    Press(kEsc);
                    EXPECT_TRUE(dialog.HasEnded()) << "Esc reached nothing";
                    if (!dialog.HasEnded()) dialog.EndDialog(IDCANCEL);
                });
                ClickControl(window, c.opener);
            }
        }
        EXPECT_TRUE(driver.Unexpected().empty()) << driver.Unexpected().front();
        window.EndDialog(IDCANCEL);
    });
}

// The load dialog has the keyboard back once one of its own boxes has closed, whichever way: with
// the pointer outside the program's windows, Esc closes the load dialog. The file asked about is
// still there.
TEST_F(ModalWindowsWithToolkitDialogs, TheFileDialogHasTheKeyboardBackAfterItsOwnBoxes) {
    struct Case {
        FileDialogBox box;
        Closing way;
        QString button;
    };
    const Case cases[] = {
        {FileDialogBox::NotFound, Closing::ByClick, QStringLiteral("OK")},
        {FileDialogBox::NotFound, Closing::ByEsc, {}},
        {FileDialogBox::NotFound, Closing::ByReturn, {}},
        {FileDialogBox::DeleteQuestion, Closing::ByClick, QStringLiteral("Nem")},
        {FileDialogBox::DeleteQuestion, Closing::ByEsc, {}},
        {FileDialogBox::DeleteQuestion, Closing::ByReturn, {}},
    };
    std::ofstream(folder / kFileToDelete) << "x";
    RunProgram([&](CDialog& window) {
        Settle();
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(NameOf(c.box)) + " closed by " + NameOf(c.way));
            const int before = driver.Handled();
            driver.Expect([&](QWidget* files) {
                EXPECT_TRUE(GetsTheKeyboard(files)) << "the file dialog has no keyboard";
                driver.Expect(CloseToolkitWindow(c.way, c.button, {}, TextOf(c.box)));
                OpenOwnBox(files, c.box);
                EXPECT_TRUE(QTest::qWaitFor([&] { return driver.Handled() > before + 1; }, 5000)) << "no box opened";
                Settle();
                EXPECT_TRUE(GetsTheKeyboard(files)) << "the keyboard is back on the file dialog";
                PointerOutside();
                Press(kEsc);
                EXPECT_TRUE(QTest::qWaitFor([files] { return !files->isVisible(); }, 3000)) << "Esc reached nothing";
                return true;
            });
            ClickControl(window, main_window::kLoadButton);
            EXPECT_TRUE(QTest::qWaitFor([&] { return driver.Handled() > before + 1; }, 5000)) << "nothing opened";
            Settle();
            EXPECT_TRUE(fs::exists(folder / kFileToDelete)) << "the file asked about is gone";
        }
        EXPECT_TRUE(driver.Unexpected().empty()) << driver.Unexpected().front();
        window.EndDialog(IDCANCEL);
    });
}

// The toolkit's window checked to stand centred on its owner once it is on the screen, then closed
// by Esc.
toolkit_test::ToolkitDialogDriver::Action CentredThenClosed(QWidget* owner) {
    return [owner](QWidget* window) {
        EXPECT_TRUE(QTest::qWaitForWindowExposed(window, 5000)) << "the window is not on the screen";
        Settle();
        ExpectCentredOn(window, owner);
        return CloseToolkitWindow(Closing::ByEsc, {})(window);
    };
}

// The toolkit's windows stand centred over the window that opened them, as the program's own
// dialogs do: the print gate's message and the load dialog over the main window, the load dialog's
// own boxes over it, the approval sheet's print dialog over the sheet. The main window stands away from the screen's centre, so
// that a window centred on the screen would show.
TEST_F(ModalWindowsWithToolkitDialogs, TheToolkitsWindowsStandCentredOverTheWindowThatOpenedThem) {
    RunProgram([&](CDialog& window) {
        QWidget* main = WindowOf(window);
        main->move(main->screen()->availableGeometry().topLeft() + QPoint(20, 10));
        Settle();
        const auto opened = [&](const char* what, QWidget* owner, const std::function<void()>& open) {
            SCOPED_TRACE(what);
            const int before = driver.Handled();
            driver.Expect(CentredThenClosed(owner));
            open();
            EXPECT_TRUE(QTest::qWaitFor([&] { return driver.Handled() > before; }, 5000)) << "nothing opened";
            Settle();
        };
        opened("the print gate's message", main, [&] {
            doubles::Dialogs().Expect(kSumsSummary, [](CDialog& missing) { missing.EndDialog(IDOK); });
            ClickControl(window, main_window::kPrintButton);
        });
        opened("Visszatöltés...", main, [&] { ClickControl(window, main_window::kLoadButton); });
        std::ofstream(folder / kFileToDelete) << "x";
        for (const FileDialogBox box : kFileDialogBoxes) {
            SCOPED_TRACE(NameOf(box));
            const int before = driver.Handled();
            driver.Expect([&, box](QWidget* files) {
                EXPECT_TRUE(QTest::qWaitForWindowExposed(files, 5000)) << "the file dialog is not on the screen";
                Settle();
                driver.Expect(CentredThenClosed(files));
                OpenOwnBox(files, box);
                EXPECT_TRUE(QTest::qWaitFor([&] { return driver.Handled() > before + 1; }, 5000)) << "no box opened";
                Settle();
                if (QAbstractButton* cancel = VisibleButton(files, QStringLiteral("Mégse"))) ClickAt(cancel, cancel->rect().center());
                return QTest::qWaitFor([files] { return !files->isVisible(); }, 5000);
            });
            ClickControl(window, main_window::kLoadButton);
            EXPECT_TRUE(QTest::qWaitFor([&] { return driver.Handled() > before + 1; }, 5000)) << "nothing opened";
            Settle();
        }
        doubles::Dialogs().Expect(kApprovalSheet, [&](CDialog& sheet) {
            Settle();
            opened("the sheet's print dialog", WindowOf(sheet), [&] { ClickControl(sheet, approval_sheet::kPrintButton); });
            sheet.EndDialog(IDCANCEL);
        });
        ClickControl(window, main_window::kApprovalsButton);
        EXPECT_TRUE(driver.Unexpected().empty()) << driver.Unexpected().front();
        window.EndDialog(IDCANCEL);
    });
}

// The print dialog on a print system of the test's own (tests/with-cups.sh), whose queues have
// properties to show; run alone in a program of its own (PrinterPropertiesOnXDisplay), before
// anything else in the run has asked for printers.
class PrinterPropertiesOnXDisplay : public ModalWindowsWithToolkitDialogs {
protected:
    void SetUp() override {
        if (qEnvironmentVariableIsEmpty("CORVA_PRINT_OUTPUT")) GTEST_SKIP() << "the printer's properties need a queue";
        const QByteArray printSystem = qgetenv("CUPS_SERVER");
        ModalWindowsWithToolkitDialogs::SetUp();
        qputenv("CUPS_SERVER", printSystem);
    }
};

// Without a window manager the print dialog has the keyboard back once the printer's properties
// ("Tulajdonságok") have closed by their OK, by "Mégse" or by Esc: with the pointer outside the
// program's windows, the next Esc closes the print dialog.
TEST_F(PrinterPropertiesOnXDisplay, ThePrintDialogHasTheKeyboardBackAfterThem) {
    const std::pair<Closing, QString> ways[] = {
        {Closing::ByClick, QStringLiteral("OK")}, {Closing::ByClick, QStringLiteral("Mégse")}, {Closing::ByEsc, {}}};
    RunProgram([&](CDialog& window) {
        doubles::Dialogs().Expect(kApprovalSheet, [&](CDialog& sheet) {
            Settle();
            for (const auto& [way, button] : ways) {
                SCOPED_TRACE("the properties closed by " + (button.isEmpty() ? std::string("Esc") : button.toStdString()));
                const int before = driver.Handled();
                driver.Expect([&, way = way, button = button](QWidget* print) {
                    EXPECT_TRUE(GetsTheKeyboard(print)) << "the print dialog has no keyboard";
                    QAbstractButton* properties = VisibleButton(print, QStringLiteral("Tulajdonságok"));
                    EXPECT_TRUE(properties && properties->isEnabled()) << "no Tulajdonságok to click";
                    if (!properties || !properties->isEnabled()) return false;
                    driver.Expect(CloseToolkitWindow(way, button));
                    ClickAt(properties, properties->rect().center());
                    EXPECT_TRUE(QTest::qWaitFor([&] { return driver.Handled() > before + 1; }, 5000)) << "no properties";
                    Settle();
                    EXPECT_TRUE(GetsTheKeyboard(print)) << "the keyboard is back on the print dialog";
                    PointerOutside();
                    Press(kEsc);
                    EXPECT_TRUE(QTest::qWaitFor([print] { return !print->isVisible(); }, 3000)) << "Esc reached nothing";
                    return true;
                });
                ClickControl(sheet, approval_sheet::kPrintButton);
                EXPECT_TRUE(QTest::qWaitFor([&] { return driver.Handled() > before; }, 5000)) << "no print dialog";
                Settle();
                EXPECT_FALSE(sheet.HasEnded()) << "the Esc meant for the print dialog closed the sheet";
            }
            sheet.EndDialog(IDCANCEL);
        });
        ClickControl(window, main_window::kApprovalsButton);
        EXPECT_TRUE(driver.Unexpected().empty()) << driver.Unexpected().front();
        window.EndDialog(IDCANCEL);
    });
}

// The printer's properties stand centred over the print dialog that opened them.
TEST_F(PrinterPropertiesOnXDisplay, TheyStandCentredOverThePrintDialog) {
    RunProgram([&](CDialog& window) {
        doubles::Dialogs().Expect(kApprovalSheet, [&](CDialog& sheet) {
            Settle();
            const int before = driver.Handled();
            driver.Expect([&](QWidget* print) {
                EXPECT_TRUE(QTest::qWaitForWindowExposed(print, 5000)) << "the print dialog is not on the screen";
                Settle();
                QAbstractButton* properties = VisibleButton(print, QStringLiteral("Tulajdonságok"));
                EXPECT_TRUE(properties && properties->isEnabled()) << "no Tulajdonságok to click";
                if (!properties || !properties->isEnabled()) return false;
                driver.Expect(CentredThenClosed(print));
                ClickAt(properties, properties->rect().center());
                EXPECT_TRUE(QTest::qWaitFor([&] { return driver.Handled() > before + 1; }, 5000)) << "no properties";
                Settle();
                return CloseToolkitWindow(Closing::ByClick, QStringLiteral("Mégse"))(print);
            });
            ClickControl(sheet, approval_sheet::kPrintButton);
            EXPECT_TRUE(QTest::qWaitFor([&] { return driver.Handled() > before + 1; }, 5000)) << "no print dialog";
            Settle();
            sheet.EndDialog(IDCANCEL);
        });
        ClickControl(window, main_window::kApprovalsButton);
        EXPECT_TRUE(driver.Unexpected().empty()) << driver.Unexpected().front();
        window.EndDialog(IDCANCEL);
    });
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
        for (const std::pair<UINT, int>& opened :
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

// A specialist's real click on the box of a row only head office grants, and the space bar on that
// row once a click on its text selected it: each says who grants it, the tick stays, and the sheet keeps the keyboard, so that Esc
// closes it.
TEST_F(ModalWindows, ARowAboveTheLevelSaysWhoGrantsItAndTheSheetKeepsTheKeyboard) {
    constexpr int kBusinessPolicyRule = 39;
    constexpr const char* kWhoGrants = "Ezt az engedélyt a központ adhatja meg.";
    ResetProgramState();
    StartFromFolder("");
    RunProgram([&](CDialog& window) {
        Settle();
        g_UserMode = UserMode::Specialist;
        doubles::Dialogs().Expect(kApprovalSheet, [&](CDialog& sheet) {
            Settle();
            auto& admin = static_cast<CDlgAdmin&>(sheet);
            CCheckListCtrl& list = admin.ListOf(ApprovalAuthority::HeadOffice);
            const int row = admin.FindApprovalRow(kBusinessPolicyRule);
            list.EnsureVisible(row, FALSE);
            auto* view = static_cast<QAbstractItemView*>(list.m_hWnd->widget);
            QStyleOptionViewItem option;
            option.initFrom(view);
            option.rect = view->visualRect(view->model()->index(row, 0));
            option.features |= QStyleOptionViewItem::HasCheckIndicator;
            const QRect box = view->style()->subElementRect(QStyle::SE_ItemViewItemCheckIndicator, &option, view);

            doubles::MessageBoxes().ExpectExactly(IDOK, kWhoGrants);
            ClickAt(view->viewport(), box.center());
            doubles::MessageBoxes().Finish();
            EXPECT_FALSE(list.GetCheck(row)) << "the click changed the tick";
            EXPECT_TRUE(GetsTheKeyboard(WindowOf(sheet))) << "the sheet keeps the keyboard";

            ClickAt(view->viewport(), option.rect.center());
            ASSERT_EQ(list.GetNextItem(-1, LVNI_SELECTED), row) << "a click on its text selects the row to read it";
            doubles::MessageBoxes().ExpectExactly(IDOK, kWhoGrants);
            Press(kSpace);
            doubles::MessageBoxes().Finish();
            EXPECT_FALSE(list.GetCheck(row)) << "the space bar changed the tick";

            Press(kEsc);
            EXPECT_TRUE(sheet.HasEnded()) << "Esc closes the sheet";
        });
        ClickControl(window, main_window::kApprovalsButton);
        EXPECT_EQ(g_OfferApprovals.HasApproval(kBusinessPolicyRule), 0);
        g_UserMode = UserMode::Agent;
        window.EndDialog(IDCANCEL);
    });
}

}  // namespace
