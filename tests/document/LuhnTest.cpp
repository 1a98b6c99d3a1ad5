/*
 * Checks the Luhn check digit and validation. The digit is computed only for exactly nine ASCII
 * digits; anything else gives -1. Validation checks the last digit over the last 24 characters.
 */
#include <gtest/gtest.h>

#include "document/Luhn.h"

TEST(Luhn, CheckDigitOfNineDigits) {
    struct Case {
        const char* text;
        int digit;
    };
    const Case cases[] = {
        {"123456789", 7}, {"000000000", 0}, {"999999999", 9}, {"532000001", 0},
        {"12345678", -1}, {"1234567890", -1}, {"12345678a", -1}, {"", -1}, {"1234 5678", -1},
        {"12345678ő", -1},  // nine characters, one of them not a digit
    };
    for (const Case& c : cases) EXPECT_EQ(ComputeLuhnCheckDigit(c.text), c.digit) << c.text;
}

TEST(Luhn, ValidatesTheLastDigit) {
    struct Case {
        const char* text;
        BOOL valid;
    };
    const Case cases[] = {
        {"1234567897", TRUE},
        {"1234567890", FALSE},
        {"79927398713", TRUE},
        {"0", TRUE},
        {"", FALSE},
        {"12345678 7", FALSE},
        // Only the last 24 characters count.
        {"x00000000000000000000000000", TRUE},
        {"5320000000000000000000000000", TRUE},
        {"00000000000000x0000000000", FALSE},
    };
    for (const Case& c : cases) EXPECT_EQ(IsValidLuhnNumber(c.text), c.valid) << c.text;
}

TEST(Luhn, ComputedDigitMakesAValidNumber) {
    for (const char* body : {"123456789", "532000001", "987654321"}) {
        // Appending '0' plus the computed digit must give a number the validator accepts.
        const CString number = CString(body) + static_cast<char>('0' + ComputeLuhnCheckDigit(body));
        EXPECT_TRUE(IsValidLuhnNumber(number)) << number.GetString();
    }
}
