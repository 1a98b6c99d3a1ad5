#include "platform/gui/qt/TypedDate.h"

#include <vector>

namespace {

bool IsSeparator(QChar ch) { return ch == u'.' || ch == u' '; }

// A month or a day of one or two digits, or the start of one: "0" wants its second digit, and
// a whole one lies between 1 and its largest value.
bool PossibleNumber(const QString& digits, int largest, bool closed) {
    if (digits.isEmpty()) return !closed;
    if (digits.size() > 2) return false;
    const int value = digits.toInt();
    if (digits.size() == 1) return value > 0 || !closed;
    return value >= 1 && value <= largest;
}

// The groups of digits and whether a separator run follows each; a run holds one dot at most.
// False for any other character, a text that starts with a separator, or a run of two dots.
bool SplitGroups(const QString& text, std::vector<QString>& groups, bool& separatorAtEnd) {
    groups.clear();
    separatorAtEnd = false;
    bool dotInRun = false;
    for (const QChar ch : text) {
        if (ch.isDigit() && ch.unicode() < 0x80) {
            if (separatorAtEnd || groups.empty()) groups.emplace_back();
            groups.back() += ch;
            separatorAtEnd = false;
            dotInRun = false;
        } else if (IsSeparator(ch)) {
            if (groups.empty() || (ch == u'.' && dotInRun)) return false;
            dotInRun = dotInRun || ch == u'.';
            separatorAtEnd = true;
        } else {
            return false;
        }
    }
    return true;
}

int DaysIn(int year, int month) { return QDate(year, month, 1).daysInMonth(); }

TypedDate ReadGroups(const QString& yearText, const QString& monthText, const QString& dayText, bool monthClosed,
                     bool dayClosed) {
    TypedDate read;
    if (yearText.size() < 4) {
        read.possible = monthText.isEmpty() && dayText.isEmpty();
        return read;
    }
    const int year = yearText.toInt();
    if (!PossibleNumber(monthText, 12, monthClosed)) return read;
    const int month = monthText.toInt();
    const int largestDay = month >= 1 && year >= 1 ? DaysIn(year, month) : 31;
    if (!PossibleNumber(dayText, largestDay, dayClosed)) return read;
    if (!dayText.isEmpty() && month < 1) return read;
    read.possible = true;
    if (year >= 1 && month >= 1 && !dayText.isEmpty() && dayText.toInt() >= 1) read.date = QDate(year, month, dayText.toInt());
    return read;
}

}  // namespace

TypedDate ReadTypedDate(const QString& text) {
    std::vector<QString> groups;
    bool separatorAtEnd = false;
    if (!SplitGroups(text, groups, separatorAtEnd) || groups.empty() || groups.size() > 3) return {};
    const QString& first = groups[0];
    if (groups.size() == 1 && first.size() > 4) {
        // Eight bare digits, or their start; a separator may follow the whole date only.
        if (first.size() > 8 || (separatorAtEnd && first.size() != 8)) return {};
        const QString month = first.mid(4, 2), day = first.mid(6, 2);
        TypedDate read = ReadGroups(first.left(4), month, day, false, false);
        if (read.possible && (month.size() < 2 || day.size() < 2)) read.date = QDate();
        return read;
    }
    // The year has its four digits before anything follows it.
    if (first.size() > 4 || ((groups.size() > 1 || separatorAtEnd) && first.size() != 4)) return {};
    const QString month = groups.size() > 1 ? groups[1] : QString();
    const QString day = groups.size() > 2 ? groups[2] : QString();
    const bool monthClosed = groups.size() > 2 || (groups.size() == 2 && separatorAtEnd);
    const bool dayClosed = groups.size() == 3 && separatorAtEnd;
    return ReadGroups(first, month, day, monthClosed, dayClosed);
}
