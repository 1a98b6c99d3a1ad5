// The printing approval of the offer and the old approval bit sets that files before the approvals
// block carried instead of entries.
#include <bit>
#include <cstdint>
#include <initializer_list>

#include "document/CTavrin.h"
#include "engine/CEngedelyezes.h"
#include "engine/PageValues.h"

namespace {

using enum UserMode;

// Each listed bit must lie in 0 to 31 for the shift to be defined. For example, Bits({3, 5, 6, 7})
// is 8 + 32 + 64 + 128 = 232.
constexpr std::uint32_t Bits(std::initializer_list<int> bits) {
    std::uint32_t mask = 0;
    for (int bit : bits) mask |= 1u << bit;
    return mask;
}

// The set is cast to unsigned first, so bit 31 of a negative int is counted too.
int CountBits(int set, std::uint32_t mask) { return std::popcount(static_cast<std::uint32_t>(set) & mask); }

// The printing tick is bit 0 of set B.
constexpr std::uint32_t kPrintTick = 1;
// Files of these versions had no printing tick.
constexpr int kFirstVersionWithPrintTick = 10;

// These masks partly overlap. Bits 0 and 1 of set A are relevant but belong to neither the
// activity bits nor the other bits.
constexpr std::uint32_t kSpecialistBitsB = Bits({3, 5, 6, 7});
constexpr std::uint32_t kActivityBitsA = Bits({8, 9, 10, 19, 20, 21});
constexpr std::uint32_t kOtherBitsA = Bits({2, 3, 4, 11, 12, 13, 14, 15, 16, 17, 18, 22, 24, 25, 26, 27, 28, 29, 30, 31});
constexpr std::uint32_t kOtherBitsB = Bits({1, 4, 8});
constexpr std::uint32_t kRelevantBitsA = Bits({0, 1, 2, 3, 4, 11, 12, 13, 14, 15, 16, 17, 18, 22, 24, 29, 30, 31});
constexpr std::uint32_t kRelevantBitsB = Bits({1, 2});

// Set numbers are passed to ApprovalIdFromFlagBit together with the bit. Only bits 0 to 9 of set B
// are read.
constexpr int kSetA = 1;
constexpr int kSetB = 2;
constexpr int kBitsOfSetB = 10;

// A bit of set A that stood for a rule of either of two levels: the offer decides which, and the
// bit is cleared when it names the lower level's rule.
struct TwoLevelBit {
    // The bit of set A that this entry handles.
    int Bit;
    int LowerRule;
    int HigherRule;
    // The rule tests for each level; each returns nonzero when that level's rule applies to the
    // offer.
    int (*LowerApplies)(const CTavrin&);
    int (*HigherApplies)(const CTavrin&);
};

// Turnover from 1,000,001 to 3,000,000 selects the lower rule 10, and anything above 3,000,000
// selects the higher rule 34.
constexpr int kSpecialistTurnoverFloor = 1'000'000;
constexpr int kHeadOfficeTurnoverFloor = 3'000'000;

const std::array<TwoLevelBit, 6> kTwoLevelBits{{
    {3, 15, 23, [](const CTavrin& o) { return o.IsTotalSumOverAuthority(SeniorSpecialist); },
     [](const CTavrin& o) { return o.IsTotalSumOverAuthority(HeadOffice); }},
    {4, 16, 24, [](const CTavrin& o) { return o.IsMovablesSumOverAuthority(SeniorSpecialist); },
     [](const CTavrin& o) { return o.IsMovablesSumOverAuthority(HeadOffice); }},
    {9, 12, 17, [](const CTavrin& o) { return o.IsFireClass7Activity(SeniorSpecialist); },
     [](const CTavrin& o) { return o.IsFireClass7Activity(HeadOffice); }},
    {13, 7, 28, [](const CTavrin& o) { return o.IsComputerSumOverAuthority(Specialist); },
     [](const CTavrin& o) { return o.IsComputerSumOverAuthority(HeadOffice); }},
    {18, 10, 34,
     [](const CTavrin& o) {
         return int(HeaderOf(o).Turnover > kSpecialistTurnoverFloor && HeaderOf(o).Turnover <= kHeadOfficeTurnoverFloor);
     },
     [](const CTavrin& o) { return int(HeaderOf(o).Turnover > kHeadOfficeTurnoverFloor); }},
    {25, 9, 30, [](const CTavrin& o) { return o.IsGlassLimitOverAuthority(Specialist); },
     [](const CTavrin& o) {
         const CAjanlat& h = HeaderOf(o);
         // The higher glass rule needs a glass cover with a premium and a limit above 1,000.
         return int(h.GlassCoverKind != 0 && o.GetGlassPremium(h.GlassCoverKind, h.GlassLimitChoice) != 0 &&
                    o.GetGlassLimit(h.GlassCoverKind, h.GlassLimitChoice) > 1'000);
     }},
}};

// A bit missing from the table returns nullptr and maps directly to one approval id.
const TwoLevelBit* FindTwoLevelBit(int bit) {
    for (const TwoLevelBit& entry : kTwoLevelBits)
        if (entry.Bit == bit) return &entry;
    return nullptr;
}

}  // namespace

int CTavrin::GetPrintApproval() const {
    // Files of load versions 1 to 9 answer 0 whatever the bit holds. Every other version reads the
    // tick in bit 0 of set B.
    if (LoadVersion >= 1 && LoadVersion < kFirstVersionWithPrintTick) return 0;
    return (ApprovalFlagsB & kPrintTick) != 0;
}

// Dialogs ask this at the end of every refresh; the dialog has no part in the answer.
int CTavrin::IsPrintApproved(const void*) const { return g_PrintApproved; }

// This sorts and builds the text of the shared approval list before counting, so the text is
// current whenever the answer is read.
int CTavrin::HasPrintableApprovals() {
    g_OfferApprovals.SortApprovalsById();
    g_OfferApprovals.SortApprovalsByAuthority();
    g_OfferApprovals.BuildApprovalListText();
    return g_OfferApprovals.CountApprovals() > 0;
}

int CTavrin::HasApprovalRelevantFlags() const {
    return CountBits(ApprovalFlagsA, kRelevantBitsA) + CountBits(ApprovalFlagsB, kRelevantBitsB) > 0;
}

int CTavrin::CountSpecialistFlagBits() const { return CountBits(ApprovalFlagsB, kSpecialistBitsB); }

int CTavrin::CountActivityFlagBits() const { return CountBits(ApprovalFlagsA, kActivityBitsA); }

int CTavrin::CountOtherFlagBits() const {
    return CountBits(ApprovalFlagsA, kOtherBitsA) + CountBits(ApprovalFlagsB, kOtherBitsB);
}

// For a two-level bit, both, one or neither rule may apply; with neither, the bit grants nothing.
// The lower rule also clears its bit in set A.
void CTavrin::BuildApprovalsFromFlagBits() {
    Approvals.ClearApprovals();
    for (int bit = 0; bit < 32; ++bit) {
        const std::uint32_t mask = 1u << bit;
        if (!(static_cast<std::uint32_t>(ApprovalFlagsA) & mask)) continue;
        const TwoLevelBit* twoLevel = FindTwoLevelBit(bit);
        if (!twoLevel) {
            Approvals.AddGrantedApproval(Approvals.ApprovalIdFromFlagBit(kSetA, bit));
            continue;
        }
        if (twoLevel->LowerApplies(*this)) {
            Approvals.AddGrantedApproval(twoLevel->LowerRule);
            // Clearing touches only the current bit, so the walk over later bits is unaffected.
            ApprovalFlagsA = static_cast<int>(static_cast<std::uint32_t>(ApprovalFlagsA) & ~mask);
        }
        if (twoLevel->HigherApplies(*this)) Approvals.AddGrantedApproval(twoLevel->HigherRule);
    }
    for (int bit = 0; bit < kBitsOfSetB; ++bit)
        if (ApprovalFlagsB & (1 << bit)) Approvals.AddGrantedApproval(Approvals.ApprovalIdFromFlagBit(kSetB, bit));

    int first = 0, second = 0;
    // The conflicting ids are not used further. Only the glass pair 9 and 30 is resolved below.
    if (!Approvals.FindConflictingApprovals(&first, &second)) return;
    // A limit in the specialist band keeps the lower rule 9 and clears bit 25. A limit above 1,000
    // keeps the higher rule 30 instead.
    if (Approvals.HasApproval(9) && Approvals.HasApproval(30)) {
        if (IsGlassLimitOverAuthority(Specialist)) {
            Approvals.RemoveApproval(30);
            ApprovalFlagsA = static_cast<int>(static_cast<std::uint32_t>(ApprovalFlagsA) & ~(1u << 25));
        } else if (IsGlassLimitOverAuthority(HeadOffice)) {
            Approvals.RemoveApproval(9);
        }
    }
    // Resorting restores id order after the removals.
    Approvals.SortApprovalsById();
}
