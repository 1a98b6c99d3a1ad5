// Approvals across levels on the main window: the agent's offer needs a specialist's approval, the
// specialist started with "/szf" and the password grants it and gives the printable tick, the agent
// prints; a sum raised afterwards needs a new approval and stops printing again.
#include <fstream>
#include <string>

#include "AcceptanceSteps.h"
#include "ApprovalSheetDriver.h"
#include "FormTestSupport.h"
#include "PrintableOffer.h"
#include "app/dialogs/ApprovalRequestIds.h"
#include "app/dialogs/ApprovalSheetIds.h"
#include "app/dialogs/CDlgAdmin.h"
#include "app/shell/PasswordDialogIds.h"
#include "app/shell/PasswordFile.h"
#include "document/OfferFile.h"
#include "platform/gui/CButton.h"
#include "site/SiteSheetIds.h"

namespace {

using namespace acceptance;

constexpr const char* kPassword = "Bükk-17";
constexpr UINT kRequestDialog = 537;
constexpr int kComputerRule = 7;    // computers above the agent's authority
constexpr int kTotalSumRule = 15;   // a total sum above the specialist's

const char* const kNeedsApproval =
    "Van olyan korlátozó feltétel, amely nem került feloldásra (lásd ZIZ), engedélyeztesse szakreferensével.";
const char* const kReason = "A szerverterem zárt, riasztóval védett.";

bool RuleTicked(CDialog& sheet, int rule) {
    auto& admin = static_cast<CDlgAdmin&>(sheet);
    const int row = admin.FindApprovalRow(rule);
    return row >= 0 && admin.ListOf(CEngedelyezes::GetRuleAuthority(rule)).GetCheck(row);
}

class AcceptanceApprovals : public AcceptanceTest {
protected:
    // A new start of the program with that command line: nothing of the last run is kept.
    void Restart(const char* commandLine) {
        ResetProgramState();
        StartFromFolder(commandLine);
    }
    // Runs the program from its start-up; the script works the main window and closes it.
    void Run(const std::function<void(CDialog&)>& script) {
        ExpectMainWindow(script);
        app.InitInstance();
        doubles::Dialogs().Finish();
        doubles::MessageBoxes().Finish();
        doubles::FileDialogs().Finish();
    }
};

}  // namespace

TEST_F(AcceptanceApprovals, TheSpecialistGrantsWhatTheAgentMayNotAndANewSumStopsPrintingAgain) {
    SetUpPrintableOffer();
    const fs::path offerFile = folder / "Minta.tvd";
    SaveOfferFile(offerFile.string().c_str());
    {
        std::ofstream hashes(folder / kPasswordFileName);
        hashes << "/szf " << QuickHash(kPassword) << '\n';
    }
    PasswordFolderOverride passwordFolder((folder.string() + "/").c_str());

    // The agent insures computers of 20 000 eFt, above his authority: he cannot tick the
    // specialist's approval (the sheet says who grants it), cannot print, and saves.
    Restart("");
    Run([&](CDialog& window) {
        LoadOffer(window, offerFile);
        ui::Type(OpenPage(window, 1), site_sheet::kComputerSumIds[0], "20000");
        doubles::Dialogs().Expect(CDlgAdmin::IDD, [](CDialog& sheet) {
            ASSERT_GE(static_cast<CDlgAdmin&>(sheet).FindApprovalRow(kComputerRule), 0);
            doubles::MessageBoxes().ExpectExactly(
                IDOK, "Ezt az engedélyt a szakreferens, a kiemelt szakreferens vagy a központ adhatja meg.");
            approval_test::ClickRule(sheet, kComputerRule);
            EXPECT_FALSE(RuleTicked(sheet, kComputerRule));
            EXPECT_TRUE(ui::SaveScreenshot(sheet, Screenshot("acceptance_approval_sheet_527_agent.png")));
            ui::Click(sheet, approval_sheet::kCloseButton);
        });
        ui::Click(window, kApprovalsButton);
        PrintStopsWith(window, kNeedsApproval);
        SaveOffer(window, offerFile);
        ui::Click(window, IDCANCEL);
        EXPECT_TRUE(window.HasEnded()) << "saved: no question";
    });

    // The specialist proves the level, ticks the approval, gives the reason and the printable
    // tick in the request, and saves.
    Restart("/szf");
    doubles::Dialogs().Expect(kPasswordDialog, [](CDialog& proof) {
        ui::Type(proof, password_dialog::kPassword, kPassword);
        ui::Click(proof, IDOK);
    });
    Run([&](CDialog& window) {
        EXPECT_EQ(g_UserMode, UserMode::Specialist);
        LoadOffer(window, offerFile);
        doubles::Dialogs().Expect(CDlgAdmin::IDD, [](CDialog& sheet) {
            approval_test::ClickRule(sheet, kComputerRule);
            EXPECT_TRUE(RuleTicked(sheet, kComputerRule));
            doubles::Dialogs().Expect(kRequestDialog, [](CDialog& request) {
                ui::Type(request, approval_request::kJustification, kReason);
                ASSERT_TRUE(request.GetDlgItem(approval_request::kPrintable)->IsWindowEnabled());
                ui::Click(request, approval_request::kPrintable);
                EXPECT_EQ(static_cast<CButton*>(request.GetDlgItem(approval_request::kPrintable))->GetCheck(), BST_CHECKED);
                EXPECT_TRUE(ui::SaveScreenshot(request, Screenshot("acceptance_approval_request_537_specialist.png")));
                ui::Click(request, IDOK);
            });
            ui::Click(sheet, approval_sheet::kJustificationButton);
            EXPECT_TRUE(ui::SaveScreenshot(sheet, Screenshot("acceptance_approval_sheet_527_specialist.png")));
            ui::Click(sheet, approval_sheet::kCloseButton);
        });
        ui::Click(window, kApprovalsButton);
        SaveOffer(window, offerFile);
        ui::Click(window, IDCANCEL);
        EXPECT_TRUE(window.HasEnded());
    });

    // The agent loads and prints it; then raises the building's sum to 450 000 eFt, above the
    // senior specialist's 400 000 eFt of total sum: the gate stops again.
    const std::string pdf = (folder / "Minta ajánlat.pdf").string();
    Restart("");
    Run([&](CDialog& window) {
        LoadOffer(window, offerFile);
        CString list;
        ExpectMissingDataList(list);
        doubles::MessageBoxes().Expect(IDOK, "nem adott meg biztosítási összeget");
        ExpectFullOfferWritten(pdf);
        ui::Click(window, kPrintButton);

        ui::Type(OpenPage(window, 1), site_sheet::kPropertySumIds[0], "450000");
        PrintStopsWith(window, kNeedsApproval);
        doubles::Dialogs().Expect(CDlgAdmin::IDD, [](CDialog& sheet) {
            EXPECT_TRUE(RuleTicked(sheet, kComputerRule));
            ASSERT_GE(static_cast<CDlgAdmin&>(sheet).FindApprovalRow(kTotalSumRule), 0);
            doubles::MessageBoxes().ExpectExactly(IDOK, "Ezt az engedélyt a kiemelt szakreferens vagy a központ adhatja meg.");
            approval_test::ClickRule(sheet, kTotalSumRule);
            EXPECT_FALSE(RuleTicked(sheet, kTotalSumRule));
            ui::Click(sheet, approval_sheet::kCloseButton);
        });
        ui::Click(window, kApprovalsButton);
        doubles::MessageBoxes().Expect(IDNO, "Kívánja menteni");
        ui::Click(window, IDCANCEL);
    });

    // The printed request shows the granted approval, ticked, and the specialist's reason.
    ASSERT_EQ(doubles::Shell().Opened(), std::vector<CString>{CString(pdf.c_str())});
    const std::string text = PdfText(pdf);
    EXPECT_EQ(PdfPageCount(pdf), 9) << "seven pages of the offer, the request the last, and the product information";
    EXPECT_NE(text.find("7. oldal, összesen: 7"), std::string::npos);
    const size_t request = text.find("Engedélykérés a központ részére");
    ASSERT_NE(request, std::string::npos);
    EXPECT_NE(text.find("X            számítógépek biztosítási összege 10 MFt feletti, de legfeljebb 100 MFt", request), std::string::npos);
    EXPECT_NE(text.find(kReason, request), std::string::npos);
}
