// What the approval sheet decides without its lists: which list a rule stands in, who may tick it,
// the item data and warning mark of its row, which rows are recoloured together, how the ticks go
// into the offer's older approval bit sets, and the checks that keep the sheet open.
#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "document/ShellGlobals.h"
#include "engine/CEngedelyezes.h"
#include "platform/core/CString.h"
#include "platform/gui/WinMessages.h"

class CTavrin;

// The list a rule stands in: the specialist list when the specialists may grant it, else the
// senior-specialist list when they may, else the head-office list; None for a withdrawn rule or
// an id without a rule.
ApprovalAuthority ApprovalSheetListOf(int id);

// Whether a user of this level may tick or clear the rule's row: the rule's authority mask and-ed
// with the level (head office every row, the senior specialist the senior and specialist rows,
// the specialist the specialist rows, the agent none).
bool MayGrantApproval(int id, UserMode level);

// A row's item data: the rule id in bits 0 to 7, the warning mark in bits 8 to 15 (1 while the
// rule stops printing, applies and is not granted), the row in bits 16 to 23, and in bits 24 to 31
// 1 while the user's level may not grant the rule (its box is drawn greyed).
DWORD_PTR ApprovalRowData(int id, int row, int warned, bool locked);
inline int RuleIdOfRowData(DWORD_PTR data) { return static_cast<int>(data & 0xFF); }
inline int WarningOfRowData(DWORD_PTR data) { return static_cast<int>((data >> 8) & 0xFF); }
inline int RowOfRowData(DWORD_PTR data) { return static_cast<int>((data >> 16) & 0xFF); }
// Who grants a rule, as a user told that his level may not: by the rule's list.
CString WhoGrantsApprovalText(int id);
// The warning mark of a rule on the current offer: blocking, its condition applies, not granted.
int ApprovalWarning(CEngedelyezes& approvals, int id);

// The rows recoloured after a change of the rule's tick: the rule and those it is weighed with.
std::vector<int> ApprovalRowsToRecolour(int id);

// One bit of the older approval bit sets: set 1 is ApprovalFlagsA, set 2 ApprovalFlagsB.
struct ApprovalFlagBit {
    int set;
    int bit;
};
// The bits the sheet writes from its ticks, in the order written; bit 0 of set 2 is the
// printable tick.
extern const std::vector<ApprovalFlagBit> g_SheetApprovalBits;

// What the sheet found when it opened: the offer's entries and bit sets, the rules it showed ticked
// and the printable tick. A tick the user leaves as it was changes nothing of what the offer held
// for it, whatever values the file gave it; only a tick the user changes is written anew.
struct ApprovalsOnOpening {
    ApprovalEntryList entries{};
    int flagsA = 0;
    int flagsB = 0;
    std::vector<int> ticked;
    int printable = 0;

    bool WasTicked(int id) const;
};

// Writes the ticks into the offer's two bit sets: every bit of g_SheetApprovalBits takes the tick
// of its rule (tick(id); a bit whose rule is none stays 0), bit 0 of B the printable tick; with
// opened, a bit whose tick is as the sheet found it keeps the value it had then. While the KVX mode
// is on, bits 25 to 28 of A stay set: the mode set them, not a tick.
void StoreApprovalBits(CTavrin& offer, const std::function<int(int id)>& tick, int printable,
                       const ApprovalsOnOpening* opened = nullptr);

// The entries become the ticked rules, granted, in the order given: a rule ticked as the sheet
// found it keeps its entry as the offer held it then (its grant and further values as the file
// wrote them), and the granted entries of rules that have no row on the sheet stay.
void StoreTicksAsEntries(CEngedelyezes& approvals, const std::vector<int>& ticked, const ApprovalsOnOpening& opened,
                         const std::function<bool(int id)>& hasRow);

// The warning box's text for a pair of approvals that may not be granted together (53 and 53:
// the senior-specialist product-liability approval against the three it may not go with).
CString ConflictingApprovalsText(int first, int second);

// Why the sheet may not close now, as the user is told it.
struct ApprovalCloseRefusal {
    bool warningBox;  // shown in the warning box, else in a message box
    CString text;
};
// The checks of closing the sheet on the offer's entries: a conflicting pair, then a vandalism
// approval without a gross annual premium (the offer's total) of 100 000 Ft.
std::optional<ApprovalCloseRefusal> CheckApprovalsBeforeClose(const CEngedelyezes& approvals, ULONGLONG annualPremium);
// Closing with neither vandalism approval granted takes the vandalism clause and its limit away.
void DropUnapprovedVandalismClause(CTavrin& offer);
