// The cover sheet ("Fedlap") as the user meets it in the main window: the clerk and signatory texts
// kept from "Corvalinde.fd", the addressee following the name its kind names, the keys, the length
// limits, "Mentés", and the texts reaching the program's settings with every copy of the page.
#include <cerrno>
#include <string>

#include "ShellFixture.h"
#include "app/pages/CDlgKalkulacio.h"
#include "app/pages/CoverSheetIds.h"
#include "app/shell/PageTransfer.h"
#include "platform/core/CFile.h"
#include "platform/core/VirtualKeys.h"
#include "platform/gui/CComboBox.h"
#include "platform/gui/CEdit.h"
#include "platform/gui/testing/Screenshot.h"
#include "platform/testing/TestServices.h"

namespace {

using namespace shell_test;

// Indexes in the main window's tab control: the cover sheet is the third tab, and kOfferTab is the
// first, the tab clicked to leave the cover sheet.
constexpr int kCoverTab = 2;
constexpr int kOfferTab = 0;
using cover_sheet::kPartyName;
using cover_sheet::kBrokerName;
using cover_sheet::kRemark;
using cover_sheet::kAddresseeKind;
using cover_sheet::kAddresseeName;
using cover_sheet::kAddresseeFax;
using cover_sheet::kSalutationName;
using cover_sheet::kSalutationTitle;
using cover_sheet::kSaveButton;
using cover_sheet::kRightSignatoryName;
using cover_sheet::kRightSignatoryPosition;
using cover_sheet::kLeftSignatoryName;
using cover_sheet::kLeftSignatoryPosition;
using cover_sheet::kEmail;
using cover_sheet::kPhone;
using cover_sheet::kFax;
using cover_sheet::kClerk;

// The static_cast does not check the type, so only the main window that RunMainWindow hands over
// may be passed.
CTavTabCtrl& TabsOf(CDialog& window) { return static_cast<CTavrinDlg&>(window).Tabs(); }

// The cover sheet, shown as by a click on its tab.
CDlgKalkulacio& OpenCoverSheet(CDialog& window) {
    CTavTabCtrl& tabs = TabsOf(window);
    ui::ClickTab(tabs, kCoverTab);
    // GetPage's result is dereferenced, so the clicked tab must hold a page; clicking first shows
    // it as a user would see it.
    return static_cast<CDlgKalkulacio&>(*tabs.GetPage(kCoverTab));
}

// GetDlgItem's result is dereferenced, so id must name a child of page.
CString TextOf(CWnd& page, int id) { return page.GetDlgItem(id)->GetWindowText(); }

// Read-only is taken from the ES_READONLY style bit, as the addressee edit has while its kind is
// the party or the broker.
bool IsReadOnly(CWnd& page, int id) { return (page.GetDlgItem(id)->GetStyle() & ES_READONLY) != 0; }

// The eight settings texts, each with the edit that shows it.
struct SettingsText {
    // A member pointer into CFedlap, so one table serves both g_CoverSheetSettings and a CFedlap
    // read back from the file.
    CString CFedlap::*text;
    int edit;
    const char* value;
};
// One row for each settings text: tests set it through text, check the page through edit and type
// value into it; the eight values all differ, so two swapped fields would show.
const SettingsText kSettingsTexts[] = {
    {&CFedlap::RightSignatoryName, kRightSignatoryName, "Jobb Aláíró"},
    {&CFedlap::RightSignatoryPosition, kRightSignatoryPosition, "igazgató"},
    {&CFedlap::LeftSignatoryName, kLeftSignatoryName, "Bal Aláíró"},
    {&CFedlap::LeftSignatoryPosition, kLeftSignatoryPosition, "osztályvezető"},
    {&CFedlap::Email, kEmail, "ugyintezo@example.hu"},
    {&CFedlap::Phone, kPhone, "+36 1 234 5678"},
    {&CFedlap::Fax, kFax, "+36 1 234 5679"},
    {&CFedlap::Clerk, kClerk, "Ügyes Ödön"},
};

class CoverSheet : public ShellTest {
protected:
    void SetUp() override {
        ShellTest::SetUp();
        g_ProductInfoShown = 1;
        StartFromFolder("");
    }
    static void Run(const std::function<void(CDialog&, CDlgKalkulacio&)>& script) {
        RunMainWindow([&script](CDialog& window) {
            script(window, OpenCoverSheet(window));
            // Ends the window with cancel unless the script already ended it, so RunMainWindow
            // returns.
            if (!window.HasEnded()) window.EndDialog(IDCANCEL);
        }, nullptr);
    }
};

}  // namespace

TEST_F(CoverSheet, ANewPageShowsTheKeptSettingsAndItsLists) {
    // The settings are set before the window opens, so the page must fill its edits from them when
    // first shown.
    for (const SettingsText& kept : kSettingsTexts) g_CoverSheetSettings.*kept.text = kept.value;
    Run([](CDialog&, CDlgKalkulacio& page) {
        for (const SettingsText& kept : kSettingsTexts) EXPECT_EQ(TextOf(page, kept.edit), kept.value) << kept.edit;
        auto* kinds = static_cast<CComboBox*>(page.GetDlgItem(kAddresseeKind));
        auto* salutations = static_cast<CComboBox*>(page.GetDlgItem(kSalutationTitle));
        // ASSERT leaves the lambda on a wrong count, so the loop below never reads past three
        // items.
        ASSERT_EQ(kinds->GetCount(), 3);
        ASSERT_EQ(salutations->GetCount(), 3);
        const char* kindTexts[] = {"szerződő", "közvetítő", "más"};
        const char* salutationTexts[] = {" Úr!", " Úrhölgy!", "!"};
        for (int i = 0; i < 3; ++i) {
            CString text;
            kinds->GetLBText(i, text);
            EXPECT_EQ(text, kindTexts[i]);
            salutations->GetLBText(i, text);
            EXPECT_EQ(text, salutationTexts[i]);
        }
        // Both lists start on their first item, so the party is the default addressee.
        EXPECT_EQ(kinds->GetCurSel(), 0);
        EXPECT_EQ(salutations->GetCurSel(), 0);
        EXPECT_TRUE(IsReadOnly(page, kAddresseeName)) << "the addressee follows the party";
        // The texts are set directly, not typed, only so that the screenshot shows a filled page.
        page.SetDlgItemText(kPartyName, "Alfa Bt");
        page.SetDlgItemText(kBrokerName, "Biztos Alkusz Kft");
        page.SetDlgItemText(kRemark, "Első sor\r\nMásodik sor");
        EXPECT_TRUE(ui::SaveScreenshot(page, CString(CORVA_TEST_OUTPUT_DIR "/cover_sheet_105.png")));
    });
}

// Printing or saving copies every page in full, the cover sheet too, even if it was never opened.
TEST_F(CoverSheet, ItsTextsReachTheSettingsWithEveryCopyAndNeverComeBack) {
    for (const SettingsText& kept : kSettingsTexts) g_CoverSheetSettings.*kept.text = kept.value;
    RunMainWindow([](CDialog& window) {
        CTavTabCtrl& tabs = TabsOf(window);
        // Every page is copied to the document before the cover sheet was ever opened, and the
        // kept settings must come through unchanged.
        CopyAllPagesToDocument(tabs);
        for (const SettingsText& kept : kSettingsTexts) EXPECT_EQ(g_CoverSheetSettings.*kept.text, kept.value);

        CDlgKalkulacio& page = OpenCoverSheet(window);
        page.SetDlgItemText(kClerk, "Ügyes Ödön Jr.");
        page.SetDlgItemText(kRightSignatoryName, "Jobb Aláíró Sr.");
        ui::ClickTab(tabs, kOfferTab);  // leaving the tab copies the page in part
        // Leaving the tab must have written the page's clerk and right signatory into the
        // settings.
        EXPECT_EQ(g_CoverSheetSettings.Clerk, "Ügyes Ödön Jr.");
        EXPECT_EQ(g_CoverSheetSettings.RightSignatoryName, "Jobb Aláíró Sr.");

        // The offer's texts come back into the page; the user's stay as the page holds them.
        g_CoverSheetSettings.Clerk = "Más Valaki";
        // The clerk changed in the settings must not flow back: CopyDocumentToPage refills the
        // party name from g_Offer, but the clerk stays as the page holds it.
        g_Offer.PartyName = "Béta Zrt";
        CopyDocumentToPage(tabs, kCoverTab, true);
        EXPECT_EQ(TextOf(page, kPartyName), "Béta Zrt");
        EXPECT_EQ(TextOf(page, kClerk), "Ügyes Ödön Jr.");
        // RunMainWindow is called directly here rather than through Run, so the script ends the
        // window itself.
        window.EndDialog(IDCANCEL);
    }, nullptr);
}

TEST_F(CoverSheet, TheAddresseeFollowsTheNameItsKindNames) {
    Run([](CDialog& window, CDlgKalkulacio& page) {
        // With the default kind, each change to the party's name is copied into the addressee.
        ui::Type(page, kPartyName, "Alfa");
        EXPECT_EQ(TextOf(page, kAddresseeName), "Alfa") << "each change of the party's name is copied";
        ui::Type(page, kBrokerName, "Bróker");
        EXPECT_EQ(TextOf(page, kAddresseeName), "Alfa") << "the broker's name is not";

        ui::ChooseItem(page, kAddresseeKind, CDlgKalkulacio::OtherAddressee);
        EXPECT_EQ(TextOf(page, kAddresseeName), "");
        EXPECT_FALSE(IsReadOnly(page, kAddresseeName));
        ui::Type(page, kAddresseeName, "Kovács Éva");
        EXPECT_EQ(TextOf(page, kAddresseeName), "Kovács Éva");

        // Switching to the broker takes the broker's current name; after that, typing into the
        // broker's name reaches the addressee and typing into the party's name does not.
        ui::ChooseItem(page, kAddresseeKind, CDlgKalkulacio::BrokerAddressee);
        EXPECT_EQ(TextOf(page, kAddresseeName), "Bróker");
        EXPECT_TRUE(IsReadOnly(page, kAddresseeName));
        ui::Type(page, kBrokerName, " Kft");
        EXPECT_EQ(TextOf(page, kAddresseeName), "Bróker Kft");
        ui::Type(page, kPartyName, " Bt");
        EXPECT_EQ(TextOf(page, kAddresseeName), "Bróker Kft");

        // Back on the party, the addressee becomes the party's whole name so far: "Alfa" plus "
        // Bt".
        ui::ChooseItem(page, kAddresseeKind, CDlgKalkulacio::PartyAddressee);
        EXPECT_EQ(TextOf(page, kAddresseeName), "Alfa Bt");
        EXPECT_TRUE(IsReadOnly(page, kAddresseeName));

        // Leaving the tab copies the page into g_Offer, where kind 0 is the party, the first list
        // item.
        ui::ClickTab(TabsOf(window), kOfferTab);
        EXPECT_EQ(g_Offer.AddresseeKind, 0);
        EXPECT_EQ(g_Offer.AddresseeName, "Alfa Bt");
        EXPECT_EQ(g_Offer.BrokerName, "Bróker Kft");
    });
}

TEST_F(CoverSheet, EnterAndEscDoNothingAndOnlyCtrlEnterInTheRemarkStartsANewLine) {
    Run([](CDialog& window, CDlgKalkulacio& page) {
        ui::Type(page, kPartyName, "Alfa");
        // Plain Enter and Esc must not close the window, hide the page or change the text.
        ui::PressKey(VK_RETURN);
        ui::PressKey(VK_ESCAPE);
        EXPECT_FALSE(window.HasEnded());
        EXPECT_TRUE(page.IsWindowVisible());
        EXPECT_EQ(TextOf(page, kPartyName), "Alfa");
        // Ctrl held, in a one-line field: nothing happens either.
        ui::Type(page, kBrokerName, "Béta");
        // Ctrl+Enter and Ctrl+Esc in a one-line edit leave the page and the text as they were.
        for (const WORD key : {VK_RETURN, VK_ESCAPE}) {
            ui::PressKey(key, /*control=*/true);
            EXPECT_TRUE(page.IsWindowVisible()) << key;
            EXPECT_EQ(TextOf(page, kBrokerName), "Béta") << key;
        }
        EXPECT_FALSE(window.HasEnded());

        ui::Type(page, kRemark, "Első");
        // Plain Enter in the multi-line remark adds no line either.
        ui::PressKey(VK_RETURN);
        EXPECT_EQ(TextOf(page, kRemark), "Első");
        // Only Ctrl+Enter adds the CR LF pair, giving "Első" CR LF "Második".
        ui::PressKey(VK_RETURN, /*control=*/true);
        ui::Type(page, kRemark, "Második");
        EXPECT_EQ(TextOf(page, kRemark), "Első\r\nMásodik");
        EXPECT_FALSE(window.HasEnded());
        // None of these keys may show a message box.
        EXPECT_TRUE(doubles::MessageBoxes().Shown().empty());
    });
}

// Typing stops at each limit; a longer text that came from a loaded offer is kept whole.
TEST_F(CoverSheet, TheLimitsStopTypingButALongerLoadedTextIsKept) {
    struct Limit {
        int edit;
        int chars;
    } limits[] = {{kPartyName, 70}, {kBrokerName, 50}, {kAddresseeName, 70}, {kAddresseeFax, 20}, {kSalutationName, 30}};
    Run([&limits](CDialog& window, CDlgKalkulacio& page) {
        // The other kind makes the addressee editable, so that its limit can be typed against.
        ui::ChooseItem(page, kAddresseeKind, CDlgKalkulacio::OtherAddressee);
        for (const Limit& limit : limits) {
            ui::Type(page, limit.edit, std::string(static_cast<size_t>(limit.chars) + 1, 'x').c_str());
            EXPECT_EQ(TextOf(page, limit.edit).GetLength(), limit.chars) << limit.edit;
        }

        // Ninety characters, above the party name's limit of 70, are set through g_Offer as a
        // loaded offer would be.
        const CString ninety(std::string(90, 'N'));
        g_Offer.PartyName = ninety;
        CopyDocumentToPage(TabsOf(window), kCoverTab, true);
        EXPECT_EQ(TextOf(page, kPartyName), ninety);
        // Copying back must keep all ninety in both g_Offer and the page's m_PartyName, because
        // the limit stops only typing.
        CopyAllPagesToDocument(TabsOf(window));
        EXPECT_EQ(g_Offer.PartyName, ninety);
        EXPECT_EQ(page.m_PartyName, ninety);
        EXPECT_TRUE(doubles::MessageBoxes().Shown().empty());
    });
}

TEST_F(CoverSheet, SaveKeepsTheTextsInTheSettingsFile) {
    // Exactly one box, with this text, is expected and answered with OK.
    doubles::MessageBoxes().ExpectExactly(IDOK, "Az adatok mentése megtörtént.");
    Run([](CDialog&, CDlgKalkulacio& page) {
        for (const SettingsText& kept : kSettingsTexts) ui::Type(page, kept.edit, kept.value);
        ui::Click(page, kSaveButton);
    });
    // A fresh CFedlap reads the file, so the check sees what the save wrote, not the settings held
    // in memory.
    CFedlap read;
    read.LoadFromFile();
    for (const SettingsText& kept : kSettingsTexts) EXPECT_EQ(read.*kept.text, kept.value) << kept.edit;
}

// The file cannot be written (as root, a read-only file would be written all the same): the
// settings write says so and the old file stays; the program keeps the new texts.
TEST_F(CoverSheet, AFailedSaveIsToldAndKeepsTheOldFile) {
    g_CoverSheetSettings.Clerk = "Régi Ügyintéző";
    // A known old file is written first, and its bytes are kept for comparison after the failed
    // save.
    ASSERT_TRUE(g_CoverSheetSettings.SaveToFile());
    const std::string before = ReadFileBytes(folder / "Corvalinde.fd");
    const CString path = (folder / "Corvalinde.fd").string().c_str();
    // The message names the file's full path, built from the fixture's folder.
    doubles::MessageBoxes().ExpectExactly(IDOK, "A beállítások mentése nem sikerült:\n" + path + "\nA mappába nem lehet írni.");
    Run([](CDialog&, CDlgKalkulacio& page) {
        page.SetDlgItemText(kClerk, "Új Ügyintéző");
        // CFileFault is set up for the open step with EACCES; Fired() afterwards shows that the
        // save's open reached it.
        CFileFault refused(CFileFault::open, EACCES);
        ui::Click(page, kSaveButton);
        EXPECT_TRUE(refused.Fired());
    });
    // The old bytes stay on disk, yet the settings in memory keep the new clerk.
    EXPECT_EQ(ReadFileBytes(folder / "Corvalinde.fd"), before);
    EXPECT_EQ(g_CoverSheetSettings.Clerk, "Új Ügyintéző");
}
