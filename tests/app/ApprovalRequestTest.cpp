// The approval request, its remarks and the warning box, run as the approval sheet runs them.
#include <gtest/gtest.h>

#include <QImage>

#include <filesystem>
#include <functional>

#include "SampleOffers.h"
#include "app/dialogs/ApprovalRequestIds.h"
#include "app/dialogs/CDlgFeljegyzes.h"
#include "app/dialogs/CDlgUzenet.h"
#include "app/dialogs/CDlgZizIndoklas.h"
#include "app/dialogs/RemarksDialogIds.h"
#include "app/dialogs/WarningBoxIds.h"
#include "document/CKonfig.h"
#include "document/ShellGlobals.h"
#include "engine/CEngedelyezes.h"
#include "platform/core/CommandLine.h"
#include "platform/gui/CButton.h"
#include "platform/gui/testing/ScriptedDialogs.h"
#include "platform/gui/testing/Screenshot.h"
#include "platform/gui/testing/UserInput.h"
#include "platform/testing/ScriptedMessageBoxes.h"
#include "platform/testing/TestServices.h"

using namespace approval_request;

namespace {

// Each helper looks the control up by id on the given dialog and reads one property, turning the
// window system's BOOL into bool by comparing it with FALSE.
bool Enabled(CWnd& dialog, int id) { return dialog.GetDlgItem(id)->IsWindowEnabled() != FALSE; }
bool Visible(CWnd& dialog, int id) { return dialog.GetDlgItem(id)->IsWindowVisible() != FALSE; }
// Only BST_CHECKED counts as ticked, so a box in its third, indeterminate state reads as not
// ticked.
bool Ticked(CWnd& dialog, int id) { return static_cast<CButton*>(dialog.GetDlgItem(id))->GetCheck() == BST_CHECKED; }
CString Text(CWnd& dialog, int id) { return dialog.GetDlgItem(id)->GetWindowText(); }

// SetUp puts the shared globals back to the one-site sample in agent mode. TearDown ends both
// scripted doubles so each test closes the message boxes and dialogs it scripted.
class ApprovalRequest : public ::testing::Test {
protected:
    void SetUp() override {
        // The program path that the settings file is found beside.
        // SaveKeepsTheApproversForTheNextOffers points it into its own folder, then sets it back
        // to this value.
        CommandLine::Set("corvalinde", "");
        SetUpOneSiteOffer();
        // A tariff category: the one-site sample's off-tariff equipment needs an approval.
        g_Offer.Sites[0].EquipmentCategory[0] = 1;
        // The snapshot of the last save starts equal to the offer, so only a case's own setUp
        // makes the two differ.
        g_SavedOffer.CopyFrom(g_Offer);
        g_UserMode = UserMode::Agent;
    }
    void TearDown() override {
        g_UserMode = UserMode::Agent;
        doubles::MessageBoxes().Finish();
        doubles::Dialogs().Finish();
    }

    // The approval sheet's "Indoklás": the offer's values in, the script, every value back.
    static INT_PTR RunRequest(const std::function<void(CDialog&)>& script) {
        // The offer's values go in before DoModal, and the script for dialog 537 is registered
        // first because DoModal is what plays it.
        CDlgZizIndoklas request;
        request.LoadFrom(g_Offer);
        doubles::Dialogs().Expect(537, script);
        const INT_PTR result = request.DoModal();
        // Stored back whatever the result, so a cancelled request would also write its fields into
        // g_Offer.
        request.StoreInto(g_Offer);
        // Finish runs here, so a script that was not played fails in the test that ran the
        // request.
        doubles::Dialogs().Finish();
        return result;
    }
};

// When the request opens, the printable tick is decided by the level, the approvals and the
// snapshot taken at the last save.
TEST_F(ApprovalRequest, ThePrintableTickFollowsTheApprovals) {
    // One row per opening state: the user level, extra changes to the offer or its snapshot, and
    // the tick and enabled state the printable box must show.
    struct Case {
        const char* name;
        UserMode level;
        std::function<void()> setUp;
        bool ticked, enabled;
    };
    const Case cases[] = {
        {"nothing asked, nothing saved", UserMode::Agent, [] {}, false, true},
        {"a blocking approval not granted", UserMode::HeadOffice,
         [] { g_Offer.ApprovalFlagsB |= 1; g_Offer.Sites[0].EquipmentCategory[0] = 16; }, false, false},
        {"an approval missing since the save", UserMode::Agent,
         [] { g_Offer.ApprovalFlagsB |= 1; g_Offer.Approvals.AddGrantedApproval(3); }, false, false},
        {"a missing approval alone leaves head office the box", UserMode::HeadOffice,
         [] { g_Offer.Approvals.AddGrantedApproval(3); }, false, true},
        {"the snapshot had the tick", UserMode::Specialist,
         [] { g_Offer.ApprovalFlagsB |= 1; g_SavedOffer.CopyFrom(g_Offer); }, true, false},
        {"a granted approval above the agent", UserMode::Agent,
         [] { g_Offer.Approvals.AddGrantedApproval(3); g_SavedOffer.CopyFrom(g_Offer); }, false, false},
        {"the same for head office", UserMode::HeadOffice,
         [] { g_Offer.Approvals.AddGrantedApproval(3); g_SavedOffer.CopyFrom(g_Offer); }, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The fixture's SetUp runs once per test, so each case calls it again to start from fresh
        // globals before applying its own level and changes.
        SetUp();
        g_UserMode = c.level;
        c.setUp();
        RunRequest([&](CDialog& d) {
            EXPECT_EQ(Ticked(d, kPrintable), c.ticked);
            EXPECT_EQ(Enabled(d, kPrintable), c.enabled);
            ui::Click(d, IDOK);
        });
        // Bit 0 of ApprovalFlagsB holds the tick. After OK it must equal what was shown: "the
        // snapshot had the tick" sets the bit, copies it into the snapshot, shows it ticked and
        // locked, and stores 1.
        EXPECT_EQ(g_Offer.ApprovalFlagsB & 1, c.ticked ? 1 : 0);
    }
}

TEST_F(ApprovalRequest, AnAgentFindsTheApproversLockedAndOwnSignersHidden) {
    RunRequest([](CDialog& d) {
        // Every approver field and the save button are locked for an agent; the id is printed so a
        // failure names the control.
        for (int id : {kRemarksButton, kApprovalDate, kFirstApproverName, kSecondApproverName, kFirstApproverPosition,
                       kSecondApproverPosition, kSaveButton})
            EXPECT_FALSE(Enabled(d, id)) << id;
        EXPECT_FALSE(Visible(d, kOwnSignersButton));
        EXPECT_TRUE(Enabled(d, kJustification));
        ui::Type(d, kJustification, "Régi ügyfél, kármentes évek.");
        EXPECT_TRUE(ui::SaveScreenshot(d, CORVA_TEST_OUTPUT_DIR "/dialog_537_approval_request_agent.png"));
        ui::Click(d, IDOK);
    });
    EXPECT_EQ(g_Offer.ApprovalJustification, "Régi ügyfél, kármentes évek.");
}

TEST_F(ApprovalRequest, TheSurveyNoteShowsForADoneSurvey) {
    RunRequest([](CDialog& d) {
        EXPECT_FALSE(Visible(d, kSurveyNote));
        // Survey choice 2 shows the note and 3 hides it again; the last choice, 3, is what gets
        // stored.
        ui::ChooseItem(d, kSiteSurvey, 2);
        EXPECT_TRUE(Visible(d, kSurveyNote));
        ui::ChooseItem(d, kSiteSurvey, 3);
        EXPECT_FALSE(Visible(d, kSurveyNote));
        ui::Click(d, IDOK);
    });
    EXPECT_EQ(g_Offer.SiteSurveyChoice, 3);
}

// Head office writes the remarks: only the free text ticked gives the free text alone.
TEST_F(ApprovalRequest, RemarksComeFromTheRemarksDialog) {
    // Head office is given the own-signers button and writes the remarks through dialog 528.
    g_UserMode = UserMode::HeadOffice;
    RunRequest([](CDialog& d) {
        EXPECT_TRUE(Visible(d, kOwnSignersButton));
        // Ticking the free-text box unlocks its edit. Ticking the discount fills in 5, and
        // unticking it locks the percent again before OK.
        doubles::Dialogs().Expect(528, [](CDialog& remarks) {
            EXPECT_FALSE(Enabled(remarks, remarks_dialog::kFreeText));
            ui::Click(remarks, remarks_dialog::kFreeTextBox);
            EXPECT_TRUE(Enabled(remarks, remarks_dialog::kFreeText));
            ui::Type(remarks, remarks_dialog::kFreeText, "Csak a raktárra.");
            ui::Click(remarks, remarks_dialog::kDiscountBox);
            EXPECT_EQ(Text(remarks, remarks_dialog::kDiscountPercent), "5") << "the first of 5, 10 and 15";
            ui::Click(remarks, remarks_dialog::kDiscountBox);
            EXPECT_FALSE(Enabled(remarks, remarks_dialog::kDiscountPercent));
            ui::Click(remarks, IDOK);
        });
        ui::Click(d, kRemarksButton);
        EXPECT_EQ(Text(d, kRemarks), "Csak a raktárra.");
        // The second run changes a box and cancels. The discard question is answered yes, so
        // nothing from this run reaches the request.
        doubles::Dialogs().Expect(528, [](CDialog& remarks) {
            ui::Click(remarks, remarks_dialog::kFirstRemarkBox);
            doubles::MessageBoxes().ExpectExactly(IDYES, "A feljegyzés adatai elvesznek. Kilép a módosítások mentése nélkül?");
            ui::Click(remarks, IDCANCEL);
        });
        ui::Click(d, kRemarksButton);
        ui::Click(d, IDOK);
    });
    // RemarkFlags is still 1 from the first run's free-text-only choice, and the text is
    // unchanged.
    EXPECT_EQ(g_Offer.RemarkFlags, 1) << "the cancelled remarks changed nothing";
    EXPECT_EQ(g_Offer.RemarkText, "Csak a raktárra.");
}

TEST_F(ApprovalRequest, OwnSignersComeFromTheSettings) {
    // The settings' approvers go into the global configuration, which TearDown does not reset,
    // hence the Clear at the end.
    g_UserMode = UserMode::SeniorSpecialist;
    g_Config.ApproverName1 = "Kiss Anna";
    g_Config.ApproverPosition1 = "szakreferens";
    g_Config.ApproverName2 = "Nagy Béla";
    g_Config.ApproverPosition2 = "osztályvezető";
    RunRequest([](CDialog& d) {
        // The button copies both names and positions from the settings into the four approver
        // fields, and OK stores them into the offer.
        ui::Click(d, kOwnSignersButton);
        EXPECT_EQ(Text(d, kFirstApproverName), "Kiss Anna");
        EXPECT_EQ(Text(d, kSecondApproverPosition), "osztályvezető");
        ui::Click(d, IDOK);
    });
    EXPECT_EQ(g_Offer.ApproverName2, "Nagy Béla");
    EXPECT_EQ(g_Offer.ApproverPosition1, "szakreferens");
    g_Config.Clear();
}

// "Mentés" keeps the approvers in the settings file beside the program, read back as start-up reads it.
TEST_F(ApprovalRequest, SaveKeepsTheApproversForTheNextOffers) {
    // The folder is emptied and made again, so the read-back can only find the file this save
    // writes.
    const std::filesystem::path folder = std::filesystem::path(CORVA_TEST_OUTPUT_DIR) / "approval_request_save";
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    CommandLine::Set((folder / "corvalinde").string().c_str(), "");
    g_UserMode = UserMode::HeadOffice;
    RunRequest([](CDialog& d) {
        ui::Type(d, kFirstApproverName, "Kiss Anna");
        ui::Type(d, kFirstApproverPosition, "szakreferens");
        ui::Type(d, kSecondApproverName, "Nagy Béla");
        ui::Type(d, kSecondApproverPosition, "osztályvezető");
        // Saving shows a confirmation box, answered with OK, and leaves the request open.
        doubles::MessageBoxes().Expect(IDOK, "Az adatok mentése megtörtént.");
        ui::Click(d, kSaveButton);
        EXPECT_FALSE(d.HasEnded());
        ui::Click(d, IDOK);
    });
    // A fresh configuration object loads from the file as start-up does, so the values cannot come
    // from g_Config.
    CKonfig read;
    read.LoadFromFile();
    EXPECT_EQ(read.ApproverName1, "Kiss Anna");
    EXPECT_EQ(read.ApproverPosition1, "szakreferens");
    EXPECT_EQ(read.ApproverName2, "Nagy Béla");
    EXPECT_EQ(read.ApproverPosition2, "osztályvezető");
    // The global configuration and program path are put back for the tests that follow.
    g_Config.Clear();
    CommandLine::Set("corvalinde", "");
}

// GradientPenIndex(row, height) must give a pen from 0 to 59 for every row. Row 0 gives pen 0, and
// the last row gives 59 once there are at least 59 rows: height 59 reaches 59 at row 58. A single
// row gives 0, since it is also the first.
TEST(WarningBox, EveryRowTakesAPenOfTheSixty) {
    struct Case { int height, lastPen; };
    for (const Case c : {Case{1, 0}, Case{59, 59}, Case{60, 59}, Case{61, 59}, Case{1000, 59}}) {
        SCOPED_TRACE(c.height);
        EXPECT_EQ(GradientPenIndex(0, c.height), 0);
        EXPECT_EQ(GradientPenIndex(c.height - 1, c.height), c.lastPen);
        for (int row = 0; row < c.height; ++row) {
            const int pen = GradientPenIndex(row, c.height);
            ASSERT_GE(pen, 0);
            ASSERT_LE(pen, 59);
        }
    }
    CDlgUzenet box;
    box.m_Message = "A 10. és a 34. feltétel együtt nem engedélyezhető.";
    // The script saves a screenshot while the box is open. Clicking OK ends the box, but the
    // picture saved on disk is still read back afterwards.
    doubles::Dialogs().Expect(540, [](CDialog& d) {
        EXPECT_EQ(Text(d, warning_box::kMessage), "A 10. és a 34. feltétel együtt nem engedélyezhető.");
        EXPECT_TRUE(ui::SaveScreenshot(d, CORVA_TEST_OUTPUT_DIR "/dialog_540_warning.png"));
        ui::Click(d, IDOK);
        // The first row in the gradient's first colour, the last in its last.
        const QImage picture(CORVA_TEST_OUTPUT_DIR "/dialog_540_warning.png");
        ASSERT_FALSE(picture.isNull());
        // The pixel at x 2 on the top row must match the gradient's first colour, and the pixel on
        // the bottom row its last.
        EXPECT_EQ(picture.pixelColor(2, 0), QColor(250, 235, 155));
        EXPECT_EQ(picture.pixelColor(2, picture.height() - 1), QColor(205, 192, 126));
    });
    EXPECT_EQ(box.DoModal(), IDOK);
}

}  // namespace
