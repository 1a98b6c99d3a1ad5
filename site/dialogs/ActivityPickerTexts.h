// What the activity-code picker shows of the activity table: the texts and item data of its tree
// and the hits of its search by name. Plain functions over the table's rows.
#pragma once

#include <span>
#include <vector>

#include "document/ActivityTable.h"
#include "platform/core/CString.h"
#include "platform/gui/WinMessages.h"

// The tree's root and the list's only item when nothing matched.
inline constexpr const char* kActivityTreeRootText = "Tevékenységek";
inline constexpr const char* kNoActivityFoundText = "--- nincs találat ---";
// The longest search text the picker takes.
inline constexpr int kActivitySearchMaxChars = 20;

// "%4s  %s" for sections and divisions; activities add their three hazard classes in brackets,
// each as its digit, "ZIZ" (head office decides) or "-" (none): "1593  Bortermelés (2 2 2)".
CString ActivityTreeItemText(const ActivityRow& row);
// A tree item's data: the level in the high 16 bits, the row in the low 16 bits (the root has 0).
DWORD_PTR ActivityTreeItemData(int level, int row);
int ActivityLevelOfItemData(DWORD_PTR data);
int ActivityRowOfItemData(DWORD_PTR data);
// Rows 520 to 522 close the table outside its sections and divisions and hang under the root.
bool IsActivityRowUnderRoot(int row);

struct ActivityHit {
    CString text;  // "%4s %s": the code, one blank, the name
    int row;
};
// The activities (level 0, whatever their listing modes) whose lower-cased name contains the
// search text, lower-cased with the Hungarian letters and trimmed, in table order; nothing for an
// empty search text. Codes are not searched.
std::vector<ActivityHit> SearchActivityNames(const CString& searchText,
                                             std::span<const ActivityRow> table = g_ActivityTable);
