// Paper print jobs: pages by mode, landscape building lists of the full offer only, and the page
// selection's gaps keeping the other pages' numbers.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "SampleOffers.h"
#include "output/CPrintPage.h"
#include "output/PaperOfferPages.h"
#include "output/PaperPrintJob.h"

class PaperPrintJob : public ::testing::Test {
protected:
    void SetUp() override {
        SetUpOneSiteOffer();
        g_Offer.Header.PaymentMethod = 1;
        CTelephely& site = g_Offer.Sites[0];  // 10 further buildings: ceil(11 / 8) = 2 list pages
        site.SeveralBuildings = 1;
        site.BuildingCount = 10;
        site.Buildings.resize(10);
        for (int b = 0; b < 10; ++b) site.Buildings[b].Number = b + 1;
    }
    void TearDown() override {
        g_PrintPageSelection.clear();
        g_PageSchedule.Reset();
    }
};

TEST_F(PaperPrintJob, FullOfferPrintsItsBuildingListsLandscape) {
    ASSERT_EQ(BeginPaperJob(PrintMode::FullOffer), 8);
    for (int page = 1; page <= 8; ++page) {
        EXPECT_EQ(GetPaperPageOrientation(PrintMode::FullOffer, page), page >= 7 ? 2 : 1) << page;
    }
    EXPECT_EQ(GetPaperPageOrientation(PrintMode::FullOffer, 9), 1);
    // Another mode never reads the full offer's schedule, which stays as it was.
    EXPECT_EQ(BeginPaperJob(PrintMode::PremiumCalculation), 1);
    EXPECT_EQ(GetPaperPageOrientation(PrintMode::PremiumCalculation, 1), 1);
    EXPECT_EQ(GetPaperPageOrientation(PrintMode::SumsSummary, 7), 1);
    EXPECT_EQ(g_PageSchedule.GetSize(), 8);
}

TEST_F(PaperPrintJob, UntickedPagesAreSkippedAndTheOthersKeepTheirNumbers) {
    const int pages = BeginPaperJob(PrintMode::FullOffer);
    SelectAllPrintPages(pages);
    g_PrintPageSelection[2] = g_PrintPageSelection[4] = 0;  // pages 3 and 5
    for (int page = 1; page <= pages; ++page) {
        EXPECT_EQ(IsPaperPagePrinted(PrintMode::FullOffer, page), page != 3 && page != 5) << page;
    }
    EXPECT_FALSE(IsPaperPagePrinted(PrintMode::FullOffer, pages + 1));
    EXPECT_TRUE(IsPaperPagePrinted(PrintMode::CoverLetter, 3));
}

TEST_F(PaperPrintJob, MissingDataListTakesAPageForEvery41Lines) {
    for (auto [lines, pages] : {std::pair{0, 1}, {40, 1}, {41, 1}, {42, 2}, {83, 3}}) {
        CString report = "Hiányzó adatok";
        for (int line = 1; line <= lines; ++line) report.AppendFormat("\n%d. hiányzó adat", line);
        g_Offer.MissingDataText = report;
        EXPECT_EQ(BeginPaperJob(PrintMode::MissingDataList), pages) << lines;
    }
}

// A long approval list goes on over further pages of the request, alone and in the full offer,
// where the page list names each page.
TEST_F(PaperPrintJob, ApprovalRequestTakesAPageForEveryPartOfItsList) {
    CEngedelyezes& approvals = g_Offer.Approvals;
    approvals.ClearApprovals();
    for (int id = 1; id <= 54; ++id) approvals.AddGrantedApproval(id);
    approvals.SortApprovalsByAuthority();
    approvals.BuildApprovalListText();
    ASSERT_EQ(g_Offer.GetApprovalRequestPageCount(), 3);
    EXPECT_EQ(BeginPaperJob(PrintMode::ApprovalRequest), 3);

    const int pages = BeginPaperJob(PrintMode::FullOffer);
    std::vector<std::string> names;
    for (int index = 0; index < pages; ++index) {
        if (g_PageSchedule.GetKind(index) == PageKind::ApprovalRequest)
            names.push_back(GetPaperPageName(g_PageSchedule, index).GetString());
    }
    EXPECT_EQ(names, (std::vector<std::string>{"Engedélykérő lap (1.old)", "Engedélykérő lap (2.old)",
                                               "Engedélykérő lap (3.old)"}));
}
