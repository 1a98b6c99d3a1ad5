// The program's paper output as a queue of the print system receives it: printed through the print
// dialog the program opens, on the queues of the test's own print system, which write every job to
// a file. What the user chose in the dialog is what the queue prints; on paper smaller than the A4
// forms each page shows every text of the A4 page.
#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "CommandOutput.h"
#include "FormTestSupport.h"
#include "PrintDialogSteps.h"
#include "PrintQueue.h"
#include "SampleOffers.h"
#include "app/shell/CPrintLabel.h"
#include "document/ShellGlobals.h"
#include "platform/gui/CPrintDialog.h"
#include "platform/gui/testing/ScriptedPrintDialogs.h"
#include "platform/testing/TestServices.h"
#include "tests/TestOutput.h"

namespace {

namespace fs = std::filesystem;
using namespace print_dialog_steps;

// Chooses the paper in the printer's properties; names are tried in turn (the toolkit may name a
// size by its own name rather than the print system's).
void ChoosePaper(QWidget* dialog, std::vector<const char*> names) {
    WorkProperties(dialog, [names](QWidget* properties) {
        auto* paper = Child<QComboBox>(properties, "pageSizeCombo");
        for (const char* name : names) {
            if (paper->findText(QString::fromUtf8(name)) < 0) continue;
            ChooseItem(paper, name);
            return;
        }
        ADD_FAILURE() << "the printer offers no paper named " << names.front();
    });
}

// Whether every colour painted is a shade of grey (red, green and blue alike).
bool AllGrey(const std::vector<std::string>& colours) {
    for (const std::string& colour : colours) {
        std::istringstream parts(colour);
        double red = 0, green = 0, blue = 0;
        parts >> red >> green >> blue;
        if (red != green || green != blue) return false;
    }
    return true;
}

class PaperOnAQueue : public ::testing::Test {
protected:
    void SetUp() override {
        SetUpOneSiteOffer();
        g_AppTitle = "Corvalinde";
        g_AppVersion = "1.37.1";
        folder = TestOwnOutputFolder();
    }
    void TearDown() override {
        g_Offer.ResetAll();
        g_AppTitle.Empty();
        g_AppVersion.Empty();
        doubles::PrintDialogs().Finish();
    }
    // The mode's pages on A4 as the program lays them out, written as a PDF file.
    std::string PrintOnA4(PrintMode mode, const std::string& name) {
        const std::string pdf = (folder / name).string();
        doubles::PrintDialogs().ExpectFile(pdf.c_str());
        host.PrintMode = mode;
        host.Print();
        return pdf;
    }
    // The mode printed through the print dialog, worked by the action, on the queue; gives the
    // document the queue wrote.
    std::string PrintOnQueue(PrintMode mode, const char* queue, const std::string& name,
                             std::function<void(QPrintDialog*)> action) {
        PrintThroughDialog(mode, queue, action);
        const std::string pdf = (folder / name).string();
        EXPECT_TRUE(print_queue::TakeLastJob(queue, pdf));
        return pdf;
    }
    // The mode printed through the print dialog, worked by the action, on the queue.
    void PrintThroughDialog(PrintMode mode, const char* queue, std::function<void(QPrintDialog*)> action) {
        ScopedService<PrintDialogService> toolkits{nullptr};
        WhenPrintDialogShows([&](QPrintDialog* shown) {
            ChooseItem(Child<QComboBox>(shown, "printers"), queue);
            action(shown);
            Click(shown->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok));
        });
        host.PrintMode = mode;
        host.Print();
    }
    // Every word of each A4 page is on the printed page that shows the same page number.
    static void ExpectWholePages(const std::string& a4, const std::string& printed) {
        const auto a4Pages = print_queue::PageWords(a4);
        const auto printedPages = print_queue::PageWords(printed);
        const std::vector<int> numbers = print_queue::PageNumbers(printed);
        ASSERT_EQ(printedPages.size(), numbers.size());
        for (size_t page = 0; page < printedPages.size(); ++page) {
            SCOPED_TRACE("printed page " + std::to_string(page + 1));
            const size_t a4Page = numbers[page] > 0 ? static_cast<size_t>(numbers[page] - 1) : page;
            ASSERT_LT(a4Page, a4Pages.size());
            ASSERT_FALSE(a4Pages[a4Page].empty());
            const std::vector<std::string> missing = print_queue::MissingWords(a4Pages[a4Page], printedPages[page]);
            std::string list;
            for (const std::string& word : missing) list += word + " ";
            EXPECT_TRUE(missing.empty()) << "cut off: " << list;
        }
    }

    fs::path folder;
    CPrintLabel host;
};

}  // namespace

// The approval request of several pages on the queue with double-sided printing and colour: two
// copies, last page first, the odd pages, in grey (the driver's "Black and White"), long-edge
// double-sided on A5. The queue prints the job on that queue with those settings, drawn grey, and
// each A5 page shows its A4 page whole. Printed in colour, the request keeps its colours.
TEST_F(PaperOnAQueue, TheApprovalRequestReachesTheChosenQueueAsTheDialogSetIt) {
    if (!print_queue::OnOwnPrintSystem()) return;
    ListGrantedApprovals(kApprovalRuleCount);
    const int pages = g_Offer.GetApprovalRequestPageCount();
    ASSERT_GE(pages, 3) << "a list long enough to show the order and the page set";
    const std::string a4 = PrintOnA4(PrintMode::ApprovalRequest, "a4.pdf");
    const std::string printed =
        PrintOnQueue(PrintMode::ApprovalRequest, print_queue::kDuplex, "queue.pdf", [](QPrintDialog* shown) {
            ChoosePaper(shown, {"A5"});
            WorkProperties(shown, ChooseGreyInProperties);
            ChooseTwoCopiesLastFirstDoubleSided(shown, PageSet::Odd);
        });

    std::vector<int> odd;
    for (int page = pages % 2 ? pages : pages - 1; page >= 1; page -= 2) odd.push_back(page);
    std::vector<int> twoCopies = odd;
    twoCopies.insert(twoCopies.end(), odd.begin(), odd.end());
    EXPECT_EQ(print_queue::PageNumbers(printed), twoCopies);
    EXPECT_EQ(print_queue::PageSizes(printed), std::vector<std::string>(twoCopies.size(), "420 x 595 pts (A5)"));
    ExpectWholePages(a4, printed);
    const std::string attributes = print_queue::LastJobAttributes(print_queue::kDuplex);
    for (const char* attribute : {"sides (keyword) = two-sided-long-edge", "ColorModel (nameWithoutLanguage) = grayscale",
                                  "/printers/corva-duplex\n"})
        EXPECT_NE(attributes.find(attribute), std::string::npos) << attribute << "\n" << attributes;
    EXPECT_TRUE(AllGrey(print_queue::PaintColours(printed))) << ::testing::PrintToString(print_queue::PaintColours(printed));

    const std::string coloured = PrintOnQueue(PrintMode::ApprovalRequest, print_queue::kDuplex, "colour.pdf",
                                              [](QPrintDialog*) {});
    EXPECT_FALSE(AllGrey(print_queue::PaintColours(coloured))) << "the request has colours of its own";
    EXPECT_EQ(print_queue::LastJobAttributes(print_queue::kDuplex).find("ColorModel"), std::string::npos);
}

// The approval request and the sums summary on A5 and on US Letter (narrower and shorter than A4):
// every text of the A4 page is on the printed page, none cut.
TEST_F(PaperOnAQueue, PaperSmallerThanTheFormsShowsEveryTextOfThePage) {
    if (!print_queue::OnOwnPrintSystem()) return;
    ListGrantedApprovals(3);
    const struct {
        PrintMode mode;
        std::vector<const char*> paper;
        const char* size;
    } cases[] = {
        {PrintMode::ApprovalRequest, {"A5"}, "420 x 595 pts (A5)"},
        {PrintMode::ApprovalRequest, {"Letter", "US Letter"}, "612 x 792 pts (letter)"},
        {PrintMode::SumsSummary, {"A5"}, "420 x 595 pts (A5)"},
        {PrintMode::SumsSummary, {"Letter", "US Letter"}, "612 x 792 pts (letter)"},
    };
    for (const auto& c : cases) {
        const std::string name = std::to_string(static_cast<int>(c.mode)) + "_" + c.paper.front();
        SCOPED_TRACE(name);
        const std::string a4 = PrintOnA4(c.mode, name + "_a4.pdf");
        const std::string printed = PrintOnQueue(c.mode, print_queue::kPlain, name + ".pdf",
                                                 [&c](QPrintDialog* shown) { ChoosePaper(shown, c.paper); });
        EXPECT_EQ(print_queue::PageSizes(printed), std::vector<std::string>{c.size});
        ExpectWholePages(a4, printed);
    }
}

// The approval request and the sums summary on A4 paper. Where the printer keeps margins of 4.2 mm
// all round, the forms' footer (their lowest drawing, 289 mm below where the printable area starts)
// falls below the printable area of 288.6 mm: the whole page is scaled down by one factor, the
// printable width over the A4 page's, 571.3 / 595.3 = 0.96, and every word of the A4 page is on the
// printed page, the footer's (the party with the date, the program's version, the page number)
// included. Without margins every drawing falls inside and the page prints at its own size.
TEST_F(PaperOnAQueue, TheWholeFormOnA4WhateverThePrintersMargins) {
    if (!print_queue::OnOwnPrintSystem()) return;
    ListGrantedApprovals(3);
    const struct {
        PrintMode mode;
        const char* queue;
        double scale;
    } cases[] = {
        {PrintMode::ApprovalRequest, print_queue::kMargins, 0.96},
        {PrintMode::SumsSummary, print_queue::kMargins, 0.96},
        {PrintMode::ApprovalRequest, print_queue::kBorderless, 1.0},
        {PrintMode::SumsSummary, print_queue::kBorderless, 1.0},
    };
    for (const auto& c : cases) {
        const std::string name = std::to_string(static_cast<int>(c.mode)) + "_" + c.queue;
        SCOPED_TRACE(name);
        const std::string a4 = PrintOnA4(c.mode, name + "_a4.pdf");
        const auto a4Pages = print_queue::PageWords(a4);
        ASSERT_EQ(a4Pages.size(), 1u);
        for (const char* footer : {"V1.37.1", "1.", "oldal,", "összesen:"}) {
            EXPECT_NE(std::find(a4Pages[0].begin(), a4Pages[0].end(), footer), a4Pages[0].end())
                << "the A4 page's footer lacks " << footer;
        }
        const std::string printed = PrintOnQueue(c.mode, c.queue, name + ".pdf", [](QPrintDialog*) {});
        EXPECT_EQ(print_queue::PageSizes(printed), std::vector<std::string>{"595 x 842 pts (A4)"});
        ExpectWholePages(a4, printed);
        const std::vector<double> a4Height = print_queue::TextHeights(a4);
        const std::vector<double> printedHeight = print_queue::TextHeights(printed);
        ASSERT_EQ(printedHeight.size(), 1u);
        ASSERT_GT(a4Height.at(0), 0);
        EXPECT_NEAR(printedHeight[0] / a4Height[0], c.scale, 0.003);
    }
}

// A job the print system does not take is reported, and nothing is printed: on a queue that refuses
// jobs and on a queue removed while the print dialog was up, from the approval sheet's printing and
// from the sums summary's. A stopped queue takes the job and holds it: nothing to report.
TEST_F(PaperOnAQueue, AJobThePrintSystemDoesNotTakeIsReported) {
    if (!print_queue::OnOwnPrintSystem()) return;
    ListGrantedApprovals(3);
    const std::string driver = (fs::path(std::getenv("CORVA_PRINT_OUTPUT")).parent_path() / "ppd" /
                                (std::string(print_queue::kPlain) + ".ppd")).string();
    for (const PrintMode mode : {PrintMode::ApprovalRequest, PrintMode::SumsSummary}) {
        SCOPED_TRACE(static_cast<int>(mode));
        doubles::MessageBoxes().ExpectExactly(IDOK, "A nyomtatás nem sikerült: a nyomtató nem fogadta el a dokumentumot.");
        PrintThroughDialog(mode, print_queue::kRefusing, [](QPrintDialog*) {});
        EXPECT_EQ(print_queue::WaitingJobs(print_queue::kRefusing), 0);
        doubles::MessageBoxes().Finish();

        CommandOutput("lpadmin -p corva-gone -E -v file:///dev/null -P '" + driver + "' 2>&1");
        doubles::MessageBoxes().ExpectExactly(IDOK, "A nyomtatás nem sikerült: a nyomtató nem fogadta el a dokumentumot.");
        PrintThroughDialog(mode, "corva-gone", [](QPrintDialog*) { CommandOutput("lpadmin -x corva-gone 2>&1"); });
        doubles::MessageBoxes().Finish();

        const int held = print_queue::WaitingJobs(print_queue::kStopped);
        PrintThroughDialog(mode, print_queue::kStopped, [](QPrintDialog*) {});
        EXPECT_TRUE(doubles::MessageBoxes().Shown().empty());
        EXPECT_EQ(print_queue::WaitingJobs(print_queue::kStopped), held + 1) << "the stopped queue holds the job";
        doubles::MessageBoxes().Finish();
    }
}
