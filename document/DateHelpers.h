// Periods between two dates of the offer: its length in days and in months, the index of a fixed
// term for the short-term reduction table, the order of two days, and the current year.
#pragma once

#include "platform/core/COleDateTime.h"

// The length of a period in days, within one year or into the next; 29 February is not counted
// across a year end, so 1 March to 1 March is 365 days. 367 when the end year is before the start
// year or two or more years after it; 0 when a date is not valid.
int DaysBetweenDates(COleDateTime start, COleDateTime end);
// 12 * (end year - start year) + end month - start month; 0 when the end year is earlier or a date
// is not valid.
int MonthsBetweenDates(COleDateTime start, COleDateTime end);
// Index 0..7 of the short-term reduction table: whole months from start to end minus 3. -1, which
// reads no table entry, when the end is before the start or a date is not valid.
int CalcShortTermIndex(COleDateTime start, COleDateTime end);
// The short-term index a fixed term of the offer holds: CalcShortTermIndex while both dates are
// valid and the start is the earlier day, else 0. The offer page and the offer file's reading and
// writing keep it by this one rule, so that a save leaves the index as the page would copy it in.
int FixedTermIndex(COleDateTime start, COleDateTime end);
// -1, 0 or 1 by calendar day (the time of day is dropped); a date that is not valid counts as
// year, month and day -1, before every valid date.
int CompareDateTimes(COleDateTime a, COleDateTime b);
// The year of the local time; -1 when the clock gives no valid date.
int GetCurrentYear();
