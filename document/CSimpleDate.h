// A calendar date kept together with its day number, read from "month/day/year"-like texts, with
// month steps, day steps and the time of day. The fixed-term code of the offer computes with it.
#pragma once

#include "platform/core/AfxTypes.h"
#include "platform/core/CString.h"

class CSimpleDate {
public:
    // How ParseDate reads the three parts of a text (separated by "/", "." or "-").
    enum FormatCode { MonthDayYear = 0, DayMonthYear = 1, YearMonthDay = 2 };  // 3, 4, 5 the same

    // Today's date (of the clock service) and the current time; no text.
    explicit CSimpleDate(int formatCode);
    // The date read from text; a text that is no date gives a date that is not valid.
    CSimpleDate(const CString& text, int formatCode);

    // 1..12, a day that the month has (leap years counted), a year of 0 or later.
    BOOL IsValid() const;
    // The parts of a valid date; 0 for a date that is not valid.
    int GetDay() const;
    int GetMonth() const;
    int GetYear() const;
    int GetHour() const;  // on a 24-hour clock
    int GetMinute() const;
    int GetSecond() const;
    // Fills the three for a valid date and leaves them untouched otherwise.
    void GetDate(int& month, int& day, int& year) const;
    // 0 Sunday .. 6 Saturday; 0 for a date that is not valid.
    int GetDayOfWeek() const;
    // Whole years from the date to today; 0 when it is not valid or not earlier than today.
    int GetAgeInYears() const;

    // Julian day numbers (2000-01-01 is 2451545).
    int GetJulianDay() const;
    static int DateToJulian(int month, int day, int year);
    // The date of the stored day number.
    void JulianToDate(int& month, int& day, int& year) const;
    void SetFromJulian();

    // Lowers the day to the length of the month; returns the day.
    int ClampDay();
    // Moves a valid date n months on, the day lowered to the length of the new month.
    void AddMonths(int n);
    // Moves a valid date n days back.
    void SubtractDays(int n);
    // TRUE when this date is valid and lies before the other.
    BOOL IsEarlierThan(const CSimpleDate& other) const;

    // Reads text by the format code into the three parts (0, 0, 0 for an unknown code); a year
    // below 100 is taken as 19xx. Returns 1.
    int ParseDate(const CString& text, int& month, int& day, int& year) const;
    // ParseDate of the date's own text into its parts; returns 1.
    int ParseOwnText();

    void SetToday();
    void SetCurrentTime();

    // The current time of day as "hh:mm:ss   AM" / "hh:mm AM" (12-hour clock; no AM/PM unless
    // withAmPm is 1); empty for a date that is not valid.
    void FormatTime(CString& out, int withAmPm);
    void FormatShortTime(CString& out, int withAmPm);
    CString GetTimeText(int withAmPm);
    CString GetShortTimeText(int withAmPm);

private:
    void FormatClock(CString& out, int withAmPm, bool withSeconds);

    int m_year = 0;
    int m_month = 0;
    int m_day = 0;
    int m_dayNumber = 0;
    int m_formatCode = 0;
    CString m_text;
    int m_hour = 0;  // 0..11, with m_pm
    int m_minute = 0;
    int m_second = 0;
    int m_pm = 0;
};

// Calendar rules shared by the date helpers.
bool IsLeapYear(int year);
// Days of month 1..12 of the year; 0 for a month outside 1..12.
int DaysInMonth(int month, int year);
// Day of the year 1..366 of a date whose month is 1..12.
int DayOfYear(int month, int day, int year);
