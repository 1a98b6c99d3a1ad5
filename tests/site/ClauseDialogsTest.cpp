// The clause dialogs of a site, of the offer and of the SME clauses, each run against its real
// page: boxes clicked and texts typed as a person does, the record read back after OK or Cancel.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "SampleOffers.h"
#include "document/ActivityTable.h"
#include "document/FlagSet.h"
#include "engine/CEngedelyezes.h"
#include "platform/core/CommandLine.h"
#include "platform/core/VirtualKeys.h"
#include "platform/gui/CButton.h"
#include "platform/gui/testing/ScriptedDialogs.h"
#include "platform/gui/testing/Screenshot.h"
#include "platform/gui/testing/UserInput.h"
#include "platform/testing/ScriptedMessageBoxes.h"
#include "platform/testing/TestServices.h"
#include "site/dialogs/CDlgZaradek.h"
#include "site/dialogs/CDlgZaradekAjanlat.h"
#include "site/dialogs/CDlgZaradekKKV.h"
#include "site/dialogs/ClauseDialogIds.h"

namespace {

// What Cancel asks once something was typed or changed.
constexpr const char* kDropClauses = "A záradékokon végzett módosítások elvesznek. Kilép a módosítások mentése nélkül?";

// Every test starts from the one-site sample offer with an empty command line, and TearDown
// empties the command line again. A switch that one test sets, such as /adm or /ksz, therefore
// never reaches the next test. TearDown also ends the scripted message boxes once the whole test
// has run.
class ClauseDialogs : public ::testing::Test {
protected:
    void SetUp() override {
        // The command line is cleared before the sample is built, so the dialogs see no switch
        // unless the test sets one after SetUp.
        CommandLine::Set("corvalinde", "");
        SetUpOneSiteOffer();
    }
    void TearDown() override {
        doubles::MessageBoxes().Finish();
        CommandLine::Set("corvalinde", "");
    }
};

// Each helper reads one control of a page by its id. Ticked casts the control to CButton without a
// check, so pass it only the id of a check box.
bool Ticked(CWnd& page, int id) { return static_cast<CButton*>(page.GetDlgItem(id))->GetCheck() == BST_CHECKED; }
bool Enabled(CWnd& page, int id) { return page.GetDlgItem(id)->IsWindowEnabled() != FALSE; }
bool Visible(CWnd& page, int id) { return page.GetDlgItem(id)->IsWindowVisible() != FALSE; }
CString Text(CWnd& page, int id) { return page.GetDlgItem(id)->GetWindowText(); }

// Searches the activity table row by row for the code and returns the first matching row, or -1
// when no row holds the code.
int ActivityRowOf(int code) {
    for (int row = 0; row < kActivityRowCount; ++row)
        if (GetActivityCodeNumber(row) == code) return row;
    return -1;
}

// The file goes to the test output directory. A save that fails is reported through EXPECT, so the
// test carries on and still closes its dialog.
void Screenshot(CWnd& window, const char* name) {
    EXPECT_TRUE(ui::SaveScreenshot(window, CString(CORVA_TEST_OUTPUT_DIR "/") + name));
}

// Scrolls a page to its end as the scroll bar's thumb does.
void ScrollToEnd(CClausePage& page) {
    // The range is read before scrolling so the last check can confirm the form moved exactly to
    // its end. SB_THUMBPOSITION carries the target position in the high word of wParam.
    const int range = page.m_scrollForm.Range();
    page.SendMessage(WM_VSCROLL, MAKEWPARAM(SB_THUMBPOSITION, range), 0);
    EXPECT_EQ(page.m_scrollForm.position, range);
}

// Runs a clause dialog whose page the caller has filled; the script works on host and page.
template <class Host, class Page>
INT_PTR RunClauses(UINT templateId, Host& dialog, Page& page, const std::function<void(Host&, Page&)>& script) {
    // The expectation is registered before DoModal because the script runs from inside the modal
    // loop once the dialog of templateId appears. Host and page are captured by reference, and
    // they outlive the script because DoModal blocks until the script closes the host.
    doubles::Dialogs().Expect(templateId, [&](CDialog&) { script(dialog, page); });
    const INT_PTR result = dialog.DoModal();
    // The dialog expectations are ended only after the modal loop has returned, so the next run
    // starts with none left over.
    doubles::Dialogs().Finish();
    return result;
}

// The site clauses of site 0 of g_Offer, the page filled from its record.
INT_PTR RunSiteClauses(int activityCode, const std::function<void(CDlgZaradek&, CDlgZaradekV&)>& script) {
    CDlgZaradek dialog;
    // Only site 0 of g_Offer is used. The page is filled from that site's clause record before
    // DoModal, and OK writes the page back into the same record.
    dialog.m_Site = 0;
    dialog.m_sitePage.LoadFrom(g_Offer.Sites[0].Clauses);
    // The activity code is set apart from the record and after LoadFrom. The pharmacy test shows
    // the page uses this code to decide whether the prescriptions clause applies.
    dialog.m_sitePage.m_ActivityCode = activityCode;
    return RunClauses(525, dialog, dialog.m_sitePage, script);
}

INT_PTR RunOfferClauses(const std::function<void(CDlgZaradekAjanlat&, CDlgZaradekAjanlatV&)>& script) {
    CDlgZaradekAjanlat dialog;
    // The offer page loads from the whole offer, not from one site, because it reads the header's
    // clause bits, the approvals and the SME flags.
    dialog.m_offerPage.LoadFromOffer(g_Offer);
    return RunClauses(526, dialog, dialog.m_offerPage, script);
}

INT_PTR RunSmeClauses(const std::function<void(CDlgZaradekKKV&, CDlgZaradekKKVV&)>& script) {
    CDlgZaradekKKV dialog;
    // The SME page also loads from the whole offer, since the offer header's vandalism bit locks
    // one of its boxes.
    dialog.m_smePage.LoadFromOffer(g_Offer);
    return RunClauses(538, dialog, dialog.m_smePage, script);
}

// ---- Site clauses ----

TEST_F(ClauseDialogs, PrescriptionsBelongToPharmaciesOnly) {
    struct Case { int activity; bool pharmacy; };
    // The case -1 stands for no activity code. 5231 and 5232 keep the stored tick and the amount
    // 250. For 6512 and -1 the box shows unticked and disabled, the amount shows empty, and OK
    // writes 0 and "" back into the record.
    for (const Case c : {Case{-1, false}, Case{5231, true}, Case{5232, true}, Case{6512, false}}) {
        SCOPED_TRACE(c.activity);
        // The sample is rebuilt and re-filled on each pass because OK in the previous case may
        // have written 0 and "" over the clause.
        SetUpOneSiteOffer();
        g_Offer.Sites[0].Clauses.PrescriptionsClause = 1;
        g_Offer.Sites[0].Clauses.PrescriptionsAmount = "250";
        RunSiteClauses(c.activity, [&](CDlgZaradek& host, CDlgZaradekV& page) {
            EXPECT_EQ(Ticked(page, site_clauses::kPrescriptionsBoxId), c.pharmacy);
            EXPECT_EQ(Enabled(page, site_clauses::kPrescriptionsBoxId), c.pharmacy);
            EXPECT_EQ(Enabled(page, site_clauses::kPrescriptionsAmountId), c.pharmacy);
            EXPECT_EQ(Text(page, site_clauses::kPrescriptionsAmountId), c.pharmacy ? "250" : "");
            ui::Click(host, IDOK);
        });
        EXPECT_EQ(g_Offer.Sites[0].Clauses.PrescriptionsClause, c.pharmacy ? 1 : 0);
        EXPECT_EQ(g_Offer.Sites[0].Clauses.PrescriptionsAmount, c.pharmacy ? "250" : "");
    }
}

TEST_F(ClauseDialogs, SwitchesDecideWhichUnderwritersClausesCanBeChosen) {
    struct Case { const char* commandLine; bool deviationAndStorm, security; };
    // The /ksz and /kszf switches enable only the security and robbery boxes. /adm also enables
    // terms deviation and storm-hail. With no switch, all four boxes are disabled.
    const Case cases[] = {
        {"", false, false},
        {"/ksz", false, true},
        {"/kszf", false, true},
        {"/adm", true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.commandLine);
        // Each case sets its own switch, and the fixture's TearDown clears the last one.
        CommandLine::Set("corvalinde", c.commandLine);
        RunSiteClauses(-1, [&](CDlgZaradek& host, CDlgZaradekV& page) {
            EXPECT_EQ(Enabled(page, site_clauses::kTermsDeviationBoxId), c.deviationAndStorm);
            EXPECT_EQ(Enabled(page, site_clauses::kStormHailBoxId), c.deviationAndStorm);
            EXPECT_EQ(Enabled(page, site_clauses::kSecurityBoxId), c.security);
            EXPECT_EQ(Enabled(page, site_clauses::kRobberyBoxId), c.security);
            // The security level input is checked with its box unticked, so it stays disabled
            // under every switch, /adm included.
            EXPECT_FALSE(Enabled(page, site_clauses::kSecurityLevelId)) << "an input waits for its box";
            ui::Click(host, IDCANCEL);
        });
    }
}

TEST_F(ClauseDialogs, ATickedDeviationKeepsItsTextsEditableWithoutTheSwitch) {
    CZaradek& clauses = g_Offer.Sites[0].Clauses;
    // A tick stored in the record keeps the deviation's point and group inputs usable even though
    // the box itself is locked without a switch. OK keeps the tick and the point, and stores the
    // group text that was typed.
    clauses.TermsDeviationClause = 1;
    clauses.TermsDeviationPoint = "3.2";
    RunSiteClauses(-1, [](CDlgZaradek& host, CDlgZaradekV& page) {
        EXPECT_FALSE(Enabled(page, site_clauses::kTermsDeviationBoxId)) << "only head office changes the box";
        EXPECT_TRUE(Enabled(page, site_clauses::kTermsDeviationPointId));
        ui::Type(page, site_clauses::kTermsDeviationGroupId, "gépek");
        ui::Click(host, IDOK);
    });
    EXPECT_EQ(clauses.TermsDeviationClause, 1);
    EXPECT_EQ(clauses.TermsDeviationPoint, "3.2");
    EXPECT_EQ(clauses.TermsDeviationGroup, "gépek");
}

// Unticking a box disables its input but leaves the text in it. OK stores that text with the
// clause set to 0. The outdoor amount accepts digits only, so typing "12a3" leaves "123".
TEST_F(ClauseDialogs, BoxesEnableTheirInputsAndUntickingKeepsTheTexts) {
    CZaradek& clauses = g_Offer.Sites[0].Clauses;
    // ReservedClauseText has no control on this page. Its value must come through OK unchanged.
    clauses.ReservedClauseText = "nem látszik";
    RunSiteClauses(-1, [](CDlgZaradek& host, CDlgZaradekV& page) {
        EXPECT_FALSE(Enabled(page, site_clauses::kForeignBuildingCostsId));
        ui::Click(page, site_clauses::kForeignBuildingBoxId);
        EXPECT_TRUE(Enabled(page, site_clauses::kForeignBuildingCostsId));
        ui::Type(page, site_clauses::kForeignBuildingCostsId, "bérlő");
        ui::Click(page, site_clauses::kForeignBuildingBoxId);
        EXPECT_FALSE(Enabled(page, site_clauses::kForeignBuildingCostsId));
        EXPECT_EQ(Text(page, site_clauses::kForeignBuildingCostsId), "bérlő");
        ui::Click(page, site_clauses::kOutdoorItemsBoxId);
        ui::Type(page, site_clauses::kOutdoorItemsAmountId, "12a3");
        EXPECT_EQ(Text(page, site_clauses::kOutdoorItemsAmountId), "123") << "digits only";
        ui::Click(page, site_clauses::kUnderinsuranceBoxId);
        ui::Click(host, IDOK);
    });
    EXPECT_EQ(clauses.ForeignBuildingClause, 0);
    EXPECT_EQ(clauses.ForeignBuildingCosts, "bérlő");
    EXPECT_EQ(clauses.OutdoorItemsClause, 1);
    EXPECT_EQ(clauses.OutdoorItemsAmount, "123");
    EXPECT_EQ(clauses.UnderinsuranceClause, 1);
    EXPECT_EQ(clauses.ReservedClauseText, "nem látszik") << "the fourth text is never touched";
}

TEST_F(ClauseDialogs, TheKvxClauseIsShownOnlyWhenTheSiteHasItAndCannotBeChanged) {
    // The lightning group is shown only when the record holds 1, and its box is never enabled. OK
    // writes the flag back as it was for both 0 and 1.
    for (int flag : {0, 1}) {
        SCOPED_TRACE(flag);
        g_Offer.Sites[0].Clauses.LightningClause = flag;
        RunSiteClauses(-1, [&](CDlgZaradek& host, CDlgZaradekV& page) {
            EXPECT_EQ(Visible(page, site_clauses::kLightningBoxId), flag == 1);
            EXPECT_EQ(Visible(page, site_clauses::kLightningTextId), flag == 1);
            EXPECT_EQ(Visible(page, site_clauses::kLightningFrameId), flag == 1);
            EXPECT_FALSE(Enabled(page, site_clauses::kLightningBoxId));
            if (flag) {
                // Find returning 0 checks that the label text begins with the clause title.
                EXPECT_EQ(Text(page, site_clauses::kLightningTextId).Find("Villámcsapás másodlagos hatása"), 0);
            }
            ui::Click(host, IDOK);
        });
        EXPECT_EQ(g_Offer.Sites[0].Clauses.LightningClause, flag);
    }
}

TEST_F(ClauseDialogs, EscInsideThePageClosesNothingAndCancelStoresNothing) {
    // Ctrl+Enter, the second argument of PressKey, adds a CRLF inside the free text. Esc, whether
    // in that text or on a check box, neither ends the host nor hides the page. Cancel after
    // typing asks the question, and answering IDYES closes the dialog without storing anything.
    const INT_PTR result = RunSiteClauses(-1, [](CDlgZaradek& host, CDlgZaradekV& page) {
        ui::Click(page, site_clauses::kFreeTextBoxId);
        ui::Type(page, site_clauses::kFreeTextId, "első sor");
        ui::Focus(page, site_clauses::kFreeTextId);
        ui::PressKey(VK_RETURN, true);
        ui::Type(page, site_clauses::kFreeTextId, "második sor");
        EXPECT_EQ(Text(page, site_clauses::kFreeTextId), CString("első sor\r\nmásodik sor"))
            << "Ctrl+Enter starts a new line";
        ui::PressKey(VK_ESCAPE);
        EXPECT_FALSE(host.HasEnded());
        EXPECT_TRUE(page.IsWindowVisible()) << "the page stays in its host";
        ui::Focus(page, site_clauses::kColdStoreBoxId);
        ui::PressKey(VK_ESCAPE);
        EXPECT_FALSE(host.HasEnded());
        EXPECT_TRUE(page.IsWindowVisible());
        // The answer is queued before the click because the question box opens during the click.
        doubles::MessageBoxes().ExpectExactly(IDYES, kDropClauses);
        ui::Click(host, IDCANCEL);
    });
    EXPECT_EQ(result, IDCANCEL);
    EXPECT_EQ(g_Offer.Sites[0].Clauses.FreeTextClause, 0);
    EXPECT_EQ(g_Offer.Sites[0].Clauses.FreeText, "");
}

// Enter anywhere in a page, in a single-line field or in a text of several lines, is the host's
// OK: the page stays whole until the host closes, and every clause on it is stored.
TEST_F(ClauseDialogs, EnterInAnyTextOfThePageIsTheHostsOk) {
    {
        SCOPED_TRACE("a single-line field of the site's clauses");
        // A plain Enter in a single-line field ends the host with IDOK. Both the typed costs text
        // and the cold store tick made before it are stored.
        EXPECT_EQ(RunSiteClauses(-1, [](CDlgZaradek&, CDlgZaradekV& page) {
                      ui::Click(page, site_clauses::kColdStoreBoxId);
                      ui::Click(page, site_clauses::kForeignBuildingBoxId);
                      ui::Type(page, site_clauses::kForeignBuildingCostsId, "bérlő");
                      ui::PressKey(VK_RETURN);
                  }),
                  IDOK);
        EXPECT_EQ(g_Offer.Sites[0].Clauses.ForeignBuildingCosts, "bérlő");
        EXPECT_EQ(g_Offer.Sites[0].Clauses.ColdStoreClause, 1);
    }
    {
        SCOPED_TRACE("the site's free text");
        SetUpOneSiteOffer();
        EXPECT_EQ(RunSiteClauses(-1, [](CDlgZaradek&, CDlgZaradekV& page) {
                      ui::Click(page, site_clauses::kColdStoreBoxId);
                      ui::Click(page, site_clauses::kFreeTextBoxId);
                      ui::Type(page, site_clauses::kFreeTextId, "első sor");
                      // The Ctrl+Enter makes the second line, and the plain Enter afterwards ends
                      // the dialog. The stored text keeps the CRLF between the two lines.
                      ui::PressKey(VK_RETURN, true);
                      ui::Type(page, site_clauses::kFreeTextId, "második sor");
                      ui::PressKey(VK_RETURN);
                  }),
                  IDOK);
        EXPECT_EQ(g_Offer.Sites[0].Clauses.FreeTextClause, 1);
        EXPECT_EQ(g_Offer.Sites[0].Clauses.FreeText, "első sor\r\nmásodik sor");
        EXPECT_EQ(g_Offer.Sites[0].Clauses.ColdStoreClause, 1);
    }
    {
        SCOPED_TRACE("the offer's revision reason");
        SetUpOneSiteOffer();
        // On the offer page, the landlord box is stored as bit 1 and the revision box as bit 2 of
        // the header's clause flags, as the checks below read them.
        EXPECT_EQ(RunOfferClauses([](CDlgZaradekAjanlat&, CDlgZaradekAjanlatV& page) {
                      ui::Click(page, offer_clauses::kLandlordBoxId);
                      ui::Click(page, offer_clauses::kRevisionBoxId);
                      ui::Type(page, offer_clauses::kRevisionReasonId, "új ár");
                      ui::PressKey(VK_RETURN);
                  }),
                  IDOK);
        EXPECT_EQ(g_Offer.Header.RevisionReason, "új ár");
        EXPECT_TRUE(IsBitSet(g_Offer.Header.ClauseFlags, 2));
        EXPECT_TRUE(IsBitSet(g_Offer.Header.ClauseFlags, 1));
    }
    {
        SCOPED_TRACE("a text of the SME clauses");
        SetUpOneSiteOffer();
        EXPECT_EQ(RunSmeClauses([](CDlgZaradekKKV&, CDlgZaradekKKVV& page) {
                      ui::Click(page, sme_clauses::kGlassBoxId);
                      // The click goes to a text of the SME page, not to a box, before Enter. OK
                      // still stores the glass box ticked just before as Flags[0].
                      ui::Click(page, sme_clauses::kVandalismTextId);
                      ui::PressKey(VK_RETURN);
                  }),
                  IDOK);
        EXPECT_EQ(g_Offer.SmeClauseFlags.Flags[0], 1);
    }
}

TEST_F(ClauseDialogs, ALongTextFromAFileIsKeptWholeThroughOk) {
    // A 90-character costs text loaded from the record must come back whole after OK. The cold
    // store tick shows that the fields read after that long text still reach the record.
    const CString longCosts(std::string(90, 'k').c_str());
    g_Offer.Sites[0].Clauses.ForeignBuildingClause = 1;
    g_Offer.Sites[0].Clauses.ForeignBuildingCosts = longCosts;
    EXPECT_EQ(RunSiteClauses(-1, [](CDlgZaradek& host, CDlgZaradekV& page) {
                  ui::Click(page, site_clauses::kColdStoreBoxId);
                  ui::Click(host, IDOK);
              }),
              IDOK);
    EXPECT_EQ(g_Offer.Sites[0].Clauses.ForeignBuildingCosts, longCosts);
    EXPECT_EQ(g_Offer.Sites[0].Clauses.ColdStoreClause, 1) << "the fields after the long text are read";
}

TEST_F(ClauseDialogs, SiteClausesScreenshotsTopAndBottom) {
    // /adm, the lightning flag and activity 5231 together make the switch-dependent boxes, the
    // lightning group and the prescriptions clause all appear in the two screenshots.
    CommandLine::Set("corvalinde", "/adm");
    g_Offer.Sites[0].Clauses.LightningClause = 1;
    RunSiteClauses(5231, [](CDlgZaradek& host, CDlgZaradekV& page) {
        Screenshot(host, "dialog_525_site_clauses_top.png");
        ScrollToEnd(page);
        Screenshot(host, "dialog_525_site_clauses_bottom.png");
        ui::Click(host, IDCANCEL);
    });
}

// ---- Offer clauses ----

void GrantApprovals(std::initializer_list<int> ids) {
    // Each id is added to the offer's granted approvals. Approval 46 is the one these tests give
    // before the vandalism box can be used.
    for (int id : ids) g_Offer.Approvals.AddGrantedApproval(id);
}

TEST_F(ClauseDialogs, VandalismNeedsItsApprovalForEveryUser) {
    // Even under /adm, without approval 46 the stored bit 14 and limit "500" show as unticked and
    // empty. OK then clears them in the record.
    CommandLine::Set("corvalinde", "/adm");
    SetBit(&g_Offer.Header.ClauseFlags, 14, true);
    g_Offer.Header.VandalismLimit = "500";
    RunOfferClauses([](CDlgZaradekAjanlat& host, CDlgZaradekAjanlatV& page) {
        EXPECT_FALSE(Ticked(page, offer_clauses::kVandalismBoxId));
        EXPECT_FALSE(Enabled(page, offer_clauses::kVandalismBoxId));
        EXPECT_EQ(Text(page, offer_clauses::kVandalismLimitId), "");
        ui::Click(host, IDOK);
    });
    EXPECT_FALSE(IsBitSet(g_Offer.Header.ClauseFlags, 14));
    EXPECT_EQ(g_Offer.Header.VandalismLimit, "");
}

TEST_F(ClauseDialogs, AStoredVandalismLimitTicksItsBoxAgain) {
    // Only a limit is stored here, with bit 14 clear, and the box opens ticked because of it.
    // Cancel leaves bit 14 clear.
    GrantApprovals({46});
    g_Offer.Header.VandalismLimit = "40";
    RunOfferClauses([](CDlgZaradekAjanlat& host, CDlgZaradekAjanlatV& page) {
        EXPECT_TRUE(Ticked(page, offer_clauses::kVandalismBoxId));
        EXPECT_TRUE(Enabled(page, offer_clauses::kVandalismLimitId));
        ui::Click(host, IDCANCEL);
    });
    EXPECT_FALSE(IsBitSet(g_Offer.Header.ClauseFlags, 14)) << "Cancel stores nothing";
}

TEST_F(ClauseDialogs, AVandalismClauseWithoutALimitIsRefused) {
    GrantApprovals({46});
    // Both an empty limit and "0" count as no limit. OK shows the message and leaves the host
    // open, and the Cancel that follows asks because the box was clicked.
    for (const char* limit : {"", "0"}) {
        SCOPED_TRACE(limit);
        RunOfferClauses([&](CDlgZaradekAjanlat& host, CDlgZaradekAjanlatV& page) {
            ui::Click(page, offer_clauses::kVandalismBoxId);
            ui::Type(page, offer_clauses::kVandalismLimitId, limit);
            doubles::MessageBoxes().Expect(IDOK, "Vandalizmus záradék kiválasztása esetén szükséges a kártérítési limit megadása is.");
            ui::Click(host, IDOK);
            EXPECT_FALSE(host.HasEnded());
            doubles::MessageBoxes().ExpectExactly(IDYES, kDropClauses);
            ui::Click(host, IDCANCEL);
        });
        EXPECT_FALSE(IsBitSet(g_Offer.Header.ClauseFlags, 14));
    }
}

// The warning judges the limit typed in the dialog; the information compares it with the annual
// premium. The one-site sample's annual premium is well above 10 thousand and below 2 million Ft.
TEST_F(ClauseDialogs, VandalismWarningAndInformationShareOneBox) {
    const CString warning = "Figyelmeztetés: A vandalizmus záradék limite meghaladja a kiemelt szakreferensi jogosultságot.\n"
                            "Ajánla/kalkuláció nem nyomtatható.";
    const CString information = "Tájékoztatás: A vandalizmus záradék limite meghaladja az éves díjat.";
    // The limit is typed in thousands of forints: "10" means 10 000 Ft and "9000" means 9 000 000
    // Ft. The two ASSERTs bound the sample's premium so that these two values fall on either side
    // of it.
    const unsigned premium = g_Offer.GetTotalAnnualPremium();
    ASSERT_GT(premium, 10'000u);
    ASSERT_LT(premium, 1'000'000u);
    struct Case { const char* stored; const char* typed; bool warns; bool informs; };
    const Case cases[] = {
        {"", "10", false, false},      // 10 000 Ft: below the premium and the authority
        {"", "9000", true, true},      // 9 000 000 Ft: above both
        {"9000", "10", false, false},  // only the entered limit counts
        {"10", "9000", true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        SetUpOneSiteOffer();
        GrantApprovals({46});
        g_Offer.Header.VandalismLimit = c.stored;
        // When both messages apply, they come in one box as the warning, a newline, then the
        // information. When neither applies, no box is expected at all.
        CString expected = c.warns ? warning : CString();
        if (c.informs) expected += (expected.IsEmpty() ? "" : "\n") + information;
        RunOfferClauses([&](CDlgZaradekAjanlat& host, CDlgZaradekAjanlatV& page) {
            // In the last two cases the stored limit already ticks the box, and clicking it again
            // would untick it, so it is clicked only when it is not ticked.
            if (!Ticked(page, offer_clauses::kVandalismBoxId)) ui::Click(page, offer_clauses::kVandalismBoxId);
            // The stored limit is cleared first so that only the typed value is in the edit when
            // OK judges it.
            page.SetDlgItemText(offer_clauses::kVandalismLimitId, "");
            ui::Type(page, offer_clauses::kVandalismLimitId, c.typed);
            if (!expected.IsEmpty()) doubles::MessageBoxes().Expect(IDOK, expected);
            ui::Click(host, IDOK);
        });
        if (!expected.IsEmpty()) {
            // Only the last box shown is compared, since it is the one this case's OK opened.
            EXPECT_EQ(doubles::MessageBoxes().Shown().back().text, expected);
        }
        EXPECT_TRUE(IsBitSet(g_Offer.Header.ClauseFlags, 14));
        EXPECT_EQ(g_Offer.Header.VandalismLimit, c.typed);
        // The message boxes are ended for each case because the fixture ends them only once, at
        // TearDown.
        doubles::MessageBoxes().Finish();
    }
}

TEST_F(ClauseDialogs, TheSmeVandalismClauseLocksTheOffersOwn) {
    // SME Flags[1] locks the offer's vandalism box and shows the notice in its place. OK then
    // clears the stored bit 14 and limit "200".
    GrantApprovals({46});
    g_Offer.SmeClauseFlags.Flags[1] = 1;
    SetBit(&g_Offer.Header.ClauseFlags, 14, true);
    g_Offer.Header.VandalismLimit = "200";
    RunOfferClauses([](CDlgZaradekAjanlat& host, CDlgZaradekAjanlatV& page) {
        EXPECT_FALSE(Ticked(page, offer_clauses::kVandalismBoxId));
        EXPECT_FALSE(Enabled(page, offer_clauses::kVandalismBoxId));
        EXPECT_TRUE(Visible(page, offer_clauses::kVandalismNoticeId));
        EXPECT_EQ(Text(page, offer_clauses::kVandalismNoticeId), "Szerepel a KKV-s záradékok közt");
        ScrollToEnd(page);
        Screenshot(page, "clauses_533_vandalism_notice.png");
        ui::Click(host, IDOK);
    });
    EXPECT_FALSE(IsBitSet(g_Offer.Header.ClauseFlags, 14));
    EXPECT_EQ(g_Offer.Header.VandalismLimit, "");
}

TEST_F(ClauseDialogs, FuneralSolarKvxAndHiddenBitsThroughOk) {
    // Bit 11 is cleared by OK because no site is a funeral site. Bit 10 is kept though never
    // shown. Bit 7 shows the KVX group with its small-loss box ticked.
    SetBit(&g_Offer.Header.ClauseFlags, 11, true);   // funeral clause without a funeral site
    SetBit(&g_Offer.Header.ClauseFlags, 10, true);   // premium base: never shown, kept
    SetBit(&g_Offer.Header.ClauseFlags, 7, true);    // a KVX clause
    // The solar box stays disabled when there is no solar premium, so the stored 7 comes through
    // OK unchanged.
    g_Offer.Header.SolarLiabilityExclusion = 7;      // no solar premium: left as it is
    RunOfferClauses([](CDlgZaradekAjanlat& host, CDlgZaradekAjanlatV& page) {
        EXPECT_FALSE(Enabled(page, offer_clauses::kFuneralLiabilityBoxId));
        EXPECT_FALSE(Ticked(page, offer_clauses::kFuneralLiabilityBoxId));
        EXPECT_FALSE(Enabled(page, offer_clauses::kSolarBoxId));
        EXPECT_TRUE(Visible(page, offer_clauses::kKvxFrameId));
        EXPECT_TRUE(Visible(page, offer_clauses::kKvxSmallLossBoxId));
        EXPECT_FALSE(Visible(page, offer_clauses::kKvxChemicalsBoxId));
        EXPECT_TRUE(Ticked(page, offer_clauses::kKvxSmallLossBoxId));
        EXPECT_FALSE(Visible(page, offer_clauses::kLiabilityBasisBoxId));
        ui::Click(page, offer_clauses::kLandlordBoxId);
        ui::Click(host, IDOK);
    });
    // The flags are copied once, so every check below reads the state OK left behind.
    const int bits = g_Offer.Header.ClauseFlags;
    EXPECT_FALSE(IsBitSet(bits, 11));
    EXPECT_TRUE(IsBitSet(bits, 10));
    EXPECT_TRUE(IsBitSet(bits, 7));
    EXPECT_TRUE(IsBitSet(bits, 1));
    EXPECT_EQ(g_Offer.Header.SolarLiabilityExclusion, 7);
}

TEST_F(ClauseDialogs, NoKvxBitHidesTheKvxGroup) {
    // With bit 7 clear in the fresh sample, the KVX frame and its boxes are all hidden.
    RunOfferClauses([](CDlgZaradekAjanlat& host, CDlgZaradekAjanlatV& page) {
        EXPECT_FALSE(Visible(page, offer_clauses::kKvxFrameId));
        EXPECT_FALSE(Visible(page, offer_clauses::kKvxSmallLossBoxId));
        EXPECT_FALSE(Visible(page, offer_clauses::kKvxLightningBoxId));
        ui::Click(host, IDCANCEL);
    });
}

TEST_F(ClauseDialogs, AFuneralSiteWithServiceLiabilityOffersTheFuneralClause) {
    // The every-cover sample is used so that a service liability premium exists. The ASSERT stops
    // the test if activity row 9303 gives no premium, since the box's being enabled depends on it.
    SetUpEveryCoverOffer();
    g_Offer.Sites[0].ActivityIndex = ActivityRowOf(9303);
    ASSERT_NE(g_Offer.GetLiabilityPremium(2), 0u);
    RunOfferClauses([](CDlgZaradekAjanlat& host, CDlgZaradekAjanlatV& page) {
        EXPECT_TRUE(Enabled(page, offer_clauses::kFuneralLiabilityBoxId));
        ui::Click(page, offer_clauses::kFuneralLiabilityBoxId);
        ui::Click(host, IDOK);
    });
    EXPECT_TRUE(IsBitSet(g_Offer.Header.ClauseFlags, 11));
}

TEST_F(ClauseDialogs, OfferClausesScreenshotsTopAndBottom) {
    CommandLine::Set("corvalinde", "/adm");
    // /adm, both approvals and bits 7, 8 and 13 are set so that more of the optional controls are
    // drawn in the two screenshots.
    GrantApprovals({45, 46});
    SetBit(&g_Offer.Header.ClauseFlags, 7, true);
    SetBit(&g_Offer.Header.ClauseFlags, 8, true);
    SetBit(&g_Offer.Header.ClauseFlags, 13, true);
    RunOfferClauses([](CDlgZaradekAjanlat& host, CDlgZaradekAjanlatV& page) {
        Screenshot(host, "dialog_526_offer_clauses_top.png");
        ScrollToEnd(page);
        Screenshot(host, "dialog_526_offer_clauses_bottom.png");
        ui::Click(host, IDCANCEL);
    });
}

// ---- SME clauses ----

TEST_F(ClauseDialogs, TheOffersVandalismClauseLocksTheSmeOne) {
    // The offer's bit 14 locks the SME vandalism box, and OK clears Flags[1]. Flags[16] and the
    // outdoor amount and group are not on this page and must come through unchanged, even with the
    // group's control hidden.
    SetBit(&g_Offer.Header.ClauseFlags, 14, true);
    g_Offer.SmeClauseFlags.Flags[1] = 1;
    g_Offer.SmeClauseFlags.Flags[16] = 1;
    g_Offer.SmeClauseFlags.OutdoorItemsAmount = "300";
    g_Offer.SmeClauseFlags.OutdoorItemsGroup = "készletek";
    RunSmeClauses([](CDlgZaradekKKV& host, CDlgZaradekKKVV& page) {
        EXPECT_FALSE(Ticked(page, sme_clauses::kVandalismBoxId));
        EXPECT_FALSE(Enabled(page, sme_clauses::kVandalismBoxId));
        EXPECT_TRUE(Visible(page, sme_clauses::kVandalismNoticeId));
        EXPECT_FALSE(Visible(page, sme_clauses::kOutdoorItemsGroupId));
        Screenshot(page, "clauses_539_vandalism_notice.png");
        // The glass box is stored as Flags[0], which proves OK did write the page back.
        ui::Click(page, sme_clauses::kGlassBoxId);
        ui::Click(host, IDOK);
    });
    const CKKVZaradek& sme = g_Offer.SmeClauseFlags;
    EXPECT_EQ(sme.Flags[1], 0);
    EXPECT_EQ(sme.Flags[0], 1);
    EXPECT_EQ(sme.Flags[16], 1) << "the shopping-centre flag is not the dialog's";
    EXPECT_EQ(sme.OutdoorItemsAmount, "300");
    EXPECT_EQ(sme.OutdoorItemsGroup, "készletek");
}

TEST_F(ClauseDialogs, TheWineryBoxShowsTheWineryPremiumAndCancelStoresNothing) {
    // The winery box follows HasWineryPremium and is never enabled. The click on the outdoor box
    // makes Cancel ask, and after IDYES the record's Flags[7] is still 0 in both cases.
    for (bool winery : {false, true}) {
        SCOPED_TRACE(winery);
        // The sample is rebuilt on each pass so that the winery added in the true case starts from
        // the same one-site offer.
        SetUpOneSiteOffer();
        if (winery) AddWinery(g_Offer.Sites[0]);
        ASSERT_EQ(g_Offer.HasWineryPremium() != 0, winery);
        RunSmeClauses([&](CDlgZaradekKKV& host, CDlgZaradekKKVV& page) {
            EXPECT_EQ(Ticked(page, sme_clauses::kWineryBoxId), winery);
            EXPECT_FALSE(Enabled(page, sme_clauses::kWineryBoxId));
            EXPECT_FALSE(Visible(page, sme_clauses::kVandalismNoticeId));
            EXPECT_TRUE(Text(page, sme_clauses::kGlassTextId).Find("Az első kockázatra szóló üvegbiztosítás") == 0);
            ui::Click(page, sme_clauses::kOutdoorItemsBoxId);
            doubles::MessageBoxes().ExpectExactly(IDYES, kDropClauses);
            ui::Click(host, IDCANCEL);
        });
        EXPECT_EQ(g_Offer.SmeClauseFlags.Flags[7], 0);
    }
}

TEST_F(ClauseDialogs, SmeClausesScreenshotsTopAndBottom) {
    // The sample is used as it is, so the screenshots show the SME page with no vandalism notice.
    RunSmeClauses([](CDlgZaradekKKV& host, CDlgZaradekKKVV& page) {
        Screenshot(host, "dialog_538_sme_clauses_top.png");
        ScrollToEnd(page);
        Screenshot(host, "dialog_538_sme_clauses_bottom.png");
        ui::Click(host, IDCANCEL);
    });
}

}  // namespace
