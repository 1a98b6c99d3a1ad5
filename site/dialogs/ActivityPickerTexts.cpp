/*
 * Builds what the activity picker shows from rows of the activity table: the tree text of a row,
 * with hazard classes added for activity rows, a level and row packed into one tree item value and
 * unpacked again, and the case-blind search of activity names. Each function works only from its
 * arguments and keeps no state between calls.
 */
#include "site/dialogs/ActivityPickerTexts.h"

namespace {

constexpr int kFirstRowUnderRoot = 520;
constexpr int kLevelShift = 16;
// The row takes the low 16 bits, so a row must be below 65536 to come back unchanged from the
// packed value.
constexpr DWORD_PTR kRowMask = 0xFFFF;

// The head-office marker is checked before zero, so a class shows as "ZIZ", "-" or its number; for
// example 3 gives "3".
CString HazardClassText(int hazardClass) {
    if (hazardClass == kHeadOfficeHazardClass) return "ZIZ";
    if (hazardClass == 0) return "-";
    CString text;
    text.Format("%d", hazardClass);
    return text;
}

CString Lowered(CString text) {
    text.MakeLower();
    return text;
}

}  // namespace

CString ActivityTreeItemText(const ActivityRow& row) {
    CString text;
    if (row.Level != ActivityLevelActivity) {
        text.Format("%4s  %s", row.Code, row.Name);
        return text;
    }
    // The brackets hold the fire, burglary and liability classes in that order; GetString passes
    // plain char pointers to the variadic Format.
    text.Format("%4s  %s (%s %s %s)", row.Code, row.Name, HazardClassText(row.HazardClass[HazardFire]).GetString(),
                HazardClassText(row.HazardClass[HazardBurglary]).GetString(),
                HazardClassText(row.HazardClass[HazardLiability]).GetString());
    return text;
}

DWORD_PTR ActivityTreeItemData(int level, int row) {
    // Example: level 2 and row 37 give 2 × 65536 + 37 = 131109, from which the two functions below
    // get 2 and 37 back.
    return (static_cast<DWORD_PTR>(level) << kLevelShift) + static_cast<DWORD_PTR>(row);
}

int ActivityLevelOfItemData(DWORD_PTR data) { return static_cast<int>(data >> kLevelShift); }

int ActivityRowOfItemData(DWORD_PTR data) { return static_cast<int>(data & kRowMask); }

// Every row from 520 up counts as hanging under the root.
bool IsActivityRowUnderRoot(int row) { return row >= kFirstRowUnderRoot; }

std::vector<ActivityHit> SearchActivityNames(const CString& searchText, std::span<const ActivityRow> table) {
    // The search text is lowered before it is trimmed, so a text of blanks only ends up empty and
    // gives no hits.
    CString wanted = Lowered(searchText);
    wanted.Trim();
    std::vector<ActivityHit> hits;
    if (wanted.IsEmpty()) return hits;
    for (size_t row = 0; row < table.size(); ++row) {
        const ActivityRow& activity = table[row];
        if (activity.Level != ActivityLevelActivity) continue;
        // Each name is lowered again for every search, so case is ignored on both sides of the
        // comparison.
        if (Lowered(activity.Name).Find(wanted) < 0) continue;
        CString text;
        text.Format("%4s %s", activity.Code, activity.Name);
        // The table index is kept with each hit so the picker can find the chosen row again.
        hits.push_back({text, static_cast<int>(row)});
    }
    return hits;
}
