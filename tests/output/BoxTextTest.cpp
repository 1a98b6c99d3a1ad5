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

// A text its box cannot hold at its size is set smaller, down to 70 % of the size and never below
// 6 points; one too long even then is cut at that size and closed by "…" (0x85). One-row boxes of
// 12 points' height; the widths are given as shares of the text's width at 10 points.
TEST_F(BoxTextTest, SetsATextSmallerOrCutsItWithAnEllipsis) {
    const std::string text = "Szabo Anna Napfenyhotel Kft";  // 27 bytes
    const double wide = Width(text);
    HPDF_Font font = Box(0).font;
    // The bytes of a text the box shows, at that size.
    const auto shownAt = [&](const std::string& each, double size, double width) {
        return RowsShown(BoxMetrics{font, size, width}, 12, each).length;
    };
    struct Case {
        const char* name;
        double size;
        double share;       // of the text's width at 10 points
        bool wholeSizes;
        double lowest, highest;  // the size it is set in
        bool cut;
    } cases[] = {
        {"fits", 10, 1.05, false, 10, 10, false},
        {"a tenth smaller", 10, 0.9, false, 8.9, 9.0, false},
        {"a tenth smaller in whole points", 10, 0.9, true, 8, 8, false},
        {"too long for 7 points", 10, 0.6, false, 7, 7, true},
        {"too long for 6 points, not 5.6", 8, 0.45, false, 6, 6, true},
        {"too long in whole points", 9, 0.5, true, 7, 7, true},
        {"already under 6 points, over the box's two rows", 5, 0.2, false, 5, 5, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const double width = wide * c.share;
        const BoxFit fit = FitIntoBox(font, c.size, width, 12, text, 0, c.wholeSizes);
        EXPECT_GE(fit.size, c.lowest);
        EXPECT_LE(fit.size, c.highest);
        EXPECT_EQ(fit.cut, c.cut);
        EXPECT_EQ(fit.length, text.size());
        EXPECT_EQ(shownAt(fit.text, fit.size, width), fit.text.size());
        if (!c.cut) {
            EXPECT_EQ(fit.text, text);
            EXPECT_EQ(fit.shown, text.size());
            continue;
        }
        // The start that stands, then the "…"; a character more and the "…" would not fit.
        ASSERT_GT(fit.shown, 0u);
        EXPECT_EQ(fit.text, text.substr(0, fit.shown) + kEllipsisByte);
        const std::string more = text.substr(0, fit.shown + 1) + kEllipsisByte;
        EXPECT_LT(shownAt(more, fit.size, width * 0.995), more.size());
    }
}

// A text of several rows shrinks until its rows fit the box's height; cut, its last row ends in "…".
// A kept tail (the date after a name) stays whole after the "…"; blanks and line breaks at the end
// are neither counted nor a reason to shrink.
TEST_F(BoxTextTest, KeepsATailWholeAndCountsNoClosingBlanks) {
    HPDF_Font font = Box(0).font;
    const std::string name(60, 'n');
    const BoxFit stamp = FitIntoBox(font, 10, Width(name) / 2, 12, name + " (171217)", 9);
    ASSERT_TRUE(stamp.cut);
    EXPECT_EQ(stamp.text, name.substr(0, stamp.shown) + kEllipsisByte + " (171217)");
    EXPECT_GT(stamp.shown, 20u);

    const BoxFit blanks = FitIntoBox(font, 10, Width("Utca1 Utca2") + 1, 12, "Utca1 Utca2   \n");
    EXPECT_FALSE(blanks.cut);
    EXPECT_EQ(blanks.size, 10);
    EXPECT_EQ(blanks.length, 11u);
    EXPECT_EQ(blanks.shown, 11u);

    // Two rows of 24 points at 10 points (the pitch 12): four rows' worth of words fit at 7 points.
    std::string words;
    for (int word = 0; word < 12; ++word) words += "szo ";
    const double rowWidth = Width("szo szo szo szo ");
    const BoxFit rows = FitIntoBox(font, 10, rowWidth * 1.05, 24, words);
    EXPECT_FALSE(rows.cut);
    EXPECT_LT(rows.size, 10);
    EXPECT_GE(rows.size, 7);
    const BoxFit tooMany = FitIntoBox(font, 10, rowWidth * 1.05, 24, words + words + words);
    ASSERT_TRUE(tooMany.cut);
    EXPECT_EQ(tooMany.text.back(), kEllipsisByte);
    EXPECT_EQ(RowsShown(BoxMetrics{font, tooMany.size, rowWidth * 1.05}, 24, tooMany.text).length,
              tooMany.text.size());
}

}  // namespace
