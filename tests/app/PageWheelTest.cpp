// The wheel over what lies on the tall pages, sent as the window system sends it to the widget
// under the pointer: the page scrolls one line step (a twentieth of its range, at least 5 pixels)
// whatever the pointer is over (a field, a drop-down list without the focus, a disabled field, a
// text that cannot scroll, the page between its controls), a wide combo box with the focus keeps
// the turn to itself, and no value changes.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProcess>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>

#include <algorithm>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "ShellFixture.h"
#include "app/controls/CMyComboBox.h"
#include "app/controls/CQVNEdit.h"
#include "app/pages/COfferPage.h"
#include "app/pages/OfferPageIds.h"
#include "app/shell/PageTransfer.h"
#include "platform/gui/qt/ControlWidgets.h"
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

// What the pointer is over when the wheel turns.
enum class Spot {
    NumericEdit,
    PlainCombo,        // each drop-down list of the kind, without the focus
    WideCombo,         // each one, without the focus
    FocusedWideCombo,  // keeps the turn: nothing moves
    Date,
    FocusedDate,       // takes no turn either: the page moves
    CheckBox,
    Button,
    Disabled,          // each disabled control
    TextBox,           // each multi-line text that cannot scroll
    Gap,               // the page itself, between its controls
};

const char* NameOf(Spot spot) {
    switch (spot) {
    case Spot::NumericEdit: return "numeric edit";
    case Spot::PlainCombo: return "plain combo box";
    case Spot::WideCombo: return "wide combo box";
    case Spot::FocusedWideCombo: return "wide combo box with the focus";
    case Spot::Date: return "date field";
    case Spot::FocusedDate: return "date field with the focus";
    case Spot::CheckBox: return "check box";
    case Spot::Button: return "button";
    case Spot::Disabled: return "disabled control";
    case Spot::TextBox: return "text that cannot scroll";
    case Spot::Gap: return "gap between the controls";
    }
    return "";
}

bool IsWideCombo(HWND control) { return dynamic_cast<CMyComboBox*>(control->wnd) != nullptr; }

bool CannotScroll(QWidget* widget) {
    auto* text = qobject_cast<QPlainTextEdit*>(widget);
    return text && text->verticalScrollBar()->maximum() == 0;
}

bool SpotIs(HWND control, Spot spot) {
    QWidget* widget = control->widget;
    if (spot == Spot::Disabled) return !widget->isEnabled();
    if (!widget->isEnabled()) return false;
    switch (spot) {
    case Spot::NumericEdit: return dynamic_cast<CQVNEdit*>(control->wnd) != nullptr;
    case Spot::PlainCombo: return qobject_cast<QComboBox*>(widget) && !IsWideCombo(control);
    case Spot::WideCombo:
    case Spot::FocusedWideCombo: return IsWideCombo(control);
    case Spot::Date:
    case Spot::FocusedDate: return control->kind == WindowKind::DateTime;
    case Spot::CheckBox: return qobject_cast<QCheckBox*>(widget) != nullptr;
    case Spot::Button: return qobject_cast<QPushButton*>(widget) && !static_cast<QPushButton*>(widget)->isCheckable();
    case Spot::TextBox: return CannotScroll(widget);
    default: return false;
    }
}

// Every control of the spot is tried, not only the one deepest down the page.
bool TriesEach(Spot spot) {
    return spot == Spot::PlainCombo || spot == Spot::WideCombo || spot == Spot::Disabled || spot == Spot::TextBox;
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

int ViewHeight(CWnd& page) {
    CRect client;
    page.GetClientRect(&client);
    return client.Height();
}

// Where the control's middle is on the whole form, whatever the page's position.
int FormCentre(CWnd& page, HWND control) {
    return control->widget->mapTo(page.m_hWnd->widget, control->widget->rect().center()).y() + page.GetScrollPos(SB_VERT);
}

bool IsUnderPointer(CWnd& page, HWND control) {
    QWidget* view = page.m_hWnd->widget;
    QWidget* found = view->childAt(control->widget->mapTo(view, control->widget->rect().center()));
    return found && (found == control->widget || control->widget->isAncestorOf(found));
}

// The wheel at a spot: where the page stands first, one notch there (down unless the spot is too
// near the form's end to be under the pointer a step further down), and how far the page moves;
// then, while the spot is still under the pointer, three notches back the other way in one turn,
// which move the page one step back.
struct Turn {
    std::string what;
    int position;
    int firstDelta;
    int moves;
    std::function<void(int delta)> wheel;
    std::function<bool()> stillUnderPointer;
    std::function<void()> prepare;
};

// A position that shows the control's middle well inside the view (in the view's middle where the
// form allows), and the direction of the first notch from there.
std::optional<std::pair<int, int>> PositionShowing(CWnd& page, HWND control, int step) {
    const int range = ScrollRange(page), view = ViewHeight(page), centre = FormCentre(page, control);
    const int margin = control->widget->height() / 2 + 2;
    const int down = std::clamp(centre - view / 2, 0, range - step);
    if (centre - down - step >= margin && centre - down <= view - margin) return std::pair(down, -120);
    const int up = std::clamp(centre - view / 2, step, range);
    if (centre - up >= margin && centre - up <= view - margin) return std::pair(up, 120);
    return std::nullopt;
}

// A point of the page with no control under it, at that position and one step further down.
std::optional<CPoint> GapPoint(CWnd& page, int step) {
    QWidget* view = page.m_hWnd->widget;
    const int height = ViewHeight(page);
    for (int y = height / 4; y + step < height - 4; y += 3)
        for (int x = 8; x < view->width() - 24; x += 7)
            if (!view->childAt(x, y) && !view->childAt(x, y + step)) return CPoint(x, y);
    return std::nullopt;
}

Turn TurnOver(CWnd& page, HWND control, std::pair<int, int> start, int moves) {
    return {"control " + std::to_string(control->id), start.first, start.second, moves,
            [control](int delta) { ui::TurnWheel(control->Target(), delta); },
            [&page, control] { return IsUnderPointer(page, control); }, {}};
}

std::vector<Turn> TurnsOver(CWnd& page, Spot spot, int step) {
    std::vector<Turn> turns;
    const int moves = spot == Spot::FocusedWideCombo ? 0 : step;
    if (spot == Spot::Gap) {
        const int position = ScrollRange(page) / 2;
        ui::DragVerticalThumb(page, position);
        if (const std::optional<CPoint> point = GapPoint(page, step))
            turns.push_back({"the page", position, -120, moves, [&page, at = *point](int delta) { ui::TurnWheelAt(page, at, delta); },
                             [] { return true; }, {}});
        return turns;
    }
    HWND deepest = nullptr;
    std::pair<int, int> deepestStart;
    for (HWND control : ControlsOf(page)) {
        if (!SpotIs(control, spot)) continue;
        const std::optional<std::pair<int, int>> start = PositionShowing(page, control, step);
        if (!start) continue;
        ui::DragVerticalThumb(page, start->first);
        if (!IsUnderPointer(page, control)) continue;
        if (TriesEach(spot)) {
            turns.push_back(TurnOver(page, control, *start, moves));
        } else if (!deepest || FormCentre(page, control) > FormCentre(page, deepest)) {
            deepest = control;
            deepestStart = *start;
        }
    }
    if (deepest) {
        turns.push_back(TurnOver(page, deepest, deepestStart, moves));
        if (spot == Spot::FocusedWideCombo || spot == Spot::FocusedDate)
            turns.back().prepare = [&page, deepest] {
                ui::Focus(page, static_cast<int>(deepest->id));
                ASSERT_EQ(QApplication::focusWidget(), deepest->widget) << "the control has the focus";
            };
    }
    return turns;
}

// Over each spot in turn: the page moves one line step each notch (or not at all over a wide
// combo with the focus), and nothing the page shows changes.
void WheelOverEachSpot(CWnd& page, const std::vector<Spot>& spots, const std::function<void()>& checkOffer = {}) {
    const int range = ScrollRange(page);
    ASSERT_GT(range, 100) << "a tall page in a smaller view";
    const int step = std::max(range / 20, 5);
    for (const Spot spot : spots) {
        SCOPED_TRACE(NameOf(spot));
        const std::vector<Turn> turns = TurnsOver(page, spot, step);
        EXPECT_FALSE(turns.empty()) << "the page shows no such spot";
        for (const Turn& turn : turns) {
            SCOPED_TRACE(turn.what);
            ui::DragVerticalThumb(page, turn.position);
            ASSERT_EQ(page.GetScrollPos(SB_VERT), turn.position);
            if (turn.prepare) turn.prepare();
            const std::vector<std::string> before = ValuesOf(page);
            const int direction = turn.firstDelta < 0 ? 1 : -1;

            turn.wheel(turn.firstDelta);
            EXPECT_EQ(page.GetScrollPos(SB_VERT), turn.position + direction * turn.moves) << "one notch " << turn.firstDelta;
            if (turn.stillUnderPointer()) {
                turn.wheel(-3 * turn.firstDelta);
                EXPECT_EQ(page.GetScrollPos(SB_VERT), turn.position) << "three notches back in one turn are one step";
            }
            EXPECT_EQ(ValuesOf(page), before);
            if (checkOffer) checkOffer();
        }
    }
}

class PageWheel : public ShellTest {
protected:
    void SetUp() override {
        ShellTest::SetUp();
        g_ProductInfoShown = 1;
    }

    // On a page of the main window; the offer as the pages hold it must not change.
    static void OnTab(int tab, const std::vector<Spot>& spots) {
        RunMainWindow([&](CDialog& window) {
            CTavTabCtrl& tabs = static_cast<CTavrinDlg&>(window).Tabs();
            ui::ClickTab(tabs, tab);
            CopyAllPagesToDocument(tabs);
            CTavrin offer = g_Offer;
            WheelOverEachSpot(*tabs.GetPage(tab), spots, [&] {
                CopyAllPagesToDocument(tabs);
                EXPECT_FALSE(g_Offer.DiffersFrom(offer));
            });
            if (!window.HasEnded()) window.EndDialog(IDCANCEL);
        }, nullptr);
    }

    // On the page of a clause dialog that a button of a page of the main window opens.
    static void InClauseDialog(int tab, int button, UINT dialogId, const std::vector<Spot>& spots) {
        SCOPED_TRACE(dialogId);
        RunMainWindow([&](CDialog& window) {
            CTavTabCtrl& tabs = static_cast<CTavrinDlg&>(window).Tabs();
            ui::ClickTab(tabs, tab);
            doubles::Dialogs().Expect(dialogId, [&](CDialog& dialog) {
                CWnd* page = nullptr;
                for (QObject* child : dialog.m_hWnd->widget->children())
                    if (HWND record = HWND__::Of(child); record && record->kind == WindowKind::Dialog) page = &record->Target();
                ASSERT_TRUE(page) << "the dialog holds its page";
                WheelOverEachSpot(*page, spots);
                ui::Click(dialog, IDCANCEL);
            });
            ui::Click(*tabs.GetPage(tab), button);
            if (!window.HasEnded()) window.EndDialog(IDCANCEL);
        }, nullptr);
    }
};

// The wide combo with the focus comes last: it keeps the focus after its turn.
const std::vector<Spot> kTallPageSpots = {Spot::NumericEdit, Spot::PlainCombo, Spot::WideCombo, Spot::CheckBox,
                                          Spot::Button,      Spot::Disabled, Spot::TextBox, Spot::Gap,
                                          Spot::FocusedWideCombo};
const std::vector<Spot> kClausePageSpots = {Spot::CheckBox, Spot::Disabled, Spot::Gap};

TEST_F(PageWheel, OfferPage) { OnTab(kOfferTab, kTallPageSpots); }

TEST_F(PageWheel, SiteSheet) { OnTab(kSiteTab, kTallPageSpots); }

TEST_F(PageWheel, GeneralDataPage) { OnTab(kGeneralDataTab, {Spot::Date, Spot::CheckBox, Spot::Gap, Spot::FocusedDate}); }

TEST_F(PageWheel, ClauseDialogPages) {
    InClauseDialog(kOfferTab, offer_page::kClausesButton, kOfferClauses, kClausePageSpots);
    InClauseDialog(kOfferTab, offer_page::kSmeClausesButton, kSmeClauses, {Spot::CheckBox, Spot::Disabled, Spot::TextBox, Spot::Gap});
    InClauseDialog(kSiteTab, site_sheet::kSiteClausesButtonId, kSiteClauses, kClausePageSpots);
}

// A text longer than its box takes the turn while it can scroll that way; at its end the turn
// goes on to the page.
TEST_F(PageWheel, ALongTextScrollsToItsEndBeforeThePageMoves) {
    RunMainWindow([&](CDialog& window) {
        CTavTabCtrl& tabs = static_cast<CTavrinDlg&>(window).Tabs();
        ui::ClickTab(tabs, kOfferTab);
        CWnd& page = *tabs.GetPage(kOfferTab);
        CString clauses;
        for (int line = 1; line <= 30; ++line) clauses += "Záradék " + std::to_string(line) + "\r\n";
        page.SetDlgItemText(offer_page::kClauseBox, clauses);
        CWnd& box = *page.GetDlgItem(offer_page::kClauseBox);
        QScrollBar* text = WidgetOf<QPlainTextEdit>(&box)->verticalScrollBar();
        ASSERT_GT(text->maximum(), 0) << "the text is longer than its box";
        const int step = std::max(ScrollRange(page) / 20, 5);
        const int position = std::clamp(FormCentre(page, box.m_hWnd) - ViewHeight(page) / 2, step, ScrollRange(page) - step);
        ui::DragVerticalThumb(page, position);

        for (const int delta : {-120, 120}) {
            SCOPED_TRACE(delta);
            const int textEnd = delta < 0 ? text->maximum() : 0;
            const int pageBefore = page.GetScrollPos(SB_VERT);
            for (int notch = 0; notch < 40 && text->value() != textEnd; ++notch) {
                ui::TurnWheel(box, delta);
                EXPECT_EQ(page.GetScrollPos(SB_VERT), pageBefore) << "the text scrolls, the page stays";
            }
            ASSERT_EQ(text->value(), textEnd);
            ui::TurnWheel(box, delta);
            EXPECT_EQ(page.GetScrollPos(SB_VERT), pageBefore - (delta < 0 ? -step : step)) << "at its end the page moves";
            EXPECT_EQ(text->value(), textEnd);
        }
        EXPECT_EQ(page.GetScrollPos(SB_VERT), position);
        if (!window.HasEnded()) window.EndDialog(IDCANCEL);
    }, nullptr);
}

// Counts the wheel's turns that reach a widget, whoever takes them then.
class WheelCounter : public QObject {
public:
    explicit WheelCounter(QWidget* widget) : QObject(widget) { widget->installEventFilter(this); }
    int turns = 0;

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Wheel) ++turns;
        return false;
    }
};

// One notch of the wheel with the pointer at a point of the window, as a person turns it: on an X
// display the X server's own wheel (button 4 away from the user, 5 towards), its pointer moved
// there, else the toolkit's wheel event as the window system sends it. Returns once the turn has
// reached the widget that counts it.
void NotchAt(CWnd& window, CPoint point, int delta, WheelCounter& reached) {
    const int before = reached.turns;
    if (ui::OnXDisplay()) {
        const QPoint global = window.m_hWnd->widget->mapToGlobal(QPoint(point.x, point.y));
        QProcess xdotool;
        xdotool.start(QStringLiteral("xdotool"), {QStringLiteral("mousemove"), QString::number(global.x()), QString::number(global.y()),
                                                  QStringLiteral("click"), delta > 0 ? QStringLiteral("4") : QStringLiteral("5")});
        ASSERT_TRUE(xdotool.waitForFinished(5000) && xdotool.exitCode() == 0) << "xdotool";
        ASSERT_TRUE(QTest::qWaitFor([&] { return reached.turns > before; }, 5000)) << "the notch did not reach the tabs";
        ui::ProcessPostedMessages();
    } else {
        ui::TurnWheelAt(window, point, delta);
        ASSERT_GT(reached.turns, before) << "the notch did not reach the tabs";
    }
}

class TabRowWheel : public PageWheel {
protected:
    void SetUp() override {
        // A folder for each kind of display: the same test runs at once headless and on an X display.
        folder = FreshTestFolder(ui::OnXDisplay() ? "shell-on-x-display" : "shell");
        ResetProgramState();
        g_ProductInfoShown = 1;
    }
};

// The wheel over the main window's tab row changes no page: a notch either way over each tab and
// over the row beyond the last leaves the tab selected, its page shown and where the page stood.
// Run headless and once more on an X display, with the X server's own wheel.
TEST_F(TabRowWheel, ChangesNoPage) {
    RunMainWindow([&](CDialog& window) {
        if (ui::OnXDisplay()) {
            ASSERT_TRUE(QTest::qWaitForWindowExposed(window.m_hWnd->widget, 5000));
        }
        CTavTabCtrl& tabs = static_cast<CTavrinDlg&>(window).Tabs();
        WheelCounter reached(WidgetOf<TabControlWidget>(tabs.m_hWnd)->bar);
        std::vector<CPoint> points;
        CRect tab;
        for (int index = 0; index < tabs.GetItemCount(); ++index) {
            tabs.GetItemRect(index, &tab);
            points.push_back(CPoint((tab.left + tab.right) / 2, (tab.top + tab.bottom) / 2));
        }
        points.push_back(CPoint(tab.right + tab.Width(), (tab.top + tab.bottom) / 2));
        CRect client;
        tabs.GetClientRect(&client);
        ASSERT_LT(points.back().x, client.right) << "the row goes on beyond the last tab";
        // The first and the last tab, and a tall page scrolled to its middle.
        for (const int selected : {kOfferTab, kSiteTab, kGeneralDataTab}) {
            SCOPED_TRACE("tab " + std::to_string(selected) + " selected");
            ui::ClickTab(tabs, selected);
            ASSERT_EQ(tabs.GetCurrent(), selected);
            COfferPage& page = *tabs.GetPage(selected);
            ui::DragVerticalThumb(page, ScrollRange(page) / 2);
            const int position = page.GetScrollPos(SB_VERT);
            ASSERT_GT(position, 0);
            for (const CPoint point : points) {
                for (const int delta : {120, -120}) {
                    SCOPED_TRACE("a notch of " + std::to_string(delta) + " at x " + std::to_string(point.x));
                    NotchAt(tabs, point, delta, reached);
                    EXPECT_EQ(tabs.GetCurSel(), selected);
                    EXPECT_EQ(tabs.GetCurrent(), selected);
                    EXPECT_EQ(GetCurrentTabIndex(), selected);
                    EXPECT_TRUE(page.IsWindowVisible());
                    EXPECT_EQ(page.GetScrollPos(SB_VERT), position);
                }
            }
        }
        window.EndDialog(IDCANCEL);
    }, nullptr);
}

}  // namespace
