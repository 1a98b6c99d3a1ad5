// The approvals of an offer: the fixed table of the 54 approval rules (who may grant each, whether
// it stops printing while ungranted, when the offer needs it, its text), and the offer's list of up
// to 300 entries (the rules it needs or that a user listed by hand, each with its granted flag).
//
// An entry whose rule id lies outside 1..54 (written from an old approval bit that names no rule,
// or read from a damaged file) has no rule: it counts as a used entry, but every look-up of a rule
// skips it and the sorts put it after the entries that have a rule.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "document/ShellGlobals.h"
#include "platform/core/CArchive.h"
#include "platform/core/CString.h"

class CTavrin;

// Who may grant a rule, derived from its authority mask; the value indexes g_ApprovalAuthorityNames.
enum class ApprovalAuthority : int { None = 0, Specialist = 1, SeniorSpecialist = 2, HeadOffice = 3 };

extern const std::array<const char*, 4> g_ApprovalAuthorityNames;

// Bits of a rule's authority mask.
enum ApprovalMaskBit : int { kMayGrantHeadOffice = 1, kMayGrantSpecialist = 2, kMayGrantSeniorSpecialist = 4 };

enum ApprovalRuleState : int { kRuleActive = 1, kRuleWithdrawn = 2 };

// One entry of an offer's list; 32 bytes, in memory as in the file. The five further values are
// kept at zero by the program and carried through from a loaded file.
struct ApprovalEntry {
    std::int32_t RuleId = 0;   // 0: free entry
    std::int32_t Granted = 0;  // non-zero: granted
    std::array<std::int32_t, 4> Reserved{};
    double ReservedValue = 0;

    friend bool operator==(const ApprovalEntry&, const ApprovalEntry&) = default;
};
static_assert(sizeof(ApprovalEntry) == 32);

constexpr int kApprovalEntryCount = 300;
using ApprovalEntryList = std::array<ApprovalEntry, kApprovalEntryCount>;

// One row of g_ApprovalRuleTable.
struct ApprovalRule {
    int Id;             // 1..54; row i holds id i + 1
    int State;          // ApprovalRuleState; a withdrawn rule never applies
    int AuthorityMask;  // ApprovalMaskBit values
    int PolicyGroup;    // 1, 2 or 4
    int Reserved;       // 1 in every row
    int Blocking;       // listed and ungranted, it stops printing
    int StaysListed;    // a refresh never removes it once listed
    int SetsTrigger;    // the condition leaves its activity code in the trigger detail
    // Whether the current offer (g_Offer) needs the rule; activity gets the code of the finding.
    int (*Condition)(int& activity);
    CString (*ExtraText)();
    const char* Text;
};

constexpr int kApprovalRuleCount = 54;
extern const std::array<ApprovalRule, kApprovalRuleCount> g_ApprovalRuleTable;

class CEngedelyezes {
public:
    // Entries free, trigger detail -1.
    CEngedelyezes();

    // ---- Rule table ----

    static int GetRuleCount();
    // Columns of row index 0..53; 0 or an empty text outside the table.
    static int GetRuleIdAt(int row);
    static int GetRuleStateAt(int row);
    static int GetRuleAuthorityMaskAt(int row);
    static int GetRuleBlockingAt(int row);
    static CString GetRuleText(int row);
    // The row of an id, -1 when no rule has it.
    static int FindRuleRow(int id);
    static int IsValidRuleId(int id);
    static ApprovalAuthority GetRuleAuthority(int id);
    static CString GetRuleAuthorityName(int id);
    // The policy-number prefix of the rule's group: 5329, 5326, 5325; 0 for no rule.
    static int GetRuleGroupCode(int id);
    static CString GetRuleExtraText(int id);
    // The rule's condition on the current offer; 0 for a withdrawn rule or an id without a rule.
    // A condition that reports an activity leaves it in the trigger detail.
    int EvaluateRule(int id);

    // ---- Entries ----

    int HasApproval(int id) const;
    // The granted flag of the last entry holding the id; 0 when none does.
    int GetApprovalGranted(int id) const;
    // Writes the id as granted into the first free entry.
    void AddGrantedApproval(int id);
    // Grants the first entry holding the id, or adds the id as granted when no entry holds it.
    void GrantApproval(int id);
    // Zeroes the first entry holding the id, leaving a gap.
    void RemoveApproval(int id);
    void ClearApprovals();
    int GetTriggerDetail() const { return m_TriggerDetail; }
    const ApprovalEntryList& GetEntries() const { return m_Entries; }
    ApprovalEntryList& GetEntries() { return m_Entries; }

    // ---- Counts ----

    int CountApprovals() const;
    int CountGrantedApprovals() const;
    // Granted entries of the category that a user of this level grants (0 for any other level).
    int CountGrantedByAuthority(UserMode level) const;
    // Granted entries of the categories above a user of this level.
    int CountGrantedUpToAuthority(UserMode mode) const;
    int CountApprovalsInGroup(int group) const;

    // ---- Evaluation ----

    // Lists every rule the current offer needs and drops every rule it no longer needs (except
    // those that stay once listed). Always 0.
    int RefreshRequiredApprovals();
    // Refreshes, then 1 when a blocking rule is listed and not granted, or when a rule the offer
    // needs found no room in the list.
    int HasUngrantedBlockingApproval();

    // ---- Comparing two lists, for the rules that a user of the filter level may not grant ----

    int HasMissingApproval(const ApprovalEntryList& a, const ApprovalEntryList& b, UserMode filter);
    int FindNewApplyingApproval(const ApprovalEntryList& a, const ApprovalEntryList& b, UserMode filter);
    static int HasDroppedApproval(const ApprovalEntryList& a, const ApprovalEntryList& b, UserMode filter);
    static int HasChangedGrant(const ApprovalEntryList& a, const ApprovalEntryList& b, UserMode filter);

    // The first listed pair of rules that two levels grant for the same thing: 1 with the pair in
    // the outs, or 0 with the outs untouched. Rule 53 with 14, 37 or 52 comes back as 53 and 53.
    int FindConflictingApprovals(int* first, int* second) const;

    // ---- Sorting and the printed approval list ----

    // Descending by id; entries without a rule after those with one, free entries last.
    void SortApprovalsById();
    // The used entries by their rule's authority mask, descending, keeping the order of equals.
    void SortApprovalsByAuthority();
    // The printed list: per authority a heading, then each rule's text with its granted mark.
    // It holds at least 30 lines and every line the entries give.
    void BuildApprovalListText();
    static constexpr int kPrintedListLines = 30;
    int GetApprovalListLineCount() const { return static_cast<int>(m_ListText.size()); }
    CString GetApprovalListText(int line) const;
    CString GetApprovalListMark(int line) const;
    int IsApprovalListHeading(int line) const;

    // ---- Record protocol ----

    CEngedelyezes& CopyFrom(const CEngedelyezes& other);
    int CountDifferences(const CEngedelyezes& other) const;
    // Whether the two lists grant differently: their granted entries, every field of them (a grant
    // of any non-zero value as granted), in whatever order. Rules listed or dropped ungranted, as every refresh lists and drops them,
    // and the order a print sorts the list in are no difference.
    bool GrantsDifferFrom(const CEngedelyezes& other) const;
    // The 300 entries as the offer file holds them, then the grants that follow from the current
    // offer's product-liability limit.
    void Serialize(CArchive& ar);

    // ---- Old approval bit sets ----

    // The rule of a bit of set 2 (ApprovalFlagsB) or of any other set (ApprovalFlagsA); -1 for a
    // bit that names no rule.
    int ApprovalIdFromFlagBit(int set, int bit);
    // The printing tick: bit 0 of the offer's ApprovalFlagsB.
    static int IsPrintTickSet(const CTavrin& offer);

private:
    int FindEntry(int id) const;
    int FindFreeEntry();
    void RemoveEntryAt(int index);
    void DropEntriesWithoutRule();
    void GrantForLimit(int id);

    ApprovalEntryList m_Entries{};
    int m_TriggerDetail = -1;
    bool m_ListFull = false;  // the last refresh found no room for a rule the offer needs
    std::vector<CString> m_ListText;
    std::vector<CString> m_ListMark;
    std::vector<int> m_ListHeading;
};
