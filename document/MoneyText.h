// Texts of numbers and money amounts in the Hungarian manner: "." between groups of three digits,
// "," before the decimals. Always formatted with the "C" rules, whatever the user's locale is.
#pragma once

#include "platform/core/CString.h"

// x with the given number of decimals ("%.<decimals>f").
CString FormatFixed(double x, int decimals);
// FormatFixed with "," for the decimal point and "." between groups of three digits: -1234.5 with
// one decimal gives "-1.234,5".
CString FormatNumberGrouped(double x, int decimals);
// Whole forints, grouped: "1.234.567", with " Ft" appended when asked.
CString FormatAmount(double x, bool withCurrency);
// Whole forints grouped with blanks: "1 234 567".
CString FormatAmountSpaced(double x);
// FormatAmount of an amount that is held unsigned, without " Ft"; every digit of a 64-bit amount.
CString FormatAmountCached(ULONGLONG amount);
// text := FormatAmount(x) without " Ft".
void SetAmountText(CString& text, double x);

CString IntToString(int value);
// The leading number of a text as the run-time library's atol reads it (0 when there is none).
int ParseInt(const CString& text);
// printf into out for short number texts; the number of characters, or -1 when the format fails.
int FormatSmall(CString& out, const char* format, ...) AFX_PRINTF_FORMAT(2, 3);
