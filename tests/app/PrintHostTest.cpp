// The print host on paper: every print mode printed through Qt's printer into a PDF file (pages,
// orientation and chosen texts), the full offer's page selection, a printer that refuses the job,
// and the print preview in place of the main window with its Print button going back to it.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "DocumentPages.h"
#include "tests/TestOutput.h"
#include "FormTestSupport.h"
#include "SampleOffers.h"
#include "app/shell/CPrintLabel.h"
#include "app/shell/CViewPrintPreview.h"
#include "document/ShellGlobals.h"
#include "output/CPrintPage.h"
#include "output/PaperOfferPages.h"
#include "platform/gui/CPrintPreview.h"
#include "platform/gui/CWinApp.h"
#include "platform/gui/MessageMap.h"
#include "platform/gui/testing/ScriptedPrintDialogs.h"
#include "platform/gui/testing/Screenshot.h"
#include "platform/gui/testing/UserInput.h"
#include "platform/testing/TestServices.h"

namespace {

namespace fs = std::filesystem;

// A number is found only as a whole number: "1. oldal, összesen: 1" is not in "11. oldal, összesen: 12".
bool Has(const std::string& text, const std::string& part) { return pagetext::HasWhole(text, part); }

bool IsLandscape(const std::string& pdf, int page) {
    // "595.276 x 841.89 pts (A4)": width first.
    const std::string size = PdfPageSize(pdf, page);
    return std::stod(size) > std::stod(size.substr(size.find('x') + 1));
}

// A main window stand-in: the preview hides it and sends it the print command.
class MainWindow : public CWnd {
public:
    explicit MainWindow(const CPrintLabel& host) : m_host(host) {
        Create(nullptr, "Corvalinde", WS_OVERLAPPEDWINDOW | WS_VISIBLE, CRect(0, 0, 400, 300), nullptr, 0);
    }
    int printCommands = 0;

protected:
    const MessageMap* GetMessageMap() const override {
        static const MessageMap map(CWnd::GetMessageMap(), {ON_COMMAND(ID_FILE_PRINT, &MainWindow::OnFilePrint)});
        return &map;
    }

private:
    void OnFilePrint() {
        ++printCommands;
        PrintFromMainWindow(m_host);
    }
    const CPrintLabel& m_host;
};

}  // namespace

class PrintHost : public ::testing::Test {
protected:
    void SetUp() override {
        SetUpOneSiteOffer();
        g_AppTitle = "Corvalinde";
        g_AppVersion = "1.37.1";
        g_Offer.Header.PaymentMethod = 1;
        CTelephely& site = g_Offer.Sites[0];  // 10 further buildings: two landscape list pages
        site.SeveralBuildings = 1;
        site.BuildingCount = 10;
        site.Buildings.resize(10);
        for (int b = 0; b < 10; ++b) site.Buildings[b].Number = b + 1;
        folder = TestOwnOutputFolder() / "print_host";
        fs::create_directories(folder);
    }
    void TearDown() override {
        g_Offer.ResetAll();
        g_AppTitle.Empty();
        g_AppVersion.Empty();
        g_PrintPageSelection.clear();
        g_PrintPageSelectionMade = 0;
        g_PageSchedule.Reset();
        doubles::PrintDialogs().Finish();
    }
    // Prints the mode into a fresh PDF file of that name and gives its path.
    std::string PrintToFile(PrintMode mode, const char* name) {
        const std::string path = (folder / name).string();
        fs::remove(path);
        doubles::PrintDialogs().ExpectFile(path.c_str());
        host.PrintMode = mode;
        host.Print();
        return path;
    }

    fs::path folder;
    CPrintLabel host;
};

// Each single form on its page, numbered 1 of 1, in portrait; the missing-data list over as many
// pages as its lines need, each numbered in the list.
TEST_F(PrintHost, EverySingleFormModePrintsItsForm) {
    CString report = "Hiányzó adatok";
    for (int line = 1; line <= 50; ++line) report.AppendFormat("\n%d. hiányzó adat", line);
    g_Offer.MissingDataText = report;
    ListGrantedApprovals(3);
    struct Case {
        PrintMode mode;
        const char* file;
        int pages;
        const char* text;
    } cases[] = {
        {PrintMode::PremiumCalculation, "mode0_premium_calculation.pdf", 1, "Szerződő, kockázatviselési hely"},
        {PrintMode::Declaration, "mode2_declaration.pdf", 1, "A szerződő nyilatkozatai"},
        {PrintMode::ApprovalRequest, "mode3_approval_request.pdf", 1, "Engedélykérés a központ részére"},
        {PrintMode::CoverLetter, "mode4_cover_letter.pdf", 1, "Címzett"},
        {PrintMode::SumsSummary, "mode5_sums_summary.pdf", 1, "Biztosítási összegek összesítője"},
        {PrintMode::MissingDataList, "mode6_missing_data.pdf", 2, "50. hiányzó adat"},
    };
    for (const Case& c : cases) {
        const std::string pdf = PrintToFile(c.mode, c.file);
        ASSERT_TRUE(fs::exists(pdf)) << c.file;
        EXPECT_EQ(PdfPageCount(pdf), c.pages) << c.file;
        const std::string text = PdfText(pdf);
        EXPECT_TRUE(Has(text, c.text)) << c.file << "\n" << text;
        EXPECT_TRUE(Has(text, "Minta Kereskedelmi Kft.")) << c.file;
        EXPECT_TRUE(Has(text, c.pages == 1 ? "1. oldal, összesen: 1" : "2. oldal, összesen: 2")) << c.file;
        for (int page = 1; page <= c.pages; ++page) EXPECT_FALSE(IsLandscape(pdf, page)) << c.file << page;
    }
}

// On paper as in the PDF, a line of the missing-data list wider than a row goes on in the row under
// it, and a line's rows stand on one page: after 40 short lines the two rows of the heading of a
// site with a long name and street no longer fit the last row of page 1, and it stands whole on page 2, with its postal
// code, town and street; every line once, and the pages counted from the rows.
TEST_F(PrintHost, TheMissingDataListOnPaperSetsALongLineIntoTheRowsUnderIt) {
    const std::string heading =
        "2. RÉSZLETEZŐ (Napfény Családi Szálloda és Étterem, tetőtéri napelemes kiserőművel, wellness-részleggel, "
        "rendezvény 8220 Balatonalmádi Balatonfüredi úti lakópark keleti szárnya, a régi kikötő melletti sétány és a "
        "kilátó közti telek 17.)";
    CString report = "Hiányzó adatok";
    for (int line = 1; line <= 40; ++line) report.AppendFormat("\n\t%d. hiányzó adat", line);
    report += "\n";
    report += heading.c_str();
    report += "\n\tHiányzik a tevékenység pontos megnevezése.";
    g_Offer.MissingDataText = report;
    const std::string pdf = PrintToFile(PrintMode::MissingDataList, "mode6_missing_data_long_line.pdf");
    ASSERT_EQ(PdfPageCount(pdf), 2);
    std::vector<std::string> pages = pagetext::PagesOf(pdf);
    ASSERT_EQ(pages.size(), 2u);
    for (std::string& page : pages) page = pagetext::RowsJoined(page);
    EXPECT_EQ(pagetext::CountWhole(pages[1], heading), 1) << pages[1];
    EXPECT_TRUE(Has(pages[1], "Hiányzik a tevékenység pontos megnevezése."));
    for (int line = 1; line <= 40; ++line)
        EXPECT_EQ(pagetext::CountWhole(pages[0], std::to_string(line) + ". hiányzó adat"), 1) << line;
    EXPECT_TRUE(Has(pages[0], "1. oldal, összesen: 2"));
    EXPECT_TRUE(Has(pages[1], "2. oldal, összesen: 2"));
}

// The full offer page by page: its building lists landscape, each page numbered in the whole.
TEST_F(PrintHost, FullOfferPrintsEverySchedulePageInItsOrientation) {
    CPrintPage pages;
    SchedulePaperOfferPages(g_Offer, pages);
    SelectAllPrintPages(pages.GetSize());
    ASSERT_EQ(pages.GetSize(), 8);
    const std::string pdf = PrintToFile(PrintMode::FullOffer, "mode1_full_offer.pdf");
    ASSERT_EQ(PdfPageCount(pdf), 8);
    for (int page = 1; page <= 8; ++page) EXPECT_EQ(IsLandscape(pdf, page), page >= 7) << page;
    const std::string text = PdfText(pdf);
    EXPECT_TRUE(Has(text, "A szerződő nyilatkozatai")) << text;
    EXPECT_TRUE(Has(text, "6. oldal, összesen: 8")) << text;
    EXPECT_TRUE(Has(text, "Telephelyi épületjegyzék")) << text;  // the building list has its own numbering
    EXPECT_TRUE(Has(text, "(2. oldal, összesen: 2)")) << text;
}

// The equipment list prints the rows the site's table holds when it is printed.
TEST_F(PrintHost, EquipmentListPrintsTheRowsOfTheOfferBeingPrinted) {
    CTelephely& site = g_Offer.Sites[0];
    site.EquipmentInTable = 1;
    site.EquipmentTable.Rows.at(0) = {.Category = 1, .Pieces = 2, .Year = 2020, .SumInsured = 750, .Name = "Hűtőpult"};
    SelectAllPrintPages(9);
    const std::string pdf = PrintToFile(PrintMode::FullOffer, "mode1_equipment_list.pdf");
    ASSERT_EQ(PdfPageCount(pdf), 9);
    EXPECT_TRUE(Has(PdfText(pdf), "Hűtőpult"));
}

// Pages left out in the page list are not printed; the others keep their numbers in the whole.
TEST_F(PrintHost, UntickedPagesAreLeftOutAndTheOthersKeepTheirNumbers) {
    SelectAllPrintPages(8);
    g_PrintPageSelection[2] = g_PrintPageSelection[4] = 0;
    const std::string pdf = PrintToFile(PrintMode::FullOffer, "mode1_chosen_pages.pdf");
    ASSERT_EQ(PdfPageCount(pdf), 6);
    const std::string text = PdfText(pdf);
    EXPECT_TRUE(Has(text, "4. oldal, összesen: 8")) << text;
    EXPECT_FALSE(Has(text, "3. oldal, összesen: 8")) << text;
    EXPECT_FALSE(Has(text, "5. oldal, összesen: 8")) << text;
}

// A long approval list goes on over the request's further pages, on paper as in the PDF.
TEST_F(PrintHost, ApprovalRequestTakesAsManyPagesAsItsList) {
    ListGrantedApprovals(54);
    const int pages = g_Offer.GetApprovalRequestPageCount();
    ASSERT_GT(pages, 1);
    const std::string pdf = PrintToFile(PrintMode::ApprovalRequest, "mode3_long_approval_request.pdf");
    EXPECT_EQ(PdfPageCount(pdf), pages);
    const std::string last = g_Offer.Approvals.GetApprovalListText(g_Offer.Approvals.GetApprovalListLineCount() - 1).GetString();
    const std::string text = PdfText(pdf);
    EXPECT_TRUE(Has(text, std::to_string(pages) + ". oldal, összesen: " + std::to_string(pages))) << text;
    EXPECT_TRUE(Has(text, CString(last.c_str()).Left(12).GetString())) << last;  // the list's last line
}

// A cancelled print dialog prints nothing; a printer that refuses the job is reported, in Hungarian.
TEST_F(PrintHost, CancelPrintsNothingAndARefusedJobIsReported) {
    doubles::PrintDialogs().ExpectCancel();
    host.PrintMode = PrintMode::SumsSummary;
    host.Print();
    EXPECT_EQ(doubles::PrintDialogs().Shown(), 1);

    doubles::MessageBoxes().ExpectExactly(IDOK, "A nyomtatás nem sikerült: a nyomtató nem fogadta el a dokumentumot.");
    const std::string unwritable = (folder / "no such folder" / "x.pdf").string();
    doubles::PrintDialogs().ExpectFile(unwritable.c_str());
    host.Print();
    EXPECT_FALSE(fs::exists(unwritable));
}

// The approval request and the sums summary in the preview: the main window is hidden while the
// preview stands in for it; a second request only brings the preview forward; its Print button
// sends the print command to the main window, which prints what the preview showed.
TEST_F(PrintHost, PreviewStandsInForTheMainWindowAndPrintsThroughIt) {
    ListGrantedApprovals(3);
    CWinApp app("Corvalinde");
    MainWindow main(host);
    app.m_pMainWnd = &main;
    for (PrintMode mode : {PrintMode::ApprovalRequest, PrintMode::SumsSummary}) {
        host.PrintMode = mode;
        host.PrintPreview();
        ASSERT_TRUE(host.IsPreviewOpen());
        CWnd* preview = host.GetPreviewWindow();
        ASSERT_NE(preview, nullptr);
        EXPECT_EQ(AfxGetMainWnd(), preview);
        EXPECT_FALSE(main.IsWindowVisible());
        EXPECT_EQ(preview->GetWindowText(), "Corvalinde nyomtatási kép");
        const char* png = mode == PrintMode::ApprovalRequest ? "/print_preview_approval_request.png"
                                                             : "/print_preview_sums_summary.png";
        EXPECT_TRUE(ui::SaveScreenshot(*preview, CString(CORVA_TEST_OUTPUT_DIR) + png));

        host.PrintPreview();  // already open: nothing new
        EXPECT_EQ(host.GetPreviewWindow(), preview);

        const std::string pdf = (folder / "printed_from_preview.pdf").string();
        fs::remove(pdf);
        doubles::PrintDialogs().ExpectFile(pdf.c_str());
        ui::Click(*preview, AFX_ID_PREVIEW_PRINT);
        ui::ProcessPostedMessages();
        EXPECT_TRUE(Has(PdfText(pdf), mode == PrintMode::ApprovalRequest ? "Engedélykérés a központ részére"
                                                                       : "Biztosítási összegek összesítője"));

        ui::Click(*preview, AFX_ID_PREVIEW_CLOSE);
        EXPECT_FALSE(host.IsPreviewOpen());
        EXPECT_EQ(AfxGetMainWnd(), &main);
        EXPECT_TRUE(main.IsWindowVisible());
    }
    EXPECT_EQ(main.printCommands, 2);
}

// Without a preview shown before, the main window's print command prints the approval request.
TEST_F(PrintHost, MainWindowPrintsTheApprovalRequestUnlessAPreviewWasShown) {
    ListGrantedApprovals(3);
    const std::string pdf = (folder / "main_window_print.pdf").string();
    fs::remove(pdf);
    doubles::PrintDialogs().ExpectFile(pdf.c_str());
    host.PrintMode = PrintMode::SumsSummary;
    PrintFromMainWindow(host);
    EXPECT_TRUE(Has(PdfText(pdf), "Engedélykérés a központ részére"));
}

// The full offer of three sites on paper: every page shows its own site and the figures worked
// out for it, as the PDF file does.
TEST_F(PrintHost, FullOfferOfThreeSitesShowsEachSiteOnItsOwnPages) {
    SetUpThreeDistinctSites();
    g_Offer.Header.PaymentMethod = 1;
    CPrintPage pages;
    SchedulePaperOfferPages(g_Offer, pages);
    ASSERT_EQ(pages.GetSize(), 10);
    SelectAllPrintPages(10);
    const std::string pdf = PrintToFile(PrintMode::FullOffer, "mode1_three_sites.pdf");
    const std::vector<std::string> printed = pagetext::PagesOf(pdf);
    ASSERT_EQ(printed.size(), 10u);
    pagetext::ExpectRows(printed, ThreeDistinctSitesOfferPages());
}

namespace {

// The texts a preview's slot shows, joined by blanks.
std::string ShownText(const CPrintPreview& preview, int slot) {
    std::string joined;
    for (const CString& text : preview.GetShownPageTexts(slot)) joined += std::string(text.GetString()) + " ";
    return joined;
}

}  // namespace

// The preview of the three-site offer: each page it shows, one at a time and two side by side,
// draws its own site.
TEST_F(PrintHost, PreviewShowsEachPageOfTheFullOfferInItsPlace) {
    SetUpThreeDistinctSites();
    CPrintPage pages;
    SchedulePaperOfferPages(g_Offer, pages);
    SelectAllPrintPages(pages.GetSize());
    CWinApp app("Corvalinde");
    MainWindow main(host);
    app.m_pMainWnd = &main;
    host.PrintMode = PrintMode::FullOffer;
    host.PrintPreview();
    ASSERT_TRUE(host.IsPreviewOpen());
    auto* preview = static_cast<CPrintPreview*>(host.GetPreviewWindow());
    ASSERT_EQ(preview->GetPageCount(), 10u);

    // The site each page of a site sheet names, by page: 2 and 3 the first site, 4 and 5 the second,
    // 6 and 7 the third; page 2 of a sheet shows the site's total (48 180 + 14 430 and so on).
    const struct {
        int page;
        const char* shows;
    } expected[] = {{1, "TA-4411"}, {2, "Belvárosi üzlet"}, {3, "62.610"}, {4, "Halászcsárda"},
                    {5, "77.580"}, {6, "Textilraktár"}, {7, "69.540"}, {9, "209.730"}};
    const auto pageOf = [&](const std::string& text) {
        for (const auto& e : expected)
            if (pagetext::HasWhole(text, e.shows)) return e.page;
        return 0;
    };
    for (const auto& e : expected) {
        while (preview->GetCurrentPage() < static_cast<UINT>(e.page)) ui::Click(*preview, AFX_ID_PREVIEW_NEXT);
        EXPECT_EQ(pageOf(ShownText(*preview, 0)), e.page) << ShownText(*preview, 0);
    }
    while (preview->GetCurrentPage() > 3) ui::Click(*preview, AFX_ID_PREVIEW_PREV);
    EXPECT_EQ(pageOf(ShownText(*preview, 0)), 3);
    ui::Click(*preview, AFX_ID_PREVIEW_PREV);  // page 2, then pages 2 and 3 side by side, then 3 and 4
    ui::Click(*preview, AFX_ID_PREVIEW_NUMPAGE);
    EXPECT_EQ(pageOf(ShownText(*preview, 0)), 2);
    EXPECT_EQ(pageOf(ShownText(*preview, 1)), 3);
    ui::Click(*preview, AFX_ID_PREVIEW_NEXT);
    EXPECT_EQ(pageOf(ShownText(*preview, 0)), 3);
    EXPECT_EQ(pageOf(ShownText(*preview, 1)), 4);
    ui::Click(*preview, AFX_ID_PREVIEW_CLOSE);
    EXPECT_FALSE(host.IsPreviewOpen());
}
