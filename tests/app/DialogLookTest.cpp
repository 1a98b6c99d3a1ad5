// The check boxes and radio buttons of every dialog the program opens over the main window show,
// with the keyboard, a mark that stands out, on whatever ground they stand: the dialog's face,
// a group box, a clause page.
#include <QApplication>
#include <QRadioButton>
#include <QWidget>

#include <set>
#include <string>

#include "EveryWindow.h"
#include "SampleOffers.h"
#include "ShellFixture.h"
#include "TickBoxMarks.h"
#include "app/dialogs/CDlgZizIndoklas.h"
#include "engine/TariffTables.h"
#include "platform/gui/qt/WindowRecord.h"
#include "platform/gui/testing/RealInput.h"
#include "platform/gui/testing/Screenshot.h"
#include "platform/testing/TestServices.h"
#include "site/dialogs/CDlgExtra.h"

namespace {

using namespace shell_test;
using namespace every_window;
using namespace tick_box_marks;

// The main window and its tabs: their boxes are walked page by page with the main window's look.
const std::set<UINT> kMainWindowTemplates = {kMainWindow, 104, 105, 517, 521};

// The dialogs looked at on a screenshot, with a box marked.
const std::set<UINT> kPictured = {167, 536, 541};

class DialogLook : public WindowsTest {};

// Every window, and those whose boxes show only in some states: the automatic calculation of the
// winery's module multiplier (the solar plant's has it too), and "Nyomtatható" of the approval
// request, which the head office ticks when nothing blocks the offer.
std::multimap<UINT, WindowCase> WindowsWithEveryBox() {
    std::multimap<UINT, WindowCase> windows = EveryWindow();
    windows.insert({529, {"the winery's module multiplier", [](const Script& script) {
                              CDlgExtra dialog;
                              dialog.m_Module = ModuleWinery;
                              doubles::Dialogs().Expect(529, script);
                              dialog.DoModal();
                          }, Esc::Closes}});
    windows.insert({537, {"the approval request, at the head office", [](const Script& script) {
                              g_Offer.Sites[0].EquipmentCategory[0] = 1;  // a tariff category: nothing blocks
                              g_UserMode = UserMode::HeadOffice;
                              CDlgZizIndoklas dialog;
                              dialog.LoadFrom(g_Offer);
                              doubles::Dialogs().Expect(537, script);
                              dialog.DoModal();
                          }, Esc::Closes}});
    return windows;
}

struct Box {
    int where;
    int id;
    bool radio;
};

// The boxes of the window a user can give the keyboard to: shown and enabled.
std::vector<Box> BoxesOf(CDialog& window, int where) {
    std::vector<Box> boxes;
    QWidget* top = window.m_hWnd->widget;
    for (QWidget* widget : top->findChildren<QWidget*>())
        if (IsTickBox(widget) && HWND__::Of(widget) && widget->isVisibleTo(top) && widget->isEnabled() &&
            (widget->focusPolicy() & Qt::TabFocus) == Qt::TabFocus)
            boxes.push_back({where, static_cast<int>(HWND__::Of(widget)->id), qobject_cast<QRadioButton*>(widget) != nullptr});
    return boxes;
}

// Tab on until a box has the keyboard, for the picture.
void TabToABox(QWidget* window) {
    for (int step = 0; step < 60 && !IsTickBox(QApplication::focusWidget()); ++step) {
        QWidget* before = QApplication::focusWidget();
        real_input::PressUntil({"Tab", Qt::Key_Tab}, [before] { return QApplication::focusWidget() != before; });
    }
    EXPECT_TRUE(IsTickBox(QApplication::focusWidget()) && window->isAncestorOf(QApplication::focusWidget()));
}

}  // namespace

// Every dialog opened as its opener opens it, Tab round it from where the keyboard stands: each
// check box Tab reaches, and the chosen radio button of each group, shows its mark, its frame
// holding in both states.
TEST_F(DialogLook, TheBoxWithTheKeyboardShowsAMarkInEveryDialog) {
    std::vector<BoxSeen> seen;
    std::vector<Box> boxes;
    for (const auto& [id, c] : WindowsWithEveryBox()) {
        if (kMainWindowTemplates.contains(id)) continue;
        SCOPED_TRACE(std::to_string(id) + ": " + c.name);
        SetUpOneSiteOffer();
        c.open([&](CDialog& window) {
            if (c.focus) c.focus(window);
            const std::vector<Box> here = BoxesOf(window, static_cast<int>(id));
            boxes.insert(boxes.end(), here.begin(), here.end());
            if (!here.empty()) ExpectTickBoxMarks(window.m_hWnd->widget, static_cast<int>(id), seen);
            if (!here.empty() && kPictured.contains(id)) {
                TabToABox(window.m_hWnd->widget);
                EXPECT_TRUE(ui::SaveScreenshot(window, CString(CORVA_TEST_OUTPUT_DIR "/look_dialog_box_marked_") +
                                                           std::to_string(id).c_str() + ".png"));
            }
            if (!window.HasEnded()) window.EndDialog(IDCANCEL);
        });
        doubles::Dialogs().Finish();
        doubles::MessageBoxes().Finish();
        ResetProgramState();
        StartFromFolder("");
    }
    const auto saw = [&seen](int where, int id) {
        return std::ranges::any_of(seen, [&](const BoxSeen& box) { return box.where == where && box.id == id; });
    };
    std::set<int> dialogs;
    std::set<int> radioDialogs;
    std::set<int> radioDialogsSeen;
    for (const Box& box : boxes) {
        dialogs.insert(box.where);
        if (box.radio) {
            radioDialogs.insert(box.where);
            if (saw(box.where, box.id)) radioDialogsSeen.insert(box.where);
        } else {
            EXPECT_TRUE(saw(box.where, box.id)) << "check box " << box.id << " of " << box.where << " was not looked at";
        }
    }
    EXPECT_EQ(radioDialogsSeen, radioDialogs) << "a dialog's radio buttons were not looked at";
    for (const int id : {167, 525, 526, 528, 529, 533, 536, 537, 538, 539, 541})
        EXPECT_TRUE(dialogs.contains(id)) << "dialog " << id << " shows no box";
}
