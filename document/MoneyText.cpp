#include "document/MoneyText.h"

#include <algorithm>
#include <charconv>
#include <cstdio>
#include <string>

#include "platform/core/CLocaleScope.h"

namespace {

// Room for "%.*f" of any double with the decimals the program asks for.
constexpr int kFixedRoom = 400;

// x as "%.<decimals>f" writes it with the "C" rules (the same digits, rounded exactly), into
// buffer; empty when it does not fit.
std::string_view Fixed(double x, int decimals, char (&buffer)[kFixedRoom]) {
    const auto [end, error] = std::to_chars(buffer, buffer + kFixedRoom, x, std::chars_format::fixed, decimals);
    return error == std::errc() ? std::string_view(buffer, static_cast<size_t>(end - buffer)) : std::string_view();
}

// A number as "%.<decimals>f" writes it, with "," for the decimal point and "." between groups
// of three digits of its whole part.
CString Grouped(std::string_view fixed) {
    const size_t sign = fixed.starts_with('-') ? 1 : 0;
    const size_t point = std::min(fixed.find('.'), fixed.size());
    std::string text(fixed.substr(0, sign));
    text.reserve(fixed.size() + fixed.size() / 3);
    for (size_t at = sign; at < point; ++at) {
        if (at > sign && (point - at) % 3 == 0) text.push_back('.');
        text.push_back(fixed[at]);
    }
    if (point < fixed.size()) {
        text.push_back(',');
        text.append(fixed.substr(point + 1));
    }
    return CString(std::move(text));
}

}  // namespace

CString FormatFixed(double x, int decimals) {
    char buffer[kFixedRoom];
    if (std::string_view fixed = Fixed(x, decimals, buffer); !fixed.empty()) return CString(fixed);
    CString text;
    text.Format("%.*f", decimals, x);
    return text;
}

CString FormatNumberGrouped(double x, int decimals) {
    char buffer[kFixedRoom];
    if (std::string_view fixed = Fixed(x, decimals, buffer); !fixed.empty()) return Grouped(fixed);
    return Grouped(FormatFixed(x, decimals).GetString());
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

CString FormatAmountCached(ULONGLONG amount) {
    char digits[24];
    const auto end = std::to_chars(digits, digits + sizeof digits, amount).ptr;
    return Grouped(std::string_view(digits, static_cast<size_t>(end - digits)));
}

void SetAmountText(CString& text, double x) { text = FormatAmount(x, false); }

CString IntToString(int value) {
    char digits[16];
    const auto end = std::to_chars(digits, digits + sizeof digits, value).ptr;
    return CString(std::string_view(digits, static_cast<size_t>(end - digits)));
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
