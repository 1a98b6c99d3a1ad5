// Program-wide values set up before the program starts: the current year, the print font, the
// dialog colours, and the shared text buffers that the field-text providers fill.
#pragma once

#include <array>

#include "platform/core/AfxTypes.h"
#include "platform/core/CString.h"

// The calendar year when the program started (-1 when the clock gave no valid date); a run that
// goes on past the turn of a year keeps it.
extern int g_CurrentYear;

// The face name of the printed pages, kept as the program always stored it.
inline constexpr const char* g_PrintFontName = "Ariel";

// Caption-bar and body colours of the offer page, the site sheet and the activity picker.
inline constexpr std::array<COLORREF, 2> g_DialogColours = {RGB(0x00, 0x54, 0xE3), RGB(0x77, 0xCB, 0xE6)};

// The text a field-text provider returns, valid until the next provider call, and its scratch text.
extern CString g_FieldTextBuffer;
extern CString g_FieldTextBuffer2;

// The printed discount table: 10 rows of (component name, "igen" or empty, percentage); cell
// (row, column) is entry row * 3 + column. Empty until the table is built.
inline constexpr int kDiscountTableRows = 10;
inline constexpr int kDiscountTableColumns = 3;
extern std::array<CString, kDiscountTableRows * kDiscountTableColumns> g_DiscountTableCells;
