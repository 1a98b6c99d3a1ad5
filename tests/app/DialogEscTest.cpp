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

#include <functional>
#include <map>
#include <memory>

#include "DialogRuns.h"
#include "SampleOffers.h"
#include "ShellFixture.h"
#include "app/dialogs/CDlgAdmin.h"
#include "app/dialogs/CDlgDijfizeto.h"
#include "app/dialogs/CDlgFeljegyzes.h"
#include "app/dialogs/CDlgInfoEngedely.h"
#include "app/dialogs/CDlgIrsz.h"
#include "app/dialogs/CDlgKSH.h"
#include "app/dialogs/CDlgSzumma.h"
#include "app/dialogs/CDlgUzenet.h"
#include "app/dialogs/CDlgZizIndoklas.h"
#include "app/pages/COfferPage.h"
#include "document/PostalCodes.h"
#include "app/shell/CAboutDlg.h"
#include "app/shell/CDlgIPID.h"
#include "app/shell/CDlgJelszo.h"
#include "app/shell/CDlgNyomtatas.h"
#include "app/shell/CDlgPrintLista.h"
#include "app/shell/MainWindowIds.h"
#include "app/shell/PrintGate.h"
#include "platform/core/Resources.h"
#include "platform/core/VirtualKeys.h"
#include "platform/gui/CGridCtrl.h"
#include "platform/gui/qt/WindowRecord.h"
#include "platform/gui/testing/RealInput.h"
#include "platform/testing/TestServices.h"
#include "site/dialogs/CDlgAdatmentes.h"
#include "site/dialogs/CDlgEpuletjellemzok.h"
#include "site/dialogs/CDlgExtra.h"
#include "site/dialogs/CDlgKiterjesztettL.h"
#include "site/dialogs/CDlgKiterjesztettR.h"
#include "site/dialogs/CDlgNaperomu.h"
#include "site/dialogs/CDlgTablazat.h"
#include "site/dialogs/CDlgZaradek.h"
#include "site/dialogs/CDlgZaradekAjanlat.h"
#include "site/dialogs/CDlgZaradekKKV.h"
#include "site/dialogs/CTEAORDlg.h"
#include "site/dialogs/TableEditorIds.h"

namespace {

using namespace shell_test;

enum class Esc { Closes, Stays };

// Puts the focus where a case presses Esc; none: where the window put it when it opened.
using FocusMove = std::function<void(CDialog&)>;

struct EscCase {
    const char* name;
    Opener open;
    Esc esc;
    FocusMove focus = nullptr;
};

Opener MainWindow() {
    return [](const Script& script) {
        doubles::Dialogs().Expect(kDeclaration, AcceptDeclaration);
        doubles::Dialogs().Expect(kMainWindow, script);
        CTavrinDlg window;
        window.DoModal();
    };
}

Opener SiteClauses() {
    return Run<CDlgZaradek>(525, [] {
        auto dialog = std::make_unique<CDlgZaradek>();
        dialog->m_sitePage.LoadFrom(g_Offer.Sites[0].Clauses);
        return dialog;
    });
}

Opener OfferClauses() {
    return Run<CDlgZaradekAjanlat>(526, [] {
        auto dialog = std::make_unique<CDlgZaradekAjanlat>();
        dialog->m_offerPage.LoadFromOffer(g_Offer);
        return dialog;
    });
}

Opener SmeClauses() {
    return Run<CDlgZaradekKKV>(538, [] {
        auto dialog = std::make_unique<CDlgZaradekKKV>();
        dialog->m_smePage.LoadFromOffer(g_Offer);
        return dialog;
    });
}

// The first control of a page or dialog that takes the focus with Tab.
void FocusFirstTabStop(CDialog& window) {
    const DialogTemplate* form = FindDialogTemplate(window.GetTemplateId());
    ASSERT_TRUE(form);
    for (const DialogControl& control : form->controls) {
        CWnd* made = control.id > 0 ? window.GetDlgItem(control.id) : nullptr;
        if ((control.style & WS_TABSTOP) && made && made->IsWindowVisible() && made->IsWindowEnabled()) {
            made->SetFocus();
            return;
        }
    }
    ADD_FAILURE() << "no control of " << window.GetTemplateId() << " takes the focus";
}

// The tab of the main window made from the template, shown, with the focus on its first control.
FocusMove OnTab(UINT pageTemplate) {
    return [pageTemplate](CDialog& window) {
        CTavTabCtrl& tabs = static_cast<CTavrinDlg&>(window).Tabs();
        for (int index = 0; index < tabs.GetPageCount(); ++index) {
            if (tabs.GetPage(index)->GetTemplateId() != pageTemplate) continue;
            ui::ClickTab(tabs, index);
            FocusFirstTabStop(*tabs.GetPage(index));
            return;
        }
        ADD_FAILURE() << "no tab of " << pageTemplate;
    };
}

template <class Host>
FocusMove OnClausePage(CDialog& (*page)(Host&)) {
    return [page](CDialog& host) { FocusFirstTabStop(page(static_cast<Host&>(host))); };
}

FocusMove OnButton(int id) {
    return [id](CDialog& dialog) { ui::Focus(dialog, id); };
}

Opener MissingData() {
    return Run<CDlgSzumma>(142, [] {
        auto dialog = std::make_unique<CDlgSzumma>(nullptr, CDlgSzumma::MissingData);
        dialog->SetMissingData(FoldMissingDataText("Alfa Bt.", "532900123", "Hiányzik az adószám.\n"));
        return dialog;
    });
}

Opener TableEditor() {
    return Run<CDlgTablazat>(143, [] { return std::make_unique<CDlgTablazat>(0, CDlgTablazat::kEquipment, 0, 0, 0); });
}

Opener HelpViewer() {
    return [](const Script& script) {
        doubles::Dialogs().Expect(146, script);
        ShowHelpViewer(nullptr);
    };
}

// Every template of the program's resources, by number, with the window that shows it.
std::multimap<UINT, EscCase> Cases() {
    return {
        {100, {"the about box", Run<CAboutDlg>(100), Esc::Closes}},
        {102, {"the main window (Kilépés)", MainWindow(), Esc::Closes, OnButton(main_window::kSumsSummaryButton)}},
        {104, {"the general-data tab", MainWindow(), Esc::Stays, OnTab(104)}},
        {105, {"the cover-sheet tab", MainWindow(), Esc::Stays, OnTab(105)}},
        {517, {"the offer tab", MainWindow(), Esc::Stays, OnTab(517)}},
        {521, {"a site tab", MainWindow(), Esc::Stays, OnTab(521)}},
        {109, {"the settlement picker", Run<CDlgIrsz>(109, [] {
                   int count = 0;
                   int first = 0;
                   LookupPostalCode(7914, count, first);
                   return std::make_unique<CDlgIrsz>(CRect(120, 300, 260, 321), first, count);
               }), Esc::Closes}},
        {116, {"the page list of the print dialog", Run<CDlgPrintLista>(116), Esc::Closes}},
        {118, {"the further-buildings list", Run<CDlgKiterjesztettL>(118), Esc::Closes}},
        {119, {"a further building", Run<CDlgKiterjesztettR>(119), Esc::Closes}},
        {142, {"\"BÖ\" (the sums-insured summary)", Run<CDlgSzumma>(142, [] {
                   return std::make_unique<CDlgSzumma>(nullptr, CDlgSzumma::SumsSummary);
               }), Esc::Closes}},
        {142, {"\"Hiányzó adatok\"", MissingData(), Esc::Closes}},
        {143, {"the table editor", TableEditor(), Esc::Closes}},
        {143, {"the table editor, in its grid", TableEditor(), Esc::Closes, OnButton(table_editor::kGridId)}},
        {146, {"the help viewer", HelpViewer(), Esc::Closes}},
        {152, {"the activity descriptions", Run<CDlgKSH>(152), Esc::Closes}},
        {152, {"the activity descriptions, in their text", Run<CDlgKSH>(152), Esc::Closes, OnButton(1172)}},
        {153, {"the data-recovery module", Run<CDlgAdatmentes>(153), Esc::Closes}},
        {160, {"the activity picker", Run<CTEAORDlg>(160, [] { return std::make_unique<CTEAORDlg>(2); }), Esc::Stays}},
        {167, {"the direct-debit mandate", Run<CDlgDijfizeto>(167), Esc::Closes}},
        {236, {"the declaration", Run<CDlgIPID>(236, [] { return std::make_unique<CDlgIPID>(nullptr); }), Esc::Stays}},
        {239, {"the password question", Run<CDlgJelszo>(239, [] {
                   return std::make_unique<CDlgJelszo>(UserMode::Specialist, QuickHash("titok").c_str());
               }), Esc::Closes}},
        {522, {"the print dialog", Run<CDlgNyomtatas>(522, [] { return std::make_unique<CDlgNyomtatas>(nullptr, nullptr); }),
               Esc::Closes}},
        {525, {"the site clauses, on OK", SiteClauses(), Esc::Closes, OnButton(IDOK)}},
        {536, {"the site clauses' page", SiteClauses(), Esc::Stays,
               OnClausePage<CDlgZaradek>([](CDlgZaradek& host) -> CDialog& { return host.m_sitePage; })}},
        {526, {"the offer clauses, on OK", OfferClauses(), Esc::Closes, OnButton(IDOK)}},
        {533, {"the offer clauses' page", OfferClauses(), Esc::Stays,
               OnClausePage<CDlgZaradekAjanlat>([](CDlgZaradekAjanlat& host) -> CDialog& { return host.m_offerPage; })}},
        {538, {"the SME clauses, on OK", SmeClauses(), Esc::Closes, OnButton(IDOK)}},
        {539, {"the SME clauses' page", SmeClauses(), Esc::Stays,
               OnClausePage<CDlgZaradekKKV>([](CDlgZaradekKKV& host) -> CDialog& { return host.m_smePage; })}},
        {527, {"the approval sheet", Run<CDlgAdmin>(527), Esc::Closes}},
        {528, {"the remarks", Run<CDlgFeljegyzes>(528), Esc::Closes}},
        {529, {"the module multiplier", Run<CDlgExtra>(529), Esc::Closes}},
        {531, {"the building characteristics", Run<CDlgEpuletjellemzok>(531), Esc::Closes}},
        {537, {"the approval request", Run<CDlgZizIndoklas>(537), Esc::Closes}},
        {540, {"the approval warning", Run<CDlgUzenet>(540), Esc::Closes}},
        {541, {"the solar-plant module", Run<CDlgNaperomu>(541), Esc::Stays}},
    };
}

class DialogEsc : public OneSiteDialogTest {};

TEST_F(DialogEsc, ClosesEveryDialogAsItsCancelDoesAndLeavesThePagesOpen) {
    const std::multimap<UINT, EscCase> cases = Cases();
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
    for (const auto& [id, c] : Cases()) {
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
