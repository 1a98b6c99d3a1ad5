// Notifications reach their handlers by control id and code, synchronously inside the call that
// caused them; posted messages come after the running handler; modal dialogs nest.
#include <gtest/gtest.h>
#include <gtest/gtest-spi.h>

#include <QScrollBar>
#include <QTest>

#include "ControlsDialog.h"
#include "GuiTestResources.h"
#include "platform/gui/CComboBox.h"
#include "platform/gui/qt/WindowRecord.h"
#include "platform/gui/testing/ScriptedDialogs.h"
#include "platform/gui/testing/UserInput.h"
#include "platform/testing/TestServices.h"

using MessageRouting = WithTestDialogs;
using Events = std::vector<std::string>;

namespace {
// Runs a script against the test dialog and returns what its handlers wrote down.
Events RunControls(const std::function<void(CControlsDialog&)>& script) {
    // The script runs while the dialog is open. Events are read only after DoModal returns, so
    // they include whatever arrives after the script ends.
    CControlsDialog dialog;
    doubles::Dialogs().Expect(900, [&](CDialog& d) {
        script(static_cast<CControlsDialog&>(d));
        // A script that ends the dialog itself is not clicked again; any other dialog is cancelled
        // here so DoModal returns.
        if (!d.HasEnded()) ui::Click(d, IDCANCEL);
    });
    dialog.DoModal();
    return dialog.m_events;
}
}  // namespace

TEST_F(MessageRouting, SettingAnEditsTextNotifiesAtOnceButNotWhileTheDialogExchangesData) {
    const Events events = RunControls([](CControlsDialog& d) {
        d.SetDlgItemText(1000, "Nagy");
        EXPECT_EQ(d.m_events, Events{"EN_CHANGE 1000 Nagy"}) << "the handler ran inside SetWindowText";
        d.m_name = "Kiss";
        // The exchange writes "Kiss" into edit 1000 without EN_CHANGE, so the log still holds one
        // entry.
        d.UpdateData(FALSE);
        EXPECT_EQ(d.m_events.size(), 1u) << "the exchange's own writes are not announced";
        // The expected "!Kiss" shows the typed character lands in front of the text the exchange
        // wrote.
        ui::Type(d, 1000, "!");
    });
    EXPECT_EQ(events, (Events{"EN_CHANGE 1000 Nagy", "EN_CHANGE 1000 !Kiss"}));
}

// Clicking 1017 opens dialog 901, whose script runs nested inside that click. Ctrl+A selects
// "Kovács" so the typed words replace it, and then the scripted message box answers Yes. The post
// made during the handler is expected to arrive only after "handler done".
TEST_F(MessageRouting, ANestedDialogItsMessageBoxAndAPostedMessageComeInTheirOrder) {
    doubles::Dialogs().Expect(900, [](CDialog& d) {
        ui::Click(d, 1017);
        auto& controls = static_cast<CControlsDialog&>(d);
        EXPECT_EQ(controls.m_events, (Events{"BN_CLICKED 1017", "EN_CHANGE 1000 Belső szó", "handler done", "posted 7"}))
            << "the posted message arrives after the handler";
        ui::Click(d, IDOK);
    });
    doubles::Dialogs().Expect(901, [](CDialog& inner) {
        EXPECT_EQ(inner.GetDlgItem(1100)->GetWindowText(), "Kovács");
        ui::Focus(inner, 1100);
        ui::PressKey('A', true);
        ui::Type(inner, 1100, "Belső szó");
        ui::Click(inner, IDOK);
    });
    // The reply must be registered before DoModal, because the message box opens inside the nested
    // handler.
    doubles::MessageBoxes().Expect(IDYES, "Átveszi a szöveget: Belső szó?");
    CControlsDialog dialog;
    ASSERT_EQ(dialog.DoModal(), IDOK);
    EXPECT_EQ(dialog.m_innerResult, IDOK);
    EXPECT_EQ(dialog.m_name, "Belső szó");
    // Shown lists the dialogs in the order they opened: the outer 900, then the nested 901.
    EXPECT_EQ(doubles::Dialogs().Shown(), (std::vector<UINT>{900, 901}));
    EXPECT_EQ(doubles::MessageBoxes().Shown()[0].type, MB_YESNO | MB_ICONQUESTION);
}

TEST_F(MessageRouting, AnUnscriptedDialogFailsTheTestInsteadOfWaiting) {
    CControlsDialog dialog;
    INT_PTR result = 0;
    // With no script for 900, a non-fatal failure names the template and DoModal returns IDCANCEL
    // instead of blocking.
    EXPECT_NONFATAL_FAILURE(result = dialog.DoModal(), "modal dialog 900 opened without a script");
    EXPECT_EQ(result, IDCANCEL);
}

TEST_F(MessageRouting, ButtonsCheckThemselvesByTheirKind) {
    const Events events = RunControls([](CControlsDialog& d) {
        auto check = [&d](int id) { return static_cast<CButton*>(d.GetDlgItem(id))->GetCheck(); };
        ui::Click(d, 1004);
        EXPECT_EQ(check(1004), BST_UNCHECKED);
        ui::Click(d, 1005);
        EXPECT_EQ(check(1005), BST_CHECKED);
        EXPECT_EQ(check(1006), BST_UNCHECKED) << "an automatic radio button clears its group";
        ui::Click(d, 1020);
        EXPECT_EQ(check(1020), BST_UNCHECKED) << "a box that is not automatic waits for its program";
        ui::Click(d, 1016);
        EXPECT_EQ(check(1016), BST_CHECKED) << "a push-like automatic box stays pressed";
    });
    // Of the five clicks, only those on 1004, 1005 and 1020 appear in the log.
    EXPECT_EQ(events, (Events{"BN_CLICKED 1004", "BN_CLICKED 1005", "BN_CLICKED 1020"}));
}

TEST_F(MessageRouting, ListsAnnounceTheUsersChoicesAndCheckChangesFromAnySource) {
    const Events events = RunControls([](CControlsDialog& d) {
        // This program-set selection is expected to raise no event; the list begins with the
        // user's choice of item 0.
        static_cast<CComboBox*>(d.GetDlgItem(1007))->SetCurSel(1);
        ui::ChooseItem(d, 1007, 0);
        ui::ClickRow(d, 1008, 1);
        ui::ClickRowCheckBox(d, 1010, 0);
        // Checking row 2 from code must announce the same 1->2 change as a user's click on a row's
        // box.
        d.m_list.SetCheck(2, TRUE);
        d.m_tree.SelectItem(d.m_treeChild);
    });
    const Events expected{
        "CBN_SELCHANGE 0",
        "LBN_SELCHANGE 1",
        "LVN_ITEMCHANGED 0 1->2 data 100",
        "NM_CLICK 0 checked 1",
        "LVN_ITEMCHANGED 2 1->2 data 102",
        "TVN_SELCHANGED 5200  Pláza data 416",
    };
    // A click also selects and focuses its row; those state changes arrive as item changes too.
    Events checks;
    // rfind from 0 is a starts-with test. Every event except LVN_ITEMCHANGED passes; item changes
    // pass only when they contain "1->2", which drops the selection and focus changes a click
    // brings.
    for (const std::string& e : events)
        if (e.rfind("LVN_ITEMCHANGED", 0) != 0 || e.find("1->2") != std::string::npos) checks.push_back(e);
    EXPECT_EQ(checks, expected);
}

TEST_F(MessageRouting, TabChangesAreAskedForFirstAndMayBeRefused) {
    const Events events = RunControls([](CControlsDialog& d) {
        ui::ClickTab(d.m_tabs, 1);
        EXPECT_EQ(d.m_tabs.GetCurSel(), 1);
        // With refusal on, the request for tab 2 is announced as TCN_SELCHANGING 1 but no change
        // follows. The SetCurSel(0) after it is expected to announce nothing.
        d.m_refuseTabChange = TRUE;
        ui::ClickTab(d.m_tabs, 2);
        EXPECT_EQ(d.m_tabs.GetCurSel(), 1);
        d.m_tabs.SetCurSel(0);
    });
    EXPECT_EQ(events, (Events{"TCN_SELCHANGING 0", "TCN_SELCHANGE 1", "TCN_SELCHANGING 1"}));
}

TEST_F(MessageRouting, AScrollBarAsksItsParentAndShowsThePositionTheProgramSets) {
    const Events events = RunControls([](CControlsDialog& d) {
        auto* bar = WidgetOf<QScrollBar>(d.m_bar.m_hWnd);
        // The click lands 4 pixels inside the bar's right end, halfway down.
        QTest::mouseClick(bar, Qt::LeftButton, Qt::NoModifier, QPoint(bar->width() - 4, bar->height() / 2));
        // The position 5 the program sets must show both through the framework's GetScrollPos and
        // on the widget itself.
        EXPECT_EQ(d.m_bar.GetScrollPos(), 5);
        EXPECT_EQ(bar->value(), 5);
    });
    ASSERT_FALSE(events.empty());
    EXPECT_EQ(events.front(), "WM_HSCROLL 1 1 bar");
}

TEST_F(MessageRouting, TheTestsHandsReachNoControlAUserCannotReach) {
    struct Action {
        int id;
        std::function<void(CControlsDialog&)> act;
    };
    const std::vector<Action> actions{
        {1004, [](CControlsDialog& d) { ui::Click(d, 1004); }},
        {1017, [](CControlsDialog& d) { ui::DoubleClick(*d.GetDlgItem(1017)); }},
        {1017, [](CControlsDialog& d) { ui::ClickThroughWindow(d, 1017); }},
        {1000, [](CControlsDialog& d) { ui::Type(d, 1000, "x"); }},
        {1000, [](CControlsDialog& d) { ui::Focus(d, 1000); }},
        {1007, [](CControlsDialog& d) { ui::ChooseItem(d, 1007, 0); }},
        {1009, [](CControlsDialog& d) { ui::ChooseDate(d, 1009, 2019, 3, 4); }},
        {1008, [](CControlsDialog& d) { ui::ClickRow(d, 1008, 1); }},
        {1010, [](CControlsDialog& d) { ui::ClickRowCheckBox(d, 1010, 0); }},
        {1010, [](CControlsDialog& d) { ui::DoubleClickRow(d, 1010, 0); }},
        {1012, [](CControlsDialog& d) { ui::ClickTab(d.m_tabs, 1); }},
    };
    // Each action is refused four times: with its control disabled, then hidden, then with the
    // whole dialog disabled, then hidden. Visibility and enablement are restored after each
    // attempt.
    const Events events = RunControls([&actions](CControlsDialog& d) {
        // Each action fails on the control while it, or the window it lies in, is disabled or hidden.
        const auto refused = [&d](CWnd& window, const Action& action) {
            // The expected failure text names the control's id even when the dialog, not the
            // control, is the one disabled or hidden.
            const std::string control = "control " + std::to_string(action.id);
            window.EnableWindow(FALSE);
            EXPECT_NONFATAL_FAILURE(action.act(d), control + " is disabled");
            window.EnableWindow(TRUE);
            window.ShowWindow(SW_HIDE);
            EXPECT_NONFATAL_FAILURE(action.act(d), control + " is hidden");
            window.ShowWindow(SW_SHOW);
        };
        for (const Action& action : actions) {
            refused(*d.GetDlgItem(action.id), action);
            refused(d, action);
        }
        // After every refused action, the tab is still 0 and box 1004 is still checked, so no
        // attempt got through.
        EXPECT_EQ(d.m_tabs.GetCurSel(), 0);
        EXPECT_EQ(static_cast<CButton*>(d.GetDlgItem(1004))->GetCheck(), BST_CHECKED);
    });
    EXPECT_EQ(events, Events{}) << "no refused action reached its control";
}
