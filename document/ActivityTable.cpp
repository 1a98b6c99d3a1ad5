/*
 * Maps the row index a site stores to the code, name, numeric code and hazard classes of
 * g_ActivityTable, and converts indexes from offer files written against the older 520-row list.
 * Every row look-up goes through RowAt, so a damaged index gives an empty text, -1 or 0 instead of
 * a read outside the table. A head-office class of 100 is resolved through g_ZizHazardClassTable
 * only when asked, and FillOpenHazardClass fills a class left at 0 for two listed code and kind
 * pairs.
 */
#include "document/ActivityTable.h"

#include <algorithm>

#include "platform/core/CLocaleScope.h"

namespace {

// The old list lacked "52.0" and "5200" (rows 415 and 416) and the closing solar row.
constexpr int kLegacyRowCount = 520;
// Old indexes 0 to 414 name the same row today; from 415 on they sit two rows lower, so legacy
// index 415 is current row 417.
constexpr int kFirstRowMissingFromLegacy = 415;
constexpr int kRowsMissingFromLegacy = 2;

const ActivityRow* RowAt(int row) {
    if (row < 0 || row >= kActivityRowCount) return nullptr;
    return &g_ActivityTable[static_cast<size_t>(row)];
}

// Expects 0..kLegacyRowCount-1, which ActivityRowFromLegacyIndex checks; the highest, 519, maps to
// row 521, still inside the 523 rows.
const char* LegacyActivityCode(int index) {
    const int row = index < kFirstRowMissingFromLegacy ? index : index + kRowsMissingFromLegacy;
    return g_ActivityTable[static_cast<size_t>(row)].Code;
}

}  // namespace

const std::array<ZizHazardClassRow, 28> g_ZizHazardClassTable = {{
    {"2462", 2, 3}, {"2463", 2, 3}, {"2464", 2, 3}, {"2465", 2, 3}, {"2466", 2, 3}, {"2470", 2, 3},
    {"3310", 2, 2}, {"3350", 1, 4}, {"3520", 2, 2}, {"3621", 1, 4}, {"3622", 1, 4}, {"5135", 1, 4},
    {"5248", 1, 4}, {"5273", 1, 4}, {"6512", 0, 1}, {"6512", 1, 1}, {"6512", 2, 1}, {"8041", 2, 1},
    {"8042", 2, 1}, {"8511", 2, 1}, {"8512", 2, 1}, {"8513", 2, 1}, {"8514", 2, 1}, {"9213", 2, 1},
    {"9252", 0, 3}, {"9252", 1, 2}, {"9252", 2, 1}, {"9261", 2, 2},
}};

const std::array<int, 8> g_SpecialActivityCodes = {2462, 2463, 2464, 2465, 2466, 2470, 3520, 9252};

CString GetActivityCode(int row) {
    const ActivityRow* r = RowAt(row);
    return CString(r ? r->Code : "");
}

CString GetActivityName(int row) {
    const ActivityRow* r = RowAt(row);
    return CString(r ? r->Name : "");
}

// The array is built on the first call as a function-local static, which is initialized once even
// with several threads; later calls are a bounds check and an array read.
int GetActivityCodeNumber(int row) {
    // Every premium of every site asks: each code is read as a number once.
    static const std::array<int, kActivityRowCount> kNumbers = [] {
        std::array<int, kActivityRowCount> numbers{};
        for (int each = 0; each < kActivityRowCount; ++each) numbers[static_cast<size_t>(each)] = AfxAtol(RowAt(each)->Code);
        return numbers;
    }();
    return RowAt(row) ? kNumbers[static_cast<size_t>(row)] : -1;
}

int ActivityTableRowCount(int version) {
    return version < kActivityTableVersion ? kLegacyRowCount : kActivityRowCount;
}

// The old row's code is searched from the top of the current table, so the first row with that
// code wins; for "3511" that is row 318, not 522.
int ActivityRowFromLegacyIndex(int index, int version) {
    if (version >= kActivityTableVersion || index < 0 || index >= kLegacyRowCount) return -1;
    const CString code(LegacyActivityCode(index));
    for (int row = 0; row < kActivityRowCount; ++row)
        if (code == g_ActivityTable[static_cast<size_t>(row)].Code) return row;
    return -1;
}

// kind is range-checked before it indexes the three-entry HazardClass. When the head-office table
// has no row, the look-up returns 100 again, which falls outside 1..99 and ends as 0, the same as
// an unresolved 100.
int GetActivityHazardClass(int kind, int row, int resolve) {
    const ActivityRow* r = RowAt(row);
    if (r == nullptr || kind < HazardFire || kind > HazardLiability) return 0;
    int hazardClass = r->HazardClass[kind];
    if (hazardClass == kHeadOfficeHazardClass && resolve != 0) hazardClass = LookupZizHazardClass(r->Code, kind);
    return hazardClass >= 1 && hazardClass <= 99 ? hazardClass : 0;
}

// Linear scan of the 28 rows matching both kind and code; a code may appear once per kind, so
// "9252" gives 3 for fire, 2 for burglary and 1 for liability.
int LookupZizHazardClass(const CString& code, int kind) {
    for (const ZizHazardClassRow& row : g_ZizHazardClassTable)
        if (row.Kind == kind && code == row.Code) return row.HazardClass;
    return kHeadOfficeHazardClass;
}

int IsSpecialRiskActivityCode(int code) {
    const bool listed = std::find(g_SpecialActivityCodes.begin(), g_SpecialActivityCodes.end(), code) !=
                        g_SpecialActivityCodes.end();
    return listed ? 1 : 0;
}

// A class that is already set comes back untouched; only a 0 with a listed code and kind is
// filled, so 5050 with HazardBurglary gives 4, while 5050 with HazardFire stays 0.
int FillOpenHazardClass(int code, int kind, int hazardClass) {
    struct OpenClass {
        int code;
        int kind;
        int hazardClass;
    };
    static constexpr OpenClass kOpenClasses[] = {{5050, HazardBurglary, 4}, {7511, HazardLiability, 1}};
    if (hazardClass != 0) return hazardClass;
    for (const OpenClass& open : kOpenClasses)
        if (code == open.code && kind == open.kind) return open.hazardClass;
    return hazardClass;
}
