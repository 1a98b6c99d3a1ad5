// A length of time in days; the fraction is the part of a day.
#pragma once

class COleDateTimeSpan {
public:
    // A span's status is independent of its value; arithmetic keeps the worst status of its
    // operands.
    enum DateTimeSpanStatus : int { valid = 0, invalid = 1, null = 2 };

    COleDateTimeSpan() = default;
    // Converts implicitly from a day count, with status valid: 0.25 is six hours.
    COleDateTimeSpan(double days) : m_span(days) {}
    COleDateTimeSpan(long days, int hours, int minutes, int seconds);

    DateTimeSpanStatus GetStatus() const { return m_status; }
    void SetStatus(DateTimeSpanStatus status) { m_status = status; }

    // The totals are the raw day count scaled, with no rounding; GetDays and the parts below round
    // to the second first.
    double GetTotalDays() const { return m_span; }
    double GetTotalHours() const { return m_span * 24; }
    double GetTotalMinutes() const { return m_span * 24 * 60; }
    double GetTotalSeconds() const { return m_span * 24 * 60 * 60; }
    // The parts of the span, each truncated towards zero.
    long GetDays() const;
    int GetHours() const;
    int GetMinutes() const;
    int GetSeconds() const;

    COleDateTimeSpan operator+(const COleDateTimeSpan& other) const;
    COleDateTimeSpan operator-(const COleDateTimeSpan& other) const;
    COleDateTimeSpan operator-() const;
    // Equal only when both status and value match.
    bool operator==(const COleDateTimeSpan& other) const { return m_status == other.m_status && m_span == other.m_span; }
    // Orders by the value alone, so two spans with different statuses can be neither equal nor
    // ordered.
    bool operator<(const COleDateTimeSpan& other) const { return m_span < other.m_span; }
    bool operator>(const COleDateTimeSpan& other) const { return other < *this; }
    bool operator<=(const COleDateTimeSpan& other) const { return !(other < *this); }
    bool operator>=(const COleDateTimeSpan& other) const { return !(*this < other); }

    // Public so that COleDateTime can read and reset the day count directly.
    double m_span = 0;
    DateTimeSpanStatus m_status = valid;
};
