// The activity classification of the sites, with the three hazard classes that drive the fire,
// burglary and liability tariffs. A site stores the row index of its activity; rules and covers test
// the numeric value of the code text, never the row.
#pragma once

#include <array>

#include "platform/core/AfxTypes.h"
#include "platform/core/CString.h"

enum ActivityLevel : BYTE { ActivityLevelActivity = 0, ActivityLevelDivision = 1, ActivityLevelSection = 2 };
enum HazardKind { HazardFire = 0, HazardBurglary = 1, HazardLiability = 2 };

// A class the head office sets ("ZIZ"); the head-office table gives it per activity and kind.
constexpr int kHeadOfficeHazardClass = 100;

struct ActivityRow {
    const char* Code;      // "15" section, "15.1" division, "1511" activity
    const char* Name;
    BYTE Level;            // ActivityLevel
    BYTE ModeMask;         // bit 0 and bit 1: offered in listing mode 1 and 2 of the activity picker
    BYTE HazardClass[3];   // by HazardKind; 0 for sections and divisions, which cannot be chosen
};

constexpr int kActivityRowCount = 523;
// Offer files below this format version stored an index into the older 520-row list.
constexpr int kActivityTableVersion = 55;

// In classification order, closed by the program's own rows "0000" Iroda, "0001" Kiállítás, vásár
// and "3511" solar plants. "3511" stands twice (rows 318 and 522); look-ups by code find row 318.
extern const std::array<ActivityRow, kActivityRowCount> g_ActivityTable;

struct ZizHazardClassRow {
    const char* Code;
    int Kind;  // HazardKind
    int HazardClass;
};
extern const std::array<ZizHazardClassRow, 28> g_ZizHazardClassTable;

// Activities with special risks, by numeric code.
extern const std::array<int, 8> g_SpecialActivityCodes;

// The code and name of a row; an empty text outside the table (a stored index may be damaged).
CString GetActivityCode(int row);
CString GetActivityName(int row);
// The code of a row read as a decimal number, as the rules compare codes ("0000" is 0); -1 for no row.
int GetActivityCodeNumber(int row);
// Number of valid stored row indexes for an offer file of the given format version.
int ActivityTableRowCount(int version);
// The current row of a row index stored by an offer file below version 55 (found by its code);
// -1 for a later version or an index outside the old list.
int ActivityRowFromLegacyIndex(int index, int version);
// The row's class of a kind, 1..99; 0 for no row, another kind or no class. A head-office class is
// looked up in g_ZizHazardClassTable when resolve is nonzero, else it also gives 0.
int GetActivityHazardClass(int kind, int row, int resolve);
// The class of a kind that an activity has where the table leaves it open (0): fuel retail is in
// burglary class 4, public administration in liability class 1; any other class as it is.
int FillOpenHazardClass(int code, int kind, int hazardClass);
// The head-office class of an activity code and kind; 100 when the table has none.
int LookupZizHazardClass(const CString& code, int kind);
// 1 when the numeric code is one of g_SpecialActivityCodes.
int IsSpecialRiskActivityCode(int code);
