// What the printed pages' field texts share: the fixed word lists, the three date forms, amounts,
// and the texts made of three parts (tax and account numbers).
#pragma once

#include <array>
#include <cstdint>

#include "platform/core/COleDateTime.h"
#include "platform/core/CString.h"

// Month names, January first (a month m is entry m - 1).
inline constexpr std::array<const char*, 12> g_MonthNameTable = {
    "január", "február", "március", "április", "május", "június",
    "július", "augusztus", "szeptember", "október", "november", "december"};

// Why a previous policy ended.
inline constexpr std::array<const char*, 5> g_TerminationReasonTextTable = {
    "----", "felmondás biztosító által", "felmondás ügyfél által", "díjnemfizetés", "átdolgozás"};

// By the offer header's payment method (the frequencies are the tariff's g_PaymentFrequencyTextTable).
inline constexpr std::array<const char*, 3> g_PaymentMethodTextTable = {"inkasszó", "csekk", "átutalás"};

// "2018. február 22."; empty for a date that is not valid.
CString FormatLongDate(const COleDateTime& date);
// "1970.05.04."; empty for a date that is not valid.
CString FormatDottedDate(const COleDateTime& date);
// Today as "2018.02.22".
CString FormatTodayCompact();

// A whole-forint amount grouped with "." (taken as unsigned), without a unit.
CString AmountText(ULONGLONG amount);
inline CString AmountText(unsigned amount) { return AmountText(ULONGLONG{amount}); }
inline CString AmountText(int amount) { return AmountText(static_cast<unsigned>(amount)); }
inline CString AmountText(std::int64_t amount) { return AmountText(static_cast<ULONGLONG>(amount)); }

// The value with that many decimals ("%.2f", "%.4f").
CString DecimalText(double value, int decimals);

// The three parts joined with the separator; empty when all three are empty.
CString JoinThreeParts(const CString& first, const CString& second, const CString& third, const char* separator);

// The text when the condition holds, else the empty text.
inline CString TextIf(bool condition, const CString& text) { return condition ? text : CString(); }

// The font weight of a printed list line by its style code: "bold" for 1 (a heading), else empty.
CString GetFieldStyleWord(int styleCode);
