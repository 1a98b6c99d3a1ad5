// Clause texts on paper as the user typed them: every word of a long special agreement and of long
// site clauses is printed exactly once and in order; a clause box holds as many rows as its height
// gives; a continuation sheet begins with the first row of its text, and a group's heading never
// stands alone at the foot of a sheet.
#include <gtest/gtest.h>

#include <filesystem>
#include <regex>

#include "FormTestSupport.h"
#include "SampleOffers.h"
#include "document/ShellGlobals.h"
#include "output/BoxText.h"
#include "output/COfferFormSource.h"
#include "output/CPdfDocument.h"
#include "output/ClauseBoxes.h"
#include "output/PdfDocumentBuilders.h"
#include "output/RenderTemplatePdf.h"

namespace {

namespace fs = std::filesystem;

const std::initializer_list<UINT> kEveryForm = {106, 107, 108, 110, 111, 112, 113, 117, 120, 121, 122, 123,
                                                124, 125, 126, 127, 129, 130, 131, 136, 137, 138, 139, 140,
                                                141, 153, 169, 171, 1934, 1941, 1942, 1943, 1945};

// Words of their own: the prefix and a running number ("mk0001"), a paragraph break after every
// wordsPerParagraph words, as a user types them in the program's multi-line edits.
std::vector<std::string> Words(const std::string& prefix, int count) {
    std::vector<std::string> words;
    char number[16];
    for (int index = 1; index <= count; ++index) {
        std::snprintf(number, sizeof number, "%04d", index);
        words.push_back(prefix + number);
    }
    return words;
}

CString Typed(const std::vector<std::string>& words, int wordsPerParagraph) {
    std::string text;
    for (size_t index = 0; index < words.size(); ++index) {
        if (index > 0) text += index % static_cast<size_t>(wordsPerParagraph) == 0 ? "\r\n\r\n" : " ";
        text += words[index];
    }
    return CString(text);
}

// The words of the text that begin with the prefix and go on with digits, in the order printed.
std::vector<std::string> WordsPrinted(const std::string& text, const std::string& prefix) {
    std::vector<std::string> found;
    const std::regex word(prefix + "[0-9]{4}");
    for (auto it = std::sregex_iterator(text.begin(), text.end(), word); it != std::sregex_iterator(); ++it) {
        found.push_back(it->str());
    }
    return found;
}

class ClauseSheetsTest : public ::testing::Test {
protected:
    void SetUp() override {
        g_AppTitle = "Corvalinde";
        g_AppVersion = "1.37.1";
    }
    void TearDown() override { g_AppTitle = g_AppVersion = CString(); }
};

TEST_F(ClauseSheetsTest, EveryWordOfALongSpecialAgreementAndOfLongSiteClausesPrintsOnceInOrder) {
    ResourcesWithStandIns forms(kEveryForm);
    SetUpParties();
    g_Offer.SiteCount = 3;
    std::vector<std::vector<std::string>> siteWords;
    for (int index = 0; index < g_Offer.SiteCount; ++index) {
        SetUpPropertySite(index, 20'000);
        CZaradek& clauses = g_Offer.Sites[static_cast<size_t>(index)].Clauses;
        clauses.FreeTextClause = 1;
        siteWords.push_back(Words("t" + std::to_string(index + 1) + "x", 260));
        clauses.FreeText = Typed(siteWords.back(), 40);
    }
    const std::vector<std::string> agreement = Words("mk", 1'500);
    g_Offer.Header.ClauseFlags = 1;
    g_Offer.Header.SpecialAgreementFreeText = Typed(agreement, 120);
    const std::string path = TestOutputPath("ajánlat hosszú különleges megállapodás.pdf");
    fs::remove(path);

    ASSERT_EQ(BuildOfferPdf(CString(path)), 0);

    const std::string text = PdfText(path);
    EXPECT_EQ(WordsPrinted(text, "mk"), agreement);
    for (int index = 0; index < 3; ++index) {
        EXPECT_EQ(WordsPrinted(text, "t" + std::to_string(index + 1) + "x"), siteWords[static_cast<size_t>(index)])
            << "site " << index + 1;
    }
    EXPECT_NE(text.find("(3):"), std::string::npos) << "the clauses run over at least three sheets";
}

// The rows of clause text the site boxes hold: as many as their height gives at the leading the
// renderer sets (the box of the solar site page is lower than the site page's).
TEST_F(ClauseSheetsTest, ASiteClauseBoxHoldsTheRowsItsHeightGives) {
    ResourcesWithStandIns forms(kEveryForm);
    struct Case {
        UINT templateId;
        int rowsHeld;
    };
    for (const Case& c : {Case{108, 10}, Case{127, 10}, Case{138, 9}}) {
        const FormDraw* box = LoadFormTemplate(c.templateId)->Find("T330");
        ASSERT_NE(box, nullptr) << c.templateId;
        for (int rows : {c.rowsHeld, c.rowsHeld + 1}) {
            CFakeFormSource source;
            std::string lines = "Telephelyi záradék 1.";
            for (int row = 2; row <= rows; ++row) lines += "\nTelephelyi záradék " + std::to_string(row) + ".";
            source.siteClauses[0] = CString(lines);
            CPdfDocument document;
            std::optional<ClauseBoxText> filled = FillClauseBox(document, source, c.templateId, *box, 0, 1);
            ASSERT_TRUE(filled);
            EXPECT_EQ(filled->overflow, rows > c.rowsHeld) << c.templateId << ", " << rows << " rows";
        }
    }
}

TEST_F(ClauseSheetsTest, TheClauseSheetsBoxHoldsEveryRowTheSplitGivesIt) {
    ResourcesWithStandIns forms(kEveryForm);
    for (UINT templateId : {131u, 1934u}) {
        const FormDraw* box = LoadFormTemplate(templateId)->Find("T2");
        ASSERT_NE(box, nullptr);
        CPdfDocument document;
        // 206 mm at 9 points: 58 rows of the font's height, the rows the split gives a sheet.
        EXPECT_EQ(RowCapacity(BoxMetrics{document.TimesFont(false, false), box->fontSize, box->w}, box->h), 58);
    }
}

// A first sheet whose last row would hold the heading of the next site's clauses.
CString HeadingAtTheFoot(int rowsBefore) {
    std::string text = "Ajánlati szintű záradékok :\n\n";
    for (int row = 1; row <= rowsBefore; ++row) text += (row > 1 ? "\n" : "") + std::string("sor ") + std::to_string(row);
    text += "\n\nZáradékok a(z) 2. sorszámú részletezőhöz:\n\nA második telephely záradéka.\n\n";
    text += "Záradékok a(z) 3. sorszámú részletezőhöz:\n\nA harmadik telephely záradéka.";
    return CString(text);
}

TEST_F(ClauseSheetsTest, AContinuationSheetStartsWithTheHeadingOfItsGroup) {
    ResourcesWithStandIns forms(kEveryForm);
    CPdfDocument document;
    const FormDraw* box = LoadFormTemplate(131)->Find("T2");
    ASSERT_NE(box, nullptr);
    const int rows = RowCapacity(BoxMetrics{document.TimesFont(false, false), box->fontSize, box->w}, box->h);
    // The sheet's heading, a blank row, the rows before and a blank one: the heading of site 2
    // would stand in the last row of the sheet, or in the one before with a blank row under it.
    for (int rowsBefore : {rows - 4, rows - 5}) {
        CFakeFormSource source;
        source.allClauses = HeadingAtTheFoot(rowsBefore);
        const std::vector<std::string> parts = ClauseSheetParts(document, source);
        ASSERT_EQ(parts.size(), 2u) << rowsBefore;
        EXPECT_EQ(parts[1].rfind(CString("Záradékok a(z) 2. sorszámú részletezőhöz:").ToCp1250(), 0), 0u)
            << rowsBefore << ": " << parts[1];
        EXPECT_EQ(parts[0].find(CString("részletezőhöz").ToCp1250()), std::string::npos) << rowsBefore;
        EXPECT_NE(parts[0].back(), '\n');
    }
}

TEST_F(ClauseSheetsTest, SheetsOfARealOfferNeitherStartWithEmptyRowsNorEndWithAHeading) {
    ResourcesWithStandIns forms(kEveryForm);
    SetUpSeveralSitesWithLongClauses();
    for (int extra = 0; extra < 12; ++extra) {
        // Longer and longer agreements move the sheet breaks over every place in the text.
        g_Offer.Header.SpecialAgreementFreeText += "Kiegészítő megállapodás a biztosított vagyontárgyak tárolásáról.\r\n";
        COfferFormSource source;
        CPdfDocument document;
        const std::vector<std::string> parts = ClauseSheetParts(document, source);
        ASSERT_GE(parts.size(), 2u);
        for (size_t index = 0; index < parts.size(); ++index) {
            const std::string& part = parts[index];
            ASSERT_FALSE(part.empty());
            EXPECT_NE(part.front(), '\n') << extra << ", sheet " << index + 1;
            EXPECT_NE(part.front(), '\r') << extra << ", sheet " << index + 1;
            const size_t last = part.find_last_not_of(" \r\n");
            EXPECT_NE(part[last], ':') << extra << ", sheet " << index + 1 << " ends with a heading";
        }
    }
}

}  // namespace
