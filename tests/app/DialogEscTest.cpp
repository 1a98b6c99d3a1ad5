// Esc in every window the program makes from a dialog template, pressed on the control that has
// the focus: a dialog closes as its Cancel or close button does, wherever the focus stands (a
// read-only text with the focus included); the windows that give Esc no meaning (the declaration,
// the activity picker, the solar-plant dialog, the tabs of the main window and the pages of the
// clause dialogs) stay open. Tab and Shift+Tab pass out of every read-only text of these windows.
#include <QApplication>
#include <QPlainTextEdit>
#include <QTableWidget>
#include <QTextEdit>
#include <QTest>

#include "EveryWindow.h"
#include "ShellFixture.h"
#include "SampleOffers.h"
#include "platform/core/Resources.h"
#include "platform/core/VirtualKeys.h"
#include "platform/gui/CGridCtrl.h"
#include "platform/gui/qt/WindowRecord.h"
#include "platform/gui/testing/RealInput.h"
#include "platform/testing/TestServices.h"
#include "site/dialogs/TableEditorIds.h"

namespace {

using namespace shell_test;
using namespace every_window;

class DialogEsc : public WindowsTest {};

TEST_F(DialogEsc, ClosesEveryDialogAsItsCancelDoesAndLeavesThePagesOpen) {
    const std::multimap<UINT, WindowCase> cases = EveryWindow();
    for (const DialogTemplate& form : CurrentResourceTable().dialogs)
        EXPECT_TRUE(cases.contains(form.id)) << "no case for dialog " << form.id;
    for (const auto& [id, c] : cases) {
        SCOPED_TRACE(std::to_string(id) + ": " + c.name);
        SetUpOneSiteOffer();
        bool ran = false;
        c.open([&](CDialog& window) {
            ran = true;
            if (c.focus) c.focus(window);
            QWidget* focus = QApplication::focusWidget();
            ASSERT_TRUE(focus && window.m_hWnd->widget->isAncestorOf(focus)) << "the focus is in the window";
            ui::PressKey(VK_ESCAPE);
            if (c.esc == Esc::Stays) {
                EXPECT_FALSE(window.HasEnded()) << "Esc closed it";
                EXPECT_TRUE(doubles::MessageBoxes().Shown().empty()) << "Esc asked something";
                window.EndDialog(IDCANCEL);
                return;
            }
            EXPECT_TRUE(window.HasEnded()) << "Esc did not close it";
            if (window.HasEnded()) {
                EXPECT_EQ(window.GetResult(), IDCANCEL);
            }
            if (!window.HasEnded()) window.EndDialog(IDCANCEL);
        });
        EXPECT_TRUE(ran);
        doubles::Dialogs().Finish();
        doubles::MessageBoxes().Finish();
        ResetProgramState();
        StartFromFolder("");
    }
}

// Both open with the focus in their read-only text, which passes Return to the dialog as well:
// the default button "Bezár" closes them.
TEST_F(DialogEsc, AReadOnlyTextPassesReturnToTheDefaultButton) {
    const struct {
        const char* name;
        Opener open;
        int text;
        int result;
    } cases[] = {
        {"\"Hiányzó adatok\"", MissingData(), 530, IDCANCEL},
        {"the help viewer", HelpViewer(), 1172, IDOK},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        int result = 0;
        c.open([&](CDialog& window) {
            ASSERT_TRUE(CWnd::GetFocus());
            EXPECT_EQ(CWnd::GetFocus()->GetDlgCtrlID(), c.text) << "opens in its text";
            ui::PressKey(VK_DOWN);  // the text still scrolls by the keys
            ui::PressKey(VK_RETURN);
            result = window.HasEnded() ? window.GetResult() : 0;
            if (!window.HasEnded()) window.EndDialog(IDCANCEL);
        });
        EXPECT_EQ(result, c.result);
    }
}

// The read-only texts of a window that a person can put the keyboard in (with a click): the
// missing-data list, the information texts, the notes beside the approval request, the pages'
// notes, the clause pages' texts.
std::vector<QWidget*> ReadOnlyTextsOf(CDialog& window) {
    std::vector<QWidget*> texts;
    for (QWidget* widget : window.m_hWnd->widget->findChildren<QWidget*>()) {
        const auto* rich = qobject_cast<QTextEdit*>(widget);
        const auto* plain = qobject_cast<QPlainTextEdit*>(widget);
        const bool readOnly = (rich && rich->isReadOnly()) || (plain && plain->isReadOnly());
        if (readOnly && HWND__::Of(widget) && widget->isVisible() && widget->isEnabled() && (widget->focusPolicy() & Qt::ClickFocus))
            texts.push_back(widget);
    }
    return texts;
}

// The control Tab (or Shift+Tab) goes on to from the widget, as the window's order has them.
QWidget* NextTabStop(QWidget* from, bool back) {
    for (QWidget* next = back ? from->previousInFocusChain() : from->nextInFocusChain(); next != from;
         next = back ? next->previousInFocusChain() : next->nextInFocusChain())
        if ((next->focusPolicy() & Qt::TabFocus) == Qt::TabFocus && next->isVisible() && next->isEnabled()) return next;
    return from;
}

int IdOf(const QWidget* widget) {
    const HWND__* record = widget ? HWND__::Owning(widget) : nullptr;
    return record ? static_cast<int>(record->id) : -1;
}

// Puts the keyboard in the text with a click, as a person does; a text the page has scrolled away
// takes it as a click there would give it.
void ClickInto(QWidget* text) {
    if (text->visibleRegion().isEmpty()) text->setFocus(Qt::MouseFocusReason);
    else real_input::ClickAt(text, text->rect().center());
}

// Tab and Shift+Tab pass out of a read-only text to the window's next and previous control, as the
// desktop's read-only text boxes do, in every window (and on every page) of the program: from
// "Hiányzó adatok"'s list Tab goes on to the buttons, "Tovább a nyomtatási oldalra..." among them.
TEST_F(DialogEsc, TabAndShiftTabPassOutOfEveryReadOnlyText) {
    using namespace real_input;
    int walked = 0;
    bool reachedGoOn = false;
    for (const auto& [id, c] : EveryWindow()) {
        SCOPED_TRACE(std::to_string(id) + ": " + c.name);
        SetUpOneSiteOffer();
        c.open([&](CDialog& window) {
            if (c.focus) c.focus(window);
            for (QWidget* text : ReadOnlyTextsOf(window)) {
                SCOPED_TRACE(HWND__::Of(text)->id);
                for (const bool back : {false, true}) {
                    ClickInto(text);
                    WaitForTheKeyboard(text->window());
                    ASSERT_EQ(QApplication::focusWidget(), text) << "a click puts the keyboard in the text";
                    QWidget* next = NextTabStop(text, back);
                    ASSERT_NE(next, text) << "the window has another control";
                    Press(back ? Key{"shift+Tab", Qt::Key_Backtab, Qt::ShiftModifier} : Key{"Tab", Qt::Key_Tab});
                    EXPECT_EQ(QApplication::focusWidget(), next)
                        << (back ? "Shift+Tab" : "Tab") << " went to " << IdOf(QApplication::focusWidget()) << ", not to " << IdOf(next);
                    EXPECT_FALSE(window.HasEnded());
                }
                ++walked;
                if (id == 142 && HWND__::Of(text)->id == 530) {
                    ClickInto(text);
                    WaitForTheKeyboard(text->window());
                    for (int step = 0; step < 6 && !reachedGoOn; ++step) {
                        Press({"Tab", Qt::Key_Tab});
                        reachedGoOn = CWnd::GetFocus() && CWnd::GetFocus()->GetDlgCtrlID() == IDOK && window.GetDlgItem(IDOK)->IsWindowVisible();
                    }
                }
            }
            if (!window.HasEnded()) window.EndDialog(IDCANCEL);
        });
        doubles::Dialogs().Finish();
        doubles::MessageBoxes().Finish();
        ResetProgramState();
        StartFromFolder("");
    }
    EXPECT_GE(walked, 6) << "the missing-data list, the summary, both viewers, the approval request, the pages' notes";
    EXPECT_TRUE(reachedGoOn) << "Tab from the missing-data list reaches \"Tovább a nyomtatási oldalra...\"";
}

// In the table editor the first Esc drops what was typed into a cell; the next one is Cancel.
TEST_F(DialogEsc, InTheTableEditorEscFirstDropsTheTypingOfACell) {
    int result = 0;
    TableEditor()([&](CDialog& editor) {
        auto& grid = *static_cast<CGridCtrl*>(editor.GetDlgItem(table_editor::kGridId));
        auto* table = qobject_cast<QTableWidget*>(grid.m_hWnd->widget);
        ASSERT_TRUE(table);
        const int row = 1;
        const int column = 3;  // the device's name
        QTest::mouseClick(table->viewport(), Qt::LeftButton, Qt::NoModifier,
                          table->visualRect(table->model()->index(row, column)).center());
        ui::PressKey(VK_F2);
        QWidget* cell = QApplication::focusWidget();
        ASSERT_TRUE(cell && cell != table && table->isAncestorOf(cell)) << "the cell is being edited";
        QTest::keyClicks(cell, "Szkenner");
        ui::PressKey(VK_ESCAPE);
        EXPECT_FALSE(editor.HasEnded());
        EXPECT_EQ(QApplication::focusWidget(), table) << "the cell is closed";
        EXPECT_EQ(grid.GetItemText(row, column), "") << "its typing is dropped";
        ui::PressKey(VK_ESCAPE);
        result = editor.HasEnded() ? editor.GetResult() : 0;
        if (!editor.HasEnded()) editor.EndDialog(IDOK);
    });
    EXPECT_EQ(result, IDCANCEL);
}

}  // namespace
