/*
 * Keeps an offer's approval entries in step with the rule table. RefreshRequiredApprovals
 * evaluates each rule on the current offer and adds or shifts out entries;
 * HasUngrantedBlockingApproval builds on it, and the grant calls set the granted flag. The
 * 300-entry array is the state every step shares, while the printed lines are rebuilt from it only
 * when BuildApprovalListText runs, so they lag behind later changes until then. The comparison
 * functions look at two arrays for rules above a user level, and Serialize exchanges the array and
 * then adds grants that follow from the offer header.
 */
#include "engine/CEngedelyezes.h"

#include <algorithm>
#include <bit>
#include <tuple>
#include <utility>
#include <vector>

#include "document/CTavrin.h"
#include "document/RecordProtocol.h"
#include "document/TableAt.h"
#include "document/TextHelpers.h"
#include "engine/PageValues.h"

const std::array<const char*, 4> g_ApprovalAuthorityNames{"-", "szakreferensi", "kiemelt szakreferensi", "ZIZ"};

namespace {

// Ids outside 1..54, including the 0 of a free entry, give null, and every caller below checks for
// null before reading a column.
const ApprovalRule* RuleOf(int id) {
    const int row = CEngedelyezes::FindRuleRow(id);
    return row < 0 ? nullptr : &g_ApprovalRuleTable[static_cast<std::size_t>(row)];
}

// The test order decides overlaps. 7 and 3 are Specialist because bit 2 is tested first. 5 and 4
// are SeniorSpecialist because mask & 6 leaves 4. Only a mask whose low three bits are exactly 1
// is HeadOffice. 0, the mask given for an unknown id, is None.
ApprovalAuthority AuthorityOfMask(int mask) {
    if (mask & kMayGrantSpecialist) return ApprovalAuthority::Specialist;
    if ((mask & 6) == kMayGrantSeniorSpecialist) return ApprovalAuthority::SeniorSpecialist;
    if ((mask & 7) == kMayGrantHeadOffice) return ApprovalAuthority::HeadOffice;
    return ApprovalAuthority::None;
}

int AuthorityMaskOf(int id) {
    const ApprovalRule* rule = RuleOf(id);
    return rule ? rule->AuthorityMask : 0;
}

// Whether a rule lies above what a user of the filter level may grant: every rule for an agent,
// senior-specialist and head-office rules for a specialist, head-office rules for a senior
// specialist, none for any other level.
bool PassesFilter(int id, UserMode filter) {
    // Worked case: under a Specialist filter, rule 12 (mask 5, senior) passes and rule 7 (mask 7,
    // specialist) does not. An id without a rule never passes, whatever the filter.
    if (!CEngedelyezes::IsValidRuleId(id)) return false;
    const ApprovalAuthority authority = CEngedelyezes::GetRuleAuthority(id);
    switch (filter) {
    case UserMode::Agent: return true;
    case UserMode::Specialist:
        return authority == ApprovalAuthority::SeniorSpecialist || authority == ApprovalAuthority::HeadOffice;
    case UserMode::SeniorSpecialist: return authority == ApprovalAuthority::HeadOffice;
    default: return false;
    }
}

bool ListHolds(const ApprovalEntryList& list, int id) {
    return std::ranges::any_of(list, [id](const ApprovalEntry& entry) { return entry.RuleId == id; });
}

// Both the rule and the granted value must match, so an entry granted as 1 in one list and as 2 in
// the other counts as changed here.
bool ListHoldsGrant(const ApprovalEntryList& list, const ApprovalEntry& wanted) {
    return std::ranges::any_of(list, [&wanted](const ApprovalEntry& entry) {
        return entry.RuleId == wanted.RuleId && entry.Granted == wanted.Granted;
    });
}

// A granted entry, every field of it but the grant, which any non-zero value gives (as the approvals
// read it); the reserved value by its bits, so that any value, one that is no number included,
// equals itself.
using GrantKey = std::tuple<std::int32_t, std::array<std::int32_t, 4>, std::uint64_t>;

// The granted entries of a list in one order, whatever order the list holds them in.
std::vector<GrantKey> GrantedEntries(const ApprovalEntryList& list) {
    // Duplicates are kept, so a rule granted in two entries differs from the same rule granted
    // once. Ungranted entries never enter the result.
    std::vector<GrantKey> granted;
    for (const ApprovalEntry& e : list)
        if (e.Granted != 0)
            granted.emplace_back(e.RuleId, e.Reserved, std::bit_cast<std::uint64_t>(e.ReservedValue));
    std::ranges::sort(granted);
    return granted;
}

// Rules that two levels grant for the same thing, in the order they are looked for.
constexpr std::array<std::pair<int, int>, 16> kConflictingPairs{{{7, 28},
                                                                 {8, 29},
                                                                 {9, 30},
                                                                 {10, 34},
                                                                 {27, 48},
                                                                 {12, 17},
                                                                 {13, 19},
                                                                 {15, 23},
                                                                 {16, 24},
                                                                 {46, 47},
                                                                 {35, 49},
                                                                 {36, 50},
                                                                 {14, 37},
                                                                 {52, 37},
                                                                 {14, 52},
                                                                 {22, 53}}};

// Order of the id sort: rules by id, then entries without a rule, then free entries.
unsigned IdSortKey(int id) {
    // Keys for the descending sort are 0 for a free entry, 1 for an entry without a rule, and id +
    // 1 otherwise. Worked case: ids 3, 0, 99, 54 give keys 4, 0, 1, 55, so they sort as 54, 3, 99,
    // 0.
    if (id == 0) return 0;
    return CEngedelyezes::IsValidRuleId(id) ? 1u + static_cast<unsigned>(id) : 1u;
}

const std::array<const char*, 4> kListHeadings{"", "Szakreferensi engedélyek:", "Kiemelt szakreferensi engedélyek:",
                                               "ZIZ engedélyek:"};

// Old approval bit sets: the rule each bit stands for, -1 for none. Bit 10 of set A is decided by
// the offer (ApprovalIdFromFlagBit).
constexpr std::array<int, 10> kFlagBitRulesB{-1, 39, 38, 2, 40, 1, 3, 4, 41, 14};
// ApprovalIdFromFlagBit resolves this bit before reading kFlagBitRulesA, so that table's -1 at
// this index is never read for it.
constexpr int kFlagBitBurglaryA = 10;
// Bit 7 names rule 44, which is withdrawn, so an entry written from that bit is removed by the
// next refresh.
constexpr std::array<int, 32> kFlagBitRulesA{-1, -1, -1, 23, 24, -1, -1, 44, 18, 17, -1, 25, 26, 28, 29, 31,
                                             32, 33, 34, 20, 21, 22, 35, -1, 27, 30, 5,  6,  43, 42, 36, 37};

}  // namespace

CEngedelyezes::CEngedelyezes() { BuildApprovalListText(); }

// ---- Rule table ----

int CEngedelyezes::GetRuleCount() { return kApprovalRuleCount; }

// Outside rows 0..53, TableAt falls back to a zero-initialised ApprovalRule, whose numeric columns
// are 0 and whose text is null.
int CEngedelyezes::GetRuleIdAt(int row) { return TableAt(g_ApprovalRuleTable, row, ApprovalRule{}).Id; }
int CEngedelyezes::GetRuleStateAt(int row) { return TableAt(g_ApprovalRuleTable, row, ApprovalRule{}).State; }
int CEngedelyezes::GetRuleAuthorityMaskAt(int row) {
    return TableAt(g_ApprovalRuleTable, row, ApprovalRule{}).AuthorityMask;
}
int CEngedelyezes::GetRuleBlockingAt(int row) { return TableAt(g_ApprovalRuleTable, row, ApprovalRule{}).Blocking; }

CString CEngedelyezes::GetRuleText(int row) {
    const char* text = TableAt(g_ApprovalRuleTable, row, ApprovalRule{}).Text;
    return text ? CString(text) : CString();
}

// This depends on the table holding id i + 1 at row i; if the rows were reordered, every id
// look-up would land on the wrong row.
int CEngedelyezes::FindRuleRow(int id) { return IsValidRuleId(id) ? id - 1 : -1; }

int CEngedelyezes::IsValidRuleId(int id) { return id >= 1 && id <= kApprovalRuleCount; }

ApprovalAuthority CEngedelyezes::GetRuleAuthority(int id) { return AuthorityOfMask(AuthorityMaskOf(id)); }

CString CEngedelyezes::GetRuleAuthorityName(int id) {
    return g_ApprovalAuthorityNames[static_cast<std::size_t>(GetRuleAuthority(id))];
}

// Worked case: rule 1 is in group 4, so it gives 5325.
int CEngedelyezes::GetRuleGroupCode(int id) {
    const ApprovalRule* rule = RuleOf(id);
    switch (rule ? rule->PolicyGroup : 0) {
    case 1: return 5329;
    case 2: return 5326;
    case 4: return 5325;
    default: return 0;
    }
}

CString CEngedelyezes::GetRuleExtraText(int id) {
    const ApprovalRule* rule = RuleOf(id);
    return rule ? rule->ExtraText() : CString();
}

int CEngedelyezes::EvaluateRule(int id) {
    const ApprovalRule* rule = RuleOf(id);
    if (!rule || rule->State != kRuleActive) return 0;
    int activity = -1;
    // The detail is cleared only by a rule that reports an activity, and it is stored only when
    // that rule applies. Other rules leave what an earlier evaluation stored; for example,
    // evaluating rule 7 after rule 20 keeps rule 20's activity.
    if (rule->SetsTrigger) m_TriggerDetail = -1;
    const int applies = rule->Condition(activity);
    if (rule->SetsTrigger && applies) m_TriggerDetail = activity;
    return applies;
}

// ---- Entries ----

int CEngedelyezes::FindEntry(int id) const {
    // Id 0 is refused because it would match every free entry. Otherwise the first entry holding
    // the id is returned.
    if (id <= 0) return -1;
    const auto found = std::ranges::find(m_Entries, id, &ApprovalEntry::RuleId);
    return found == m_Entries.end() ? -1 : static_cast<int>(found - m_Entries.begin());
}

int CEngedelyezes::HasApproval(int id) const { return FindEntry(id) >= 0; }

int CEngedelyezes::GetApprovalGranted(int id) const {
    if (id <= 0) return 0;
    // The scan runs from the back. AddGrantedApproval does not check for an existing entry, so one
    // id can be held twice; this then reads the last entry, while GrantApproval and RemoveApproval
    // act on the first.
    for (auto entry = m_Entries.rbegin(); entry != m_Entries.rend(); ++entry)
        if (entry->RuleId == id) return entry->Granted;
    return 0;
}

// The first free entry; when every entry is used, the entries without a rule make room first,
// so that a full list never hides an approval the offer needs. -1 when there is still no room.
int CEngedelyezes::FindFreeEntry() {
    auto free = std::ranges::find(m_Entries, 0, &ApprovalEntry::RuleId);
    if (free == m_Entries.end()) {
        // Dropping entries moves later entries toward the front, so an index taken before this
        // call may no longer point at the same entry.
        DropEntriesWithoutRule();
        free = std::ranges::find(m_Entries, 0, &ApprovalEntry::RuleId);
    }
    return free == m_Entries.end() ? -1 : static_cast<int>(free - m_Entries.begin());
}

void CEngedelyezes::DropEntriesWithoutRule() {
    // Not the ranges form: Debian's own clang cannot compile the subrange it returns.
    const auto dropped = std::stable_partition(m_Entries.begin(), m_Entries.end(), [](const ApprovalEntry& entry) {
        return entry.RuleId == 0 || IsValidRuleId(entry.RuleId);
    });
    std::fill(dropped, m_Entries.end(), ApprovalEntry{});
}

void CEngedelyezes::AddGrantedApproval(int id) {
    const int free = FindFreeEntry();
    if (free < 0) return;
    m_Entries[static_cast<std::size_t>(free)].RuleId = id;
    m_Entries[static_cast<std::size_t>(free)].Granted = 1;
}

void CEngedelyezes::GrantApproval(int id) {
    const int at = FindEntry(id);
    if (at >= 0)
        m_Entries[static_cast<std::size_t>(at)].Granted = 1;
    else
        AddGrantedApproval(id);
}

void CEngedelyezes::RemoveApproval(int id) {
    const int at = FindEntry(id);
    if (at >= 0) m_Entries[static_cast<std::size_t>(at)] = ApprovalEntry{};
}

void CEngedelyezes::RemoveEntryAt(int index) {
    // Later entries keep their order and close the gap, and the last entry becomes free. Example:
    // removing index 1 from 4, 9, 2 gives 4, 2, 0.
    std::shift_left(m_Entries.begin() + index, m_Entries.end(), 1);
    m_Entries.back() = ApprovalEntry{};
}

void CEngedelyezes::ClearApprovals() {
    m_Entries.fill(ApprovalEntry{});
    m_TriggerDetail = -1;
}

// ---- Counts ----

int CEngedelyezes::CountApprovals() const {
    return static_cast<int>(std::ranges::count_if(m_Entries, [](const ApprovalEntry& e) { return e.RuleId != 0; }));
}

int CEngedelyezes::CountGrantedApprovals() const {
    return static_cast<int>(std::ranges::count_if(
        m_Entries, [](const ApprovalEntry& e) { return IsValidRuleId(e.RuleId) && e.Granted != 0; }));
}

int CEngedelyezes::CountGrantedByAuthority(UserMode level) const {
    ApprovalAuthority authority;
    switch (level) {
    case UserMode::HeadOffice: authority = ApprovalAuthority::HeadOffice; break;
    case UserMode::Specialist: authority = ApprovalAuthority::Specialist; break;
    case UserMode::SeniorSpecialist: authority = ApprovalAuthority::SeniorSpecialist; break;
    default: return 0;
    }
    return static_cast<int>(std::ranges::count_if(m_Entries, [authority](const ApprovalEntry& e) {
        return IsValidRuleId(e.RuleId) && e.Granted != 0 && GetRuleAuthority(e.RuleId) == authority;
    }));
}

// Worked case: with 2 head-office, 1 senior and 3 specialist grants, Agent gives 6, Specialist
// gives 3 and SeniorSpecialist gives 2.
int CEngedelyezes::CountGrantedUpToAuthority(UserMode mode) const {
    const int headOffice = CountGrantedByAuthority(UserMode::HeadOffice);
    const int senior = CountGrantedByAuthority(UserMode::SeniorSpecialist);
    switch (mode) {
    case UserMode::Agent: return headOffice + senior + CountGrantedByAuthority(UserMode::Specialist);
    case UserMode::Specialist: return headOffice + senior;
    case UserMode::SeniorSpecialist: return headOffice;
    default: return 0;
    }
}

int CEngedelyezes::CountApprovalsInGroup(int group) const {
    return static_cast<int>(std::ranges::count_if(m_Entries, [group](const ApprovalEntry& e) {
        const ApprovalRule* rule = RuleOf(e.RuleId);
        return rule && rule->PolicyGroup == group;
    }));
}

// ---- Evaluation ----

int CEngedelyezes::RefreshRequiredApprovals() {
    m_ListFull = false;
    for (const ApprovalRule& rule : g_ApprovalRuleTable) {
        const int applies = EvaluateRule(rule.Id);
        const int at = FindEntry(rule.Id);
        // Rules are visited by id, so when room runs out the lower ids are listed first and the
        // flag records that a later rule was left out. A new entry gets only its rule id written.
        // An entry whose rule stopped applying is shifted out, granted or not, unless its row
        // keeps it listed.
        if (applies && at < 0) {
            const int free = FindFreeEntry();
            if (free < 0)
                m_ListFull = true;
            else
                m_Entries[static_cast<std::size_t>(free)].RuleId = rule.Id;
        } else if (!applies && at >= 0 && !rule.StaysListed) {
            RemoveEntryAt(at);
        }
    }
    return 0;
}

int CEngedelyezes::HasUngrantedBlockingApproval() {
    RefreshRequiredApprovals();
    // A needed rule that found no room makes the result 1, whatever its row's blocking column
    // says.
    if (m_ListFull) return 1;
    return std::ranges::any_of(m_Entries, [](const ApprovalEntry& e) {
        const ApprovalRule* rule = RuleOf(e.RuleId);
        return rule && rule->Blocking && e.Granted == 0;
    });
}

// ---- Comparing two lists ----

int CEngedelyezes::FindNewApplyingApproval(const ApprovalEntryList& a, const ApprovalEntryList& b,
                                           UserMode filter) {
    // Only the first rule of b that passes the filter and is absent from a is evaluated, and its
    // result is returned. It is evaluated on the current offer, which can also change the trigger
    // detail.
    for (const ApprovalEntry& entry : b)
        if (PassesFilter(entry.RuleId, filter) && !ListHolds(a, entry.RuleId)) return EvaluateRule(entry.RuleId);
    return 0;
}

int CEngedelyezes::HasDroppedApproval(const ApprovalEntryList& a, const ApprovalEntryList& b, UserMode filter) {
    return std::ranges::any_of(
        a, [&](const ApprovalEntry& e) { return PassesFilter(e.RuleId, filter) && !ListHolds(b, e.RuleId); });
}

int CEngedelyezes::HasChangedGrant(const ApprovalEntryList& a, const ApprovalEntryList& b, UserMode filter) {
    return std::ranges::any_of(
        a, [&](const ApprovalEntry& e) { return PassesFilter(e.RuleId, filter) && !ListHoldsGrant(b, e); });
}

int CEngedelyezes::HasMissingApproval(const ApprovalEntryList& a, const ApprovalEntryList& b, UserMode filter) {
    if (filter != UserMode::Agent && filter != UserMode::Specialist && filter != UserMode::SeniorSpecialist)
        return 0;
    if (const int found = FindNewApplyingApproval(a, b, filter)) return found;
    if (HasDroppedApproval(a, b, filter)) return 1;
    return HasChangedGrant(a, b, filter);
}

int CEngedelyezes::FindConflictingApprovals(int* first, int* second) const {
    auto found = [&](int one, int other, int reportOne, int reportOther) {
        if (!HasApproval(one) || !HasApproval(other)) return false;
        *first = reportOne;
        *second = reportOther;
        return true;
    };
    // Rule 53 is tested first, so a list holding 53 with 14 as well as 7 with 28 reports 53 and
    // 53, not 7 and 28.
    for (int other : {52, 37, 14})
        if (found(53, other, 53, 53)) return 1;
    for (const auto& [one, other] : kConflictingPairs)
        if (found(one, other, one, other)) return 1;
    return 0;
}

// ---- Sorting and the printed approval list ----

void CEngedelyezes::SortApprovalsById() {
    // Entries swap only on a strictly greater key, so entries with equal keys keep their order;
    // each pass covers the whole array.
    for (std::size_t pass = m_Entries.size(); pass > 1; --pass)
        for (std::size_t i = 0; i + 1 < pass; ++i)
            if (IdSortKey(m_Entries[i + 1].RuleId) > IdSortKey(m_Entries[i].RuleId))
                std::swap(m_Entries[i], m_Entries[i + 1]);
}

void CEngedelyezes::SortApprovalsByAuthority() {
    // Only the first CountApprovals positions are sorted, so a used entry behind a gap left by
    // RemoveApproval stays where it is. Masks 7, 5 and 1 put specialist before senior before head
    // office, and entries without a rule (mask 0) go last.
    const auto used = static_cast<std::size_t>(CountApprovals());
    for (std::size_t pass = used; pass > 1; --pass)
        for (std::size_t i = 0; i + 1 < pass; ++i)
            if (AuthorityMaskOf(m_Entries[i + 1].RuleId) > AuthorityMaskOf(m_Entries[i].RuleId))
                std::swap(m_Entries[i], m_Entries[i + 1]);
}

void CEngedelyezes::BuildApprovalListText() {
    m_ListText.clear();
    m_ListMark.clear();
    m_ListHeading.clear();
    auto addLine = [this](CString text, CString mark, int heading) {
        m_ListText.push_back(std::move(text));
        m_ListMark.push_back(std::move(mark));
        m_ListHeading.push_back(heading);
    };
    ApprovalAuthority current = ApprovalAuthority::None;
    // Entries are read from the back, so after SortApprovalsByAuthority the printed order is head
    // office, senior, then specialist. A heading is added at each change of authority, so an
    // unsorted list can repeat a heading.
    for (int index = CountApprovals() - 1; index >= 0; --index) {
        const ApprovalEntry& entry = m_Entries[static_cast<std::size_t>(index)];
        const int row = FindRuleRow(entry.RuleId);
        if (row < 0) continue;
        const ApprovalAuthority authority = GetRuleAuthority(entry.RuleId);
        if (authority != ApprovalAuthority::None && authority != current) {
            addLine(kListHeadings[static_cast<std::size_t>(authority)], CString(), 1);
            current = authority;
        }
        // The six spaces indent a rule line under its heading; a granted entry is marked X and an
        // ungranted one gets no mark.
        addLine("      " + StripBracketedText(GetRuleText(row)) + GetRuleExtraText(entry.RuleId),
                entry.Granted ? CString("X") : CString(), 0);
    }
    while (m_ListText.size() < kPrintedListLines) addLine(CString(), CString(), 0);
}

CString CEngedelyezes::GetApprovalListText(int line) const { return TableAt(m_ListText, line); }
CString CEngedelyezes::GetApprovalListMark(int line) const { return TableAt(m_ListMark, line); }
int CEngedelyezes::IsApprovalListHeading(int line) const { return TableAt(m_ListHeading, line); }

// ---- Record protocol ----

CEngedelyezes& CEngedelyezes::CopyFrom(const CEngedelyezes& other) {
    // Only the entries are copied; the trigger detail, the full flag and the printed lines keep
    // their own values.
    m_Entries = other.m_Entries;
    return *this;
}

// The result is 0 or 1, and a change to any field of any of the 300 entries, including a change of
// order, counts.
int CEngedelyezes::CountDifferences(const CEngedelyezes& other) const { return m_Entries != other.m_Entries; }

bool CEngedelyezes::GrantsDifferFrom(const CEngedelyezes& other) const {
    return GrantedEntries(m_Entries) != GrantedEntries(other.m_Entries);
}

// There is no check of direction, so the grant step below runs on storing as well as on loading.
void CEngedelyezes::Serialize(CArchive& ar) {
    for (ApprovalEntry& entry : m_Entries)
        record::ExchangeAll(ar, entry.RuleId, entry.Granted, entry.Reserved, entry.ReservedValue);
    // An offer whose product-liability limit was granted through the activity rule 22 carries the
    // matching limit approval too (files of earlier versions rely on it).
    const int productLimit = HeaderOf(g_Offer).ProductLiabilityLimitChoice;
    // Worked case: choice 3, with rule 22 granted and 14 not, grants 14; choice 5 grants 37;
    // choices 0 and 1 grant nothing.
    if (productLimit == 2 || productLimit == 3)
        GrantForLimit(14);
    else if (productLimit > 3)
        GrantForLimit(37);
}

void CEngedelyezes::GrantForLimit(int id) {
    // GrantApproval grants an existing entry of the rule or adds one, so a rule that is already
    // listed gets no second entry.
    if (GetApprovalGranted(22) && !GetApprovalGranted(id)) GrantApproval(id);
}

// ---- Old approval bit sets ----

int CEngedelyezes::ApprovalIdFromFlagBit(int set, int bit) {
    if (set == 2) return TableAt(kFlagBitRulesB, bit, -1);
    // Bit 10 is decided on the current offer: it gives 13 when rule 13 applies now and 19
    // otherwise. Evaluating rule 13 may also set the trigger detail.
    if (bit == kFlagBitBurglaryA) return EvaluateRule(13) ? 13 : 19;
    return TableAt(kFlagBitRulesA, bit, -1);
}

int CEngedelyezes::IsPrintTickSet(const CTavrin& offer) { return offer.ApprovalFlagsB & 1; }
