#include "document/MoneyText.h"

#include <cstdio>

#include "platform/core/CLocaleScope.h"

CString FormatFixed(double x, int decimals) {
    CString text;
    text.Format("%.*f", decimals, x);
    return text;
}

CString FormatNumberGrouped(double x, int decimals) {
    CString text = FormatFixed(x, decimals);
    const bool negative = text.Find(U'-') >= 0;
    int n = text.Find(U'.');
    if (n < 0)
        n = text.GetLength();
    else
        text.Replace(U'.', U',');
    while (n >= 4 + (negative ? 1 : 0)) {
        n -= 3;
        text.Insert(n, U'.');
    }
    return text;
}

CString FormatAmount(double x, bool withCurrency) {
    CString text = FormatNumberGrouped(x, 0);
    if (withCurrency) text += " Ft";
    return text;
}

CString FormatAmountSpaced(double x) {
    CString text = FormatNumberGrouped(x, 0);
    text.Replace(U'.', U' ');
    return text;
}

CString FormatAmountCached(unsigned int amount) { return FormatAmount(amount, false); }

void SetAmountText(CString& text, double x) { text = FormatAmount(x, false); }

CString IntToString(int value) {
    CString text;
    text.Format("%d", value);
    return text;
}

int ParseInt(const CString& text) { return AfxAtol(text); }

int FormatSmall(CString& out, const char* format, ...) {
    CLocaleScope cLocale;
    va_list args;
    va_start(args, format);
    va_list measure;
    va_copy(measure, args);
    const int count = std::vsnprintf(nullptr, 0, format, measure);
    va_end(measure);
    out.Empty();
    if (count > 0) out.FormatV(format, args);
    va_end(args);
    return count < 0 ? -1 : out.GetLength();
}
