// Texts that run over several pages of a PDF document: every line of the input stands exactly once
// in the pages, in its order, and the lines at each page break on the side where they belong.
#include <gtest/gtest.h>

#include <algorithm>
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

// The report's lines after its heading, 41 rows a page; a line wider than a row goes on in the row
// under it, and a line's rows stand on one page. Short lines only: 83 lines, 1-41 on page 1, 42-82
// on page 2, 83 on page 3. Lines 41 and 60 of two rows: line 41 no longer fits the last row of
// page 1 and opens page 2 (40 lines on page 1), page 2 holds lines 41-79 in 41 rows, and the 82
// lines take three pages where 82 rows of one line would take two.
TEST_F(FlowingTexts, MissingDataList) {
    const struct {
        int lines;
        std::vector<int> longLines;
        int lastOnPage1, lastOnPage2;
        size_t pages;
    } cases[] = {{83, {}, 41, 82, 3}, {82, {41, 60}, 40, 79, 3}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.lines);
        SetUpOneSiteOffer();
        CString report = "Hiányzó adatok";
        std::vector<std::string> lines;
        std::vector<int> pageOfLine;
        for (int line = 1; line <= c.lines; ++line) {
            CString text;
            text.Format("%d. hiányzó adat", line);
            if (std::ranges::find(c.longLines, line) != c.longLines.end()) {
                text.AppendFormat(": a kockázatviselési hely épületének szerkezete, építési éve, szintjeinek száma és "
                                  "területe nem került megadásra, ezért a díj nem számítható ki pontosan, sor vége %d.",
                                  line);
            }
            report += "\n\t" + text;
            lines.push_back(text.GetString());
            pageOfLine.push_back(line <= c.lastOnPage1 ? 1 : line <= c.lastOnPage2 ? 2 : 3);
        }
        g_Offer.MissingDataText = report;
        const std::string path = TestOutputPath("hiánylista " + std::to_string(c.lines) + " sor.pdf");
        ASSERT_EQ(BuildMissingDataPdf(CString(path)), 0);
        std::vector<std::string> pages = pagetext::PagesOf(path);
        ASSERT_EQ(pages.size(), c.pages);
        for (size_t page = 0; page < pages.size(); ++page) {
            pages[page] = pagetext::RowsJoined(pages[page]);
            EXPECT_TRUE(pagetext::HasWhole(pages[page], std::to_string(page + 1) + ". oldal, összesen: " + std::to_string(c.pages)));
        }
        pagetext::ExpectFlow(pages, lines, pageOfLine);
        g_Offer.ResetAll();
    }
}

// A site whose name and street take 100 characters each: its heading on the missing-data list goes
// on in the row under it and shows the site's postal code, town and street after the name, closed
// by its bracket; the site's item stands under it.
TEST_F(FlowingTexts, MissingDataListShowsALongSiteHeadingWhole) {
    SetUpOneSiteOffer();
    CCim& address = g_Offer.Sites[0].Address;
    address.Name = "Napfény Családi Szálloda és Étterem, tetőtéri napelemes kiserőművel, wellness-részleggel, rendezvény";
    address.Street = "Balatonfüredi úti lakópark keleti szárnya, a régi kikötő melletti sétány és a kilátó közti telek 17.";
    address.Town = "Balatonalmádi";
    address.PostalCode = 8220;
    ASSERT_EQ(address.Name.GetLength(), 100);
    ASSERT_EQ(address.Street.GetLength(), 100);
    g_Offer.Sites[0].ActivityDescription.Empty();
    CString report;
    g_Offer.BuildMissingDataText(report, 1);
    g_Offer.MissingDataText = report;
    const std::string path = TestOutputPath("hiánylista hosszú telephelynév.pdf");
    ASSERT_EQ(BuildMissingDataPdf(CString(path)), 0);
    const std::vector<std::string> pages = pagetext::PagesOf(path);
    ASSERT_FALSE(pages.empty());
    const std::string page = pagetext::RowsJoined(pages[0]);
    const std::string heading = "1. RÉSZLETEZŐ (" + std::string(address.Name.GetString()) + " 8220 Balatonalmádi " +
                                address.Street.GetString() + ")";
    EXPECT_EQ(pagetext::CountWhole(page, heading), 1) << page;
    EXPECT_LT(page.find(heading), page.find("Hiányzik a tevékenység pontos megnevezése."));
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

// The request's list runs over as many pages as it needs, 24 rows a page, every rule once; a page
// that goes on with a group's rules opens with the group's heading, and the approver's block
// (remarks, survey, justification, who asks and approves) stands once, under the list's last row:
// the approver signs below everything asked. 30 rules: the list's lines 1-24 on page 1, then
// "Szakreferensi engedélyek:" again and lines 25-33 on page 2. 54 rules: lines 1-24 on page 1,
// "ZIZ engedélyek:" again and lines 25-47 on page 2, "Szakreferensi engedélyek:" again and lines
// 48-57 on page 3.
TEST_F(FlowingTexts, ApprovalRequest) {
    const std::vector<std::string> block = {"Központi megjegyzések", "Helyszíni szemle:", "megtörtént",
                                            "Az engedélykérés indoklása, mellékletek", "Régi ügyfél, kármentes.",
                                            "Engedélyezés", "Kérelmező:", "Kiss Júlia", "engedélyező aláírása"};
    constexpr const char* kHeadOffice = "ZIZ engedélyek:";
    constexpr const char* kSpecialist = "Szakreferensi engedélyek:";
    const struct {
        int rules;
        size_t lines;                      // the rules under their authorities' headings
        std::vector<int> lastLineOfPage;   // 1-based lines of the list
        std::vector<const char*> opening;  // the heading each page opens with
    } cases[] = {{6, 7, {7}, {kSpecialist}},
                 {30, 33, {24, 33}, {kHeadOffice, kSpecialist}},
                 {54, 57, {24, 47, 57}, {kHeadOffice, kHeadOffice, kSpecialist}}};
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
        const size_t pages = c.lastLineOfPage.size();
        ASSERT_EQ(request.size(), pages);
        std::vector<std::string> rules, headings;
        std::vector<int> pageOfRule;
        const CEngedelyezes& approvals = g_Offer.Approvals;
        for (int line = 0; line < approvals.GetApprovalListLineCount(); ++line) {
            CString text = approvals.GetApprovalListText(line);
            text.Trim();
            if (text.IsEmpty()) continue;
            if (approvals.IsApprovalListHeading(line)) {
                headings.push_back(text.GetString());
                continue;
            }
            // A line prints in one row of its box: a remark set apart by blanks after the rule's text
            // may fall outside it.
            const int remark = text.Find("  ");
            rules.push_back((remark < 0 ? text : text.Left(remark)).GetString());
            pageOfRule.push_back(static_cast<int>(std::ranges::upper_bound(c.lastLineOfPage, line) - c.lastLineOfPage.begin()) + 1);
        }
        ASSERT_EQ(rules.size() + headings.size(), c.lines);
        pagetext::ExpectFlow(request, rules, pageOfRule);

        for (size_t page = 0; page < pages; ++page) {
            SCOPED_TRACE(testing::Message() << "page " << page + 1);
            const size_t opening = request[page].find(c.opening[page]);
            ASSERT_NE(opening, std::string::npos);
            for (size_t rule = 0; rule < rules.size(); ++rule) {
                if (pageOfRule[rule] == static_cast<int>(page) + 1) {
                    EXPECT_LT(opening, request[page].find(rules[rule])) << rules[rule];
                }
            }
        }
        std::string all;
        for (const std::string& page : request) all += page;
        for (const std::string& heading : headings) {
            const auto opened = std::ranges::count_if(c.opening, [&](const char* each) { return heading == each; });
            EXPECT_EQ(pagetext::CountWhole(all, heading), heading == c.opening[0] ? opened : opened + 1) << heading;
        }

        const std::string& last = request.back();
        for (size_t page = 0; page + 1 < request.size(); ++page)
            for (const std::string& part : block) EXPECT_EQ(request[page].find(part), std::string::npos) << part;
        for (const std::string& part : block) EXPECT_EQ(pagetext::CountWhole(last, part), 1) << part;
        const size_t blockStart = last.find(block.front());
        for (size_t rule = 0; rule < rules.size(); ++rule) {
            if (pageOfRule[rule] == static_cast<int>(pages)) {
                EXPECT_LT(last.find(rules[rule]), blockStart) << rules[rule];
            }
        }
        g_Offer.ResetAll();
    }
}

}  // namespace
