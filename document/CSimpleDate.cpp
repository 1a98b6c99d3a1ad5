/*
 * Keeps a calendar date as month, day and year together with its Julian day number, and a separate
 * 12-hour time of day taken from the clock service. The constructors, AddMonths and SubtractDays
 * keep the date and the day number in step. Each getter checks validity, so a date that is not
 * valid reads as zeros. A date comes either from the clock's date or from a text split into three
 * numbers by the format code, and comparison, weekday and age all work on the day numbers.
 */
#include "document/CSimpleDate.h"

#include "document/CFieldSplitter.h"
#include "document/MoneyText.h"
#include "platform/core/Clock.h"

namespace {

// Days of the year before the first of each month, then the length of the year.
constexpr int kMonthStart[13] = {0, 31, 59, 90, 120, 151, 181, 212, 243, 273, 304, 334, 365};

bool IsMonth(int month) { return month >= 1 && month <= 12; }

}  // namespace

// By this rule 2000 is a leap year and 1900 is not.
bool IsLeapYear(int year) { return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0; }

int DaysInMonth(int month, int year) {
    if (!IsMonth(month)) return 0;
    // February of a leap year gives 59 - 31 + 1 = 29.
    return kMonthStart[month] - kMonthStart[month - 1] + (month == 2 && IsLeapYear(year) ? 1 : 0);
}

int DayOfYear(int month, int day, int year) {
    return kMonthStart[month - 1] + day + (month > 2 && IsLeapYear(year) ? 1 : 0);
}

CSimpleDate::CSimpleDate(int formatCode) : m_formatCode(formatCode) {
    SetToday();
    // The day number is taken only after SetToday has filled the date fields it is computed from.
    m_dayNumber = GetJulianDay();
    SetCurrentTime();
}

CSimpleDate::CSimpleDate(const CString& text, int formatCode) : m_formatCode(formatCode), m_text(text) {
    // ParseDate always sets the three fields, so a text that is no date still gets a day number,
    // but IsValid rejects the date.
    ParseOwnText();
    m_dayNumber = GetJulianDay();
    SetCurrentTime();
}

BOOL CSimpleDate::IsValid() const {
    return m_year >= 0 && IsMonth(m_month) && m_day >= 1 && m_day <= DaysInMonth(m_month, m_year) ? TRUE : FALSE;
}

int CSimpleDate::GetDay() const { return IsValid() ? m_day : 0; }
int CSimpleDate::GetMonth() const { return IsValid() ? m_month : 0; }
int CSimpleDate::GetYear() const { return IsValid() ? m_year : 0; }
// m_hour runs 0..11, so 3 PM is stored as 3 with m_pm 1 and is returned as 15.
int CSimpleDate::GetHour() const { return IsValid() ? m_hour + 12 * m_pm : 0; }
int CSimpleDate::GetMinute() const { return IsValid() ? m_minute : 0; }
int CSimpleDate::GetSecond() const { return IsValid() ? m_second : 0; }

void CSimpleDate::GetDate(int& month, int& day, int& year) const {
    if (!IsValid()) return;
    month = m_month;
    day = m_day;
    year = m_year;
}

// 2000-01-01 has day number 2451545, and (2451545 + 1) % 7 = 6, which is Saturday.
int CSimpleDate::GetDayOfWeek() const { return IsValid() ? (m_dayNumber + 1) % 7 : 0; }

int CSimpleDate::GetAgeInYears() const {
    const CSimpleDate today(m_formatCode);
    if (!IsValid() || !IsEarlierThan(today)) return 0;
    // The day difference is divided by the mean Gregorian year and truncated, so 730 days give 1.
    return static_cast<int>((today.m_dayNumber - m_dayNumber) / 365.2425);
}

int CSimpleDate::GetJulianDay() const { return DateToJulian(m_month, m_day, m_year); }

int CSimpleDate::DateToJulian(int month, int day, int year) {
    // In 64 bits: a typed year may be any number, and only valid dates are ever compared.
    const long long y = month < 3 ? static_cast<long long>(year) - 1 : year;
    const long long m = month < 3 ? month + 12 : month;
    // January and February count as months 13 and 14 of the year before, so the leap day falls at
    // the end of the counted year. For 1 January 2000 this gives y = 1999, m = 13 and (153*13 -
    // 457)/5 = 306, and then 1 + 306 + 729635 + 499 - 19 + 4 + 1721119 = 2451545.
    const long long j = day + (153 * m - 457) / 5 + 365 * y + y / 4 - y / 100 + y / 400 + 1721119;
    return static_cast<int>(j);
}

void CSimpleDate::JulianToDate(int& month, int& day, int& year) const {
    // Inverts DateToJulian with integer arithmetic in 64 bits, so 2451545 gives back month 1, day
    // 1, year 2000.
    long long l = static_cast<long long>(m_dayNumber) + 68569;
    const long long n = 4 * l / 146097;
    l -= (146097 * n + 3) / 4;
    const long long i = 4000 * (l + 1) / 1461001;
    l = l - 1461 * i / 4 + 31;
    const long long j = 80 * l / 2447;
    day = static_cast<int>(l - 2447 * j / 80);
    l = j / 11;
    month = static_cast<int>(j + 2 - 12 * l);
    year = static_cast<int>(100 * (n - 49) + i + l);
}

void CSimpleDate::SetFromJulian() { JulianToDate(m_month, m_day, m_year); }

int CSimpleDate::ClampDay() {
    const int length = DaysInMonth(m_month, m_year);
    // A month outside 1..12 has length 0 and leaves the day as it is. The day number is not
    // updated here, which is why AddMonths recomputes it after the call.
    if (length > 0 && m_day > length) m_day = length;
    return m_day;
}

void CSimpleDate::AddMonths(int n) {
    if (!IsValid()) return;
    // Counting whole months from year 0 makes the carry into years a plain division. For 31
    // January 2023 plus 1, the total is 2023*12 + 1, which gives month 2, and ClampDay lowers the
    // day to 28. A total below 0 leaves the date as it was.
    const long long months = static_cast<long long>(m_year) * 12 + (m_month - 1) + n;
    if (months < 0) return;
    m_year = static_cast<int>(months / 12);
    m_month = static_cast<int>(months % 12) + 1;
    ClampDay();
    m_dayNumber = GetJulianDay();
}

void CSimpleDate::SubtractDays(int n) {
    if (!IsValid()) return;
    // The date fields are rebuilt from the new day number, so crossing a month or year border
    // needs no special handling.
    m_dayNumber = static_cast<int>(static_cast<long long>(m_dayNumber) - n);
    SetFromJulian();
}

BOOL CSimpleDate::IsEarlierThan(const CSimpleDate& other) const {
    return IsValid() && m_dayNumber < other.m_dayNumber ? TRUE : FALSE;
}

int CSimpleDate::ParseDate(const CString& text, int& month, int& day, int& year) const {
    const CFieldSplitter parts(text, "/.-", 0);
    const int first = ParseInt(parts.GetField(1));
    const int second = ParseInt(parts.GetField(2));
    const int third = ParseInt(parts.GetField(3));
    switch (m_formatCode) {
        case 0: case 3: month = first; day = second; year = third; break;
        case 1: case 4: day = first; month = second; year = third; break;
        case 2: case 5: year = first; month = second; day = third; break;
        default: month = day = year = 0; break;
    }
    // Format 0 with "5/3/24" gives month 5, day 3 and year 1924.
    if (year < 100) year += 1900;
    return 1;
}

int CSimpleDate::ParseOwnText() { return ParseDate(m_text, m_month, m_day, m_year); }

void CSimpleDate::SetToday() {
    const COleDateTime now = Clock::CurrentTime();
    m_year = now.GetYear();
    m_month = now.GetMonth();
    m_day = now.GetDay();
}

void CSimpleDate::SetCurrentTime() {
    const COleDateTime now = Clock::CurrentTime();
    const int hour = now.GetHour();
    m_pm = hour >= 12 ? 1 : 0;
    m_hour = hour % 12;
    m_minute = now.GetMinute();
    m_second = now.GetSecond();
}

void CSimpleDate::FormatClock(CString& out, int withAmPm, bool withSeconds) {
    out.Empty();
    if (!IsValid()) return;
    // The time is read again before formatting, so the text shows the moment of the call rather
    // than of construction. Hour 0 is shown as 12.
    SetCurrentTime();
    const int hour = m_hour == 0 ? 12 : m_hour;
    const char* suffix = withAmPm == 1 ? (m_pm ? "PM" : "AM") : "";
    if (withSeconds)
        out.Format("%02d:%02d:%02d   %s", hour, m_minute, m_second, suffix);
    else
        out.Format("%02d:%02d %s", hour, m_minute, suffix);
}

void CSimpleDate::FormatTime(CString& out, int withAmPm) { FormatClock(out, withAmPm, true); }
void CSimpleDate::FormatShortTime(CString& out, int withAmPm) { FormatClock(out, withAmPm, false); }

CString CSimpleDate::GetTimeText(int withAmPm) {
    CString text;
    FormatTime(text, withAmPm);
    return text;
}

CString CSimpleDate::GetShortTimeText(int withAmPm) {
    CString text;
    FormatShortTime(text, withAmPm);
    return text;
}
