/*
 * Checks that amounts become Hungarian words built from groups of millions, thousands and a
 * remainder, and that the group helper appends one group and returns what is left. In the expected
 * texts, a hyphen separates a group from a later non-zero group. No hyphen appears when the rest
 * is zero, as with 1000 and 1010000. The cases run from zero up to the largest unsigned 32-bit
 * value.
 */
#include <gtest/gtest.h>

#include "document/AmountInWords.h"

TEST(AmountInWords, EveryGroupBoundary) {
    struct Case {
        unsigned int amount;
        const char* words;
    };
    const Case cases[] = {
        {0, "nulla"},
        {1, "egy"},
        {2, "kettő"},
        {10, "tíz"},
        {15, "tizenöt"},
        {20, "húsz"},
        {21, "huszonegy"},
        {99, "kilencvenkilenc"},
        {100, "egyszáz"},
        {110, "egyszáztíz"},
        {200, "kettőszáz"},
        {999, "kilencszázkilencvenkilenc"},
        {1000, "egyezer"},
        {1001, "egyezer-egy"},
        {2021, "kettőezer-huszonegy"},
        {10000, "tízezer"},
        {999999, "kilencszázkilencvenkilencezer-kilencszázkilencvenkilenc"},
        {1000000, "egymillió"},
        {1000001, "egymillió-egy"},
        {1010000, "egymillió-tízezer"},
        {1234567, "egymillió-kettőszázharmincnégyezer-ötszázhatvanhét"},
        {1000000000, "egymilliárd"},
        {4294967295u, "négymilliárd-kettőszázkilencvennégymillió-kilencszázhatvanhétezer-kettőszázkilencvenöt"},
    };
    // Streaming the amount after the check puts the failing input into the failure message.
    for (const Case& c : cases) EXPECT_EQ(FormatAmountInWords(c.amount), c.words) << c.amount;
}

TEST(AmountInWords, GroupAppendsOnlyFromItsDivisorAndReturnsTheRest) {
    CString out;
    // 999 / 1000 is 0, so nothing is appended, but the call still returns the remainder 999.
    EXPECT_EQ(AppendAmountGroupInWords(out, 999, 1000, "ezer"), 999u);
    EXPECT_EQ(out, "");
    EXPECT_EQ(AppendAmountGroupInWords(out, 12345, 1000, "ezer"), 345u);
    EXPECT_EQ(out, "tizenkettőezer");
    // Because out already holds text, the hyphen goes in before the next group's words. With
    // divisor 1 and an empty name, only the words are added.
    EXPECT_EQ(AppendAmountGroupInWords(out, 345, 1, ""), 0u);
    EXPECT_EQ(out, "tizenkettőezer-háromszáznegyvenöt");
    // A group above 999 has no hundreds word; nothing is read outside the word lists.
    CString large;
    // 5000 has zero tens and ones, so the hundreds word is all that the expected text can hold.
    AppendAmountGroupInWords(large, 5000, 1, "");
    EXPECT_EQ(large, "száz");
}
