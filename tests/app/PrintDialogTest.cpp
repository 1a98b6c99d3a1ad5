// The print dialog: each button proposes its file name beside the offer file, asks for the path
// and has the document written there; the clause check and the site-list check stop it first.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>

#include "FormTestSupport.h"
#include "tests/TestOutput.h"
#include "SampleOffers.h"
#include "app/shell/CDlgNyomtatas.h"
#include "app/shell/CPrintLabel.h"
#include "app/shell/PrintDialogIds.h"
#include "app/shell/PrintPageListIds.h"
#include "output/PaperOfferPages.h"
#include "platform/gui/testing/ScriptedPrintDialogs.h"
#include "document/ShellGlobals.h"
#include "platform/gui/CButton.h"
#include "platform/gui/CPrintPreview.h"
#include "platform/gui/testing/ScriptedDialogs.h"
#include "platform/gui/testing/Screenshot.h"
#include "platform/gui/testing/UserInput.h"
#include "platform/testing/TestServices.h"

using namespace print_dialog;

namespace {

namespace fs = std::filesystem;

// A hidden control's click, as the dialog's own code would raise it.
void ClickHidden(CDialog& dialog, int id) { dialog.SendMessage(WM_COMMAND, MAKEWPARAM(id, BN_CLICKED), 0); }

// Runs the print dialog over the print host; the script presses its buttons and closes it.
void RunPrintDialog(const std::function<void(CDialog&)>& script, CPrintLabel* printHost = nullptr) {
    doubles::Dialogs().Expect(522, [&](CDialog& dialog) {
        script(dialog);
        ui::Click(dialog, IDCANCEL);
    });
    CDlgNyomtatas dialog(nullptr, printHost);
    EXPECT_EQ(dialog.DoModal(), IDCANCEL);
    doubles::Dialogs().Finish();
}

}  // namespace

class PrintDialog : public ::testing::Test {
protected:
    void SetUp() override {
        SetUpOneSiteOffer();
        g_OfferFilePath = "/iroda/ajanlatok/Kovács Bt.tvd";
        folder = TestOwnOutputFolder() / "print_dialog";
        fs::create_directories(folder);
    }
    std::string Fresh(const char* name) {
        fs::remove(folder / name);
        return (folder / name).string();
    }
    fs::path folder;
    void TearDown() override {
        g_IncludeDataExchangeInfo = 0;
        g_PrintPageSelection.clear();
        g_PrintPageSelectionMade = 0;
        doubles::PrintDialogs().Finish();
    }
};

// Each button proposes its own name and filter (the visible ones pressed as a person would, the
// hidden ones raised by the dialog's code); cancelling the save dialog writes nothing.
TEST_F(PrintDialog, ButtonsProposeTheirFileNamesBesideTheOffer) {
    g_Offer.Sites[0].SeveralBuildings = 1;
    g_Offer.Header.PaymentMethod = 0;
    g_Offer.PartyName = "../Kovács/Társa Kft.";  // names a file, never a folder
    struct Case {
        int button;
        const char* name;
        const char* filter;
    } cases[] = {
        {kCoverSheetPdfButton, "/iroda/ajanlatok/Kovács Bt fedlap.pdf", "Fedlap PDF (*.pdf)|*.pdf|"},
        {kDirectDebitButton, "/iroda/ajanlatok/Kovács Bt_INK.pdf", "Inkasszó megbízás (*.pdf)|*.pdf|"},
        {kOfferPdfButton, "/iroda/ajanlatok/Kovács Bt ajánlat.pdf", "Ajánlat PDF (*.pdf)|*.pdf|"},
        {kPremiumCalcPdfButton, "/iroda/ajanlatok/Kovács Bt díjkalkuláció.pdf", "Kalkulációs lap (*.pdf)|*.pdf|"},
        {kCoverAndCalcPdfButton, "/iroda/ajanlatok/Kovács Bt fedlap.pdf", "Fedlap PDF (*.pdf)|*.pdf|"},
        {kSiteListButton, "/iroda/ajanlatok/_Kovács_Társa Kft részletező.pdf", "Telephelyek PDF (*.pdf)|*.pdf|"},
        {kMissingDataPdfButton, "/iroda/ajanlatok/Kovács Bt hianylista.pdf", "Hiánylista PDF (*.pdf)|*.pdf|"},
    };
    RunPrintDialog([&](CDialog& dialog) {
        for (const Case& c : cases) {
            doubles::FileDialogs().ExpectCancel();
            if (dialog.GetDlgItem(c.button)->IsWindowVisible()) {
                ui::Click(dialog, c.button);
            } else {
                ClickHidden(dialog, c.button);
            }
            ASSERT_FALSE(doubles::FileDialogs().Requests().empty());
            const FileDialogRequest& request = doubles::FileDialogs().Requests().back();
            EXPECT_EQ(std::string(request.fileName), c.name) << c.button;
            EXPECT_EQ(std::string(request.filter), c.filter) << c.button;
            EXPECT_FALSE(request.open);
            EXPECT_EQ(std::string(request.defExt), "pdf");
            EXPECT_TRUE(request.flags & OFN_OVERWRITEPROMPT);
        }
    });
    EXPECT_TRUE(doubles::Shell().Opened().empty());
}

// The documents are written where the user chose and opened from there.
TEST_F(PrintDialog, ChosenPathsGetTheirDocuments) {
    ResourcesWithStandIns forms(kEveryForm);
    g_Offer.Sites[0].SeveralBuildings = 1;
    g_Offer.Sites[0].BuildingCount = 3;
    g_Offer.Sites[0].Buildings.resize(3);
    g_Offer.MissingDataText = "Hiányzó adatok\n1. hiányzó adat";
    struct Case {
        int button;
        const char* file;
        const char* text;  // found in the document
    } cases[] = {
        {kOfferPdfButton, "ajánlat.pdf", "Minta Kereskedelmi Kft."},
        {kPremiumCalcPdfButton, "díjkalkuláció.pdf", "1. oldal, összesen: 1"},
        {kCoverAndCalcPdfButton, "fedlap.pdf", "Minta Kereskedelmi Kft."},
        {kSiteListButton, "részletező.pdf", "Minta Kereskedelmi Kft."},
        {kMissingDataPdfButton, "hiánylista.pdf", "1. hiányzó adat"},
    };
    RunPrintDialog([&](CDialog& dialog) {
        for (const Case& c : cases) {
            const std::string path = Fresh(c.file);
            doubles::FileDialogs().ExpectPath(CString(path));
            ui::Click(dialog, c.button);
            ASSERT_TRUE(fs::exists(path)) << c.button;
            EXPECT_NE(PdfText(path).find(c.text), std::string::npos) << c.button << PdfText(path);
            ASSERT_FALSE(doubles::Shell().Opened().empty());
            EXPECT_EQ(doubles::Shell().Opened().back(), CString(path));
        }
    });
}

// A clause that may not be granted stops the full offer and the cover sheet with the report;
// no site in several-buildings mode stops the building lists. No save dialog is offered.
TEST_F(PrintDialog, RefusedClausesAndMissingBuildingListsStopBeforeTheSaveDialog) {
    g_Offer.Header.NoProductLiability = 1;
    g_Offer.SmeClauseFlags.Flags[14] = 1;
    RunPrintDialog([](CDialog& dialog) {
        for (int button : {kOfferPdfButton, kCoverAndCalcPdfButton}) {
            doubles::MessageBoxes().Expect(IDOK, "nem alkalmazhatók");
            ui::Click(dialog, button);
        }
        doubles::MessageBoxes().ExpectExactly(IDOK, "Nem tartozik egyik részletezőhöz sem belső telephelyi lista.");
        ui::Click(dialog, kSiteListButton);
    });
    EXPECT_TRUE(doubles::FileDialogs().Requests().empty());
}

// The paper controls and the mandate's button stay hidden and disabled, whatever the payment
// method. The data-exchange box sets the declaration.
TEST_F(PrintDialog, HiddenControlsAndTheDataExchangeBox) {
    for (int method : {0, 1}) {
        g_Offer.Header.PaymentMethod = method;
        RunPrintDialog([&](CDialog& dialog) {
            for (int id : {kCoverSheetPdfButton, kPreviewCoverLetterButton, kPrintPremiumCalcButton,
                           kPreviewPremiumCalcButton, kPreviewOfferButton, kPrintOfferButton, kPrintCoverLetterButton,
                           kPrintChosenPagesButton, kPrintMissingDataButton, kDirectDebitButton, kDataExchangeBox}) {
                EXPECT_FALSE(dialog.GetDlgItem(id)->IsWindowVisible()) << id;
                EXPECT_FALSE(dialog.GetDlgItem(id)->IsWindowEnabled()) << id;
            }
            if (method == 1) {
                EXPECT_TRUE(ui::SaveScreenshot(dialog, CORVA_TEST_OUTPUT_DIR "/dialog_522_print.png"));
                auto* box = static_cast<CButton*>(dialog.GetDlgItem(kDataExchangeBox));
                box->SetCheck(BST_CHECKED);
                ClickHidden(dialog, kDataExchangeBox);
                EXPECT_EQ(g_IncludeDataExchangeInfo, 1);
                box->SetCheck(BST_UNCHECKED);
                ClickHidden(dialog, kDataExchangeBox);
                EXPECT_EQ(g_IncludeDataExchangeInfo, 0);
            }
        });
    }
}

// The paper controls print or preview through the main window's print host: the full offer with
// every page, or with the pages ticked in the page list; the premium calculation, the cover
// letter, and the missing-data list only when there is a report to print.
TEST_F(PrintDialog, PaperControlsPrintThroughThePrintHost) {
    g_Offer.Sites[0].SeveralBuildings = 1;  // 10 further buildings: 8 pages in all
    g_Offer.Sites[0].BuildingCount = 10;
    g_Offer.Sites[0].Buildings.resize(10);
    for (int b = 0; b < 10; ++b) g_Offer.Sites[0].Buildings[b].Number = b + 1;
    g_Offer.MissingDataText = "Rendben";  // ten characters or less: no missing item
    CPrintLabel host;
    struct Printed {
        int button;
        const char* file;
        PrintMode mode;
        int pages;
    } printed[] = {
        {kPrintOfferButton, "paper_offer.pdf", PrintMode::FullOffer, 8},
        {kPrintPremiumCalcButton, "paper_premium_calculation.pdf", PrintMode::PremiumCalculation, 1},
        {kPrintCoverLetterButton, "paper_cover_letter.pdf", PrintMode::CoverLetter, 1},
    };
    RunPrintDialog(
        [&](CDialog& dialog) {
            for (const Printed& p : printed) {
                const std::string path = Fresh(p.file);
                doubles::PrintDialogs().ExpectFile(path.c_str());
                ClickHidden(dialog, p.button);
                EXPECT_EQ(host.PrintMode, p.mode) << p.button;
                EXPECT_EQ(PdfPageCount(path), p.pages) << p.button;
            }
            ClickHidden(dialog, kPrintMissingDataButton);
            EXPECT_EQ(doubles::PrintDialogs().Shown(), 3);

            // Pages 3 and 5 left unticked in the page list.
            doubles::Dialogs().Expect(116, [](CDialog& list) {
                for (int row : {0, 1, 3, 5, 6, 7}) ui::ClickRowCheckBox(list, print_page_list::kPageList, row);
                ui::Click(list, IDOK);
            });
            const std::string chosen = Fresh("paper_offer_chosen_pages.pdf");
            doubles::PrintDialogs().ExpectFile(chosen.c_str());
            ClickHidden(dialog, kPrintChosenPagesButton);
            ui::ProcessPostedMessages();
            EXPECT_EQ(PdfPageCount(chosen), 6);
            EXPECT_EQ(g_PrintPageSelectionMade, 0);  // used once

            // The next full print prints every page again.
            const std::string again = Fresh("paper_offer_again.pdf");
            doubles::PrintDialogs().ExpectFile(again.c_str());
            ClickHidden(dialog, kPrintOfferButton);
            EXPECT_EQ(PdfPageCount(again), 8);

            for (int button : {kPreviewOfferButton, kPreviewPremiumCalcButton, kPreviewCoverLetterButton}) {
                ClickHidden(dialog, button);
                ASSERT_TRUE(host.IsPreviewOpen()) << button;
                ui::Click(*host.GetPreviewWindow(), AFX_ID_PREVIEW_CLOSE);
                EXPECT_FALSE(host.IsPreviewOpen()) << button;
            }
        },
        &host);
}
