// The general-data page in the main window, driven by clicks and typing: its yes/no pairs, the
// history and claim rows, the contract kind, the party's address following the first site, the
// amounts, and its fields reaching the offer only with a full transfer.
#include <gtest/gtest.h>

#include <string>

#include "app/pages/CDlgCimek.h"
#include "app/pages/GeneralDataPageIds.h"
#include "app/shell/MainWindowIds.h"
#include "app/shell/PageTransfer.h"
#include "document/OfferFile.h"
#include "platform/core/VirtualKeys.h"
#include "platform/gui/CButton.h"
#include "platform/gui/CDateTimeCtrl.h"
#include "platform/gui/testing/Screenshot.h"
#include "platform/testing/TestServices.h"
#include "site/SiteSheetIds.h"
#include "ShellFixture.h"

namespace {

using namespace general_data_page;
using shell_test::ShellTest;

constexpr int kGeneralDataTab = 3;
constexpr int kHistoryControls[] = {kPreviousInsurer1, kPreviousInsurer2, kPreviousPolicyNumber1, kPreviousPolicyNumber2,
                                    kPreviousExpiry1,  kPreviousExpiry2,  kPreviousEndReason1,    kPreviousEndReason2};
constexpr int kClaimControls[] = {kClaimDate1,   kClaimDate2,   kClaimDate3,   kClaimNature1, kClaimNature2,
                                  kClaimNature3, kClaimAmount1, kClaimAmount2, kClaimAmount3};

CString TextOf(CWnd& owner, int id) {
    CString text;
    owner.GetDlgItemText(id, text);
    return text;
}

// An amount as its edit shows it, without the grouping symbols of the locale.
std::string Digits(const CString& text) {
    std::string digits;
    for (const char ch : std::string(text.GetString()))
        if (ch >= '0' && ch <= '9') digits += ch;
    return digits;
}

bool IsTicked(CWnd& owner, int id) { return static_cast<CButton*>(owner.GetDlgItem(id))->GetCheck() == BST_CHECKED; }

bool IsEnabled(CWnd& owner, int id) { return owner.GetDlgItem(id)->IsWindowEnabled() != FALSE; }

COleDateTime Date(int year, int month, int day) { return COleDateTime(year, month, day, 0, 0, 0); }

class GeneralDataPage : public ShellTest {
protected:
    void SetUp() override {
        ShellTest::SetUp();
        g_ProductInfoShown = 1;
    }

    // The main window with the general-data tab selected.
    static void Run(const std::function<void(CDlgCimek&, CTavTabCtrl&)>& script) {
        RunMainWindow([&script](CDialog& window) {
            CTavTabCtrl& tabs = static_cast<CTavrinDlg&>(window).Tabs();
            ui::ClickTab(tabs, kGeneralDataTab);
            script(static_cast<CDlgCimek&>(*tabs.GetPage(kGeneralDataTab)), tabs);
            doubles::MessageBoxes().Finish();
            if (!window.HasEnded()) window.EndDialog(IDCANCEL);
        }, nullptr);
    }

    // As a load leaves them: the offer copied into every page, then each page's states from its
    // data.
    static void Load(CTavTabCtrl& tabs) {
        for (int index = 0; index < tabs.GetPageCount(); ++index) {
            CopyDocumentToPage(tabs, index, true);
            UpdatePageControlStates(tabs, index);
        }
    }
};

}  // namespace

TEST_F(GeneralDataPage, EachYesNoPairKeepsAtMostOneBoxTicked) {
    struct YesNo {
        int yes;
        int no;
        int GeneralData::*yesField;
        int GeneralData::*noField;
    };
    const YesNo pairs[] = {
        {kPartyVatEntitled, kPartyVatNotEntitled, &GeneralData::PartyVatEntitled, &GeneralData::PartyVatNotEntitled},
        {kInsuredVatEntitled, kInsuredVatNotEntitled, &GeneralData::InsuredVatEntitled, &GeneralData::InsuredVatNotEntitled},
        {kHasLoanBeneficiary, kNoLoanBeneficiary, &GeneralData::HasLoanBeneficiary, &GeneralData::NoLoanBeneficiary},
        {kAdvertisingConsentYes, kAdvertisingConsentNo, &GeneralData::AdvertisingConsentYes, &GeneralData::AdvertisingConsentNo},
    };
    Run([&pairs](CDlgCimek& page, CTavTabCtrl&) {
        for (const YesNo& pair : pairs) {
            SCOPED_TRACE(pair.yes);
            ui::Click(page, pair.yes);
            EXPECT_TRUE(IsTicked(page, pair.yes));
            EXPECT_EQ(page.m_data.*pair.yesField, 1);
            ui::Click(page, pair.no);  // "nem" takes the tick from "igen"
            EXPECT_FALSE(IsTicked(page, pair.yes));
            EXPECT_TRUE(IsTicked(page, pair.no));
            EXPECT_EQ(page.m_data.*pair.yesField, 0);
            EXPECT_EQ(page.m_data.*pair.noField, 1);
            ui::Click(page, pair.no);  // a ticked box clicked again leaves both unticked
            EXPECT_FALSE(IsTicked(page, pair.yes));
            EXPECT_FALSE(IsTicked(page, pair.no));
            EXPECT_EQ(page.m_data.*pair.noField, 0);
        }
    });
}

TEST_F(GeneralDataPage, HistoryAndClaimRowsFollowTheirBoxesAndKeepTheirTexts) {
    Run([](CDlgCimek& page, CTavTabCtrl&) {
        for (const int id : kHistoryControls) EXPECT_FALSE(IsEnabled(page, id)) << id;
        for (const int id : kClaimControls) EXPECT_FALSE(IsEnabled(page, id)) << id;

        ui::Click(page, kHadPreviousInsurance);  // volt korábban biztosítása
        for (const int id : kHistoryControls) EXPECT_TRUE(IsEnabled(page, id)) << id;
        ui::Type(page, kPreviousInsurer1, "Első Biztosító");
        ui::ChooseItem(page, kPreviousEndReason1, 2);
        ui::Click(page, kNoPreviousInsurance);  // nem volt korábban biztosítása
        EXPECT_FALSE(IsTicked(page, kHadPreviousInsurance));
        for (const int id : kHistoryControls) EXPECT_FALSE(IsEnabled(page, id)) << id;
        EXPECT_EQ(TextOf(page, kPreviousInsurer1), "Első Biztosító");
        EXPECT_EQ(page.m_data.PreviousInsurer1, "Első Biztosító");
        EXPECT_EQ(page.m_data.PreviousEndReason1, 2);
        EXPECT_EQ(page.m_data.NoPreviousInsurance, 1);

        ui::Click(page, kHadPreviousClaims);  // volt korábbi káreset
        for (const int id : kClaimControls) EXPECT_TRUE(IsEnabled(page, id)) << id;
        ui::Type(page, kClaimNature1, "csőtörés");
        ui::Type(page, kClaimAmount1, "250");
        ui::Click(page, kNoPreviousClaims);  // nem volt korábbi káreset
        EXPECT_FALSE(IsTicked(page, kHadPreviousClaims));
        for (const int id : kClaimControls) EXPECT_FALSE(IsEnabled(page, id)) << id;
        EXPECT_EQ(TextOf(page, kClaimNature1), "csőtörés");
        EXPECT_EQ(TextOf(page, kClaimAmount1), "250");
        EXPECT_EQ(page.m_data.ClaimNature1, "csőtörés");
        EXPECT_EQ(page.m_data.ClaimAmount1, 250);

        // Unticking "volt" by a second click disables its rows too.
        ui::Click(page, kHadPreviousClaims);
        ui::Click(page, kHadPreviousClaims);
        for (const int id : kClaimControls) EXPECT_FALSE(IsEnabled(page, id)) << id;
    });
}

TEST_F(GeneralDataPage, ARewordOpensThePreviousPolicyNumber) {
    Run([](CDlgCimek& page, CTavTabCtrl&) {
        EXPECT_FALSE(IsEnabled(page, kRevisedPolicyNumber));
        EXPECT_FALSE(IsEnabled(page, kPreviousPolicyLabel));
        ui::Click(page, kContractKindRework);  // Átdolgozás
        EXPECT_TRUE(IsEnabled(page, kRevisedPolicyNumber));
        EXPECT_TRUE(IsEnabled(page, kPreviousPolicyLabel));
        EXPECT_EQ(page.m_data.ContractKind, 1);
        ui::Type(page, kRevisedPolicyNumber, "KT-123456");
        ui::Click(page, kContractKindNew);  // Új szerződés
        EXPECT_FALSE(IsEnabled(page, kRevisedPolicyNumber));
        EXPECT_EQ(page.m_data.ContractKind, 0);
        EXPECT_EQ(page.m_data.RevisedPolicyNumber, "KT-123456");
    });
}

namespace {

// The first site's sheet gets an address and hands it to the offer as its tab is left (the
// settlement as the sheet's postal-code lookup would fill it); then the general data are shown.
void GiveSite1Address(CTavTabCtrl& tabs, const char* code, const char* town, const char* street) {
    ui::ClickTab(tabs, 1);
    CWnd& site = *tabs.GetPage(1);
    site.SetDlgItemText(site_sheet::kPostalCodeId, code);
    site.SetDlgItemText(site_sheet::kTownId, town);
    site.SetDlgItemText(site_sheet::kStreetId, "");
    ui::Type(site, site_sheet::kStreetId, street);
    ui::ClickTab(tabs, kGeneralDataTab);
}

}  // namespace

TEST_F(GeneralDataPage, ThePartysAddressFollowsTheFirstSiteWhileTheBoxIsTicked) {
    Run([](CDlgCimek& page, CTavTabCtrl& tabs) {
        GiveSite1Address(tabs, "7914", "Bánfa", "Fő utca 1.");
        EXPECT_TRUE(IsTicked(page, kPartyAddressIsSite1));
        for (const int id : {kPartyPostalCode, kPartyTown, kPartyStreet}) EXPECT_FALSE(IsEnabled(page, id)) << id;
        EXPECT_EQ(TextOf(page, kPartyPostalCode), "7914");
        EXPECT_EQ(TextOf(page, kPartyTown), "Bánfa");
        EXPECT_EQ(TextOf(page, kPartyStreet), "Fő utca 1.");

        GiveSite1Address(tabs, "1052", "Budapest", "Váci utca 2.");
        EXPECT_EQ(TextOf(page, kPartyPostalCode), "1052");
        EXPECT_EQ(TextOf(page, kPartyTown), "Budapest");
        EXPECT_EQ(TextOf(page, kPartyStreet), "Váci utca 2.");
        EXPECT_EQ(page.m_data.PartyTown, "Budapest");

        ui::Click(page, kPartyAddressIsSite1);  // the party has an address of its own
        for (const int id : {kPartyPostalCode, kPartyTown, kPartyStreet}) EXPECT_TRUE(IsEnabled(page, id)) << id;
        ui::Focus(page, kPartyStreet);
        ui::PressKey(VK_END);
        ui::Type(page, kPartyStreet, ", 3. emelet");
        CopyAllPagesToDocument(tabs);
        EXPECT_EQ(g_Offer.PartyAddressIsSite1, 0);
        EXPECT_EQ(g_Offer.PartyPostalCode, 1052);
        EXPECT_EQ(g_Offer.PartyTown, "Budapest");
        EXPECT_EQ(g_Offer.PartyStreet, "Váci utca 2., 3. emelet");
        EXPECT_EQ(g_Offer.Sites[0].Address.Street, "Váci utca 2.");
    });
}

TEST_F(GeneralDataPage, TheFieldsReachTheOfferOnlyWithAFullTransfer) {
    Run([](CDlgCimek& page, CTavTabCtrl& tabs) {
        ui::Type(page, kBrokerCode, "AB123");
        ui::Type(page, kOfferNumber, "12345");
        ui::Type(page, kOfferCheckDigit, "6");
        ui::Type(page, kPartyEmail, "info@pelda.hu");
        ui::Click(page, kPartyVatEntitled);
        ui::Click(page, kHasLoanBeneficiary);
        ui::Type(page, kLoanAmount, "15000");
        ui::Type(page, kMailingName, "Levél Kft.");
        ui::ClickTab(tabs, 0);  // leaving the tab copies nothing
        EXPECT_EQ(g_Offer.BrokerCode, "");
        EXPECT_EQ(g_Offer.PartyEmail, "");
        EXPECT_EQ(g_Offer.PartyVatEntitled, 0);
        EXPECT_EQ(g_Offer.LoanAmount, 0);

        CopyAllPagesToDocument(tabs);  // save, print, exit ...
        EXPECT_EQ(g_Offer.BrokerCode, "AB123");
        EXPECT_EQ(g_Offer.OfferNumber, "12345");
        EXPECT_EQ(g_Offer.OfferCheckDigit, "6");
        EXPECT_EQ(g_Offer.PartyEmail, "info@pelda.hu");
        EXPECT_EQ(g_Offer.PartyVatEntitled, 1);
        EXPECT_EQ(g_Offer.HasLoanBeneficiary, 1);
        EXPECT_EQ(g_Offer.LoanAmount, 15000);
        EXPECT_EQ(g_Offer.MailingName, "Levél Kft.");
        EXPECT_EQ(g_Offer.PartyAddressIsSite1, 1);
    });
}

TEST_F(GeneralDataPage, ALoadedOfferIsShownWithTheRowsItsDataEnable) {
    g_Offer.BrokerName = "Alkusz Bt.";
    g_Offer.PartyName = "Szerződő Zrt.";
    g_Offer.ContractKind = 1;
    g_Offer.RevisedPolicyNumber = "99-1";
    g_Offer.HadPreviousInsurance = 1;
    g_Offer.PreviousEndReason2 = 4;
    g_Offer.PreviousExpiry1 = Date(2024, 3, 31);
    g_Offer.HadPreviousClaims = 0;
    g_Offer.NoPreviousClaims = 1;
    g_Offer.ClaimNature3 = "vihar";
    g_Offer.ClaimAmount3 = 1200;
    g_Offer.PartyAddressIsSite1 = 0;
    g_Offer.PartyStreet = "Saját utca 5.";
    g_Offer.InsuredPostalCode = 2000;
    g_Offer.LegacyMandateText = "régi blokk";
    Run([](CDlgCimek& page, CTavTabCtrl& tabs) {
        Load(tabs);
        EXPECT_EQ(TextOf(page, kBrokerName), "Alkusz Bt.");
        EXPECT_EQ(TextOf(page, kPartyName), "Szerződő Zrt.");
        EXPECT_TRUE(IsEnabled(page, kRevisedPolicyNumber));
        EXPECT_EQ(TextOf(page, kRevisedPolicyNumber), "99-1");
        for (const int id : kHistoryControls) EXPECT_TRUE(IsEnabled(page, id)) << id;
        for (const int id : kClaimControls) EXPECT_FALSE(IsEnabled(page, id)) << id;
        for (const int id : {kPartyPostalCode, kPartyTown, kPartyStreet}) EXPECT_TRUE(IsEnabled(page, id)) << id;
        EXPECT_EQ(TextOf(page, kPartyStreet), "Saját utca 5.");
        EXPECT_EQ(TextOf(page, kClaimNature3), "vihar");
        EXPECT_EQ(Digits(TextOf(page, kClaimAmount3)), "1200");
        EXPECT_EQ(TextOf(page, kInsuredPostalCode), "2000");
        COleDateTime expiry;
        static_cast<CDateTimeCtrl*>(page.GetDlgItem(kPreviousExpiry1))->GetTime(expiry);
        EXPECT_EQ(expiry.GetYear(), 2024);
        EXPECT_EQ(expiry.GetDay(), 31);
        COleDateTime birth;  // the offer's dates start without a value
        static_cast<CDateTimeCtrl*>(page.GetDlgItem(kRepresentativeBirthDate))->GetTime(birth);
        EXPECT_EQ(birth.GetStatus(), COleDateTime::null);
        // The legacy mandate text holds a text of older files: carried along, never shown.
        EXPECT_FALSE(page.GetDlgItem(kLegacyMandateText)->IsWindowVisible());
        EXPECT_FALSE(IsEnabled(page, kLegacyMandateText));

        // The names are the cover sheet's: what the page shows never goes back.
        page.SetDlgItemText(kPartyName, "Más Név");
        CopyAllPagesToDocument(tabs);
        EXPECT_EQ(g_Offer.PartyName, "Szerződő Zrt.");
        EXPECT_EQ(g_Offer.LegacyMandateText, "régi blokk");
        EXPECT_EQ(g_Offer.PreviousEndReason2, 4);
        EXPECT_EQ(g_Offer.PreviousExpiry1.GetMonth(), 3);
        EXPECT_EQ(g_Offer.ClaimAmount3, 1200);
    });
}

// A birth date typed into the empty field as it is written, in each way a person writes it,
// reaches the offer; a text that is no date leaves the field empty and says so.
TEST_F(GeneralDataPage, ABirthDateTypedIntoTheEmptyFieldReachesTheOffer) {
    const struct {
        const char* typed;
        int year, month, day;  // 0: no date
    } cases[] = {{"1975.04.03", 1975, 4, 3}, {"1975. 4. 3.", 1975, 4, 3}, {"1975.04.03.", 1975, 4, 3},
                 {"19750403", 1975, 4, 3},   {"1975.4", 0, 0, 0},         {"1975.04.31", 0, 0, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        g_Offer.RepresentativeBirthDate.SetStatus(COleDateTime::null);
        Run([&c](CDlgCimek& page, CTavTabCtrl& tabs) {
            Load(tabs);
            ui::Focus(page, kRepresentativeBirthDate);
            ui::Type(page, kRepresentativeBirthDate, c.typed);
            ui::PressKey(VK_TAB);
            ui::ClickTab(tabs, 0);
            CopyAllPagesToDocument(tabs);
            const COleDateTime& birth = g_Offer.RepresentativeBirthDate;
            if (c.year == 0) {
                EXPECT_EQ(birth.GetStatus(), COleDateTime::null);
                return;
            }
            ASSERT_EQ(birth.GetStatus(), COleDateTime::valid);
            EXPECT_EQ(birth.GetYear(), c.year);
            EXPECT_EQ(birth.GetMonth(), c.month);
            EXPECT_EQ(birth.GetDay(), c.day);
            ui::ClickTab(tabs, kGeneralDataTab);
            EXPECT_EQ(TextOf(page, kRepresentativeBirthDate), "1975.04.03.");
        });
    }
}

// Enter takes a birth date typed into the field at once, though the page keeps Enter from closing
// it: the field shows the date as the program writes dates, and a save straight after stores it.
// Tab after a whole date takes it too and goes on to the place of birth.
TEST_F(GeneralDataPage, EnterTakesATypedBirthDateAtOnceAndTabGoesOn) {
    g_Offer.RepresentativeBirthDate.SetStatus(COleDateTime::null);
    const CString saved = (folder / "szuletesi-datum.tvd").string().c_str();
    doubles::FileDialogs().ExpectPath(saved);
    Run([&saved](CDlgCimek& page, CTavTabCtrl& tabs) {
        Load(tabs);
        CWnd* field = page.GetDlgItem(kRepresentativeBirthDate);
        ui::Focus(page, kRepresentativeBirthDate);
        ui::Type(page, kRepresentativeBirthDate, "1975. 4. 3.");
        ui::PressKey(VK_RETURN);
        EXPECT_EQ(TextOf(page, kRepresentativeBirthDate), "1975.04.03.");
        EXPECT_EQ(CWnd::GetFocus(), field) << "Enter leaves the caret in the field";
        EXPECT_TRUE(page.IsWindowVisible()) << "and closes nothing";
        ui::Click(*tabs.GetParent(), main_window::kSaveButton);
        EXPECT_EQ(g_OfferFilePath, saved);

        ui::Focus(page, kRepresentativeBirthDate);
        ui::Type(page, kRepresentativeBirthDate, "1980.12.31");
        ui::PressKey(VK_TAB);
        EXPECT_EQ(CWnd::GetFocus(), page.GetDlgItem(kRepresentativeBirthPlace));
        EXPECT_EQ(TextOf(page, kRepresentativeBirthDate), "1980.12.31.");
    });
    g_Offer.ResetAll();
    LoadOfferFile(saved);
    const COleDateTime& birth = g_Offer.RepresentativeBirthDate;
    ASSERT_EQ(birth.GetStatus(), COleDateTime::valid);
    EXPECT_EQ(birth.GetYear(), 1975);
    EXPECT_EQ(birth.GetMonth(), 4);
    EXPECT_EQ(birth.GetDay(), 3);
}

// A text of a loaded offer may be longer than its edit now takes. The page re-reads every field
// on each keystroke: the long text stays whole, and no message stops the typing elsewhere.
TEST_F(GeneralDataPage, AnOverLongLoadedTextIsKeptWholeWhileTypingAround) {
    const CString longEmail = "nagyon.hosszu.elektronikus.levelcim.valakinek@egy.nagyon.hosszu.domain.hu";
    ASSERT_GT(longEmail.GetLength(), 50);
    g_Offer.PartyEmail = longEmail;
    Run([&longEmail](CDlgCimek& page, CTavTabCtrl& tabs) {
        Load(tabs);
        ui::Type(page, kPartyPhone, "+36 1 234 5678");
        ui::Type(page, kPartyEmail, "x");  // the edit is over its limit: nothing more goes in
        EXPECT_EQ(TextOf(page, kPartyEmail), longEmail);
        EXPECT_EQ(page.m_data.PartyEmail, longEmail);
        CopyAllPagesToDocument(tabs);
        EXPECT_EQ(g_Offer.PartyEmail, longEmail);
        EXPECT_EQ(g_Offer.PartyPhone, "+36 1 234 5678");
        EXPECT_TRUE(doubles::MessageBoxes().Shown().empty());
    });
}

// An amount's change shows the page again; a postal code typed just before, which no keystroke
// re-reads, must not be put back to its older value.
TEST_F(GeneralDataPage, AnAmountTypedAfterAPostalCodeKeepsTheCode) {
    Run([](CDlgCimek& page, CTavTabCtrl&) {
        doubles::MessageBoxes().ExpectExactly(IDOK, "A megadott irányítószámhoz nem tartozik település.");
        ui::Focus(page, kMailingPostalCode);
        ui::PressKey(VK_DELETE);  // a new offer's code shows as "0"
        ui::Type(page, kMailingPostalCode, "9999");
        ui::Type(page, kLoanAmount, "2500");
        doubles::MessageBoxes().Finish();
        EXPECT_EQ(TextOf(page, kMailingPostalCode), "9999");
        EXPECT_EQ(page.m_data.MailingPostalCode, 9999);
        EXPECT_EQ(page.m_data.LoanAmount, 2500);
        EXPECT_EQ(Digits(TextOf(page, kLoanAmount)), "2500");
    });
}

TEST_F(GeneralDataPage, EnterAndEscDoNothing) {
    Run([](CDlgCimek& page, CTavTabCtrl& tabs) {
        ui::Type(page, kRepresentativeName, "Kovács Anna");
        ui::PressKey(VK_RETURN);
        ui::PressKey(VK_ESCAPE);
        EXPECT_TRUE(page.IsWindowVisible());
        EXPECT_EQ(TextOf(page, kRepresentativeName), "Kovács Anna");
        EXPECT_EQ(tabs.GetCurrent(), kGeneralDataTab);
    });
}

TEST_F(GeneralDataPage, ScreenshotsOfTheTopAndTheBottom) {
    g_Offer.BrokerName = "Példa Alkusz Kft.";
    g_Offer.PartyName = "Árvíztűrő Tükörfúrógép Zrt.";
    Run([](CDlgCimek& page, CTavTabCtrl&) {
        ui::Click(page, kHadPreviousInsurance);
        ui::Click(page, kHadPreviousClaims);
        ui::Click(page, kHasLoanBeneficiary);
        EXPECT_TRUE(ui::SaveScreenshot(page, CORVA_TEST_OUTPUT_DIR "/dialog_104_general_data_top.png"));
        ui::DragVerticalThumb(page, page.m_scrollForm.Range() / 2);
        EXPECT_TRUE(ui::SaveScreenshot(page, CORVA_TEST_OUTPUT_DIR "/dialog_104_general_data_middle.png"));
        ui::DragVerticalThumb(page, page.m_scrollForm.Range());
        EXPECT_EQ(page.m_scrollForm.position, page.m_scrollForm.Range());
        EXPECT_TRUE(ui::SaveScreenshot(page, CORVA_TEST_OUTPUT_DIR "/dialog_104_general_data_bottom.png"));
    });
}
