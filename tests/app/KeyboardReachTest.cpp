// Where the keyboard is when the user comes back and when a key brings a page or a window:
// - a tall page stays where the user scrolled it when its window is activated again or a
//   drop-down list closes, though the control with the keyboard is out of sight;
// - the tab row's arrow keys and "Részletező beszúrás" pressed with Space put the keyboard on the
//   new page's first control a user can change, marked, on every kind of page;
// - every modal window a button opens with Space shows in its first paint which control has the
//   keyboard; opened by a click, none.
// Headless with the toolkit's own events, and once more on an X display with the X server's own
// keys, wheel and window focus (tests/on-x-display.sh), bare and under a window manager.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QTest>

#include <algorithm>
#include <functional>
#include <iostream>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "ShellFixture.h"
#include "app/pages/COfferPage.h"
#include "app/pages/OfferPageIds.h"
#include "app/shell/MainWindowIds.h"
#include "platform/core/MessageBox.h"
#include "platform/core/Service.h"
#include "platform/gui/ModalLoop.h"
#include "platform/gui/TabOrder.h"
#include "platform/gui/qt/ControlWidgets.h"
#include "platform/gui/qt/KeyboardMark.h"
#include "platform/gui/qt/WindowRecord.h"
#include "platform/gui/testing/PixelContrast.h"
#include "platform/gui/testing/RealInput.h"
#include "platform/gui/testing/Screenshot.h"
#include "site/SiteSheetIds.h"

namespace {

using namespace shell_test;
using namespace real_input;

constexpr int kOfferTab = 0;
constexpr int kSiteTab = 1;
constexpr int kCoverTab = 2;
constexpr int kGeneralDataTab = 3;

constexpr Key kLeft{"Left", Qt::Key_Left};
constexpr Key kRight{"Right", Qt::Key_Right};
constexpr Key kTab{"Tab", Qt::Key_Tab};
constexpr Key kF4{"F4", Qt::Key_F4};

CTavTabCtrl& TabsOf(CDialog& window) { return static_cast<CTavrinDlg&>(window).Tabs(); }

QWidget* WidgetOf(CWnd& window) { return window.m_hWnd->widget; }

CString Screenshot(const std::string& name) { return CString(CORVA_TEST_OUTPUT_DIR "/") + name.c_str(); }

// The control's place in the page's view.
CRect PlaceOf(CWnd& page, CWnd& control) {
    CRect rect;
    control.GetWindowRect(&rect);
    page.ScreenToClient(&rect);
    return rect;
}

bool InView(CWnd& page, CWnd& control) {
    CRect view;
    page.GetClientRect(&view);
    const CRect rect = PlaceOf(page, control);
    return rect.bottom > 0 && rect.top < view.bottom;
}

// The topmost control of the page of that kind a user can change.
template <class Widget>
CWnd* TopmostOf(CWnd& page) {
    CWnd* found = nullptr;
    for (QObject* child : WidgetOf(page)->children()) {
        HWND record = HWND__::Of(child);
        if (!record || !qobject_cast<Widget*>(record->widget) || !record->widget->isVisible() || !record->widget->isEnabled() ||
            !(record->widget->focusPolicy() & Qt::TabFocus))
            continue;
        if (!found || record->widget->y() < found->m_hWnd->widget->y()) found = &record->Target();
    }
    return found;
}

// Notches of the wheel towards the user with the pointer in the middle of the page: on an X
// display the X server's own wheel (button 5), else the toolkit's wheel event.
void WheelDown(CWnd& page, int notches) {
    if (ui::OnXDisplay()) {
        const QPoint middle = WidgetOf(page)->mapToGlobal(WidgetOf(page)->rect().center());
        Xdotool({QStringLiteral("mousemove"), QString::number(middle.x()), QString::number(middle.y()), QStringLiteral("click"),
                 QStringLiteral("--repeat"), QString::number(notches), QStringLiteral("--delay"), QStringLiteral("50"),
                 QStringLiteral("5")});
        const int wanted = page.GetScrollPos(SB_VERT);
        static_cast<void>(QTest::qWaitFor([&] { return page.GetScrollPos(SB_VERT) != wanted; }, 3000));
    } else {
        for (int notch = 0; notch < notches; ++notch) ui::TurnWheel(page, -120);
    }
    Settle();
}

// Another program's window takes the keyboard, and the user comes back to the window: on an X
// display a window of another program (xmessage), given the keyboard by the window manager or,
// without one, by the X server; headless, the toolkit told the window lost and won the keyboard.
// What happens while the window is away is done in between.
void SwitchAwayAndBack(QWidget* window, const std::function<void()>& whileAway = {}) {
    if (!ui::OnXDisplay()) {
        QApplication::setActiveWindow(nullptr);
        ui::ProcessPostedMessages();
        EXPECT_EQ(QApplication::focusWidget(), nullptr);
        if (whileAway) whileAway();
        QApplication::setActiveWindow(window);
        ui::ProcessPostedMessages();
        return;
    }
    const QString focus = UnderWindowManager() ? QStringLiteral("windowactivate") : QStringLiteral("windowfocus");
    QProcess other;
    other.start(QStringLiteral("xmessage"), {QStringLiteral("-title"), QStringLiteral("corva-other-program"), QStringLiteral("Más program")});
    ASSERT_TRUE(other.waitForStarted(5000));
    const QString found = ToolOutput("xdotool", {QStringLiteral("search"), QStringLiteral("--sync"), QStringLiteral("--name"),
                                                 QStringLiteral("^corva-other-program$")})
                              .trimmed()
                              .split('\n')
                              .value(0);
    EXPECT_FALSE(found.isEmpty()) << "the other program's window did not come";
    Xdotool({focus, QStringLiteral("--sync"), found});
    EXPECT_TRUE(QTest::qWaitFor([] { return QGuiApplication::focusWindow() == nullptr; }, 5000)) << "the window kept the keyboard";
    if (whileAway) whileAway();
    Xdotool({focus, QStringLiteral("--sync"), QString::number(window->winId())});
    EXPECT_TRUE(QTest::qWaitFor([window] { return QGuiApplication::focusWindow() == window->windowHandle(); }, 5000))
        << "the window did not get the keyboard back";
    other.kill();
    other.waitForFinished(5000);
    Settle();
}

class PageStays : public ShellTest {
protected:
    void SetUp() override {
        folder = FreshTestFolder(ui::OnXDisplay() ? "shell-on-x-display" : "shell");
        ResetProgramState();
        g_ProductInfoShown = 1;
    }
};

}  // namespace

// On each tall page: a click into the topmost field, eight notches of the wheel, another program's
// window and back: the page stays scrolled and the field has the keyboard again. On a page with
// drop-down lists, away once more, the program gives the keyboard to the topmost list, out of
// sight: back, the page shows it. The page scrolled away from the list again, its list opened with
// F4 and closed with Esc: the page stays.
TEST_F(PageStays, WhenTheWindowComesBackOrADropDownListCloses) {
    RunMainWindow([](CDialog& window) {
        WaitForTheKeyboard(WidgetOf(window));
        CTavTabCtrl& tabs = TabsOf(window);
        for (const int tab : {kOfferTab, kSiteTab, kGeneralDataTab}) {
            SCOPED_TRACE("tab " + std::to_string(tab));
            ui::ClickTab(tabs, tab);
            CWnd& page = *tabs.GetPage(tab);
            CWnd* field = TopmostOf<QLineEdit>(page);
            CWnd* list = TopmostOf<QComboBox>(page);  // the general data have none
            ASSERT_TRUE(field);
            ClickAt(WidgetOf(*field), WidgetOf(*field)->rect().center());
            ASSERT_EQ(CWnd::GetFocus(), field);
            WheelDown(page, 8);
            const int scrolled = page.GetScrollPos(SB_VERT);
            ASSERT_FALSE(InView(page, *field)) << "eight notches took the field out of sight";

            SwitchAwayAndBack(WidgetOf(window));
            EXPECT_EQ(CWnd::GetFocus(), field) << "the field has the keyboard again";
            EXPECT_EQ(page.GetScrollPos(SB_VERT), scrolled) << "the page stays where the wheel put it";
            if (!list) continue;

            ASSERT_FALSE(InView(page, *list));
            SwitchAwayAndBack(WidgetOf(window), [list] { list->SetFocus(); });
            EXPECT_EQ(CWnd::GetFocus(), list);
            EXPECT_TRUE(InView(page, *list)) << "the program's own move of the keyboard is shown";

            WheelDown(page, 8);
            const int away = page.GetScrollPos(SB_VERT);
            ASSERT_FALSE(InView(page, *list)) << "eight notches took the drop-down list out of sight";
            Press(kF4);
            EXPECT_TRUE(QTest::qWaitFor([] { return QApplication::activePopupWidget() != nullptr; }, 3000)) << "F4 opened no list";
            Press(kEsc);
            EXPECT_TRUE(QTest::qWaitFor([] { return QApplication::activePopupWidget() == nullptr; }, 3000)) << "Esc closed no list";
            EXPECT_EQ(CWnd::GetFocus(), list);
            EXPECT_EQ(page.GetScrollPos(SB_VERT), away) << "the page stays where the wheel put it";
        }
        window.EndDialog(IDCANCEL);
    }, nullptr);
}

namespace {

constexpr UINT kMandate = 167;
constexpr UINT kActivityPicker = 160;
constexpr UINT kTableEditor = 143;
constexpr UINT kMissingDataList = 142;
constexpr UINT kBuildingList = 118;

// The button and the window a few pixels around it, as the window draws them.
QImage ButtonOnItsWindow(QWidget* button) {
    const QRect area = button->geometry().adjusted(-3, -3, 3, 3);
    return button->parentWidget()->grab(area).toImage().scaled(area.size());
}

// Every modal window as it comes onto the screen: whether its control with the keyboard shows it
// (for a push button, its mark against the same pixels unmarked), then the window is closed.
class OpenedWindows : public ModalLoopService {
public:
    bool byKey = false;  // how the window is being opened
    std::string opener;
    std::multimap<UINT, std::string> opened;  // each window and what opened it

    void Run(CDialog& dialog) override {
        QWidget* window = WidgetOf(dialog);
        if (ui::OnXDisplay()) WaitForTheKeyboard(window);
        else QApplication::setActiveWindow(window);
        ui::ProcessPostedMessages();
        const UINT id = dialog.GetTemplateId();
        SCOPED_TRACE("window " + std::to_string(id) + " opened by " + opener);
        opened.emplace(id, opener);
        QWidget* focus = QApplication::focusWidget();
        if (!focus || focus->window() != window) {
            ADD_FAILURE() << "the keyboard is not in the window";
        } else {
            EXPECT_EQ(ShowsKeyboardFocus(*focus), byKey) << (byKey ? "reached by a key, the window shows no mark"
                                                                   : "opened by a click, the window shows a mark");
            if (byKey && qobject_cast<QPushButton*>(focus)) {
                const QImage marked = ButtonOnItsWindow(focus);
                window->setAttribute(Qt::WA_KeyboardFocusChange, false);
                const QImage unmarked = ButtonOnItsWindow(focus);
                window->setAttribute(Qt::WA_KeyboardFocusChange);
                EXPECT_TRUE(ui::MarksAllAround(unmarked, marked, QRect(QPoint(3, 3), focus->size()))) << "the button's mark";
            }
            if (byKey && !shot.contains(id) && shot.size() < 6) {
                shot.insert(id);
                EXPECT_TRUE(ui::SaveScreenshot(dialog, Screenshot("keyboard_reach_window_" + std::to_string(id) + ".png")));
            }
        }
        dialog.EndDialog(IDCANCEL);
    }
    void Ended(CDialog&) override {}

private:
    std::set<UINT> shot;
};

// Every question answered as configured: the walk declines, ticking a box agrees.
class AnsweredQuestions : public MessageBoxService {
public:
    bool agree = false;
    int Show(const CString&, UINT type) override {
        switch (type & 0x0F) {
        case MB_OK: return IDOK;
        case MB_YESNO: return agree ? IDYES : IDNO;
        default: return agree ? IDOK : IDCANCEL;
        }
    }
};

// The push buttons of a window or page that Tab reaches, in the order of the window's children.
std::vector<int> ButtonsOf(CWnd& owner) {
    std::vector<int> ids;
    for (QObject* child : WidgetOf(owner)->children()) {
        HWND record = HWND__::Of(child);
        auto* button = record ? qobject_cast<QPushButton*>(record->widget) : nullptr;
        if (button && !button->isCheckable() && button->isVisible() && button->isEnabled() && (button->focusPolicy() & Qt::TabFocus))
            ids.push_back(static_cast<int>(record->id));
    }
    return ids;
}

// The keyboard on the tab row, as Tab from "Kilépés" brings it there.
void TabToTheTabRow(CDialog& window, CTavTabCtrl& tabs) {
    ui::Focus(window, IDCANCEL);
    Press(kTab);
    ASSERT_TRUE(WidgetOf<TabControlWidget>(tabs.m_hWnd)->bar->hasFocus()) << "Tab from Kilépés reaches the tab row";
}

// The keyboard stands on the page's first control a user can change, marked, and goes on from
// there.
void ExpectKeyboardOnFirstControl(CTavTabCtrl& tabs, int index, const std::string& shot) {
    SCOPED_TRACE("page " + tabs.GetItemText(index).Utf8());
    EXPECT_EQ(tabs.GetCurrent(), index);
    CWnd& page = *tabs.GetPage(index);
    ASSERT_TRUE(page.IsWindowVisible());
    CWnd* focus = CWnd::GetFocus();
    ASSERT_TRUE(focus);
    EXPECT_EQ(focus, FirstTabStopOf(page));
    EXPECT_EQ(focus->GetParent(), &page);
    QWidget* widget = WidgetOf(*focus);
    const auto* edit = qobject_cast<QLineEdit*>(widget);
    EXPECT_TRUE(widget->isEnabled() && (!edit || !edit->isReadOnly())) << focus->GetDlgCtrlID() << " takes no input";
    EXPECT_TRUE(ShowsKeyboardFocus(*QApplication::focusWidget())) << "the control shows no mark";
    EXPECT_TRUE(InView(page, *focus));
    if (!shot.empty()) {
        EXPECT_TRUE(ui::SaveScreenshot(tabs, Screenshot(shot)));
    }
    Press(kTab);
    ASSERT_TRUE(CWnd::GetFocus());
    EXPECT_EQ(CWnd::GetFocus()->GetParent(), &page) << "Tab goes on within the page";
}

class ReachedByKeys : public PageStays {};

}  // namespace

// "Részletező beszúrás" pressed with Space, then the tab row's Left and Right from page to page:
// each kind of page (a new site, a site, the offer, the cover sheet, the general data) has the
// keyboard on its first control a user can change, marked.
TEST_F(ReachedByKeys, APageChangedByAKeyHasTheKeyboardOnItsFirstControl) {
    RunMainWindow([](CDialog& window) {
        WaitForTheKeyboard(WidgetOf(window));
        CTavTabCtrl& tabs = TabsOf(window);
        ui::Focus(window, main_window::kInsertSiteButton);
        Press(kSpace);
        ASSERT_EQ(tabs.GetPageCount(), 5);
        ExpectKeyboardOnFirstControl(tabs, 2, "keyboard_reach_new_site_page.png");
        const struct {
            Key key;
            int page;
        } steps[] = {{kLeft, 1}, {kLeft, kOfferTab}, {kRight, 1}, {kRight, 2}, {kRight, 3}, {kRight, 4}};
        for (const auto& step : steps) {
            TabToTheTabRow(window, tabs);
            Press(step.key);
            ExpectKeyboardOnFirstControl(tabs, step.page, step.page == kOfferTab ? "keyboard_reach_offer_page.png" : "");
        }
        window.EndDialog(IDCANCEL);
    }, nullptr);
}

// Every push button of the main window's row (but those that open no window of the program's:
// "Kilépés", the site buttons, saving and loading) and of every page, pressed with Space: the
// window it opens shows which control has the keyboard. The tables of the first site and the
// building list of a second are switched on first, with clicks: what those open shows no mark.
TEST_F(ReachedByKeys, AWindowOpenedByAKeyShowsWhereTheKeyboardIs) {
    RunMainWindow([](CDialog& window) {
        WaitForTheKeyboard(WidgetOf(window));
        OpenedWindows windows;
        AnsweredQuestions questions;
        const ScopedService<ModalLoopService> useWindows(windows);
        const ScopedService<MessageBoxService> useQuestions(questions);
        CTavTabCtrl& tabs = TabsOf(window);

        questions.agree = true;
        windows.opener = "a click";
        ui::Click(window, main_window::kInsertSiteButton);
        for (const auto& [tab, box] : {std::pair{1, site_sheet::kEquipmentTableBoxId}, std::pair{1, site_sheet::kComputerTableBoxId},
                                       std::pair{2, site_sheet::kSeveralBuildingsBoxId}}) {
            ui::ClickTab(tabs, tab);
            ui::Click(*tabs.GetPage(tab), box);
        }
        ui::ClickTab(tabs, kOfferTab);
        ui::ChooseItem(*tabs.GetPage(kOfferTab), offer_page::kMethodList, 0);  // direct debit: the mandate's button
        // The list's popup gone, the window has the keyboard again.
        WidgetOf(window)->activateWindow();
        WaitForTheKeyboard(WidgetOf(window));
        ASSERT_TRUE(QTest::qWaitFor([&window] { return QGuiApplication::focusWindow() == WidgetOf(window)->windowHandle(); }, 5000));
        questions.agree = false;

        const auto pressEach = [&windows](CWnd& owner, const std::string& where, const std::set<int>& skipped) {
            for (const int id : ButtonsOf(owner)) {
                if (skipped.contains(id) || !owner.GetDlgItem(id) || !owner.GetDlgItem(id)->IsWindowVisible()) continue;
                windows.byKey = true;
                windows.opener = where + " " + std::to_string(id) + " \"" + owner.GetDlgItem(id)->GetWindowText().Utf8() + "\"";
                ui::Focus(owner, id);
                Press(kSpace);
            }
        };
        pressEach(window, "main window",
                  {IDCANCEL, main_window::kInsertSiteButton, main_window::kDeleteSiteButton, main_window::kSaveButton,
                   main_window::kLoadButton});
        for (int tab = 0; tab < tabs.GetPageCount(); ++tab) {
            windows.byKey = false;
            ui::ClickTab(tabs, tab);
            pressEach(*tabs.GetPage(tab), tabs.GetItemText(tab).Utf8(), {});
        }
        std::string list;
        for (const auto& [id, opener] : windows.opened) list += std::to_string(id) + " by " + opener + "\n";
        SCOPED_TRACE(list);
        const auto openedBy = [&windows](UINT id, const std::string& opener) {
            const auto [from, to] = windows.opened.equal_range(id);
            return std::any_of(from, to, [&opener](const auto& entry) { return entry.second.starts_with(opener); });
        };
        EXPECT_TRUE(openedBy(146, "main window " + std::to_string(main_window::kHelpButton)));
        EXPECT_TRUE(openedBy(kMandate, "Ajánlat " + std::to_string(offer_page::kDirectDebitButton)));
        EXPECT_TRUE(openedBy(kActivityPicker, "Részletező_1 " + std::to_string(site_sheet::kActivityButtonId)));
        EXPECT_TRUE(openedBy(kTableEditor, "Részletező_1 " + std::to_string(site_sheet::kEquipmentTableButtonId)));
        EXPECT_TRUE(openedBy(kTableEditor, "Részletező_1 " + std::to_string(site_sheet::kComputerTableButtonId)));
        EXPECT_TRUE(openedBy(kMissingDataList, "main window " + std::to_string(main_window::kPrintButton)));
        EXPECT_TRUE(openedBy(kBuildingList, "Részletező_2 " + std::to_string(site_sheet::kBuildingListButtonId)));
        std::cout << list;

        // Opened by a click, a window shows no mark.
        windows.byKey = false;
        windows.opener = "a click";
        windows.opened.clear();
        ClickControl(window, main_window::kHelpButton);
        EXPECT_EQ(windows.opened.count(146), 1u) << "the help opened";
        window.EndDialog(IDCANCEL);
    }, nullptr);
}
