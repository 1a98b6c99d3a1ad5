/*
 * Checks number and amount texts with '.' for thousands and ',' for decimals. Rounding happens in
 * the C formatting before grouping, on the binary value of the double, with exact halves going to
 * even. Amount texts add " Ft" on request, the spaced form groups with spaces, and the cached form
 * must match the grouped form. The last test switches the process numeric locale to Hungarian, so
 * that any use of that locale would change the texts.
 */
#include <gtest/gtest.h>

#include "HungarianNumericLocale.h"
#include "document/MoneyText.h"

TEST(MoneyText, GroupsThousandsAndUsesDecimalComma) {
    struct Case {
        double x;
        int decimals;
        const char* text;
    };
    const Case cases[] = {
        {1234567.891, 2, "1.234.567,89"},
        {-1234.0, 0, "-1.234"},
        {-1234.5, 1, "-1.234,5"},
        {-123.0, 0, "-123"},
        {-999.0, 0, "-999"},
        {999.0, 0, "999"},
        {1000.0, 0, "1.000"},
        {100000.0, 0, "100.000"},
        {-100000.0, 0, "-100.000"},
        {999999.6, 0, "1.000.000"},  // rounded by the formatting before grouping
        {2.5, 0, "2"},               // an exact half follows the C library (to even)
        {0.0, 0, "0"},
        {0.5, 2, "0,50"},
        {4294967295.0, 0, "4.294.967.295"},
        {-0.4, 0, "-0"},           // the C library keeps the sign of a value rounded to 0
        {0.125, 2, "0,12"},        // an exact binary half, to even
        {1.005, 2, "1,00"},        // just below the half in binary
        {2.675, 2, "2,67"},
        {1e21, 0, "1.000.000.000.000.000.000.000"},
        {123456.0, 3, "123.456,000"},
    };
    for (const Case& c : cases) EXPECT_EQ(FormatNumberGrouped(c.x, c.decimals), c.text) << c.x;
}

TEST(MoneyText, AmountTexts) {
    EXPECT_EQ(FormatAmount(1234567, true), "1.234.567 Ft");
    EXPECT_EQ(FormatAmount(0, false), "0");
    EXPECT_EQ(FormatAmount(-20000.4, true), "-20.000 Ft");
    EXPECT_EQ(FormatAmountSpaced(1234567), "1 234 567");
    EXPECT_EQ(FormatAmountSpaced(999), "999");
    // 65536 and the largest unsigned value check that cached texts match the uncached formatting.
    for (unsigned amount : {0u, 7u, 999u, 1000u, 65536u, 1234567u, 4294967295u}) {
        EXPECT_EQ(FormatAmountCached(amount), FormatNumberGrouped(amount, 0)) << amount;
    }
    EXPECT_EQ(FormatAmountCached(4294967295u), "4.294.967.295");
    CString text("old");
    // The text is overwritten, rounded to whole units and grouped, without a currency suffix.
    SetAmountText(text, 12345.6);
    EXPECT_EQ(text, "12.346");
}

TEST(MoneyText, WholeNumberTexts) {
    EXPECT_EQ(IntToString(-42), "-42");
    EXPECT_EQ(FormatFixed(2.5, 3), "2.500");
    // Leading spaces are skipped and reading stops at the first non-digit. Text with no leading
    // number gives 0.
    EXPECT_EQ(ParseInt("  17 eFt"), 17);
    EXPECT_EQ(ParseInt("-5"), -5);
    EXPECT_EQ(ParseInt("abc"), 0);
    CString small;
    // FormatSmall returns the length it wrote and uses a decimal point, not a comma.
    EXPECT_EQ(FormatSmall(small, "%.2f", 2.6751), 4);
    EXPECT_EQ(small, "2.68");
}

TEST(MoneyText, TextsIgnoreTheProcessLocale) {
    // If the Hungarian locale cannot be set, the checks still run under the current locale.
    HungarianNumericLocale hungarian;
    EXPECT_EQ(FormatNumberGrouped(1234567.891, 2), "1.234.567,89");
    EXPECT_EQ(FormatAmount(1234.6, true), "1.235 Ft");
    // The '.' stops the reading whatever the locale's decimal mark is.
    EXPECT_EQ(ParseInt("12.5"), 12);
}
