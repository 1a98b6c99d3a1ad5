// The field texts of the head-office approval request: every line of the printed approval list on
// one of as many pages as it needs, headings bold in both columns, and the request's own fields.
#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <set>
#include <vector>

#include "OfferPdfSamples.h"
#include "SampleOffers.h"
#include "document/CTavrin.h"
#include "output/TemplateFieldProviders.h"

namespace {

class ApprovalRequestFieldTexts : public ::testing::Test {
protected:
    void SetUp() override { SetUpOneSiteOffer(); }
    void TearDown() override { g_Offer.ResetAll(); }

    // Lists the rules, every third granted, and builds the printed list grouped by authority.
    static void ListRules(int count) {
        CEngedelyezes& approvals = g_Offer.Approvals;
        approvals.ClearApprovals();
        for (int id = 1; id <= count; ++id) {
            approvals.AddGrantedApproval(id);
            approvals.GetEntries()[static_cast<size_t>(id - 1)].Granted = id % 3 == 0;
        }
        approvals.SortApprovalsByAuthority();
        approvals.BuildApprovalListText();
    }
    static CString Field(int field, int page = 1) {
        CString style;
        return g_Offer.GetApprovalRequestFieldText(field, style, page);
    }
    static CString Style(int field, int page = 1) {
        CString style;
        g_Offer.GetApprovalRequestFieldText(field, style, page);
        return style;
    }
};

TEST_F(ApprovalRequestFieldTexts, PageCountFollowsTheLinesInUse) {
    const struct {
        int rules;
        int pages;
    } cases[] = {{0, 1}, {20, 1}, {54, 3}};
    for (const auto& c : cases) {
        ListRules(c.rules);
        EXPECT_EQ(g_Offer.GetApprovalRequestPageCount(), c.pages) << c.rules;
    }
}

// Every page of the list stands under a group's heading: a heading never ends a page (it opens the
// next page with its first rule), and a page that goes on with a group's rules opens with that
// group's heading again. Every list of 1 to 120 rules prints each of its lines once, in order, with
// its mark and weight, besides the headings repeated at a page's top; among them are lists whose
// heading would fall on the last line of page 1 at 24 lines a page, and lists whose group goes on
// over a page's foot.
TEST_F(ApprovalRequestFieldTexts, EveryPageOfTheListStandsUnderAGroupHeading) {
    struct Line {
        CString text, mark;
        bool heading;
        bool operator==(const Line&) const = default;
    };
    std::set<int> headingsAtAFoot;
    int groupsGoingOn = 0;
    for (int rules = 1; rules <= 120; ++rules) {
        SCOPED_TRACE(rules);
        ListRules(rules);
        const CEngedelyezes& approvals = g_Offer.Approvals;
        std::vector<Line> listed;
        for (int line = 0; line < approvals.GetApprovalListLineCount(); ++line) {
            if (approvals.GetApprovalListText(line).IsEmpty()) continue;
            listed.push_back({approvals.GetApprovalListText(line), approvals.GetApprovalListMark(line),
                              approvals.IsApprovalListHeading(line) != 0});
            if (approvals.IsApprovalListHeading(line) && line % 24 == 23) headingsAtAFoot.insert(line);
        }
        const int pages = g_Offer.GetApprovalRequestPageCount();
        std::vector<Line> printed;  // without the headings repeated at a page's top
        std::optional<Line> lastHeading;
        for (int page = 1; page <= pages; ++page) {
            std::vector<Line> rows;
            for (int k = 1; k <= 24; ++k) {
                if (Field(100 + k, page).IsEmpty()) continue;
                EXPECT_EQ(Style(k, page), Style(100 + k, page));
                rows.push_back({Field(100 + k, page), Field(k, page), Style(100 + k, page) == "bold"});
            }
            ASSERT_FALSE(rows.empty()) << "page " << page << " is empty";
            EXPECT_TRUE(rows.front().heading) << "page " << page << " opens with " << rows.front().text.GetString();
            if (page < pages) {
                EXPECT_FALSE(rows.back().heading) << "page " << page << " ends with a heading";
            }
            const bool repeated = lastHeading && rows.front() == *lastHeading;
            groupsGoingOn += repeated;
            printed.insert(printed.end(), rows.begin() + (repeated ? 1 : 0), rows.end());
            for (const Line& line : rows)
                if (line.heading) lastHeading = line;
        }
        EXPECT_EQ(printed, listed);
    }
    EXPECT_TRUE(headingsAtAFoot.count(23));
    EXPECT_GT(groupsGoingOn, 0);
}

TEST_F(ApprovalRequestFieldTexts, HeadingsAreBoldInBothColumns) {
    ListRules(54);
    const CEngedelyezes& approvals = g_Offer.Approvals;
    ASSERT_TRUE(approvals.IsApprovalListHeading(0));
    EXPECT_EQ(Field(101), approvals.GetApprovalListText(0));
    EXPECT_EQ(Style(101), "bold");
    EXPECT_EQ(Style(1), "bold");
    EXPECT_EQ(Style(102), "");
    EXPECT_EQ(Style(2), "");
    // Page 2 goes on with line 25 of the list under its group's heading, bold and without a mark.
    ASSERT_FALSE(approvals.IsApprovalListHeading(23));
    ASSERT_FALSE(approvals.IsApprovalListHeading(24));
    int heading = 24;
    while (!approvals.IsApprovalListHeading(heading)) --heading;
    EXPECT_EQ(Field(101, 2), approvals.GetApprovalListText(heading));
    EXPECT_EQ(Style(101, 2), "bold");
    EXPECT_EQ(Style(1, 2), "bold");
    EXPECT_EQ(Field(1, 2), "");
    EXPECT_EQ(Field(102, 2), approvals.GetApprovalListText(24));
    EXPECT_EQ(Field(2, 2), approvals.GetApprovalListMark(24));
    // A page below 1 is the first page, as the request printed on its own asks.
    EXPECT_EQ(Field(101, -1), Field(101, 1));
    // Other fields leave the style word alone.
    CString style = "unchanged";
    g_Offer.GetApprovalRequestFieldText(33, style, 1);
    EXPECT_EQ(style, "unchanged");
}

TEST_F(ApprovalRequestFieldTexts, GrantedLinesAreMarked) {
    ListRules(54);
    const CEngedelyezes& approvals = g_Offer.Approvals;
    int marked = 0;
    for (int page = 1; page <= 3; ++page) {
        for (int k = 1; k <= 24; ++k) marked += Field(k, page) == "X";
    }
    EXPECT_EQ(marked, approvals.CountGrantedApprovals());
}

struct RequestCase {
    const char* name;
    std::function<void(CTavrin&)> set;
    int field;
    const char* expected;
};

TEST_F(ApprovalRequestFieldTexts, RequestFields) {
    const RequestCase cases[] = {
        {"party", [](CTavrin&) {}, 33, "Minta Kereskedelmi Kft."},
        {"offer number", [](CTavrin&) {}, 34, "532123456"},
        {"survey after signing", [](CTavrin& o) { o.SiteSurveyChoice = 0; }, 70, "üzletkötés után"},
        {"survey not needed", [](CTavrin& o) { o.SiteSurveyChoice = 1; }, 70, "nem szükséges"},
        {"survey done", [](CTavrin& o) { o.SiteSurveyChoice = 2; }, 70, "megtörtént"},
        {"survey before signing", [](CTavrin& o) { o.SiteSurveyChoice = 3; }, 70, "üzletkötés előtt"},
        {"survey outside the list", [](CTavrin& o) { o.SiteSurveyChoice = 4; }, 70, ""},
        {"survey negative", [](CTavrin& o) { o.SiteSurveyChoice = -1; }, 70, ""},
        {"survey done: attach the report", [](CTavrin& o) { o.SiteSurveyChoice = 2; }, 71,
         "A helyszíni szemle jegyzőkönyvét és a fényképeket kérjük csatolni!"},
        {"survey not done: nothing to attach", [](CTavrin& o) { o.SiteSurveyChoice = 3; }, 71, ""},
        {"no justification, no attachment", [](CTavrin&) {}, 72, ""},
        {"justification only", [](CTavrin& o) { o.ApprovalJustification = "Régi ügyfél, kármentes."; }, 72,
         "Régi ügyfél, kármentes."},
        {"justification and both attachments",
         [](CTavrin& o) {
             o.ApprovalJustification = "Indok";
             o.AttachmentPath1 = "C:\\szemle.pdf";
             o.AttachmentPath2 = "C:\\fotok.zip";
         },
         72, "Indok\nMelléklet:  C:\\szemle.pdf C:\\fotok.zip"},
        {"second attachment only", [](CTavrin& o) { o.AttachmentPath2 = "fotok.zip"; }, 72, "\nMelléklet:  fotok.zip"},
        {"a percent sign of the user's text stays", [](CTavrin& o) { o.ApprovalJustification = "10%s kedvezmény"; },
         72, "10%s kedvezmény"},
        {"first approver", [](CTavrin& o) { o.ApproverName1 = "Dr. Nagy Ferenc"; }, 73, "Dr. Nagy Ferenc"},
        {"second approver's position", [](CTavrin& o) { o.ApproverPosition2 = "osztályvezető"; }, 76, "osztályvezető"},
        {"requester", [](CTavrin& o) { o.RequesterName = "Kiss Júlia"; }, 77, "Kiss Júlia"},
        {"approval date", [](CTavrin& o) { o.ApprovalDate = "2018.02.23"; }, 78, "2018.02.23"},
        {"request date", [](CTavrin& o) { o.RequestDate = "2018.02.22"; }, 79, "2018.02.22"},
        {"no such field", [](CTavrin&) {}, 80, ""},
        {"no such list field", [](CTavrin&) {}, 125, ""},
    };
    for (const RequestCase& c : cases) {
        SetUpOneSiteOffer();
        c.set(g_Offer);
        EXPECT_EQ(Field(c.field), c.expected) << c.name;
    }
}

TEST_F(ApprovalRequestFieldTexts, ARequestOfThreePagesDrawn) {
    ListRules(54);
    g_Offer.SiteSurveyChoice = 2;
    g_Offer.ApprovalJustification = "Régi ügyfél, három éve kármentes.";
    g_Offer.AttachmentPath1 = "szemle_2018.pdf";
    g_Offer.RequesterName = "Kiss Júlia";
    std::vector<PdfPageRequest> pages;
    for (int page = 1; page <= g_Offer.GetApprovalRequestPageCount(); ++page) pages.push_back({.templateId = 139, .sub = page});
    std::string path = RenderOfferSample("approval_request.pdf", pages);

    EXPECT_EQ(PdfPageCount(path), 3);
    EXPECT_TRUE(QpdfCheckClean(path));
    std::string text = PdfText(path);
    for (const std::string& expected : {std::string("Szakreferensi engedélyek:"), std::string("3. oldal, összesen: 3"),
                                       std::string("szemle_2018.pdf"), std::string("megtörtént")}) {
        EXPECT_NE(text.find(expected), std::string::npos) << expected;
    }
}

}  // namespace
