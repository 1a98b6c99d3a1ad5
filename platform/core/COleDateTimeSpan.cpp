/*
 * Breaks a span into days, hours, minutes and seconds after rounding it to whole seconds, and
 * combines statuses in arithmetic, with null taking precedence over invalid.
 */
#include "platform/core/COleDateTimeSpan.h"

#include <cmath>

namespace {

constexpr long long kSecondsPerDay = 24 * 60 * 60;

long long RoundedSeconds(double days) {
    // llround rounds halves away from zero, so a span that is half a second short of a day rounds
    // up to a full day.
    return std::llround(days * kSecondsPerDay);
}

COleDateTimeSpan::DateTimeSpanStatus Combined(const COleDateTimeSpan& a, const COleDateTimeSpan& b) {
    // A null side makes the result null even when the other side is invalid.
    if (a.m_status == COleDateTimeSpan::null || b.m_status == COleDateTimeSpan::null) return COleDateTimeSpan::null;
    if (a.m_status == COleDateTimeSpan::invalid || b.m_status == COleDateTimeSpan::invalid) return COleDateTimeSpan::invalid;
    return COleDateTimeSpan::valid;
}

}  // namespace

// The parts are added as fractions of a day: (1, 12, 0, 0) gives 1.5. Negative or oversized parts
// are not normalised.
COleDateTimeSpan::COleDateTimeSpan(long days, int hours, int minutes, int seconds)
    : m_span(static_cast<double>(days) + static_cast<double>(hours) / 24 +
             static_cast<double>(minutes) / (24 * 60) + static_cast<double>(seconds) / kSecondsPerDay) {}

// Integer division and % truncate towards zero, so -1.5 days (-129600 s) gives days -1 and hours
// -12.
long COleDateTimeSpan::GetDays() const { return static_cast<long>(RoundedSeconds(m_span) / kSecondsPerDay); }
int COleDateTimeSpan::GetHours() const { return static_cast<int>(RoundedSeconds(m_span) % kSecondsPerDay / 3600); }
int COleDateTimeSpan::GetMinutes() const { return static_cast<int>(RoundedSeconds(m_span) % 3600 / 60); }
int COleDateTimeSpan::GetSeconds() const { return static_cast<int>(RoundedSeconds(m_span) % 60); }

COleDateTimeSpan COleDateTimeSpan::operator+(const COleDateTimeSpan& other) const {
    COleDateTimeSpan sum(m_span + other.m_span);
    sum.m_status = Combined(*this, other);
    return sum;
}

COleDateTimeSpan COleDateTimeSpan::operator-(const COleDateTimeSpan& other) const {
    // Negation keeps the status, so subtraction combines statuses exactly as addition does.
    return *this + -other;
}

COleDateTimeSpan COleDateTimeSpan::operator-() const {
    COleDateTimeSpan negated(-m_span);
    negated.m_status = m_status;
    return negated;
}
