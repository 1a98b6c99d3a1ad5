/*
 * Turns dates, amounts and decimals into text, and joins three parts with a separator.
 */
#include "output/FieldTextFormats.h"

#include "document/MoneyText.h"
#include "document/TableAt.h"
#include "platform/core/Clock.h"

CString FormatLongDate(const COleDateTime& date) {
    CString text;
    // A negative year gives an empty text.
    if (date.GetYear() < 0) return text;
    // Months are 1-based, so month 3 takes entry 2 of the month name table.
    text.Format("%d. %s %d.", date.GetYear(), TableAt(g_MonthNameTable, date.GetMonth() - 1), date.GetDay());
    return text;
}

CString FormatDottedDate(const COleDateTime& date) {
    CString text;
    if (date.GetYear() < 0) return text;
    text.Format("%d.%02d.%02d.", date.GetYear(), date.GetMonth(), date.GetDay());
    return text;
}

CString FormatTodayCompact() {
    const COleDateTime today = Clock::Today();
    CString text;
    // The year is padded to four places, and unlike FormatDottedDate there is no trailing dot.
    text.Format("%4d.%02d.%02d", today.GetYear(), today.GetMonth(), today.GetDay());
    return text;
}

CString AmountText(ULONGLONG amount) {
    CString text;
    SetAmountText(text, amount);
    return text;
}

CString DecimalText(double value, int decimals) {
    CString text;
    text.Format("%.*f", decimals, value);
    return text;
}

CString JoinThreeParts(const CString& first, const CString& second, const CString& third, const char* separator) {
    // Only when all three parts are empty is the result empty. Otherwise empty parts keep their
    // separators: "a", "", "c" with ", " gives "a, , c".
    if (first.IsEmpty() && second.IsEmpty() && third.IsEmpty()) return {};
    return first + separator + second + separator + third;
}
