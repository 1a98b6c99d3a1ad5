/*
 * Converts between the stored day count and calendar dates. Whole days go through a day count
 * relative to 1970-01-01, shifted by kEpoch. Negative stored values, whose fraction runs forward
 * from the start of the day, are first mapped by Linear onto an ordinary number line. Arithmetic
 * and ordering happen there, and FromLinear maps the result back. A status other than valid never
 * reaches the calendar code: getters return -1, and arithmetic propagates null ahead of invalid.
 */
#include "platform/core/COleDateTime.h"

#include <cmath>

#include "platform/core/Clock.h"

namespace {

constexpr double kFirstDay = -657434;  // 0100-01-01
constexpr double kLastDay = 2958465;   // 9999-12-31
constexpr long long kSecondsPerDay = 24 * 60 * 60;

// Days since 1970-01-01 of a date of the proleptic Gregorian calendar.
constexpr long long DaysFromCivil(long long y, int m, int d) {
    // Counting years from March puts the leap day last in the year; era is the 400-year cycle of
    // 146097 days, floored for negative years.
    y -= m <= 2;
    const long long era = (y >= 0 ? y : y - 399) / 400;
    const long long yoe = y - era * 400;
    const long long doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    const long long doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    return era * 146097 + doe - 719468;
}

// Inverse of DaysFromCivil: 0 gives 1970-01-01; January and February belong to the previous
// March-based year, so the year is advanced for them at the end.
void CivilFromDays(long long z, int& y, int& m, int& d) {
    z += 719468;
    const long long era = (z >= 0 ? z : z - 146096) / 146097;
    const long long doe = z - era * 146097;
    const long long yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const long long doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const long long mp = (5 * doy + 2) / 153;
    d = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
    m = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
    y = static_cast<int>(yoe + era * 400 + (m <= 2));
}

// -25569: the stored day 0 lies that many days before 1970-01-01, so Split adds it back before
// calling CivilFromDays.
constexpr long long kEpoch = DaysFromCivil(1899, 12, 30);

bool IsLeap(int y) { return (y % 4 == 0 && y % 100 != 0) || y % 400 == 0; }

int DaysInMonth(int y, int m) {
    static const int kDays[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    return m == 2 && IsLeap(y) ? 29 : kDays[m - 1];
}

// The stored day count as a point on an ordinary number line (-1.25 becomes -0.75), and back.
double Linear(double dt) {
    // Values between -1 and 0 name the same moments as 0 to 1: -0.5 becomes 0.5, noon of
    // 1899-12-30; -2.5 becomes -1.5.
    return dt >= 0 ? dt : 2 * std::trunc(dt) - dt;
}

double FromLinear(double linear) {
    if (linear >= 0) return linear;
    // -0.75: day -1, 0.25 into it, giving -1.25 again; whole negative days come back unchanged.
    const double day = std::floor(linear);
    return day - (linear - day);
}

bool InRange(double dt) {
    return std::isfinite(dt) && dt >= kFirstDay && dt < kLastDay + 1;
}

long long FloorDiv(long long a, long long b) {
    // Rounds towards minus infinity: FloorDiv(-1, 86400) is -1 where the plain division gives 0,
    // so inDay below is never negative.
    return a / b - ((a % b != 0) && ((a < 0) != (b < 0)));
}

}  // namespace

COleDateTime::COleDateTime(int year, int month, int day, int hour, int minute, int second) {
    SetDateTime(year, month, day, hour, minute, second);
}

COleDateTime COleDateTime::GetCurrentTime() {
    return Clock::CurrentTime();
}

int COleDateTime::SetDateTime(int year, int month, int day, int hour, int minute, int second) {
    const bool ok = year >= 100 && year <= 9999 && month >= 1 && month <= 12 && day >= 1 &&
                    day <= DaysInMonth(year, month) && hour >= 0 && hour <= 23 && minute >= 0 &&
                    minute <= 59 && second >= 0 && second <= 59;
    if (!ok) {
        m_dt = 0;
        m_status = invalid;
        return 1;
    }
    const double days = static_cast<double>(DaysFromCivil(year, month, day) - kEpoch);
    const double fraction = static_cast<double>(hour * 3600 + minute * 60 + second) / kSecondsPerDay;
    // Before the epoch the fraction is subtracted so that it still counts forward into the day:
    // 1899-12-29 06:00 gives days -1, fraction 0.25, stored -1.25.
    m_dt = days >= 0 ? days + fraction : days - fraction;
    m_status = valid;
    return 0;
}

// Calendar parts, rounded to the nearest second.
bool COleDateTime::Split(Parts& parts) const {
    if (m_status != valid || !InRange(m_dt)) return false;
    // -1.25: linear -0.75, seconds -64800, days -1, inDay 21600 (06:00), date 1899-12-29.
    const long long seconds = static_cast<long long>(std::floor(Linear(m_dt) * kSecondsPerDay + 0.5));
    const long long days = FloorDiv(seconds, kSecondsPerDay);
    const long long inDay = seconds - days * kSecondsPerDay;
    CivilFromDays(days + kEpoch, parts.year, parts.month, parts.day);
    // Rounding the last moments of 9999-12-31 up to the next second can give 10000-01-01.
    if (parts.year > 9999) return false;
    parts.hour = static_cast<int>(inDay / 3600);
    parts.minute = static_cast<int>(inDay / 60 % 60);
    parts.second = static_cast<int>(inDay % 60);
    // days % 7 is negative before the epoch; adding 7 keeps it positive. Day 0 gives 7, day -1
    // gives 6 (Friday).
    parts.dayOfWeek = static_cast<int>((days % 7 + 7 + 6) % 7) + 1;  // 1899-12-30 was a Saturday
    parts.dayOfYear = static_cast<int>(days + kEpoch - DaysFromCivil(parts.year, 1, 1)) + 1;
    return true;
}

int COleDateTime::Part(int Parts::*member) const {
    Parts parts{};
    // The member pointer picks one field, so every getter shares one Split and its -1 on failure.
    return Split(parts) ? parts.*member : -1;
}

int COleDateTime::GetYear() const { return Part(&Parts::year); }
int COleDateTime::GetMonth() const { return Part(&Parts::month); }
int COleDateTime::GetDay() const { return Part(&Parts::day); }
int COleDateTime::GetHour() const { return Part(&Parts::hour); }
int COleDateTime::GetMinute() const { return Part(&Parts::minute); }
int COleDateTime::GetSecond() const { return Part(&Parts::second); }
int COleDateTime::GetDayOfWeek() const { return Part(&Parts::dayOfWeek); }
int COleDateTime::GetDayOfYear() const { return Part(&Parts::dayOfYear); }

bool COleDateTime::operator<(const COleDateTime& other) const {
    // Compares the moments, not the stored values, and ignores the status.
    return Linear(m_dt) < Linear(other.m_dt);
}

COleDateTime COleDateTime::operator+(const COleDateTimeSpan& span) const {
    COleDateTime result;
    if (m_status != valid || span.m_status != COleDateTimeSpan::valid) {
        // null wins over invalid; the day count stays 0.
        result.m_status = m_status == null || span.m_status == COleDateTimeSpan::null ? null : invalid;
        return result;
    }
    // -1.25 plus half a day: linear -0.25, stored -1.75, 1899-12-29 18:00.
    result.m_dt = FromLinear(Linear(m_dt) + span.m_span);
    // A result past the supported range keeps no day count, only the invalid status.
    if (!InRange(result.m_dt)) result = COleDateTime(), result.m_status = invalid;
    return result;
}

COleDateTimeSpan COleDateTime::operator-(const COleDateTime& other) const {
    COleDateTimeSpan span(Linear(m_dt) - Linear(other.m_dt));
    // The difference is computed first and then zeroed when either side is not valid.
    if (m_status != valid || other.m_status != valid) {
        span.m_span = 0;
        span.m_status = m_status == null || other.m_status == null ? COleDateTimeSpan::null : COleDateTimeSpan::invalid;
    }
    return span;
}
