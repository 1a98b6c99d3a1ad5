// The wheel over the controls of the tall pages, sent as the window system sends it: the page
// scrolls one line step (a twentieth of its range, at least 5 pixels), a wide combo box keeps the
// turn to itself, and no value changes.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAbstractSpinBox>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "ShellFixture.h"
#include "app/controls/CMyComboBox.h"
#include "app/controls/CQVNEdit.h"
#include "app/pages/COfferPage.h"
#include "app/pages/OfferPageIds.h"
#include "app/shell/PageTransfer.h"
#include "platform/gui/qt/WindowRecord.h"
#include "site/SiteSheetIds.h"

namespace {

using namespace shell_test;

constexpr int kOfferTab = 0;
constexpr int kSiteTab = 1;
constexpr int kGeneralDataTab = 3;
constexpr UINT kOfferClauses = 526;
constexpr UINT kSmeClauses = 538;
constexpr UINT kSiteClauses = 525;

enum class Kind { NumericEdit, PlainCombo, WideCombo, Date, CheckBox, Button };

const char* NameOf(Kind kind) {
    switch (kind) {
    case Kind::NumericEdit: return "numeric edit";
    case Kind::PlainCombo: return "plain combo box";
    case Kind::WideCombo: return "wide combo box";
    case Kind::Date: return "date field";
    case Kind::CheckBox: return "check box";
    case Kind::Button: return "button";
    }
    return "";
}

bool KindIs(HWND control, Kind kind) {
    QWidget* widget = control->widget;
    switch (kind) {
    case Kind::NumericEdit: return dynamic_cast<CQVNEdit*>(control->wnd) != nullptr;
    case Kind::PlainCombo: return qobject_cast<QComboBox*>(widget) && !dynamic_cast<CMyComboBox*>(control->wnd);
    case Kind::WideCombo: return dynamic_cast<CMyComboBox*>(control->wnd) != nullptr;
    case Kind::Date: return control->kind == WindowKind::DateTime;
    case Kind::CheckBox: return qobject_cast<QCheckBox*>(widget) != nullptr;
    case Kind::Button: return qobject_cast<QPushButton*>(widget) && !static_cast<QPushButton*>(widget)->isCheckable();
    }
    return false;
}

std::vector<HWND> ControlsOf(CWnd& page) {
    std::vector<HWND> controls;
    for (QObject* child : page.m_hWnd->widget->children())
        if (HWND control = HWND__::Of(child); control && control->widget->isVisible()) controls.push_back(control);
    return controls;
}

// Every value the page's controls show, by control id and order.
std::vector<std::string> ValuesOf(CWnd& page) {
    std::vector<std::string> values;
    for (HWND control : ControlsOf(page)) {
        QWidget* w = control->widget;
        std::string value = std::to_string(control->id) + "=";
        if (auto* combo = qobject_cast<QComboBox*>(w)) value += std::to_string(combo->currentIndex()) + combo->currentText().toStdString();
        else if (auto* spin = qobject_cast<QAbstractSpinBox*>(w)) value += spin->text().toStdString();
        else if (auto* button = qobject_cast<QAbstractButton*>(w)) value += button->isChecked() ? "1" : "0";
        else if (auto* edit = qobject_cast<QLineEdit*>(w)) value += edit->text().toStdString();
        else if (auto* plain = qobject_cast<QPlainTextEdit*>(w)) value += plain->toPlainText().toStdString();
        values.push_back(value);
    }
    return values;
}

int ScrollRange(CWnd& page) {
    SCROLLINFO info{sizeof(SCROLLINFO), SIF_ALL, 0, 0, 0, 0, 0};
    page.GetScrollInfo(SB_VERT, &info, SIF_RANGE | SIF_PAGE);
    return info.nMax - static_cast<int>(info.nPage);
}

int ClientTop(CWnd& page, HWND control) { return control->widget->mapTo(page.m_hWnd->widget, QPoint(0, 0)).y(); }

// Where the control's top is on the whole form, whatever the page's position.
int FormTop(CWnd& page, HWND control) { return ClientTop(page, control) + page.GetScrollPos(SB_VERT); }

int Centre(CWnd& page, HWND control) { return FormTop(page, control) + control->widget->height() / 2; }

// The enabled control of that kind lowest on the form that can still be brought well inside the
// view: the one a person reaches deepest down the page.
HWND DeepestOfKind(CWnd& page, Kind kind, int lastPosition, int viewHeight) {
    HWND deepest = nullptr;
    for (HWND control : ControlsOf(page))
        if (KindIs(control, kind) && control->widget->isEnabled() && Centre(page, control) - lastPosition < viewHeight - 20 &&
            (!deepest || Centre(page, control) > Centre(page, deepest)))
            deepest = control;
    return deepest;
}

// Brings the control into the middle of the view, turns the wheel over it one notch down and
// three notches up in one turn, and checks the page's moves and that nothing the page shows has
// changed.
void WheelOverEachKind(CWnd& page, const std::vector<Kind>& kinds, const std::function<void()>& checkOffer = {}) {
    const int range = ScrollRange(page);
    ASSERT_GT(range, 100) << "a tall page in a smaller view";
    const int step = std::max(range / 20, 5);
    CRect client;
    page.GetClientRect(&client);
    for (const Kind kind : kinds) {
        SCOPED_TRACE(NameOf(kind));
        HWND control = DeepestOfKind(page, kind, range - step, client.Height());
        ASSERT_TRUE(control) << "the page has no such control";
        const int wanted = std::clamp(Centre(page, control) - client.Height() / 2, step, range - step);
        ui::DragVerticalThumb(page, wanted);
        ASSERT_EQ(page.GetScrollPos(SB_VERT), wanted);
        const std::vector<std::string> before = ValuesOf(page);
        const int top = ClientTop(page, control);
        const int moves = kind == Kind::WideCombo ? 0 : step;

        ui::TurnWheel(control->Target(), -120);
        EXPECT_EQ(page.GetScrollPos(SB_VERT), wanted + moves) << "one notch down over control " << control->id;
        EXPECT_EQ(ClientTop(page, control), top - moves) << "the control moved with the page";
        ui::TurnWheel(control->Target(), 360);
        EXPECT_EQ(page.GetScrollPos(SB_VERT), wanted) << "three notches up in one turn are one step";
        EXPECT_EQ(ValuesOf(page), before);
        if (checkOffer) checkOffer();
    }
}

class PageWheel : public ShellTest {
protected:
    void SetUp() override {
        ShellTest::SetUp();
        g_ProductInfoShown = 1;
    }

    // On a page of the main window; the offer as the pages hold it must not change.
    static void OnTab(int tab, const std::vector<Kind>& kinds) {
        RunMainWindow([&](CDialog& window) {
            CTavTabCtrl& tabs = static_cast<CTavrinDlg&>(window).Tabs();
            ui::ClickTab(tabs, tab);
            CopyAllPagesToDocument(tabs);
            CTavrin offer = g_Offer;
            WheelOverEachKind(*tabs.GetPage(tab), kinds, [&] {
                CopyAllPagesToDocument(tabs);
                EXPECT_FALSE(g_Offer.DiffersFrom(offer));
            });
            if (!window.HasEnded()) window.EndDialog(IDCANCEL);
        }, nullptr);
    }

    // On the page of a clause dialog that a button of a page of the main window opens.
    static void InClauseDialog(int tab, int button, UINT dialogId, const std::vector<Kind>& kinds) {
        RunMainWindow([&](CDialog& window) {
            CTavTabCtrl& tabs = static_cast<CTavrinDlg&>(window).Tabs();
            ui::ClickTab(tabs, tab);
            doubles::Dialogs().Expect(dialogId, [&](CDialog& dialog) {
                CWnd* page = nullptr;
                for (QObject* child : dialog.m_hWnd->widget->children())
                    if (HWND record = HWND__::Of(child); record && record->kind == WindowKind::Dialog) page = &record->Target();
                ASSERT_TRUE(page) << "the dialog holds its page";
                WheelOverEachKind(*page, kinds);
                ui::Click(dialog, IDCANCEL);
            });
            ui::Click(*tabs.GetPage(tab), button);
            if (!window.HasEnded()) window.EndDialog(IDCANCEL);
        }, nullptr);
    }
};

const std::vector<Kind> kAllKinds = {Kind::NumericEdit, Kind::PlainCombo, Kind::WideCombo, Kind::Date, Kind::CheckBox, Kind::Button};

TEST_F(PageWheel, OfferPage) {
    OnTab(kOfferTab, {Kind::NumericEdit, Kind::PlainCombo, Kind::WideCombo, Kind::CheckBox, Kind::Button});
}

TEST_F(PageWheel, SiteSheet) {
    OnTab(kSiteTab, {Kind::NumericEdit, Kind::PlainCombo, Kind::WideCombo, Kind::CheckBox, Kind::Button});
}

TEST_F(PageWheel, GeneralDataPage) { OnTab(kGeneralDataTab, {Kind::Date, Kind::CheckBox}); }

TEST_F(PageWheel, ClauseDialogPages) {
    InClauseDialog(kOfferTab, offer_page::kClausesButton, kOfferClauses, {Kind::CheckBox});
    InClauseDialog(kOfferTab, offer_page::kSmeClausesButton, kSmeClauses, {Kind::CheckBox});
    InClauseDialog(kSiteTab, site_sheet::kSiteClausesButtonId, kSiteClauses, {Kind::CheckBox});
}

}  // namespace
