/*
 * Checks dates stored in m_dt as a day count from 1899-12-30: conversion both ways, rounding of
 * the time of day, weekday and day of year, and the valid, invalid and null statuses. It also
 * checks ordering across negative day counts and arithmetic with spans. A stopped Clock installed
 * through ScopedService shows that GetCurrentTime and Today read the installed clock.
 */
#include <gtest/gtest.h>

#include "platform/core/COleDateTime.h"
#include "platform/core/Clock.h"

TEST(COleDateTime, DayCountFromTheEndOf1899) {
    struct Case {
        int y, m, d, h, mi, s;
        double dt;
    };
    // 1900-03-01 is 61: 1 day to 12-31, 31 for January and 28 for February, as 1900 is not a leap
    // year. Before day 0 the whole part counts back and the fraction forward, so -1.25 is one day
    // back at 06:00.
    const Case cases[] = {
        {1899, 12, 30, 0, 0, 0, 0.0},
        {1899, 12, 31, 0, 0, 0, 1.0},
        {1900, 3, 1, 0, 0, 0, 61.0},
        {2000, 1, 1, 0, 0, 0, 36526.0},
        {2000, 1, 1, 12, 0, 0, 36526.5},
        {2000, 1, 1, 18, 0, 0, 36526.75},
        {1899, 12, 29, 0, 0, 0, -1.0},
        {1899, 12, 29, 6, 0, 0, -1.25},  // whole days count back, the fraction still forward
        {1800, 1, 1, 0, 0, 0, -36522.0},
    };
    for (const Case& c : cases) {
        const COleDateTime date(c.y, c.m, c.d, c.h, c.mi, c.s);
        // Exact equality works because these fractions (.25, .5, .75) are held exactly by a
        // double.
        EXPECT_EQ(date.m_dt, c.dt) << c.y << "-" << c.m << "-" << c.d;
        const COleDateTime back(c.dt);
        EXPECT_EQ(back.GetYear(), c.y) << c.dt;
        EXPECT_EQ(back.GetMonth(), c.m) << c.dt;
        EXPECT_EQ(back.GetDay(), c.d) << c.dt;
        EXPECT_EQ(back.GetHour(), c.h) << c.dt;
        EXPECT_EQ(back.GetMinute(), c.mi) << c.dt;
        EXPECT_EQ(back.GetSecond(), c.s) << c.dt;
    }
}

TEST(COleDateTime, TimeOfDayRoundsToTheSecond) {
    // 13:14:15 plus 0.4 second rounds down to 15 seconds.
    const COleDateTime date(36526 + (13 * 3600 + 14 * 60 + 15) / 86400.0 + 0.4 / 86400);
    EXPECT_EQ(date.GetHour(), 13);
    EXPECT_EQ(date.GetMinute(), 14);
    EXPECT_EQ(date.GetSecond(), 15);
    // 0.0000001 day is 0.00864 second before midnight, which rounds up into the next day.
    const COleDateTime almostMidnight(36526.9999999);
    EXPECT_EQ(almostMidnight.GetDay(), 2);
    EXPECT_EQ(almostMidnight.GetHour(), 0);
}

TEST(COleDateTime, WeekdayAndDayOfYear) {
    // Weekdays run from 1 for Sunday to 7 for Saturday.
    EXPECT_EQ(COleDateTime(2000, 1, 1, 0, 0, 0).GetDayOfWeek(), 7);  // Saturday
    EXPECT_EQ(COleDateTime(2024, 3, 10, 0, 0, 0).GetDayOfWeek(), 1);  // Sunday
    EXPECT_EQ(COleDateTime(1899, 12, 29, 0, 0, 0).GetDayOfWeek(), 6);
    // 2000 is a leap year, so its last day is 366; 2001-03-01 is 31 + 28 + 1 = 60.
    EXPECT_EQ(COleDateTime(2000, 12, 31, 0, 0, 0).GetDayOfYear(), 366);
    EXPECT_EQ(COleDateTime(2001, 3, 1, 0, 0, 0).GetDayOfYear(), 60);
}

TEST(COleDateTime, StatusRules) {
    COleDateTime date;
    EXPECT_EQ(date.GetStatus(), COleDateTime::valid);
    EXPECT_EQ(date.SetDate(2024, 2, 29), 0);
    EXPECT_EQ(date.GetDay(), 29);

    // 2023 and 1900 are not leap years, month 13, April 31 and day 0 do not exist, and years 99
    // and 10000 are out of the accepted range.
    const int badDates[][3] = {{2023, 2, 29}, {1900, 2, 29}, {2024, 13, 1}, {2024, 4, 31}, {99, 1, 1}, {10000, 1, 1}, {2024, 1, 0}};
    for (const auto& bad : badDates) {
        COleDateTime d(2020, 5, 5, 0, 0, 0);
        EXPECT_NE(d.SetDate(bad[0], bad[1], bad[2]), 0) << bad[0] << "-" << bad[1] << "-" << bad[2];
        EXPECT_EQ(d.GetStatus(), COleDateTime::invalid);
        // A failed SetDate marks the object invalid, and the accessors then give -1, not parts of
        // the earlier 2020-05-05.
        EXPECT_EQ(d.GetYear(), -1);
        EXPECT_EQ(d.GetDayOfWeek(), -1);
    }
    EXPECT_EQ(COleDateTime(2024, 1, 1, 24, 0, 0).GetStatus(), COleDateTime::invalid);

    // A null status wins over a valid day count: every accessor gives -1.
    COleDateTime null(36526.0);
    null.SetStatus(COleDateTime::null);
    EXPECT_EQ(null.GetYear(), -1);
    EXPECT_EQ(null.GetMonth(), -1);
    EXPECT_EQ(null.GetDay(), -1);
    // A day count of 1e300 is out of range, so the accessors give -1 as well.
    EXPECT_EQ(COleDateTime(1e300).GetYear(), -1);
}

TEST(COleDateTime, ComparesAcrossTheNegativeDays) {
    const COleDateTime morning(-1.25);  // 1899-12-29 06:00
    const COleDateTime midnight(-1.0);  // 1899-12-29 00:00
    // As plain numbers morning (-1.25) is below midnight (-1.0); comparison follows time instead
    // and puts midnight first.
    EXPECT_LT(midnight, morning);
    EXPECT_LT(morning, COleDateTime(0.0));
    EXPECT_LT(COleDateTime(-2.0), midnight);
    EXPECT_EQ(COleDateTime(36526.0), COleDateTime(2000, 1, 1, 0, 0, 0));
    EXPECT_NE(COleDateTime(36526.0), COleDateTime(36526.5));
}

TEST(COleDateTime, ArithmeticWithSpans) {
    const COleDateTime leap = COleDateTime(2000, 2, 28, 0, 0, 0) + COleDateTimeSpan(1, 0, 0, 0);
    EXPECT_EQ(leap.GetMonth(), 2);
    EXPECT_EQ(leap.GetDay(), 29);
    // Going back 18 hours from day 0 reaches 1899-12-29 06:00, which is -1.25, not -0.75.
    EXPECT_EQ((COleDateTime(0.0) - COleDateTimeSpan(0, 18, 0, 0)).m_dt, -1.25);
    // From 2000-02-28 00:00 to 2000-03-01 06:30 is 2 days, 6 hours and 30 minutes across 29
    // February, or 54.5 hours.
    const COleDateTimeSpan span = COleDateTime(2000, 3, 1, 6, 30, 0) - COleDateTime(2000, 2, 28, 0, 0, 0);
    EXPECT_EQ(span.GetDays(), 2);
    EXPECT_EQ(span.GetHours(), 6);
    EXPECT_EQ(span.GetMinutes(), 30);
    EXPECT_NEAR(span.GetTotalHours(), 54.5, 1e-6);

    COleDateTime null;
    null.SetStatus(COleDateTime::null);
    EXPECT_EQ((null + COleDateTimeSpan(1.0)).GetStatus(), COleDateTime::null);
    // A null date on either side makes the result null.
    EXPECT_EQ((COleDateTime(2000, 1, 1, 0, 0, 0) - null).GetStatus(), COleDateTimeSpan::null);
    // Adding two days to 2958465.0 gives the invalid status rather than a date.
    EXPECT_EQ((COleDateTime(2958465.0) + COleDateTimeSpan(2.0)).GetStatus(), COleDateTime::invalid);
}

namespace {
// Always returns the same moment, so what the clock gives can be compared exactly.
class StoppedClock : public Clock {
public:
    COleDateTime Now() const override { return COleDateTime(2018, 2, 22, 14, 5, 9); }
};
}  // namespace

TEST(Clock, NowAndTodayComeFromTheInstalledClock) {
    StoppedClock stopped;
    {
        ScopedService<Clock> installed(stopped);
        EXPECT_EQ(COleDateTime::GetCurrentTime(), COleDateTime(2018, 2, 22, 14, 5, 9));
        // Today is the installed clock's date with the time at midnight.
        EXPECT_EQ(Clock::Today(), COleDateTime(2018, 2, 22, 0, 0, 0));
    }
    // With nullptr installed for the rest of the test, GetCurrentTime still gives a real date
    // later than 2020.
    const ScopedService<Clock> local(nullptr);
    EXPECT_GT(COleDateTime::GetCurrentTime().GetYear(), 2020);
}
