// The old approval bit sets: which rule each bit stands for, the approvals a file without an
// approvals block gets from them, their counters and the printing approval.
#include <gtest/gtest.h>

#include <vector>

#include "OfferBuilder.h"
#include "engine/CEngedelyezes.h"

namespace {

using offer::Site;

// Every test works on the global offer and its approvals list, so both are reset before and after
// each test.
class ApprovalFlagBits : public testing::Test {
protected:
    void SetUp() override { offer::Reset(); }
    void TearDown() override { offer::Reset(); }

    // The granted entries, in list order.
    static std::vector<int> Granted() {
        std::vector<int> ids;
        for (const ApprovalEntry& entry : g_OfferApprovals.GetEntries())
            if (entry.RuleId != 0 && entry.Granted) ids.push_back(entry.RuleId);
        return ids;
    }
};

TEST_F(ApprovalFlagBits, EachBitStandsForOneRule) {
    struct Case {
        int Set, Bit, Rule;
    };
    // A rule of -1 means the bit stands for no rule. Bit 32 and bit -1 give -1 as well, as do
    // several bits that are inside the range.
    for (const Case& c : {Case{2, 0, -1}, Case{2, 1, 39}, Case{2, 5, 1}, Case{2, 9, 14}, Case{2, 10, -1},
                          Case{1, 0, -1}, Case{1, 2, -1}, Case{1, 3, 23}, Case{1, 7, 44}, Case{1, 23, -1},
                          Case{1, 25, 30}, Case{1, 31, 37}, Case{1, 32, -1}, Case{0, 26, 5}, Case{1, -1, -1}}) {
        EXPECT_EQ(g_OfferApprovals.ApprovalIdFromFlagBit(c.Set, c.Bit), c.Rule) << c.Set << "/" << c.Bit;
    }
}

TEST_F(ApprovalFlagBits, BurglaryActivityBitNamesTheLevelTheOfferNeeds) {
    offer::SiteWithActivity(0, "5248").StockOwn = 10'000;
    // The same burglary bit gives a different rule depending on the stock: 10 000 gives rule 13
    // and 60 000 gives rule 19.
    EXPECT_EQ(g_OfferApprovals.ApprovalIdFromFlagBit(1, 10), 13);
    Site(0).StockOwn = 60'000;
    EXPECT_EQ(g_OfferApprovals.ApprovalIdFromFlagBit(1, 10), 19);
}

// A file of version 47 with the glass-limit bit: the limit decides the level.
TEST_F(ApprovalFlagBits, GlassBitOfAnOldFileGivesTheSpecialistRuleForLimitsUpTo1000) {
    struct Case {
        int LimitIndex;  // eFt: 3 is 200, 6 is 500, 8 is 1 000
        std::vector<int> Rules;
        bool BitKept;
    };
    // Limit indexes 6 and 8 grant rule 9 and clear the bit. Index 2 grants nothing and leaves the
    // bit set.
    for (const Case& c : {Case{6, {9}, false}, Case{8, {9}, false}, Case{2, {}, true}}) {
        offer::Reset();
        g_Offer.LoadVersion = 47;
        g_Offer.Header.GlassCoverKind = 1;
        g_Offer.Header.GlassLimitChoice = c.LimitIndex;
        g_Offer.ApprovalFlagsA = 1 << 25;
        g_Offer.BuildApprovalsFromFlagBits();
        EXPECT_EQ(Granted(), c.Rules) << c.LimitIndex;
        EXPECT_EQ((g_Offer.ApprovalFlagsA & (1 << 25)) != 0, c.BitKept) << c.LimitIndex;
    }
}

// Here the offer decides which of two rules a bit stands for. In the cases where the lower rule is
// granted the bit is cleared; where the higher rule is granted, or nothing in the offer needs one,
// the bit stays. For example, bit 3 with 500 000 of building gives rule 15 and clears the bit,
// while 1 500 000 gives rule 23 and keeps it.
TEST_F(ApprovalFlagBits, TwoLevelBitsFollowTheOffer) {
    struct Case {
        int Bit;
        void (*Build)();
        std::vector<int> Rules;
        bool BitKept;
    };
    const Case cases[] = {
        {3, [] { offer::OrdinarySite().BuildingOwn = 500'000; }, {15}, false},
        {3, [] { offer::OrdinarySite().BuildingOwn = 1'500'000; }, {23}, true},
        {3, [] {}, {}, true},
        {4, [] { offer::OrdinarySite().StockOwn = 300'000; }, {16}, false},
        {9,
         [] {
             offer::OrdinarySite().HazardClass[0] = 7;
             Site().StockOwn = 300'000;
         },
         {17},
         true},
        {13, [] { Site().ComputerSum[0] = 20'000; }, {7}, false},
        {18, [] { g_Offer.Header.Turnover = 1'000'001; }, {10}, false},
        {18, [] { g_Offer.Header.Turnover = 3'000'001; }, {34}, true},
    };
    for (const Case& c : cases) {
        offer::Reset();
        c.Build();
        // Only one bit is set, so the list holds at most the rule of that bit.
        g_Offer.ApprovalFlagsA = 1 << c.Bit;
        g_Offer.BuildApprovalsFromFlagBits();
        EXPECT_EQ(Granted(), c.Rules) << "bit " << c.Bit;
        EXPECT_EQ((g_Offer.ApprovalFlagsA & (1 << c.Bit)) != 0, c.BitKept) << "bit " << c.Bit;
    }
}

TEST_F(ApprovalFlagBits, OtherBitsAreGrantedInBitOrderAndConflictsSortById) {
    g_Offer.ApprovalFlagsA = (1 << 0) | (1 << 19) | (1 << 26);
    g_Offer.ApprovalFlagsB = (1 << 0) | (1 << 6);
    g_Offer.BuildApprovalsFromFlagBits();
    // The first set is read before the second, each in bit order: A0, A19 and A26, then B0 and B6.
    EXPECT_EQ(Granted(), (std::vector<int>{-1, 20, 5, -1, 3}));  // bits without a rule give entries too

    g_Offer.ApprovalFlagsA = (1 << 19) | (1 << 31);  // rules 20 and 37
    g_Offer.ApprovalFlagsB = 1 << 9;                  // rule 14, which two levels grant with 37
    g_Offer.BuildApprovalsFromFlagBits();
    // The bits alone would list 20, 37, 14. Because 37 and 14 conflict, the list is sorted by id
    // with the highest first, which gives 37, 20, 14.
    EXPECT_EQ(Granted(), (std::vector<int>{37, 20, 14}));
    g_Offer.ApprovalFlagsA = 0;
    g_Offer.ApprovalFlagsB = (1 << 3) | (1 << 9);  // no conflict: kept in bit order
    g_Offer.BuildApprovalsFromFlagBits();
    EXPECT_EQ(Granted(), (std::vector<int>{2, 14}));
}

TEST_F(ApprovalFlagBits, Counters) {
    // With every bit of both sets on, the three counters give 4, 6 and 23.
    g_Offer.ApprovalFlagsA = -1;
    g_Offer.ApprovalFlagsB = -1;
    EXPECT_EQ(g_Offer.CountSpecialistFlagBits(), 4);
    EXPECT_EQ(g_Offer.CountActivityFlagBits(), 6);
    EXPECT_EQ(g_Offer.CountOtherFlagBits(), 23);
    EXPECT_EQ(g_Offer.HasApprovalRelevantFlags(), 1);

    g_Offer.ApprovalFlagsA = (1 << 5) | (1 << 25);
    g_Offer.ApprovalFlagsB = (1 << 3) | 1;
    // Bits 5 and 25 of the first set and bits 0 and 3 of the second do not count as relevant. Bit
    // 24 of the first set or bit 2 of the second does.
    EXPECT_EQ(g_Offer.HasApprovalRelevantFlags(), 0);
    g_Offer.ApprovalFlagsA |= 1 << 24;
    EXPECT_EQ(g_Offer.HasApprovalRelevantFlags(), 1);
    g_Offer.ApprovalFlagsA = 0;
    g_Offer.ApprovalFlagsB = 1 << 2;
    EXPECT_EQ(g_Offer.HasApprovalRelevantFlags(), 1);
}

TEST_F(ApprovalFlagBits, PrintingApprovalNeedsTheTickOfAFileThatHasOne) {
    struct Case {
        int Version, FlagsB, Approval;
    };
    // Versions 0, 10 and 47 take the approval from bit 0 of the second set. Versions 1 and 9 give
    // no approval even with the tick. IsPrintTickSet reads bit 0 whatever the version.
    for (const Case& c : {Case{0, 1, 1}, Case{0, 2, 0}, Case{1, 1, 0}, Case{9, 1, 0}, Case{10, 1, 1},
                          Case{47, 3, 1}}) {
        g_Offer.LoadVersion = c.Version;
        g_Offer.ApprovalFlagsB = c.FlagsB;
        EXPECT_EQ(g_Offer.GetPrintApproval(), c.Approval) << c.Version << "/" << c.FlagsB;
        EXPECT_EQ(CEngedelyezes::IsPrintTickSet(g_Offer), c.FlagsB & 1);
    }
    // With the global printing approval set, IsPrintApproved gives 1 even for a null argument.
    g_PrintApproved = 1;
    EXPECT_EQ(g_Offer.IsPrintApproved(nullptr), 1);
}

}  // namespace
