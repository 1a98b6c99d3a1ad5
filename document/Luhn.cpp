#include "document/Luhn.h"

namespace {

constexpr int kLuhnLength = 24;

bool IsDigit(char32_t ch) { return ch >= U'0' && ch <= U'9'; }

// Reads up to 24 characters of text from its end into digits (digits[0] the last character);
// missing positions stay 0. False when one of them is not a digit.
bool ReadDigitsFromRight(const CString& text, int (&digits)[kLuhnLength]) {
    const int length = text.GetLength();
    for (int i = 0; i < kLuhnLength && i < length; ++i) {
        const char32_t ch = text.GetAt(length - 1 - i);
        if (!IsDigit(ch)) return false;
        digits[i] = static_cast<int>(ch - U'0');
    }
    return true;
}

}  // namespace

int CalcLuhnCheckDigit(const int (&digits)[kLuhnLength]) {
    int sum = 0;
    for (int i = 0; i < kLuhnLength; ++i) {
        int value = digits[i];
        if (i % 2 == 0) {
            value *= 2;
            if (value > 9) value -= 9;
        }
        sum += value;
    }
    return (10 - sum % 10) % 10;
}

int ComputeLuhnCheckDigit(const CString& text) {
    int digits[kLuhnLength] = {};
    if (text.GetLength() != 9 || !ReadDigitsFromRight(text, digits)) return -1;
    return CalcLuhnCheckDigit(digits);
}

BOOL IsValidLuhnNumber(const CString& text) {
    int digits[kLuhnLength] = {};
    if (text.IsEmpty() || !ReadDigitsFromRight(text, digits)) return FALSE;
    // The check digit stands last; the digits before it are summed as for a new check digit.
    int before[kLuhnLength] = {};
    for (int i = 1; i < kLuhnLength; ++i) before[i - 1] = digits[i];
    return digits[0] == CalcLuhnCheckDigit(before) ? TRUE : FALSE;
}
