// A date as a person types it into a date field: year, month and day in that order, with a dot
// (and blanks, or none) between them and after the day, or as eight bare digits:
// "2026.12.15", "2026. 12. 15.", "2026.12.15." and "20261215" are the same day. Month and day
// may have one digit when a separator follows them ("2026.3.5").
#pragma once

#include <QDate>
#include <QString>

struct TypedDate {
    // The text is the start of a date (or a whole one) and may be typed on.
    bool possible = false;
    // The date, when the text is a whole one; invalid otherwise.
    QDate date;
};

TypedDate ReadTypedDate(const QString& text);
