#include <gtest/gtest.h>

#include <string>

#include "output/BoxText.h"
#include "output/CPdfDocument.h"
#include "platform/core/CString.h"

namespace {

class BoxTextTest : public ::testing::Test {
protected:
    BoxMetrics Box(double width) { return BoxMetrics{document.TimesFont(false, false), 10, width}; }
    double Width(const std::string& text) {
        return HPDF_Font_TextWidth(Box(0).font, reinterpret_cast<const HPDF_BYTE*>(text.data()),
                                   static_cast<HPDF_UINT>(text.size())).width * 10 / 1000.0;
    }

    CPdfDocument document;
};

TEST_F(BoxTextTest, CountsTheRowsTheLibrarySets) {
    // Word wrap within the width, and every line break ends a row.
    EXPECT_EQ(SetIntoBox(Box(500), "egy kettő\nhárom").Count(), 2);
    EXPECT_EQ(SetIntoBox(Box(500), "egy\n\nhárom").Count(), 3);
    EXPECT_EQ(SetIntoBox(Box(Width("aaa bbb ")), "aaa bbb ccc ddd").Count(), 2);
    EXPECT_EQ(SetIntoBox(Box(500), "").Count(), 0);

    EXPECT_FALSE(TextExceedsLineLimit(Box(500), 3, "a\nb\nc"));
    EXPECT_TRUE(TextExceedsLineLimit(Box(500), 2, "a\nb\nc"));
}

TEST_F(BoxTextTest, BreaksAWordWiderThanTheBoxWhereItStopsFitting) {
    const std::string word(40, 'W');
    BoxRows rows = SetIntoBox(Box(Width("WWWWW") + 1), "ab " + word);
    // "ab " then eight rows of five letters, each row ended by a break the library will follow.
    EXPECT_EQ(rows.Count(), 9);
    EXPECT_EQ(rows.text, "ab WWWWW\nWWWWW\nWWWWW\nWWWWW\nWWWWW\nWWWWW\nWWWWW\nWWWWW");
    EXPECT_EQ(rows.rowStarts[1], 3u);

    // Even a box narrower than one letter ends: one letter a row.
    EXPECT_EQ(SetIntoBox(Box(0), "abc").Count(), 3);
    EXPECT_TRUE(TextExceedsLineLimit(Box(0), 2, "abc"));
}

// Paragraphs of one row each, of the given numbers of rows.
std::string Clauses(std::initializer_list<int> paragraphRows) {
    std::string text = "Ajanlati szintu zaradekok :";
    int paragraph = 0;
    for (int rows : paragraphRows) {
        text += "\n";
        ++paragraph;
        for (int row = 0; row < rows; ++row) text += "\nZaradek " + std::to_string(paragraph) + "." + std::to_string(row);
    }
    return text;
}

std::string Joined(const std::vector<std::string>& parts, const std::string& between = "") {
    std::string text;
    for (const std::string& part : parts) text += (text.empty() ? "" : between) + part;
    return text;
}

TEST_F(BoxTextTest, SplitsClausesAfterTheLastParagraphThatFits) {
    // Heading and paragraphs of 3, 2, 3 and 4 rows: the heading and the first three take
    // 1 + 4 + 3 + 4 = 12 rows, the fourth would end at 17.
    std::string text = Clauses({3, 2, 3, 4});
    std::vector<std::string> parts = SplitClauseText(text, Box(500), Box(500), 14);

    ASSERT_EQ(parts.size(), 2u);
    EXPECT_EQ(parts[0].substr(parts[0].size() - 11), "Zaradek 3.2");
    EXPECT_EQ(parts[1].substr(0, 11), "Zaradek 4.0");  // the break's empty row is not carried over
    EXPECT_EQ(Joined(parts, "\n\n"), text);
}

TEST_F(BoxTextTest, KeepsEveryClauseOverAsManySheetsAsNeeded) {
    std::string text = Clauses({3, 3, 3, 3, 3, 3, 3, 3});
    std::vector<std::string> parts = SplitClauseText(text, Box(500), Box(300), 9);

    EXPECT_GT(parts.size(), 3u);
    EXPECT_EQ(Joined(parts, "\n\n"), text);
    EXPECT_LE(SetIntoBox(Box(500), parts[0]).Count(), 9);
    for (size_t i = 1; i < parts.size(); ++i) EXPECT_LE(SetIntoBox(Box(300), parts[i]).Count(), 9) << i;
}

TEST_F(BoxTextTest, CutsATextWithoutParagraphsAtRowBoundaries) {
    std::string text = "Zaradek";
    for (int row = 1; row < 12; ++row) text += "\nsor " + std::to_string(row);
    std::vector<std::string> parts = SplitClauseText(text, Box(500), Box(500), 5);

    ASSERT_EQ(parts.size(), 3u);
    EXPECT_EQ(parts[1].substr(0, 5), "sor 5");
    EXPECT_EQ(SetIntoBox(Box(500), parts[2]).Count(), 2);
    EXPECT_EQ(Joined(parts), text);

    // A paragraph longer than the box is cut at rows too.
    std::string longParagraph = Clauses({20});
    parts = SplitClauseText(longParagraph, Box(500), Box(500), 8);
    EXPECT_EQ(Joined(parts), longParagraph);
    for (const std::string& part : parts) EXPECT_LE(SetIntoBox(Box(500), part).Count(), 8);
}

}  // namespace
