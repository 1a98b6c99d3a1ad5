// Texts that run over several pages of a PDF document: every line of the input stands exactly once
// in the pages, in its order, and the lines at each page break on the side where they belong.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "DocumentPages.h"
#include "FormTestSupport.h"
#include "ListSampleOffers.h"
#include "SampleOffers.h"
#include "document/ShellGlobals.h"
#include "output/CPrintPage.h"
#include "output/PdfDocumentBuilders.h"

namespace {

class FlowingTexts : public ::testing::Test {
protected:
    void TearDown() override { g_Offer.ResetAll(); }

    // The pages of the full offer drawn with that template, in order.
    static std::vector<std::string> PagesOfTemplate(const std::vector<std::string>& pages, UINT templateId) {
        std::vector<std::string> chosen;
        for (int index = 0; index < g_PageSchedule.GetSize(); ++index)
            if (GetPageTemplate(g_PageSchedule.GetKind(index)) == templateId) chosen.push_back(pages.at(static_cast<size_t>(index)));
        return chosen;
    }
    static std::string Numbered(const char* prefix, int n) { return prefix + std::to_string(n); }

    ResourcesWithStandIns forms{kEveryForm};
};

// 83 lines after the heading, 41 a page: lines 1-41 on page 1, 42-82 on page 2, 83 on page 3.
TEST_F(FlowingTexts, MissingDataList) {
    SetUpOneSiteOffer();
    CString report = "Hiányzó adatok";
    std::vector<std::string> lines;
    std::vector<int> pageOfLine;
    for (int line = 1; line <= 83; ++line) {
        report.AppendFormat("\n%d. hiányzó adat", line);
        lines.push_back(std::to_string(line) + ". hiányzó adat");
        pageOfLine.push_back(line <= 41 ? 1 : line <= 82 ? 2 : 3);
    }
    g_Offer.MissingDataText = report;
    const std::string path = TestOutputPath("hiánylista 83 sor.pdf");
    ASSERT_EQ(BuildMissingDataPdf(CString(path)), 0);
    const std::vector<std::string> pages = pagetext::PagesOf(path);
    ASSERT_EQ(pages.size(), 3u);
    pagetext::ExpectFlow(pages, lines, pageOfLine);
}

// Twenty further buildings and the site's own line: eight rows a page, the total on the last.
TEST_F(FlowingTexts, BuildingList) {
    SetUpOneSiteOffer();
    AddBuildings(0, 20);
    const std::string path = TestOutputPath("épületlista 20 épület.pdf");
    ASSERT_EQ(BuildSiteListPdf(CString(path)), 0);
    const std::vector<std::string> pages = pagetext::PagesOf(path);
    ASSERT_EQ(pages.size(), 3u);  // (20 + 1) / 8 rounded up
    std::vector<std::string> lines;
    std::vector<int> pageOfLine;
    for (int n = 1; n <= 20; ++n) {
        lines.push_back(Numbered("Csarnok ", n));
        pageOfLine.push_back((n - 1) / 8 + 1);
    }
    pagetext::ExpectFlow(pages, lines, pageOfLine);
    EXPECT_TRUE(pagetext::HasWhole(pages[2], "ÖSSZESEN"));
    EXPECT_FALSE(pagetext::HasWhole(pages[0] + pages[1], "ÖSSZESEN"));
}

// Full equipment and computer tables: 46 rows on the first page of each list, 4 on the second.
TEST_F(FlowingTexts, EquipmentAndComputerLists) {
    SetUpOneSiteOffer();
    FillEquipmentTable(0, 50);
    FillComputerTable(0, 50);
    const std::string path = TestOutputPath("ajánlat teli táblázatokkal.pdf");
    ASSERT_EQ(BuildOfferPdf(CString(path)), 0);
    const std::vector<std::string> pages = pagetext::PagesOf(path);
    std::vector<std::string> equipment, computers;
    std::vector<int> pageOfRow;
    for (int n = 1; n <= 50; ++n) {
        equipment.push_back(Numbered("berendezés ", n));
        computers.push_back(Numbered("számítógép ", n));
        pageOfRow.push_back(n <= 46 ? 1 : 2);
    }
    const std::vector<std::string> equipmentPages = PagesOfTemplate(pages, 141);
    const std::vector<std::string> computerPages = PagesOfTemplate(pages, 140);
    ASSERT_EQ(equipmentPages.size(), 2u);
    ASSERT_EQ(computerPages.size(), 2u);
    pagetext::ExpectFlow(equipmentPages, equipment, pageOfRow);
    pagetext::ExpectFlow(computerPages, computers, pageOfRow);
}

// Clauses of the offer and of three sites, long enough for the clause sheet and its continuations:
// every sentence starts and ends with a mark of its own, so that each printed line holds one.
TEST_F(FlowingTexts, ClauseSheets) {
    SetUpParties();
    g_Offer.SiteCount = 3;
    std::vector<std::string> marks;
    const auto sentences = [&marks](int owner, int count) {
        CString text;
        for (int n = 1; n <= count; ++n) {
            CString start, end;
            start.Format("K%ds%02d", owner, n);
            end.Format("V%ds%02d", owner, n);
            text.AppendFormat("%s A biztosító kockázatviselése csak akkor terjed ki a készletekre, ha azokat a padlószinttől "
                              "legalább 10 cm magasan tárolják, és a tárolás módja megfelel az előírásoknak %s\r\n",
                              start.GetString(), end.GetString());
            marks.push_back(start.GetString());
            marks.push_back(end.GetString());
        }
        return text;
    };
    g_Offer.Header.ClauseFlags = 1;
    g_Offer.Header.SpecialAgreementFreeText = sentences(0, 30);  // the offer's clauses come first
    for (int index = 0; index < 3; ++index) {
        SetUpPropertySite(index, 20'000 + 5'000 * index);
        CZaradek& clauses = g_Offer.Sites[static_cast<size_t>(index)].Clauses;
        clauses.FreeTextClause = 1;
        clauses.FreeText = sentences(index + 1, 14);
    }
    const std::string path = TestOutputPath("ajánlat záradéklapok.pdf");
    ASSERT_EQ(BuildOfferPdf(CString(path)), 0);
    const std::vector<std::string> pages = pagetext::PagesOf(path);
    std::vector<std::string> sheets = PagesOfTemplate(pages, 131);
    for (const std::string& page : PagesOfTemplate(pages, 1934)) sheets.push_back(page);
    ASSERT_GE(sheets.size(), 3u);
    pagetext::ExpectFlow(sheets, marks, {});
    for (size_t sheet = 0; sheet < sheets.size(); ++sheet)
        EXPECT_GT(pagetext::CountWhole(sheets[sheet], "A biztosító kockázatviselése"), 0) << "sheet " << sheet + 1;
}

// The request's list runs over as many pages as it needs, 24 lines a page, and the approver's block
// (remarks, survey, justification, who asks and approves) stands once, under the list's last row:
// the approver signs below everything asked.
TEST_F(FlowingTexts, ApprovalRequest) {
    const std::vector<std::string> block = {"Központi megjegyzések", "Helyszíni szemle:", "megtörtént",
                                            "Az engedélykérés indoklása, mellékletek", "Régi ügyfél, kármentes.",
                                            "Engedélyezés", "Kérelmező:", "Kiss Júlia", "engedélyező aláírása"};
    const struct {
        int rules;
        size_t lines;  // the rules under their authorities' headings
        size_t pages;
    } cases[] = {{6, 7, 1}, {30, 33, 2}, {54, 57, 3}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.rules << " rules");
        SetUpOneSiteOffer();
        for (int id = 1; id <= c.rules; ++id) g_Offer.Approvals.AddGrantedApproval(id);
        g_Offer.SiteSurveyChoice = 2;
        g_Offer.ApprovalJustification = "Régi ügyfél, kármentes.";
        g_Offer.RequesterName = "Kiss Júlia";
        const std::string path = TestOutputPath("ajánlat engedélykérés " + std::to_string(c.rules) + " szabály.pdf");
        ASSERT_EQ(BuildOfferPdf(CString(path)), 0);
        const std::vector<std::string> request = PagesOfTemplate(pagetext::PagesOf(path), 139);
        ASSERT_EQ(request.size(), c.pages);
        std::vector<std::string> lines;
        std::vector<int> pageOfLine;
        const CEngedelyezes& approvals = g_Offer.Approvals;
        for (int line = 0; line < approvals.GetApprovalListLineCount(); ++line) {
            CString text = approvals.GetApprovalListText(line);
            text.Trim();
            if (text.IsEmpty()) continue;
            // A line prints in one row of its box: a remark set apart by blanks after the rule's text
            // may fall outside it.
            const int remark = text.Find("  ");
            lines.push_back((remark < 0 ? text : text.Left(remark)).GetString());
            pageOfLine.push_back(line / 24 + 1);
        }
        ASSERT_EQ(lines.size(), c.lines);
        pagetext::ExpectFlow(request, lines, pageOfLine);

        const std::string& last = request.back();
        for (size_t page = 0; page + 1 < request.size(); ++page)
            for (const std::string& part : block) EXPECT_EQ(request[page].find(part), std::string::npos) << part;
        for (const std::string& part : block) EXPECT_EQ(pagetext::CountWhole(last, part), 1) << part;
        const size_t blockStart = last.find(block.front());
        for (size_t line = 0; line < lines.size(); ++line) {
            if (pageOfLine[line] == static_cast<int>(c.pages)) {
                EXPECT_LT(last.find(lines[line]), blockStart) << lines[line];
            }
        }
        g_Offer.ResetAll();
    }
}

}  // namespace
