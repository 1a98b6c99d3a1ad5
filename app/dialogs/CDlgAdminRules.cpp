/*
 * Decides how the approval sheet's rows behave and how its ticks reach the offer, using the rule
 * table of CEngedelyezes by rule id. ApprovalSheetListOf, MayGrantApproval and ApprovalWarning
 * feed the packed item data built by ApprovalRowData. StoreApprovalBits mirrors the ticks into the
 * two older bit sets, and StoreTicksAsEntries rebuilds the entry list. Both take the
 * ApprovalsOnOpening snapshot, so only ticks the user changed are written anew.
 * CheckApprovalsBeforeClose and DropUnapprovedVandalismClause run when the sheet closes.
 */
#include "app/dialogs/CDlgAdminRules.h"

#include <algorithm>

#include "document/CTavrin.h"
#include "document/TextHelpers.h"
#include "engine/UnderwritingThresholds.h"

namespace {

// The bit of Header.ClauseFlags that DropUnapprovedVandalismClause clears.
constexpr int kVandalismClauseBit = 14;

// Rules weighed together: a change of one recolours the rows of the whole group, in this order.
const std::vector<std::vector<int>> kRecolourGroups{
    {14, 37, 52}, {35, 49}, {36, 50}, {27, 48}, {12, 17}, {15, 23}, {16, 24},
    {46, 47},     {7, 28},  {8, 29},  {9, 30},
};

CString RuleText(int id) { return CEngedelyezes::GetRuleText(CEngedelyezes::FindRuleRow(id)); }

}  // namespace

// clang-format off
const std::vector<ApprovalFlagBit> g_SheetApprovalBits{
    {1, 3}, {1, 4}, {1, 26}, {1, 27}, {1, 11}, {1, 12}, {1, 24}, {1, 13}, {1, 14}, {1, 25}, {1, 15}, {1, 16}, {1, 17},
    {1, 18}, {1, 22}, {1, 30}, {1, 31}, {1, 29}, {1, 28}, {2, 1}, {2, 2}, {2, 4},
    {2, 8}, {1, 9}, {1, 8}, {1, 10}, {1, 19}, {1, 20}, {1, 21}, {2, 5}, {2, 3}, {2, 6}, {2, 7}, {2, 9}, {2, 0},
};
// clang-format on

ApprovalAuthority ApprovalSheetListOf(int id) {
    // The active state is read from the rule's table row, but the authority is then asked by id;
    // an id without a row never reaches that lookup.
    const int row = CEngedelyezes::FindRuleRow(id);
    if (row < 0 || CEngedelyezes::GetRuleStateAt(row) != kRuleActive) return ApprovalAuthority::None;
    return CEngedelyezes::GetRuleAuthority(id);
}

bool MayGrantApproval(int id, UserMode level) {
    const int row = CEngedelyezes::FindRuleRow(id);
    // The level's value acts as a bit that must be present in the rule's authority mask; an
    // unknown id is never grantable.
    return row >= 0 && (CEngedelyezes::GetRuleAuthorityMaskAt(row) & static_cast<int>(level)) != 0;
}

DWORD_PTR ApprovalRowData(int id, int row, int warned, bool locked) {
    // Only the low 8 bits of id and row survive. For example, id 46 on row 3, warned and not
    // locked, packs to 0x00030102E, read back as 46, 1 and 3; row 300 would read back as 44.
    return static_cast<DWORD_PTR>((locked ? 1u : 0u) << 24 | (row & 0xFF) << 16 | (warned ? 1 : 0) << 8 | (id & 0xFF));
}

CString WhoGrantsApprovalText(int id) {
    // Both the head-office list and None fall to the head-office text.
    switch (ApprovalSheetListOf(id)) {
    case ApprovalAuthority::Specialist:
        return "Ezt az engedélyt a szakreferens, a kiemelt szakreferens vagy a központ adhatja meg.";
    case ApprovalAuthority::SeniorSpecialist: return "Ezt az engedélyt a kiemelt szakreferens vagy a központ adhatja meg.";
    default: return "Ezt az engedélyt a központ adhatja meg.";
    }
}

int ApprovalWarning(CEngedelyezes& approvals, int id) {
    const int row = CEngedelyezes::FindRuleRow(id);
    return CEngedelyezes::GetRuleBlockingAt(row) && approvals.EvaluateRule(id) && !approvals.GetApprovalGranted(id) ? 1 : 0;
}

std::vector<int> ApprovalRowsToRecolour(int id) {
    // Rules 22 and 53 are matched before the table. Otherwise the first group holding the id wins,
    // and an id in no group recolours only itself.
    if (id == 22 || id == 53) return {22, 53, 14};
    for (const std::vector<int>& group : kRecolourGroups)
        for (int member : group)
            if (member == id) return group;
    return {id};
}

bool ApprovalsOnOpening::WasTicked(int id) const { return std::ranges::find(ticked, id) != ticked.end(); }

void StoreApprovalBits(CTavrin& offer, const std::function<int(int id)>& tick, int printable,
                       const ApprovalsOnOpening* opened) {
    for (const ApprovalFlagBit& flag : g_SheetApprovalBits) {
        int& set = flag.set == 2 ? offer.ApprovalFlagsB : offer.ApprovalFlagsA;
        const bool printableBit = flag.set == 2 && flag.bit == 0;
        // The printable bit has no rule, so its id is never looked up.
        const int id = printableBit ? 0 : offer.Approvals.ApprovalIdFromFlagBit(flag.set, flag.bit);
        const bool on = printableBit ? printable != 0 : id > 0 && tick(id) != 0;
        const int mask = static_cast<int>(1u << flag.bit);
        // When the tick equals what the sheet found, the bit copies its opening value rather than
        // the tick. For example, a bit set in the file while its rule showed unticked stays set
        // until the user ticks and unticks that rule again.
        if (opened && on == (printableBit ? opened->printable != 0 : id > 0 && opened->WasTicked(id))) {
            const int openedSet = flag.set == 2 ? opened->flagsB : opened->flagsA;
            set = (set & ~mask) | (openedSet & mask);
            continue;
        }
        set = on ? set | mask : set & ~mask;
    }
    // Applied after the loop, so these bits win over any tick-driven value.
    if (offer.KvxMode) offer.ApprovalFlagsA |= CTavrin::kKvxApprovalBits;
}

void StoreTicksAsEntries(CEngedelyezes& approvals, const std::vector<int>& ticked, const ApprovalsOnOpening& opened,
                         const std::function<bool(int id)>& hasRow) {
    ApprovalEntryList entries{};
    size_t count = 0;
    const auto add = [&entries, &count](const ApprovalEntry& entry) {
        // Entries past the fixed list's capacity are dropped without notice, so ticked rules come
        // first and fill it before the kept ones.
        if (count < entries.size()) entries[count++] = entry;
    };
    const auto openedGrant = [&opened](int id) {
        return std::ranges::find_if(opened.entries, [id](const ApprovalEntry& e) { return e.RuleId == id && e.Granted != 0; });
    };
    for (const int id : ticked) {
        // An opening entry is reused only if the rule was ticked on opening and that entry was
        // granted; otherwise a fresh granted entry is made.
        const auto kept = opened.WasTicked(id) ? openedGrant(id) : opened.entries.end();
        ApprovalEntry granted;
        granted.RuleId = id;
        granted.Granted = 1;
        add(kept != opened.entries.end() ? *kept : granted);
    }
    // Rules with a row are skipped because their ticks were already written above; this avoids
    // duplicates and drops any unticked ones.
    for (const ApprovalEntry& entry : opened.entries)
        if (entry.RuleId != 0 && entry.Granted != 0 && !hasRow(entry.RuleId)) add(entry);
    // Cleared first, then the whole list is replaced, so no earlier entry survives outside the new
    // list.
    approvals.ClearApprovals();
    approvals.GetEntries() = entries;
}

CString ConflictingApprovalsText(int first, int second) {
    CString text;
    // Only the self-paired 53 gets the listing of the three rules it excludes; any other pair uses
    // the generic two-rule text.
    if (first == 53 && second == 53) {
        text.Format("A kiemelt szakreferensi \n   - \"%s\"\nengedély\n\nnem párosítható az alábbi engedélyekkel:\n"
                    "   - \"%s\"\n   - \"%s\"\n   - \"%s\"",
                    RuleText(53).GetString(), RuleText(14).GetString(), RuleText(37).GetString(), RuleText(52).GetString());
        return text;
    }
    text.Format("Egyszerre nem választható ki a %s\n   - \"%s\"\n\nés a %s\n   - \"%s\"\n\nengedély!",
                CEngedelyezes::GetRuleAuthorityName(first).GetString(), StripBracketedText(RuleText(first)).GetString(),
                CEngedelyezes::GetRuleAuthorityName(second).GetString(), StripBracketedText(RuleText(second)).GetString());
    return text;
}

std::optional<ApprovalCloseRefusal> CheckApprovalsBeforeClose(const CEngedelyezes& approvals, ULONGLONG annualPremium) {
    int first = 0;
    int second = 0;
    // A conflict is checked first, so it is reported in the warning box even when the vandalism
    // premium also fails.
    if (approvals.FindConflictingApprovals(&first, &second)) return ApprovalCloseRefusal{true, ConflictingApprovalsText(first, second)};
    const bool vandalism = approvals.GetApprovalGranted(46) || approvals.GetApprovalGranted(47);
    if (vandalism && !AllowsVandalismApproval(annualPremium))
        return ApprovalCloseRefusal{false, "A vandlizmus záradék engedélyezéséhez minimum 100 eFt bruttó éves díj szükséges."};
    return std::nullopt;
}

void DropUnapprovedVandalismClause(CTavrin& offer) {
    // Either vandalism approval keeps the clause and its limit as they are.
    if (offer.Approvals.GetApprovalGranted(46) || offer.Approvals.GetApprovalGranted(47)) return;
    offer.Header.VandalismLimit.Empty();
    offer.Header.ClauseFlags &= ~(1 << kVandalismClauseBit);
}
