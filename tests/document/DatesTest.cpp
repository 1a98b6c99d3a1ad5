/*
 * Checks the simple date class and the date helpers. This covers day-number conversion, validity,
 * parsing by format code, and month and day arithmetic. It also covers the time and age texts read
 * from the clock, and the helpers that count days and months, pick a short-term index, compare
 * calendar days and read the current year. Clock-dependent cases fix "now" through the test clock
 * before building a date from it. The helpers in the anonymous namespace build midnight or
 * whole-hour dates, an invalid date, and dates parsed from "M/D/YYYY" text.
 */
#include <gtest/gtest.h>

#include "document/CSimpleDate.h"
#include "document/DateHelpers.h"
#include "platform/testing/TestServices.h"

namespace {

COleDateTime Day(int year, int month, int day, int hour = 0) { return COleDateTime(year, month, day, hour, 0, 0); }

COleDateTime Invalid() {
    COleDateTime value;
    value.SetStatus(COleDateTime::invalid);
    return value;
}

// Format code 3 reads month/day/year. Four-digit years are kept as written; a two-digit year
// becomes 19xx, as the parsing test shows.
CSimpleDate Simple(int month, int day, int year) {
    CString text;
    text.Format("%d/%d/%d", month, day, year);
    return CSimpleDate(text, 3);
}

}  // namespace

TEST(CSimpleDate, DayNumbersBothWays) {
    // 2451545 is the Julian day number of 1 January 2000.
    EXPECT_EQ(CSimpleDate::DateToJulian(1, 1, 2000), 2451545);
    const CSimpleDate date = Simple(1, 1, 2000);
    EXPECT_EQ(date.GetJulianDay(), 2451545);
    // 1 January 2000 was a Saturday, so 6 means days are counted from Sunday as 0.
    EXPECT_EQ(date.GetDayOfWeek(), 6);
    // Subtracting a negative count moves forward. Each number is reached from 1 January 2000 and
    // must come back unchanged, both before and after that day.
    for (int j : {2451545, 2415021, 2458909, 2458910, 2488070}) {
        CSimpleDate any = Simple(1, 1, 2000);
        any.SubtractDays(2451545 - j);
        EXPECT_EQ(any.GetJulianDay(), j);
    }
    int m = 0, d = 0, y = 0;
    date.JulianToDate(m, d, y);
    // The three parts are packed into one number: month 1, day 1, year 2000 gives 10000 + 100 + 0
    // = 10100.
    EXPECT_EQ(m * 10000 + d * 100 + (y - 2000), 10100);
}

TEST(CSimpleDate, Validity) {
    struct Case {
        int month, day, year;
        BOOL valid;
    };
    const Case cases[] = {
        {2, 29, 2019, FALSE}, {2, 29, 2020, TRUE},  {2, 29, 1900, FALSE}, {2, 29, 2000, TRUE},
        {4, 31, 2019, FALSE}, {12, 31, 2019, TRUE}, {13, 1, 2019, FALSE}, {0, 1, 2019, FALSE},
        {1, 0, 2019, FALSE},
    };
    for (const Case& c : cases) {
        const CSimpleDate date = Simple(c.month, c.day, c.year);
        EXPECT_EQ(date.IsValid(), c.valid) << c.month << "/" << c.day << "/" << c.year;
        // An invalid date reports 0 from its getters. GetDate leaves the caller's variables
        // untouched, so the three -7 sentinels still sum to -21.
        if (!c.valid) {
            EXPECT_EQ(date.GetDay() + date.GetMonth() + date.GetYear() + date.GetDayOfWeek(), 0);
            int m = -7, d = -7, y = -7;
            date.GetDate(m, d, y);
            EXPECT_EQ(m + d + y, -21);
        }
    }
}

TEST(CSimpleDate, ParsesByFormatCode) {
    struct Case {
        const char* text;
        int code, month, day, year;
    };
    const Case cases[] = {
        {"5/6/18", 3, 5, 6, 1918},   {"5/6/2018", 0, 5, 6, 2018}, {"6.5.2018", 1, 5, 6, 2018},
        {"2018-05-06", 5, 5, 6, 2018}, {"5/6/18", 9, 0, 0, 1900}, {"", 3, 0, 0, 1900},
    };
    for (const Case& c : cases) {
        const CSimpleDate parser(c.code);
        int m = -1, d = -1, y = -1;
        EXPECT_EQ(parser.ParseDate(c.text, m, d, y), 1);
        EXPECT_EQ(m, c.month) << c.text;
        EXPECT_EQ(d, c.day) << c.text;
        EXPECT_EQ(y, c.year) << c.text;
    }
}

TEST(CSimpleDate, AddMonthsKeepsTheDayInTheMonth) {
    struct Case {
        int month, day, year, n, toMonth, toDay, toYear;
    };
    const Case cases[] = {
        {1, 31, 2019, 1, 2, 28, 2019},  {1, 31, 2020, 1, 2, 29, 2020}, {12, 15, 2019, 1, 1, 15, 2020},
        {11, 30, 2019, 27, 2, 28, 2022}, {5, 6, 2019, 0, 5, 6, 2019},
    };
    for (const Case& c : cases) {
        CSimpleDate date = Simple(c.month, c.day, c.year);
        date.AddMonths(c.n);
        EXPECT_EQ(date.GetMonth(), c.toMonth);
        EXPECT_EQ(date.GetDay(), c.toDay);
        EXPECT_EQ(date.GetYear(), c.toYear);
        // The stored day number must follow the new calendar date and not the old one.
        EXPECT_EQ(date.GetJulianDay(), CSimpleDate::DateToJulian(c.toMonth, c.toDay, c.toYear));
    }
    // Feb 30 is invalid, and adding months does not make it valid.
    CSimpleDate invalid = Simple(2, 30, 2019);
    invalid.AddMonths(1);
    EXPECT_FALSE(invalid.IsValid());
}

TEST(CSimpleDate, SubtractDaysAcrossMonthAndYearEnds) {
    CSimpleDate date = Simple(3, 1, 2020);
    // 2020 is a leap year, so one day before Mar 1 is Feb 29. Sixty more days are the 29 of
    // February and the 31 of January, which lands on Dec 31 2019.
    date.SubtractDays(1);
    EXPECT_EQ(date.GetDay(), 29);
    date.SubtractDays(60);
    EXPECT_EQ(date.GetMonth(), 12);
    EXPECT_EQ(date.GetDay(), 31);
    EXPECT_EQ(date.GetYear(), 2019);
    date.SubtractDays(-1);
    EXPECT_EQ(date.GetYear(), 2020);
    // The comparison is strict, and an invalid date is never earlier.
    EXPECT_TRUE(Simple(12, 31, 2019).IsEarlierThan(Simple(1, 1, 2020)));
    EXPECT_FALSE(Simple(1, 1, 2020).IsEarlierThan(Simple(1, 1, 2020)));
    EXPECT_FALSE(Simple(2, 30, 2019).IsEarlierThan(Simple(1, 1, 2020)));
}

TEST(CSimpleDate, TodayTimeAndAgeFromTheClock) {
    // At 00:05:09 the hour is 0, and the 12-hour texts show it as 12 AM.
    doubles::TestClock().Set(COleDateTime(2020, 3, 1, 0, 5, 9));
    CSimpleDate today(3);
    EXPECT_EQ(today.GetYear() * 10000 + today.GetMonth() * 100 + today.GetDay(), 20200301);
    EXPECT_EQ(today.GetHour(), 0);
    EXPECT_EQ(today.GetTimeText(1), "12:05:09   AM");
    // Argument 0 drops the AM/PM marker but keeps the trailing padding.
    EXPECT_EQ(today.GetTimeText(0), "12:05:09   ");
    EXPECT_EQ(today.GetShortTimeText(1), "12:05 AM");
    // Age counts full years up to the clock's day. A birthday one day later gives 19. A birth date
    // on or after today, or an invalid one, gives 0.
    EXPECT_EQ(Simple(3, 1, 2000).GetAgeInYears(), 20);
    EXPECT_EQ(Simple(3, 2, 2000).GetAgeInYears(), 19);
    EXPECT_EQ(Simple(3, 1, 2020).GetAgeInYears(), 0);
    EXPECT_EQ(Simple(3, 1, 2021).GetAgeInYears(), 0);
    EXPECT_EQ(Simple(2, 30, 2000).GetAgeInYears(), 0);
    EXPECT_EQ(Simple(2, 30, 2000).GetTimeText(1), "");
    doubles::TestClock().Set(COleDateTime(2020, 3, 1, 13, 0, 0));
    CSimpleDate later(3);
    EXPECT_EQ(later.GetHour(), 13);
    EXPECT_EQ(later.GetShortTimeText(1), "01:00 PM");
}

TEST(DateHelpers, DaysBetweenDates) {
    struct Case {
        COleDateTime start, end;
        int days;
    };
    const Case cases[] = {
        {Day(2019, 3, 1), Day(2020, 3, 1), 365},   {Day(2019, 3, 1), Day(2020, 3, 2), 366},
        {Day(2019, 1, 10), Day(2019, 1, 5), -5},   {Day(2020, 1, 1), Day(2019, 1, 1), 367},
        {Day(2019, 1, 1), Day(2021, 1, 1), 367},   {Day(2020, 1, 1), Day(2020, 12, 31), 365},
        {Day(2020, 2, 28), Day(2020, 3, 1), 2},    {Day(2020, 2, 29), Day(2021, 2, 28), 365},
        {Day(2019, 12, 31), Day(2020, 1, 1), 1},   {Day(2020, 12, 31), Day(2021, 1, 1), 1},
        {Day(2019, 1, 1, 18), Day(2019, 1, 2, 6), 1},
        {Invalid(), Day(2019, 1, 1), 0},           {Day(2019, 1, 1), Invalid(), 0},
    };
    // The start and end values are streamed as raw day numbers, so a failing case shows its
    // inputs.
    for (const Case& c : cases) EXPECT_EQ(DaysBetweenDates(c.start, c.end), c.days) << c.start.m_dt << " " << c.end.m_dt;
}

TEST(DateHelpers, MonthsBetweenDates) {
    EXPECT_EQ(MonthsBetweenDates(Day(2018, 11, 1), Day(2019, 2, 28)), 3);
    EXPECT_EQ(MonthsBetweenDates(Day(2018, 1, 31), Day(2018, 1, 1)), 0);
    EXPECT_EQ(MonthsBetweenDates(Day(2018, 5, 1), Day(2018, 2, 1)), -3);
    EXPECT_EQ(MonthsBetweenDates(Day(2019, 5, 1), Day(2018, 12, 1)), 0);
    // An invalid date gives 0 months.
    EXPECT_EQ(MonthsBetweenDates(Invalid(), Day(2018, 12, 1)), 0);
}

TEST(DateHelpers, ShortTermIndex) {
    struct Case {
        COleDateTime start, end;
        int index;
    };
    const Case cases[] = {
        {Day(2018, 1, 1), Day(2018, 4, 30), 1},   {Day(2018, 1, 15), Day(2018, 5, 14), 1},
        {Day(2018, 11, 1), Day(2019, 2, 28), 1},  {Day(2018, 1, 1), Day(2018, 10, 31), 7},
        {Day(2018, 1, 1), Day(2018, 3, 31), 0},   {Day(2018, 1, 1), Day(2018, 12, 31), 7},
        {Day(2018, 1, 1), Day(2018, 1, 31), 0},   {Day(2018, 6, 1), Day(2019, 5, 31), 7},
        {Day(2018, 12, 15), Day(2019, 4, 14), 1}, {Day(2018, 12, 1), Day(2019, 3, 1), 0},
        // An end before the start reads no table entry.
        {Day(2018, 3, 1), Day(2018, 2, 1), -1},   {Day(2018, 3, 15), Day(2018, 3, 10), -1},
        {Day(2019, 1, 1), Day(2018, 12, 31), -1}, {Invalid(), Day(2018, 3, 1), -1},
    };
    for (const Case& c : cases) EXPECT_EQ(CalcShortTermIndex(c.start, c.end), c.index) << c.start.m_dt << " " << c.end.m_dt;
}

TEST(DateHelpers, CompareByCalendarDay) {
    // Only the calendar day counts. An invalid date sorts before any valid one and equals another
    // invalid date.
    EXPECT_EQ(CompareDateTimes(Day(2019, 5, 6, 10), Day(2019, 5, 6, 18)), 0);
    EXPECT_EQ(CompareDateTimes(Day(2019, 5, 6, 23), Day(2019, 5, 7, 0)), -1);
    EXPECT_EQ(CompareDateTimes(Day(2020, 1, 1), Day(2019, 12, 31)), 1);
    EXPECT_EQ(CompareDateTimes(Invalid(), Day(1900, 1, 1)), -1);
    EXPECT_EQ(CompareDateTimes(Invalid(), Invalid()), 0);
}

TEST(DateHelpers, CurrentYearFromTheClock) {
    doubles::TestClock().Set(COleDateTime(2031, 12, 31, 23, 59, 59));
    EXPECT_EQ(GetCurrentYear(), 2031);
    // When the clock returns an invalid time, the year is -1.
    doubles::TestClock().Set(Invalid());
    EXPECT_EQ(GetCurrentYear(), -1);
}
