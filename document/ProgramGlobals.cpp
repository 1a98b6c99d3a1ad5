#include "document/ProgramGlobals.h"

#include "document/DateHelpers.h"

// Taken from the clock service, which is usable before any other program-wide object is built.
int g_CurrentYear = GetCurrentYear();

// Empty texts need no code to build, so they are ready before any program-wide object's constructor.
constinit CString g_FieldTextBuffer;
constinit CString g_FieldTextBuffer2;

constinit std::array<CString, kDiscountTableRows * kDiscountTableColumns> g_DiscountTableCells;
