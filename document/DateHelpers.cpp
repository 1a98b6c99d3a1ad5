/*
 * Measures offer periods by calendar day. Each function splits its dates through DayOf, where any
 * negative part yields the all -1 day that counts as not valid. Day counts subtract day-of-year
 * numbers; the short-term index shifts both dates so the start is a month's first day, counts
 * months and clamps them into eight entries.
 */
#include "document/DateHelpers.h"

#include <tuple>

#include "document/CSimpleDate.h"
#include "platform/core/Clock.h"

namespace {

struct CalendarDay {
    int year = -1;
    int month = -1;
    int day = -1;

    bool IsValid() const { return year >= 0; }
    auto Key() const { return std::tie(year, month, day); }
};

CalendarDay DayOf(const COleDateTime& value) {
    CalendarDay d{value.GetYear(), value.GetMonth(), value.GetDay()};
    if (d.year < 0 || d.month < 0 || d.day < 0) return CalendarDay{};
    return d;
}

// The day of the year, one less after 28 February of a leap year: 29 February is not counted.
int DayOfYearWithout29February(const CalendarDay& d) {
    // 29 February itself counts as after 28 February, so in a leap year 1 March loses one and
    // numbers as in a common year: 1 March 2023 to 1 March 2024 then gives 365.
    const bool after28February = d.month > 2 || (d.month == 2 && d.day == 29);
    return DayOfYear(d.month, d.day, d.year) - (IsLeapYear(d.year) && after28February ? 1 : 0);
}

CSimpleDate ToSimpleDate(const CalendarDay& d) {
    CString text;
    text.Format("%d/%d/%d", d.month, d.day, d.year);
    return CSimpleDate(text, 3);
}

// A term beyond ten months takes the last entry.
constexpr int kLongestCountedTerm = 10;

int ShortTermIndexOfMonths(int months) {
    const int index = months - 3;
    // Three months or fewer give 0 and ten or more give 7; six months gives 3.
    return index < 0 ? 0 : (index > 7 ? 7 : index);
}

}  // namespace

int DaysBetweenDates(COleDateTime start, COleDateTime end) {
    const CalendarDay s = DayOf(start);
    const CalendarDay e = DayOf(end);
    if (!s.IsValid() || !e.IsValid()) return 0;
    if (e.year == s.year) return DayOfYear(e.month, e.day, e.year) - DayOfYear(s.month, s.day, s.year);
    if (e.year == s.year + 1) return DayOfYearWithout29February(e) - DayOfYearWithout29February(s) + 365;
    return 367;
}

int MonthsBetweenDates(COleDateTime start, COleDateTime end) {
    const CalendarDay s = DayOf(start);
    const CalendarDay e = DayOf(end);
    if (!s.IsValid() || !e.IsValid() || e.year < s.year) return 0;
    return 12 * (e.year - s.year) + e.month - s.month;
}

int CalcShortTermIndex(COleDateTime start, COleDateTime end) {
    const CalendarDay s = DayOf(start);
    const CalendarDay e = DayOf(end);
    if (!s.IsValid() || !e.IsValid()) return -1;
    CSimpleDate from = ToSimpleDate(s);
    CSimpleDate to = ToSimpleDate(e);
    // Count from the first of a month.
    if (from.GetDay() > 1) {
        // Both dates move back by the same days, so the length stays and the start falls on the
        // 1st: 10 January to 10 April becomes 1 January to 1 April, 3 months, index 0.
        const int back = from.GetDay() - 1;
        from.SubtractDays(back);
        to.SubtractDays(back);
    }
    if (to.IsEarlierThan(from)) return -1;
    if (to.GetYear() == from.GetYear()) {
        if (to.GetMonth() == from.GetMonth()) return 0;
        return ShortTermIndexOfMonths(to.GetMonth() - from.GetMonth() + (to.GetDay() > from.GetDay() ? 1 : 0));
    }
    int months = 0;
    // Across a year end, months are added one at a time until the start reaches the end, so 1
    // November to 1 February counts 3; past ten months the loop stops, and the clamp gives 7.
    while (from.IsEarlierThan(to) && months <= kLongestCountedTerm) {
        from.AddMonths(1);
        ++months;
    }
    return ShortTermIndexOfMonths(months);
}

int FixedTermIndex(COleDateTime start, COleDateTime end) {
    const bool ordered = start.GetStatus() == COleDateTime::valid && end.GetStatus() == COleDateTime::valid &&
                         CompareDateTimes(start, end) < 0;
    return ordered ? CalcShortTermIndex(start, end) : 0;
}

int CompareDateTimes(COleDateTime a, COleDateTime b) {
    const CalendarDay x = DayOf(a);
    const CalendarDay y = DayOf(b);
    // std::tie compares year, then month, then day, so two invalid dates compare equal.
    if (x.Key() < y.Key()) return -1;
    return x.Key() == y.Key() ? 0 : 1;
}

int GetCurrentYear() { return Clock::CurrentTime().GetYear(); }
