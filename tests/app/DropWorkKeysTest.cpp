// Every dialog in which the user types, ticks or chooses and whose "Mégse", Esc or close box drops
// it asks before it does, with "Nem" the default: Enter on the question keeps the dialog open with
// the work; a dialog left as it opened closes without a question. Keys as a person presses them:
// headless with the toolkit's own events, on an X display with the X server's (tests/CMakeLists.txt).
#include <QAbstractButton>
#include <QApplication>

#include <functional>
#include <map>
#include <memory>
#include <string>

#include "DialogRuns.h"
#include "app/dialogs/ApprovalRequestIds.h"
#include "app/dialogs/CDlgDijfizeto.h"
#include "app/dialogs/CDlgFeljegyzes.h"
#include "app/dialogs/CDlgZizIndoklas.h"
#include "app/dialogs/MandateDialogIds.h"
#include "app/dialogs/RemarksDialogIds.h"
#include "platform/core/Resources.h"
#include "platform/gui/CGridCtrl.h"
#include "platform/gui/testing/RealQuestions.h"
#include "platform/gui/qt/WindowRecord.h"
#include "platform/testing/TestServices.h"
#include "site/dialogs/BuildingCharacteristicsIds.h"
#include "site/dialogs/CDlgAdatmentes.h"
#include "site/dialogs/CDlgEpuletjellemzok.h"
#include "site/dialogs/CDlgExtra.h"
#include "site/dialogs/CDlgKiterjesztettR.h"
#include "site/dialogs/CDlgNaperomu.h"
#include "site/dialogs/CDlgTablazat.h"
#include "site/dialogs/CDlgZaradek.h"
#include "site/dialogs/CDlgZaradekAjanlat.h"
#include "site/dialogs/CDlgZaradekKKV.h"
#include "site/dialogs/ClauseDialogIds.h"
#include "site/dialogs/DataRecoveryIds.h"
#include "site/dialogs/FurtherBuildingIds.h"
#include "site/dialogs/ModuleMultiplierIds.h"
#include "site/dialogs/SolarDialogIds.h"
#include "site/dialogs/TableEditorIds.h"

namespace {

using namespace shell_test;
using namespace real_input;

// The Tab key of the untouched pass, which moves the keyboard on one control without changing
// anything, so the dialog must still close without a question.
constexpr Key kTab{"Tab", Qt::Key_Tab};

// How the user cancels: Esc where the keyboard is; Esc once Tab has taken it to "Mégse" (the
// clause dialogs' pages give Esc no meaning); a click on "Mégse" (the solar-plant dialog gives
// Esc none at all).
enum class Way { Esc, EscOnCancel, Click };

// Each way ends in one key press or click, and any question the dialog asks comes up inside this
// call; the second pass wraps it in EnterOnTheQuestion to answer that question.
void CancelBy(CDialog& dialog, Way way) {
    switch (way) {
    case Way::Esc: return Press(kEsc);
    case Way::EscOnCancel:
        // The keyboard is moved to "Mégse" first because Esc on a clause dialog's page does
        // nothing, while Esc on the dialog's own button reaches the dialog.
        ui::Focus(dialog, IDCANCEL);
        return Press(kEsc);
    case Way::Click: return ClickControl(dialog, IDCANCEL);
    }
}

// Where a field stands: in the dialog, or in its page.
using Place = std::function<CWnd&(CDialog&)>;
// Each Place resolves the window that holds a field when it is called; the casts in the page
// versions hold only for the matching dialog, e.g. SitePage is paired only with
// Run<CDlgZaradek>(525).
CWnd& InTheDialog(CDialog& dialog) { return dialog; }
CWnd& SitePage(CDialog& host) { return static_cast<CDlgZaradek&>(host).m_sitePage; }
CWnd& OfferPage(CDialog& host) { return static_cast<CDlgZaradekAjanlat&>(host).m_offerPage; }
CWnd& SmePage(CDialog& host) { return static_cast<CDlgZaradekKKV&>(host).m_smePage; }

// What the user changes, and what the dialog shows of it.
struct Change {
    // make changes the dialog through real input; shown reads the field back as text, so the state
    // before and after the change can be compared as strings.
    std::function<void(CDialog&)> make;
    std::function<CString(CDialog&)> shown;
};

// A checkable button is reported as "ticked" or "not ticked" because its window text stays the
// same when it is ticked; any other control reports its window text.
CString StateOf(CWnd& control) {
    if (auto* box = qobject_cast<QAbstractButton*>(control.m_hWnd->widget); box && box->isCheckable())
        return box->isChecked() ? "ticked" : "not ticked";
    return control.GetWindowText();
}

// The id, the text and the place are captured by value, so the lambdas stay usable after Typed
// returns; the place is resolved against whichever dialog is passed in.
Change Typed(int id, const char* text, Place place = InTheDialog) {
    return {[=](CDialog& d) { ui::Type(place(d), id, text); }, [=](CDialog& d) { return StateOf(*place(d).GetDlgItem(id)); }};
}

// A click toggles the box, so what shown reports after the click differs from before, whatever
// state the dialog opened with.
Change Ticked(int id, Place place = InTheDialog) {
    return {[=](CDialog& d) { ui::Click(place(d), id); }, [=](CDialog& d) { return StateOf(*place(d).GetDlgItem(id)); }};
}

// The next item of a list, by the Down key on it.
Change NextItem(int id) {
    // Down moves the list to its next item; the case relies on the opening choice having a next
    // item, otherwise the state would stay the same and the "change did not take" check would
    // fail.
    return {[=](CDialog& d) {
                ui::Focus(d, id);
                Press({"Down", Qt::Key_Down});
            },
            [=](CDialog& d) { return StateOf(*d.GetDlgItem(id)); }};
}

// The table editor's grid, found by kGridId; the cast assumes that control is a CGridCtrl.
CGridCtrl& GridOf(CDialog& editor) { return *static_cast<CGridCtrl*>(editor.GetDlgItem(table_editor::kGridId)); }

// One cancel scenario: how to open the dialog, what to change, how to cancel and the exact
// question text expected; question points into the static strings built in Cases.
struct DialogCase {
    const char* name;
    Opener open;
    Change change;
    Way way;
    const char* question;
};

// The tail starts with a space so that it follows the sentence before it.
constexpr const char* kTail = " Kilép a módosítások mentése nélkül?";

// For example, Question("Az épület adatai elvesznek.") gives "Az épület adatai elvesznek. Kilép a
// módosítások mentése nélkül?".
std::string Question(const char* what) { return std::string(what) + kTail; }

// The dialogs that ask, by template.
std::multimap<UINT, DialogCase> Cases() {
    // These strings are static so the c_str() pointers stored in each DialogCase stay valid after
    // Cases returns; local strings would leave those pointers dangling.
    static const std::string building = Question("Az épület adatai elvesznek.");
    static const std::string rows = Question("A táblázatba beírt sorok elvesznek.");
    static const std::string recovery = Question("Az adatmentés adatai elvesznek.");
    static const std::string mandate = Question("Az inkasszó adatai elvesznek.");
    static const std::string clauses = Question("A záradékokon végzett módosítások elvesznek.");
    static const std::string remarks = Question("A feljegyzés adatai elvesznek.");
    static const std::string multiplier = Question("A szorzó módosításai elvesznek.");
    static const std::string characteristics = Question("Az épületjellemzők elvesznek.");
    static const std::string request = Question("Az indoklás adatai elvesznek.");
    static const std::string solar = Question("A naperőmű adatai elvesznek.");
    // A multimap, because one template can have several cases: 526 appears twice, once ticking a
    // box on the dialog itself and once ticking a clause on its offer page.
    return {
        {119, {"a further building, its name", Run<CDlgKiterjesztettR>(119), Typed(building_editor::kNameId, "Tornaterem"), Way::Esc,
               building.c_str()}},
        {143, {"the table editor, a row's name",
               Run<CDlgTablazat>(143, [] { return std::make_unique<CDlgTablazat>(0, CDlgTablazat::kEquipment, 0, 0, 0); }),
               {[](CDialog& d) { ui::EditGridCell(GridOf(d), 1, 3, "Hangosítás"); },
                [](CDialog& d) { return GridOf(d).GetItemText(1, 3); }},
               Way::Esc, rows.c_str()}},
        {153, {"the data-recovery module, a row's devices", Run<CDlgAdatmentes>(153), NextItem(data_recovery::kRowIds[0].pieces),
               Way::Esc, recovery.c_str()}},
        {167, {"the direct-debit mandate, the place of signing", Run<CDlgDijfizeto>(167),
               Typed(mandate_dialog::kSignedAt, "Pécs"), Way::Esc, mandate.c_str()}},
        {525, {"the site clauses, a clause ticked", Run<CDlgZaradek>(525),
               Ticked(site_clauses::kUnfinishedBuildingBoxId, SitePage), Way::EscOnCancel,
               clauses.c_str()}},
        {526, {"the offer clauses, the separate page ticked", Run<CDlgZaradekAjanlat>(526), Ticked(clause_pages::kSeparatePageBoxId),
               Way::EscOnCancel, clauses.c_str()}},
        {526, {"the offer clauses, a clause ticked", Run<CDlgZaradekAjanlat>(526),
               Ticked(offer_clauses::kLandlordBoxId, OfferPage),
               Way::EscOnCancel, clauses.c_str()}},
        {538, {"the SME clauses, a clause ticked", Run<CDlgZaradekKKV>(538),
               Ticked(sme_clauses::kGlassBoxId, SmePage), Way::EscOnCancel,
               clauses.c_str()}},
        {528, {"the remarks, a remark ticked", Run<CDlgFeljegyzes>(528), Ticked(remarks_dialog::kFirstRemarkBox), Way::Esc,
               remarks.c_str()}},
        {529, {"the module multiplier, its value", Run<CDlgExtra>(529), Typed(module_multiplier::kValueId, "2"), Way::Esc,
               multiplier.c_str()}},
        {531, {"the building characteristics, the floors", Run<CDlgEpuletjellemzok>(531),
               Typed(building_characteristics::kFloorCountId, "3"), Way::Esc, characteristics.c_str()}},
        {537, {"the approval request, its justification", Run<CDlgZizIndoklas>(537),
               Typed(approval_request::kJustification, "Tűzjelző van."), Way::Esc, request.c_str()}},
        {541, {"the solar-plant module, its sum insured", Run<CDlgNaperomu>(541), Typed(solar_dialog::kSumId, "5000"), Way::Click,
               solar.c_str()}},
    };
}

// The windows whose Cancel drops nothing the user typed, by template, and why.
const std::map<UINT, const char*> kDropNoWork = {
    {100, "the about box shows"},
    {102, "the main window asks its own question whether to save the offer"},
    {104, "a page of the main window"},
    {105, "a page of the main window"},
    {517, "a page of the main window"},
    {521, "a page of the main window"},
    {536, "the page inside the site clause dialog, which asks"},
    {533, "the page inside the offer clause dialog, which asks"},
    {539, "the page inside the SME clause dialog, which asks"},
    {109, "the settlement picker only picks"},
    {116, "the print's page list only picks"},
    {118, "the further-buildings list asks its own question about its list"},
    {142, "\"BÖ\" keeps its percent when closed, and the missing-data list shows"},
    {146, "the help viewer shows"},
    {152, "the activity descriptions show (the search text is no work)"},
    {160, "the activity picker only picks"},
    {236, "the declaration's Cancel ends the program"},
    {239, "the password question"},
    {522, "the print dialog chooses what to print"},
    {527, "the approval sheet writes every tick at once"},
    {540, "the approval warning shows"},
};

// The base fixture starts from an empty folder with a one-site offer and finishes the scripted
// dialogs and message boxes at teardown.
class DropWorkKeys : public OneSiteDialogTest {};

}  // namespace

// Each case runs twice: once left as it opened, where Cancel must close at once, and once changed,
// where Cancel must ask.
TEST_F(DropWorkKeys, CancelAsksBeforeDroppingWhatWasTypedInEveryDialog) {
    const std::multimap<UINT, DialogCase> cases = Cases();
    // The != on the two booleans works as an exclusive or: each template in the resource table
    // must appear in exactly one of Cases and kDropNoWork, so a new dialog template fails here
    // until it is placed in one of them.
    for (const DialogTemplate& form : CurrentResourceTable().dialogs)
        EXPECT_TRUE(cases.contains(form.id) != kDropNoWork.contains(form.id)) << "dialog " << form.id << " is in neither list or both";
    for (const auto& [id, c] : cases) {
        SCOPED_TRACE(std::to_string(id) + ": " + c.name);

        // Opened, looked round with Tab and left: it closes at once.
        SetUpOneSiteOffer();
        doubles::MessageBoxes().Finish();
        // Set only inside the script, so a dialog that never opened fails the check below instead
        // of passing with no checks run.
        bool ran = false;
        c.open([&](CDialog& dialog) {
            ran = true;
            // Keys are sent as a person sends them, so they are pressed only once the dialog holds
            // the keyboard; otherwise they could land in another window.
            WaitForTheKeyboard(dialog.m_hWnd->widget);
            Press(kTab);
            CancelBy(dialog, c.way);
            EXPECT_TRUE(doubles::MessageBoxes().Shown().empty()) << "asked " << doubles::MessageBoxes().Shown().front().text;
            EXPECT_TRUE(dialog.HasEnded()) << "it did not close";
            // Ends the modal loop even when the checks failed, so the case and the ones after it
            // can go on.
            if (!dialog.HasEnded()) dialog.EndDialog(IDCANCEL);
        });
        EXPECT_TRUE(ran) << "the dialog did not open";
        doubles::MessageBoxes().Finish();

        // Changed: the question, "Nem" the default; Enter keeps the dialog with the change, "Igen"
        // closes it as Cancel.
        SetUpOneSiteOffer();
        c.open([&](CDialog& dialog) {
            WaitForTheKeyboard(dialog.m_hWnd->widget);
            const CString before = c.change.shown(dialog);
            c.change.make(dialog);
            const CString changed = c.change.shown(dialog);
            EXPECT_NE(changed, before) << "the change did not take";
            // Waits again before cancelling, because making the change (editing a grid cell or
            // moving through a list) may have left the keyboard elsewhere.
            WaitForTheKeyboard(dialog.m_hWnd->widget);
            {
                // Real message boxes are used only inside this block, so Enter reaches the
                // question's default button "Nem"; the second Cancel below is answered through
                // ExpectExactly on the doubles instead.
                const RealMessageBoxes realBoxes;
                const QuestionSeen seen = EnterOnTheQuestion([&] { CancelBy(dialog, c.way); }, c.question);
                // Only the mandate's question is saved as a picture.
                if (id == 167) {
                    EXPECT_TRUE(seen.look.save(CORVA_TEST_OUTPUT_DIR "/question_drop_mandate.png"));
                }
            }
            // ASSERT stops the script here, because the checks that follow would act on a dialog
            // that has already ended.
            ASSERT_FALSE(dialog.HasEnded()) << "Enter on the question dropped the work";
            EXPECT_EQ(c.change.shown(dialog), changed);

            // This time the question is answered "Igen", so the same Cancel must end the dialog
            // with IDCANCEL.
            doubles::MessageBoxes().ExpectExactly(IDYES, c.question);
            CancelBy(dialog, c.way);
            EXPECT_TRUE(dialog.HasEnded()) << "\"Igen\" left it open";
            if (dialog.HasEnded()) {
                EXPECT_EQ(dialog.GetResult(), IDCANCEL);
            } else {
                dialog.EndDialog(IDCANCEL);
            }
        });
        // Closes this case's message boxes before the next case sets up its offer.
        doubles::MessageBoxes().Finish();
    }
}
