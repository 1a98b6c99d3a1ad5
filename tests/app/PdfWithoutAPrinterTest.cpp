// Where the print system has no queue, "Nyomtatás..." of the approval sheet ("ZIZ") and of the sums
// summary ("BÖ") writes a PDF file: the print dialog's PDF output, captioned in Hungarian, is its
// choice and proposes a file beside the offer; the file holds every word of the page the preview
// shows. A print that reaches no printer says so, and not that a printer refused the document.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include <QLineEdit>
#include <QPrinterInfo>

#include "PrintDialogSteps.h"
#include "PrintQueue.h"
#include "SampleOffers.h"
#include "ToolkitDialogDriver.h"
#include "ShellFixture.h"
#include "ApprovalSheetDriver.h"
#include "app/dialogs/ApprovalSheetIds.h"
#include "app/dialogs/SumsSummaryIds.h"
#include "app/shell/CPrintLabel.h"
#include "app/shell/CTavTabCtrl.h"
#include "app/shell/MainWindowIds.h"
#include "app/shell/PageTransfer.h"
#include "platform/gui/CPrintPreview.h"
#include "platform/gui/CWinApp.h"
#include "platform/gui/testing/ScriptedPrintDialogs.h"
#include "platform/testing/ScriptedMessageBoxes.h"
#include "platform/testing/TestServices.h"

namespace {

namespace fs = std::filesystem;
using namespace print_dialog_steps;

constexpr UINT kApprovalSheet = 527;
constexpr UINT kSumsSummary = 142;
constexpr const char* kPdfOutput = "Nyomtatás fájlba (PDF)";

// The words a preview's page shows, as the page draws them.
std::vector<std::string> ShownWords(const CPrintPreview& preview) {
    std::vector<std::string> words;
    for (const CString& text : preview.GetShownPageTexts(0)) {
        std::istringstream in(text.GetString());
        for (std::string word; in >> word;) words.push_back(word);
    }
    return words;
}

// The words of the page the preview just opened shows; the preview is closed again.
std::vector<std::string> PreviewWords() {
    auto* preview = dynamic_cast<CPrintPreview*>(AfxGetMainWnd());
    EXPECT_NE(preview, nullptr) << "no preview";
    if (!preview) return {};
    std::vector<std::string> words = ShownWords(*preview);
    ui::Click(*preview, AFX_ID_PREVIEW_CLOSE);
    return words;
}

// The print dialog as a person finds it with no queue, once it is up: its one printer is the PDF
// output, proposing the file; "Nyomtatás" writes it.
void PrintToTheProposedFile(toolkit_test::ToolkitDialogDriver& driver, const fs::path& proposed) {
    driver.Expect([proposed](QWidget* window) {
        auto* shown = qobject_cast<QPrintDialog*>(window);
        EXPECT_NE(shown, nullptr) << "no print dialog";
        if (!shown) return false;
        auto* printers = Child<QComboBox>(shown, "printers");
        EXPECT_EQ(printers->count(), 1);
        EXPECT_EQ(printers->currentText().toStdString(), kPdfOutput);
        auto* file = Child<QLineEdit>(shown, "filename");
        EXPECT_TRUE(Reachable(file)) << "the file's name can be changed";
        EXPECT_EQ(file->text().toStdString(), proposed.string());
        QPushButton* print = shown->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok);
        EXPECT_EQ(print->text().remove(u'&').toStdString(), "Nyomtatás");
        Click(print);
        return true;
    });
}

// Every word of the preview's page is in the PDF file's only page.
void ExpectEveryWordOfThePreview(const std::vector<std::string>& preview, const fs::path& pdf) {
    ASSERT_TRUE(fs::exists(pdf)) << pdf;
    const auto pages = print_queue::PageWords(pdf.string());
    ASSERT_EQ(pages.size(), 1u);
    ASSERT_GT(preview.size(), 10u) << "the preview shows its page";
    std::string missing;
    for (const std::string& word : print_queue::MissingWords(preview, pages[0])) missing += word + " ";
    EXPECT_TRUE(missing.empty()) << "not in the file: " << missing;
}

class PdfWithoutAPrinter : public shell_test::ShellTest {
protected:
    void SetUp() override {
        ShellTest::SetUp();
        ASSERT_TRUE(QPrinterInfo::availablePrinterNames().isEmpty()) << "the tests run without a print system";
        g_ProductInfoShown = 1;
        g_UserMode = UserMode::HeadOffice;
        offerFile = folder / "Pék és Társa Kft.tvd";
    }
    void TearDown() override {
        doubles::MessageBoxes().Finish();
        doubles::PrintDialogs().Finish();
        ShellTest::TearDown();
    }

    // The main window over the one-site offer, saved as offerFile and shown in its pages; the script
    // works the window, which is closed after it.
    void RunOnTheOffer(const std::function<void(CDialog&)>& script) {
        RunMainWindow(
            [&](CDialog& window) {
                AfxGetApp()->m_pMainWnd = &window;
                SetUpOneSiteOffer();
                g_OfferFilePath = offerFile.string().c_str();
                CTavTabCtrl& tabs = static_cast<CTavrinDlg&>(window).Tabs();
                for (int index = 0; index < tabs.GetPageCount(); ++index) CopyDocumentToPage(tabs, index, true);
                script(window);
                window.EndDialog(IDCANCEL);
            },
            nullptr);
        AfxGetApp()->m_pMainWnd = nullptr;
    }

    // "ZIZ": head office grants two approvals; the sheet's print button is pressed, after its
    // preview when previewWords is given.
    void PrintTheApprovalRequest(std::vector<std::string>* previewWords) {
        RunOnTheOffer([&](CDialog& window) {
            doubles::Dialogs().Expect(kApprovalSheet, [&](CDialog& sheet) {
                approval_test::ClickRule(sheet, 5);
                approval_test::ClickRule(sheet, 39);
                if (previewWords) {
                    ui::Click(sheet, approval_sheet::kPreviewButton);
                    *previewWords = PreviewWords();
                }
                ui::Click(sheet, approval_sheet::kPrintButton);
                ui::Click(sheet, approval_sheet::kCloseButton);
            });
            ui::Click(window, main_window::kApprovalsButton);
        });
    }

    // "BÖ": the summary's print button is pressed.
    void PrintTheSumsSummary() {
        RunOnTheOffer([](CDialog& window) {
            doubles::Dialogs().Expect(kSumsSummary, [](CDialog& summary) {
                ui::Click(summary, sums_summary::kPrintButton);
                ui::Click(summary, IDCANCEL);
            });
            ui::Click(window, main_window::kSumsSummaryButton);
        });
    }

    fs::path offerFile;
};

}  // namespace

// The approval request: the dialog proposes "<offer> engedélykérés.pdf" beside the offer, and the
// file holds the page the sheet's preview shows.
TEST_F(PdfWithoutAPrinter, TheApprovalRequestGoesToThePdfFileTheDialogProposes) {
    const fs::path pdf = folder / "Pék és Társa Kft engedélykérés.pdf";
    std::vector<std::string> preview;
    {
        ScopedService<PrintDialogService> toolkits{nullptr};
        toolkit_test::ToolkitDialogDriver driver;
        PrintToTheProposedFile(driver, pdf);
        PrintTheApprovalRequest(&preview);
    }
    ExpectEveryWordOfThePreview(preview, pdf);
}

// The sums summary: the dialog proposes "<offer> összegzés.pdf" beside the offer, and the file holds
// the page the summary's preview shows.
TEST_F(PdfWithoutAPrinter, TheSumsSummaryGoesToThePdfFileTheDialogProposes) {
    {
        ScopedService<PrintDialogService> toolkits{nullptr};
        toolkit_test::ToolkitDialogDriver driver;
        PrintToTheProposedFile(driver, folder / "Pék és Társa Kft összegzés.pdf");
        PrintTheSumsSummary();
    }
    CPrintLabel host;
    host.PrintMode = PrintMode::SumsSummary;
    host.PrintPreview();
    ExpectEveryWordOfThePreview(PreviewWords(), folder / "Pék és Társa Kft összegzés.pdf");
}

// A print dialog confirmed with neither a printer nor a file (one that lists none): both print
// buttons say that no printer is there, and nothing is written.
TEST_F(PdfWithoutAPrinter, APrintThatReachesNoPrinterSaysSo) {
    doubles::PrintDialogs().ExpectNoPrinter();
    doubles::MessageBoxes().ExpectExactly(IDOK, "Nincs elérhető nyomtató.");
    PrintTheApprovalRequest(nullptr);
    doubles::MessageBoxes().Finish();
    doubles::PrintDialogs().ExpectNoPrinter();
    doubles::MessageBoxes().ExpectExactly(IDOK, "Nincs elérhető nyomtató.");
    PrintTheSumsSummary();
    EXPECT_EQ(std::distance(fs::directory_iterator(folder), fs::directory_iterator()), 0) << "nothing written";
}
