/*
 * Checks the small text and bit helpers of the document. Bit numbers wrap at thirty-two. The
 * trimming helpers differ in which characters they drop. Character lookup works on the trimmed
 * text. Bracket stripping removes only the first complete pair. Addresses are compared without
 * blanks and in lower case. The field splitter numbers its fields from 1 and uses at most nine
 * delimiters.
 */
#include <gtest/gtest.h>

#include "document/CFieldSplitter.h"
#include "document/FlagSet.h"
#include "document/TextHelpers.h"

// The bit number is taken modulo 32: 33 tests bit 1, which is set in 2, while 32 tests bit 0,
// which is not.
TEST(FlagSet, BitNumbersWrapAtThirtyTwo) {
    EXPECT_TRUE(IsBitSet(2, 33));
    EXPECT_FALSE(IsBitSet(2, 32));
    int set = 0;
    SetBit(&set, 31, true);
    EXPECT_EQ(set, static_cast<int>(0x80000000u));
    EXPECT_TRUE(IsBitSet(set, 31));
    // 63 wraps to bit 31 and clears the bit set above. Setting bit 5 twice still leaves a single
    // bit.
    SetBit(&set, 63, false);
    SetBit(&set, 5, true);
    EXPECT_EQ(set, 1 << 5);
    SetBit(&set, 5, true);
    EXPECT_EQ(set, 1 << 5);
}

TEST(TextHelpers, Trimming) {
    CString text(" \t Fő utca \r\n");
    TrimBoth(text);
    EXPECT_EQ(text, "Fő utca");
    EXPECT_EQ(GetTrimmed("  a b  "), "a b");
    EXPECT_TRUE(IsBlankText(" \t\r\n"));
    EXPECT_TRUE(IsBlankText(""));
    EXPECT_FALSE(IsBlankText(" x "));
}

TEST(TextHelpers, TrimControlCharsKeepsVerticalTab) {
    struct Case {
        std::string text;
        std::string trimmed;
    };
    const Case cases[] = {
        {" \r\n\r\n  ", ""},
        {"\t\fzáradék\r\n", "záradék"},
        {std::string("\0 a\0", 4), "a"},
        {"\va\v", "\va\v"},
        {"a \n b", "a \n b"},
    };
    for (const Case& c : cases) {
        CString text(c.text);
        TrimControlChars(text);
        EXPECT_EQ(text.Utf8(), c.trimmed);
    }
}

TEST(TextHelpers, CharacterOfTheTrimmedText) {
    // The index counts in the text after trimming. An index at or past the end, or a negative one,
    // gives an empty result, and "ő" counts as one character.
    EXPECT_EQ(GetCharAt("  ab ", 1), "b");
    EXPECT_EQ(GetCharAt("ab", 2), "");
    EXPECT_EQ(GetCharAt(" őű", 0), "ő");
    EXPECT_EQ(GetCharAt("ab", -1), "");
}

TEST(TextHelpers, StripBracketedText) {
    EXPECT_EQ(StripBracketedText("[ZIZ] Kockázatvállalás  "), "Kockázatvállalás");
    // Only the first complete pair is removed, and the blanks beside it stay inside the text.
    // Trimming is done only when a pair was removed: the text without brackets keeps its spaces.
    EXPECT_EQ(StripBracketedText("Díj [a] és [b]"), "Díj  és [b]");
    EXPECT_EQ(StripBracketedText("  nincs zárójel "), "  nincs zárójel ");
    EXPECT_EQ(StripBracketedText("csak [nyitó"), "csak [nyitó");
}

TEST(TextHelpers, RemoveBlanksLowerComparesAddresses) {
    CString a("  Fő Utca 12/A ");
    CString b("fő utca 12/a");
    RemoveBlanksLower(a);
    RemoveBlanksLower(b);
    // Every blank is removed and capital letters, accented ones included, become lower case. Two
    // spellings of one address therefore compare equal.
    EXPECT_EQ(a, "főutca12/a");
    EXPECT_EQ(a, b);
    CString c("ŐRSÉG");
    RemoveBlanksLower(c);
    EXPECT_EQ(c, "őrség");
}

TEST(FieldSplitter, EveryDelimiterEndsAField) {
    struct Case {
        const char* text;
        std::vector<const char*> fields;
    };
    const Case cases[] = {
        {"12.03.2018", {"12", "03", "2018"}},
        {"5/6-18", {"5", "6", "18"}},
        {"1//2", {"1", "", "2"}},
        {"", {""}},
        {".", {"", ""}},
        {"\"a\".b", {"a", "b"}},
    };
    for (const Case& c : cases) {
        const CFieldSplitter splitter(c.text, "./-", 1);
        // Fields are numbered from 1. An empty text still has one empty field, and a lone
        // delimiter gives two.
        ASSERT_EQ(splitter.GetFieldCount(), static_cast<int>(c.fields.size())) << c.text;
        for (size_t i = 0; i < c.fields.size(); ++i) EXPECT_EQ(splitter.GetField(static_cast<int>(i) + 1), c.fields[i]);
    }
}

TEST(FieldSplitter, FieldsOutsideTheCountAreEmpty) {
    // Index 0, any index past the count and a negative index all give an empty field.
    const CFieldSplitter splitter("12.03.2018", "./-", 0);
    EXPECT_EQ(splitter.GetField(0), "");
    EXPECT_EQ(splitter.GetField(4), "");
    EXPECT_EQ(splitter.GetField(-1), "");
}

TEST(FieldSplitter, QuotesAndDelimiterSet) {
    // With 0 as the last argument the quotes stay in the field and the comma inside them still
    // splits. With 1, in the cases above, the quotes around a field were dropped.
    EXPECT_EQ(CFieldSplitter("\"a,b\"", ",", 0).GetField(1), "\"a");
    // With no delimiters the whole text is one field.
    EXPECT_EQ(CFieldSplitter("a.b", "", 0).GetField(1), "a.b");
    // Only the first nine delimiters count.
    const CFieldSplitter tenth("a0b9c", "123456789" "0", 0);
    EXPECT_EQ(tenth.GetFieldCount(), 2);
    EXPECT_EQ(tenth.GetField(1), "a0b");
}
