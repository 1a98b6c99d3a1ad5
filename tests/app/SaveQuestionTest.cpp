// Right after a save the offer on screen is the one saved: neither "Kilépés" nor "Visszatöltés..."
// asks whether to save it, whatever the loaded offer held — every value set, values that no page
// offers and that the pages change when they take them in, a fixed term that ends before it starts.
// Nor does what the program does to the needed approvals on its own, while printing or showing
// the approval sheet; a tick the user gives on the sheet is a change.
#include <algorithm>
#include <string>
#include <vector>

#include "AcceptanceFixture.h"
#include "ApprovalSheetDriver.h"
#include "PrintableOffer.h"
#include "app/dialogs/ApprovalSheetIds.h"
#include "app/shell/PrintDialogIds.h"
#include "document/LoadChanges.h"
#include "document/OfferFile.h"
#include "document/SiteSheetRules.h"
#include "tests/offerfile/RandomOffer.h"

namespace {

using namespace acceptance_test;

class SaveQuestion : public AcceptanceTest {
protected:
    // The offer in g_Offer written as an offer file of the test's folder.
    fs::path WriteOffer(const char* name) const {
        const fs::path path = folder / name;
        SaveOfferFile(path.string().c_str());
        return path;
    }

    // Whether the load of the file names a change it makes: a value the file check or a page takes
    // back.
    static bool LoadTellsOfChanges(const fs::path& offer) {
        ScopedLoadChanges changes;
        LoadOfferFile(offer.string().c_str());
        for (int site = 0; site < g_Offer.SitesInUse(); ++site) TakeAsTheSheetShows(g_Offer.Sites[site], site + 1);
        g_Offer.ResetAll();
        return !changes.Changes().IsEmpty();
    }

    // A new run loads the file and saves it under another name; then a load (cancelled at its file
    // dialog) and the exit ask nothing: an unexpected message box fails the test.
    void ExpectNoQuestionAfterSave(const fs::path& offer) {
        const bool noticed = LoadTellsOfChanges(offer);
        StartAgain("");
        Run([&](CDialog& window, CTavTabCtrl&) {
            // A value the offer does not allow is named by the load, once.
            if (noticed) doubles::MessageBoxes().Expect(IDOK, "Az ajánlat betöltésekor");
            Load(window, offer);
            Save(window, folder / "mentett.tvd");
            ASSERT_EQ(window.GetWindowText(), "Corvalinde 2009 [mentett.tvd]") << "saved";
            doubles::FileDialogs().ExpectCancel();
            ui::Click(window, kLoadButton);
            doubles::FileDialogs().Finish();
            ui::Click(window, IDCANCEL);
        });
    }
};

}  // namespace

TEST_F(SaveQuestion, NothingIsAskedAfterSavingAnOfferWithEveryValueSet) {
    for (std::uint32_t seed = 1; seed <= 5; ++seed) {
        SCOPED_TRACE("random offer " + std::to_string(seed));
        g_Offer.ResetAll();
        testfile::RandomOffer(seed).Fill(g_Offer, 1 + static_cast<int>(seed % 3));
        g_Offer.KvxMode = 0;
        // Values that no page offers: choices outside their lists and negative amounts.
        CAjanlat& header = g_Offer.Header;
        header.GlassLimitChoice = 40;
        header.PaymentMethod = -3;
        header.InterruptionPeriodChoice = 9;
        header.Turnover = -1;
        CTelephely& site = g_Offer.Sites[0];
        site.BuildingOwn = -7;
        site.PropertyDeductible = 12;
        site.EquipmentCategory[1] = 99;
        site.GlassKind[2] = -2;
        site.Winery.LimitIndex = 50;
        // A save without a product-liability limit is refused before it writes.
        g_Offer.Header.NoProductLiability = 1;
        ExpectNoQuestionAfterSave(WriteOffer("minden.tvd"));
    }
}

TEST_F(SaveQuestion, NothingIsAskedAfterSavingAFixedTermThatEndsBeforeItStarts) {
    g_Offer.ResetAll();
    g_Offer.Header.NoProductLiability = 1;
    g_Offer.Header.TermKind = 1;
    g_Offer.Header.FixedTermStart = COleDateTime(2027, 6, 1, 0, 0, 0);
    g_Offer.Header.FixedTermEnd = COleDateTime(2027, 1, 1, 0, 0, 0);
    ExpectNoQuestionAfterSave(WriteOffer("hatarozott.tvd"));
}

namespace {

using namespace acceptance_test;

constexpr UINT kMissingDataDialog = 142;
constexpr UINT kPrintDialog = 522;
constexpr int kComputerRule = 7;   // computers above the agent's authority: blocking while ungranted
constexpr int kHandListedRule = 5;
constexpr int kTotalSumRule = 15;  // a total sum the offer does not reach

// The printable offer, its site of the hazard classes its activity gives, with 20 000 eFt of
// computers, which need approval 7, and a list as an earlier version of the offer left it:
// approval 15, no longer needed, listed ungranted first.
void SetUpOfferNeedingTheComputerApproval() {
    SetUpPrintableOffer();
    CTelephely& site = g_Offer.Sites[0];
    approval_test::SetActivity(site, GetActivityCode(site.ActivityIndex));
    site.ComputerSum[0] = 20'000;
    g_Offer.Approvals.GetEntries()[0] = {kTotalSumRule, 0};
}

std::vector<int> ListedRules() {
    std::vector<int> listed;
    for (const ApprovalEntry& entry : g_Offer.Approvals.GetEntries())
        if (entry.RuleId != 0) listed.push_back(entry.RuleId);
    return listed;
}

// "Nyomtatás..." is to go on from the missing-data list.
void GoOnFromTheMissingDataList() {
    doubles::Dialogs().Expect(kMissingDataDialog, [](CDialog& list) { ui::Click(list, IDOK); });
}

// Then "Visszatöltés..." (cancelled at its file dialog) and "Kilépés" ask nothing.
void LeaveWithoutAQuestion(CDialog& window) {
    doubles::FileDialogs().ExpectCancel();
    ui::Click(window, kLoadButton);
    doubles::FileDialogs().Finish();
    ui::Click(window, IDCANCEL);
}

}  // namespace

// The gate lists approval 7, drops approval 15 and refuses the print: the offer is as loaded.
TEST_F(SaveQuestion, NothingIsAskedAfterAPrintRefusedForAnUngrantedApproval) {
    SetUpOfferNeedingTheComputerApproval();
    const fs::path offer = WriteOffer("Minta.tvd");
    StartAgain("");
    Run([&](CDialog& window, CTavTabCtrl&) {
        Load(window, offer);
        GoOnFromTheMissingDataList();
        doubles::MessageBoxes().ExpectExactly(
            IDOK, "Van olyan korlátozó feltétel, amely nem került feloldásra (lásd ZIZ), engedélyeztesse szakreferensével.");
        ui::Click(window, main_window::kPrintButton);
        EXPECT_EQ(ListedRules(), std::vector<int>{kComputerRule}) << "the gate refreshed the list";
        LeaveWithoutAQuestion(window);
    });
}

// Approvals 5 and 7 granted, in the order the file holds them; the gate drops approval 15 and the
// full offer prints the list sorted.
TEST_F(SaveQuestion, NothingIsAskedAfterAFullPrint) {
    SetUpOfferNeedingTheComputerApproval();
    ApprovalEntryList& entries = g_Offer.Approvals.GetEntries();
    entries[1] = {kHandListedRule, 1};
    entries[2] = {kComputerRule, 1};
    g_Offer.ApprovalFlagsB |= 1;  // the printable tick
    const fs::path offer = WriteOffer("Minta.tvd");
    StartAgain("");
    Run([&](CDialog& window, CTavTabCtrl&) {
        Load(window, offer);
        GoOnFromTheMissingDataList();
        doubles::MessageBoxes().Expect(IDOK, "nem adott meg biztosítási összeget");
        const std::string pdf = (folder / "Minta ajánlat.pdf").string();
        doubles::Dialogs().Expect(kPrintDialog, [&pdf](CDialog& print) {
            doubles::FileDialogs().ExpectPath(pdf.c_str());
            ui::Click(print, print_dialog::kOfferPdfButton);
            ui::Click(print, IDCANCEL);
        });
        ui::Click(window, main_window::kPrintButton);
        ASSERT_TRUE(fs::exists(pdf));
        EXPECT_EQ(ListedRules(), (std::vector<int>{kComputerRule, kHandListedRule})) << "refreshed and sorted";
        LeaveWithoutAQuestion(window);
    });
}

// Head office opens the sheet, which lists approval 7 and drops approval 15: leaving asks only
// when a tick changed what is granted.
TEST_F(SaveQuestion, OnlyATickOnTheApprovalSheetIsAChangeToSave) {
    SetUpOfferNeedingTheComputerApproval();
    const fs::path offer = WriteOffer("Minta.tvd");
    struct Case {
        const char* name;
        int clicks;  // on approval 7's box
        bool asks;
    };
    for (const Case c : {Case{"looked at", 0, false}, Case{"ticked", 1, true}, Case{"ticked and unticked", 2, false}}) {
        SCOPED_TRACE(c.name);
        StartAgain("/adm");
        g_UserMode = UserMode::HeadOffice;
        Run([&](CDialog& window, CTavTabCtrl&) {
            Load(window, offer);
            doubles::Dialogs().Expect(CDlgAdmin::IDD, [&c](CDialog& sheet) {
                for (int click = 0; click < c.clicks; ++click) approval_test::ClickRule(sheet, kComputerRule);
                ui::Click(sheet, approval_sheet::kCloseButton);
            });
            ui::Click(window, main_window::kApprovalsButton);
            if (c.asks) doubles::MessageBoxes().ExpectExactly(IDNO, "Kívánja menteni Minta.tvd változásait?");
            ui::Click(window, IDCANCEL);
        });
        doubles::MessageBoxes().Finish();
        doubles::Dialogs().Finish();
    }
}

// A file written elsewhere: approval 5 granted as 2 with a reserved word, an entry granted under
// an id no rule has, and bit sets that disagree with the entries (every bit of A set but bits 0 to
// 2, which every file has clear, every other bit of B, the printable tick among them). Opening and closing the sheet is no change to save,
// for the agent, who can tick nothing, and for head office, who takes approval 5's tick away and
// gives it back; the values of the file are kept. A tick changed is a change.
TEST_F(SaveQuestion, TheApprovalSheetKeepsWhatAFileWrittenElsewhereGrants) {
    constexpr int kRuleOfNoId = 250;
    ASSERT_FALSE(CEngedelyezes::IsValidRuleId(kRuleOfNoId));
    SetUpOfferNeedingTheComputerApproval();
    ApprovalEntryList& entries = g_Offer.Approvals.GetEntries();
    entries[1] = {kHandListedRule, 2, {0, 3, 0, 0}, 0};
    entries[2] = {kRuleOfNoId, 1, {}, 0};
    g_Offer.ApprovalFlagsA = 0x7FFFFFF8;
    g_Offer.ApprovalFlagsB = 0x55555555;
    const fs::path offer = WriteOffer("Idegen.tvd");
    struct Case {
        const char* name;
        UserMode user;
        std::vector<int> clicks;
        bool asks;
    };
    for (const Case& c : {Case{"the agent looks", UserMode::Agent, {}, false},
                          Case{"head office looks", UserMode::HeadOffice, {}, false},
                          Case{"approval 5 taken and given back", UserMode::HeadOffice, {kHandListedRule, kHandListedRule}, false},
                          Case{"approval 7 given", UserMode::HeadOffice, {kComputerRule}, true}}) {
        SCOPED_TRACE(c.name);
        StartAgain("");
        g_UserMode = c.user;
        Run([&](CDialog& window, CTavTabCtrl&) {
            Load(window, offer);
            doubles::Dialogs().Expect(CDlgAdmin::IDD, [&c](CDialog& sheet) {
                for (const int rule : c.clicks) approval_test::ClickRule(sheet, rule);
                ui::Click(sheet, approval_sheet::kCloseButton);
            });
            ui::Click(window, main_window::kApprovalsButton);
            if (!c.asks) {
                const ApprovalEntryList& held = g_Offer.Approvals.GetEntries();
                const auto entryOf = [&held](int id) {
                    return *std::ranges::find(held, id, &ApprovalEntry::RuleId);
                };
                EXPECT_EQ(entryOf(kHandListedRule), (ApprovalEntry{kHandListedRule, 2, {0, 3, 0, 0}, 0}));
                EXPECT_EQ(entryOf(kRuleOfNoId).Granted, 1);
                EXPECT_EQ(g_Offer.ApprovalFlagsA, 0x7FFFFFF8);
                EXPECT_EQ(g_Offer.ApprovalFlagsB, 0x55555555);
            }
            if (c.asks) doubles::MessageBoxes().ExpectExactly(IDNO, "Kívánja menteni Idegen.tvd változásait?");
            ui::Click(window, IDCANCEL);
        });
        doubles::MessageBoxes().Finish();
        doubles::Dialogs().Finish();
    }
}

// A KVX offer written elsewhere without the bits the KVX mode sets (25 to 28 of A), loaded under
// "/kvx": the sheet sets them, as the mode does whenever it is on, and opening and closing it is
// no change to save; a tick the user gives still is.
TEST_F(SaveQuestion, TheApprovalSheetInTheKvxModeAsksNothingForTheBitsTheModeSets) {
    for (const bool tick : {false, true}) {
        SCOPED_TRACE(tick ? "approval 7 given" : "looked at");
        StartAgain("/kvx");
        SetUpOfferNeedingTheComputerApproval();
        g_Offer.KvxMode = 1;
        g_Offer.ApprovalFlagsA = 0x8;
        const fs::path offer = WriteOffer("Kvx.tvd");
        StartAgain("/kvx");
        g_UserMode = tick ? UserMode::HeadOffice : UserMode::Agent;
        Run([&](CDialog& window, CTavTabCtrl&) {
            Load(window, offer);
            ASSERT_EQ(g_Offer.KvxMode, 1);
            ASSERT_EQ(g_Offer.ApprovalFlagsA, 0x8) << "the load sets none of the bits";
            doubles::Dialogs().Expect(CDlgAdmin::IDD, [tick](CDialog& sheet) {
                if (tick) approval_test::ClickRule(sheet, kComputerRule);
                ui::Click(sheet, approval_sheet::kCloseButton);
            });
            ui::Click(window, main_window::kApprovalsButton);
            EXPECT_EQ(g_Offer.ApprovalFlagsA & 0x1E000008, 0x1E000008);
            if (tick) doubles::MessageBoxes().ExpectExactly(IDNO, "Kívánja menteni Kvx.tvd változásait?");
            ui::Click(window, IDCANCEL);
        });
        doubles::MessageBoxes().Finish();
        doubles::Dialogs().Finish();
    }
}
