#include "document/ProgramGlobals.h"

#include "document/DateHelpers.h"

// Taken from the clock service, which is usable before any other program-wide object is built.
int g_CurrentYear = GetCurrentYear();

CString g_FieldTextBuffer;
CString g_FieldTextBuffer2;

std::array<CString, kDiscountTableRows * kDiscountTableColumns> g_DiscountTableCells;
