// The postal-code lookup as a person meets it on the four address pairs: the general-data page's
// party, mailing and insured addresses and the direct-debit mandate's account holder. Each pair
// runs the same cases, typed into the emptied postal-code field and then left for another field.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include <QScreen>

#include "app/dialogs/CDlgDijfizeto.h"
#include "app/pages/CDlgCimek.h"
#include "app/pages/GeneralDataPageIds.h"
#include "app/shell/PageTransfer.h"
#include "platform/core/VirtualKeys.h"
#include "platform/gui/CListBox.h"
#include "platform/gui/qt/WindowRecord.h"
#include "platform/testing/TestServices.h"
#include "ShellFixture.h"

namespace {

using shell_test::ShellTest;

// Dialog id under which the settlement picker is expected; doubles::Dialogs() runs the armed
// script when a dialog with this id opens.
constexpr UINT kPicker = 109;
// Control id of the picker's list box, where ExpectPicker counts the rows and clicks the chosen
// one.
constexpr int kPickerList = 1106;
constexpr int kGeneralDataTab = 3;
// The text an unknown code must show; a step that expects it arms MessageBoxes to answer IDOK
// before the code is typed.
constexpr const char* kUnknown = "A megadott irányítószámhoz nem tartozik település.";
// Set into the settlement field before each case, so a step that expects kBefore shows that the
// lookup left the field untouched.
constexpr const char* kBefore = "Régi";  // what the settlement field held before each case

struct Pair {
    const char* name;
    int code;
    int settlement;
    int elsewhere;  // a field of the same window to move the focus to
};

// None arms no picker script, Choose clicks step.row and then OK, and Esc presses Escape in the
// picker.
enum class Picker { None, Choose, Esc };

// One entry into the postal code, with or without typing, then leaving it; the last two fields are
// the texts both fields must hold afterwards.
struct Step {
    const char* typed;  // nullptr: the field is entered and left without an edit
    Picker picker;
    int row;            // the row chosen in the picker
    // nullptr when no message box is expected for this step.
    const char* message;
    const char* code;
    const char* settlement;
};

struct LookupCase {
    const char* name;
    std::vector<Step> steps;
};

// Each case starts from an empty code and kBefore. A second step without typing shows whether
// leaving again reruns the lookup: after Choose it keeps Bánfa with no picker, while after Esc the
// picker opens again and row 2 gives Katádfa.
const std::vector<LookupCase> kCases = {
    {"one settlement fills the field without a picker", {{"1052", Picker::None, 0, nullptr, "1052", "Budapest"}}},
    {"a typed code of several settlements opens the picker; leaving again keeps the choice",
     {{"7914", Picker::Choose, 1, nullptr, "7914", "Bánfa"}, {nullptr, Picker::None, 0, nullptr, "7914", "Bánfa"}}},
    {"Esc keeps the settlement, and leaving again offers the picker again",
     {{"7914", Picker::Esc, 0, nullptr, "7914", kBefore}, {nullptr, Picker::Choose, 2, nullptr, "7914", "Katádfa"}}},
    {"an unknown code gives the message and keeps both fields", {{"9999", Picker::None, 0, kUnknown, "9999", kBefore}}},
    {"a code beyond the int range is unknown", {{"99999999999", Picker::None, 0, kUnknown, "99999999999", kBefore}}},
    {"an empty code becomes 0 with no settlement", {{"", Picker::None, 0, nullptr, "0", ""}}},
    {"a code that is not a number counts as 0", {{"abc", Picker::None, 0, nullptr, "0", ""}}},
};

CString TextOf(CWnd& owner, int id) {
    CString text;
    owner.GetDlgItemText(id, text);
    return text;
}

// Runs before the code is typed because the picker opens while Leave runs. The field's rect is
// captured by value for the script.
void ExpectPicker(CWnd& owner, const Pair& pair, const Step& step) {
    if (step.picker == Picker::None) return;
    CRect field;
    owner.GetDlgItem(pair.settlement)->GetWindowRect(&field);
    doubles::Dialogs().Expect(kPicker, [field, step](CDialog& picker) {
        CRect window;
        picker.GetWindowRect(&window);
        // Under its field, or as low as the screen lets it stand whole.
        const int screenBottom = picker.m_hWnd->widget->screen()->availableGeometry().bottom() + 1;
        EXPECT_EQ(window.left, field.left);
        // For example, a field bottom of 700, a picker height of 150 and a screen bottom of 800
        // give a top of min(700, 650) = 650.
        EXPECT_EQ(window.top, std::min<int>(field.bottom, screenBottom - window.Height()));
        EXPECT_LE(window.bottom, screenBottom);
        auto* list = static_cast<CListBox*>(picker.GetDlgItem(kPickerList));
        // Every step that opens the picker uses code 7914, which lists three settlements, and the
        // first row starts selected.
        EXPECT_EQ(list->GetCount(), 3);
        EXPECT_EQ(list->GetCurSel(), 0);
        if (step.picker == Picker::Esc) {
            ui::PressKey(VK_ESCAPE);
            return;
        }
        ui::ClickRow(picker, kPickerList, step.row);
        ui::Click(picker, IDOK);
    });
}

// Moves the focus out of the postal code; the lookup runs once the focus has settled.
void Leave(CWnd& owner, const Pair& pair) {
    ui::Focus(owner, pair.elsewhere);
    ui::ProcessPostedMessages();
}

// Per step: arm the picker and message, edit or just focus the code, leave it, then close the
// doubles' expectations before comparing both fields, so each step's dialogs are settled before
// the next.
void RunCases(CWnd& owner, const Pair& pair) {
    for (const LookupCase& lookupCase : kCases) {
        SCOPED_TRACE(std::string(pair.name) + ": " + lookupCase.name);
        owner.SetDlgItemText(pair.settlement, kBefore);
        owner.SetDlgItemText(pair.code, "");
        for (const Step& step : lookupCase.steps) {
            ExpectPicker(owner, pair, step);
            if (step.message) doubles::MessageBoxes().ExpectExactly(IDOK, step.message);
            if (step.typed) ui::Type(owner, pair.code, step.typed);
            else ui::Focus(owner, pair.code);
            Leave(owner, pair);
            doubles::Dialogs().Finish();
            doubles::MessageBoxes().Finish();
            EXPECT_EQ(TextOf(owner, pair.code), step.code);
            EXPECT_EQ(TextOf(owner, pair.settlement), step.settlement);
        }
    }
}

// The general-data page's three pairs, each with a neighbouring field of the same page to leave
// to.
constexpr Pair kPagePairs[] = {
    {"party", general_data_page::kPartyPostalCode, general_data_page::kPartyTown, general_data_page::kPartyPhone},
    {"mailing", general_data_page::kMailingPostalCode, general_data_page::kMailingTown, general_data_page::kMailingStreet},
    {"insured", general_data_page::kInsuredPostalCode, general_data_page::kInsuredTown, general_data_page::kInsuredStreet},
};
// The mandate dialog's pair, given by its control ids.
constexpr Pair kMandatePair = {"mandate", 163, 1066, 168};

class PostalLookupTest : public ShellTest {
protected:
    void SetUp() override {
        ShellTest::SetUp();
        g_ProductInfoShown = 1;
    }

    // Opens the general-data tab before the script and ends the window unless the script already
    // did.
    static void RunPage(const std::function<void(CDlgCimek&, CTavTabCtrl&)>& script) {
        RunMainWindow([&script](CDialog& window) {
            CTavTabCtrl& tabs = static_cast<CTavrinDlg&>(window).Tabs();
            ui::ClickTab(tabs, kGeneralDataTab);
            script(static_cast<CDlgCimek&>(*tabs.GetPage(kGeneralDataTab)), tabs);
            if (!window.HasEnded()) window.EndDialog(IDCANCEL);
        }, nullptr);
    }

    // The script is armed under CDlgDijfizeto::IDD before DoModal, since DoModal does not return
    // until the dialog ends and the script runs inside it.
    static void RunMandate(const CInkasszo& mandate, const std::function<void(CDialog&)>& script) {
        doubles::Dialogs().Expect(CDlgDijfizeto::IDD, [&script](CDialog& dialog) {
            script(dialog);
            if (!dialog.HasEnded()) dialog.EndDialog(IDCANCEL);
        });
        CDlgDijfizeto dialog;
        dialog.LoadFrom(mandate);
        dialog.DoModal();
        doubles::Dialogs().Finish();
    }
};

}  // namespace

TEST_F(PostalLookupTest, TheGeneralDataPageLooksUpEachOfItsThreeAddresses) {
    RunPage([](CDlgCimek& page, CTavTabCtrl&) {
        ui::Click(page, general_data_page::kPartyAddressIsSite1);  // the party's own address, not the first site's
        for (const Pair& pair : kPagePairs) RunCases(page, pair);
        // The next exchange takes what the lookup wrote into the fields.
        EXPECT_EQ(page.m_data.MailingTown, "");
        // The mailing pair's last case typed "abc", leaving code 0 and an empty town, and the
        // page's data holds those values.
        EXPECT_EQ(page.m_data.MailingPostalCode, 0);
    });
}

TEST_F(PostalLookupTest, TheMandateLooksUpTheAccountHoldersAddress) {
    CInkasszo mandate;
    mandate.Reset();
    mandate.PayerChoice = CDlgDijfizeto::kOtherPays;
    RunMandate(mandate, [](CDialog& dialog) { RunCases(dialog, kMandatePair); });
}

// The offer loads 7914, a code with three settlements, into every pair. No picker is armed, so
// each field must keep its loaded town when left.
TEST_F(PostalLookupTest, ACodeFromTheOfferOpensNoPickerWhenItsFieldIsLeft) {
    g_Offer.PartyAddressIsSite1 = 0;
    g_Offer.PartyPostalCode = g_Offer.MailingPostalCode = g_Offer.InsuredPostalCode = 7914;
    g_Offer.PartyTown = g_Offer.MailingTown = g_Offer.InsuredTown = "Bánfa";
    RunPage([](CDlgCimek& page, CTavTabCtrl& tabs) {
        // Something typed earlier armed the party's pair; loading an offer disarms it.
        page.SetDlgItemText(1111, "");
        // Copying the offer first and then updating the control states mirrors how a loaded offer
        // reaches the page.
        CopyDocumentToPage(tabs, kGeneralDataTab, true);
        UpdatePageControlStates(tabs, kGeneralDataTab);
        for (const Pair& pair : kPagePairs) {
            SCOPED_TRACE(pair.name);
            ui::Focus(page, pair.code);
            Leave(page, pair);
            EXPECT_EQ(TextOf(page, pair.code), "7914");
            EXPECT_EQ(TextOf(page, pair.settlement), "Bánfa");
        }
    });

    CInkasszo mandate;
    mandate.Reset();
    mandate.PayerChoice = CDlgDijfizeto::kOtherPays;
    mandate.HolderPostalCode = 7914;
    // Katádfa is not the picker's first row, so keeping it shows that leaving did not rerun the
    // lookup on the loaded code.
    mandate.HolderTown = "Katádfa";
    RunMandate(mandate, [](CDialog& dialog) {
        ui::Focus(dialog, kMandatePair.code);
        Leave(dialog, kMandatePair);
        EXPECT_EQ(TextOf(dialog, kMandatePair.settlement), "Katádfa");
    });
}
