// The approvals list of an offer: refresh, counts, comparison, conflicts, sorting, the printed
// list and the file block.
#include <gtest/gtest.h>

#include <vector>

#include "OfferBuilder.h"
#include "engine/CEngedelyezes.h"
#include "platform/core/CArchive.h"
#include "platform/core/CFile.h"

namespace {

using enum UserMode;

// Every test works on the global offer and its approvals, so both are reset before and after each
// test.
class ApprovalList : public testing::Test {
protected:
    void SetUp() override { offer::Reset(); }
    void TearDown() override { offer::Reset(); }

    static CEngedelyezes& Approvals() { return g_OfferApprovals; }

    // The rule ids of the used entries, in list order.
    static std::vector<int> Ids(const CEngedelyezes& approvals = g_OfferApprovals) {
        std::vector<int> ids;
        for (const ApprovalEntry& entry : approvals.GetEntries())
            if (entry.RuleId != 0) ids.push_back(entry.RuleId);
        return ids;
    }

    static void List(std::initializer_list<int> ids, int granted = 0) {
        for (int id : ids) {
            Approvals().AddGrantedApproval(id);
            // The new entry is taken to be the one at CountApprovals() - 1, the slot an addition
            // fills last when the list has no gap.
            if (!granted) Approvals().GetEntries()[static_cast<std::size_t>(Approvals().CountApprovals() - 1)].Granted = 0;
        }
    }
};

TEST_F(ApprovalList, RuleTableAccessorsAndAuthorities) {
    // Table rows 0 to 53 hold rule ids 1 to 54. Row 54 lies past the end and gives 0, and id 55
    // has no row.
    EXPECT_EQ(CEngedelyezes::GetRuleIdAt(0), 1);
    EXPECT_EQ(CEngedelyezes::GetRuleIdAt(53), 54);
    EXPECT_EQ(CEngedelyezes::GetRuleIdAt(54), 0);
    EXPECT_EQ(CEngedelyezes::GetRuleText(-1), "");
    EXPECT_EQ(CEngedelyezes::FindRuleRow(55), -1);
    EXPECT_EQ(CEngedelyezes::GetRuleStateAt(10), kRuleWithdrawn);
    EXPECT_EQ(CEngedelyezes::GetRuleBlockingAt(2), 0);

    struct Case {
        int Id;
        ApprovalAuthority Authority;
        const char* Name;
        int GroupCode;
    };
    // Ids outside the table, here -1 and 55, give no authority, the name "-" and group code 0.
    for (const Case& c : {Case{1, ApprovalAuthority::Specialist, "szakreferensi", 5325},
                          Case{12, ApprovalAuthority::SeniorSpecialist, "kiemelt szakreferensi", 5326},
                          Case{23, ApprovalAuthority::HeadOffice, "ZIZ", 5329},
                          Case{-1, ApprovalAuthority::None, "-", 0}, Case{55, ApprovalAuthority::None, "-", 0}}) {
        EXPECT_EQ(CEngedelyezes::GetRuleAuthority(c.Id), c.Authority) << c.Id;
        EXPECT_EQ(CEngedelyezes::GetRuleAuthorityName(c.Id), c.Name) << c.Id;
        EXPECT_EQ(CEngedelyezes::GetRuleGroupCode(c.Id), c.GroupCode) << c.Id;
    }
    // Evaluating an id outside the table gives 0.
    EXPECT_EQ(Approvals().EvaluateRule(0), 0);
    EXPECT_EQ(Approvals().EvaluateRule(55), 0);
}

TEST_F(ApprovalList, RefreshAddsAndRemovesWhatTheOfferNeeds) {
    offer::Site(0).ComputerSum[0] = 20'000;           // rule 7
    g_Offer.Header.GeneralLiabilityLimitChoice = 13;  // rule 35, stays once listed
    Approvals().RefreshRequiredApprovals();
    EXPECT_EQ(Ids(), (std::vector<int>{7, 35}));

    // Rule 7 no longer applies, so refreshing removes it. Rule 35 stays even though its limit has
    // changed.
    offer::Site(0).ComputerSum[0] = 10'000;
    g_Offer.Header.GeneralLiabilityLimitChoice = 1;
    Approvals().RefreshRequiredApprovals();
    EXPECT_EQ(Ids(), (std::vector<int>{35}));
}

TEST_F(ApprovalList, RefreshLeavesRulesListedByHandAndWithdrawnRulesAlone) {
    List({3, 5, 6, 38, 39, 40, 42, 43, 45, 54, 52});
    const std::vector<int> listed = Ids();
    // Rules listed by hand and withdrawn rules come through a refresh unchanged and in the same
    // order.
    Approvals().RefreshRequiredApprovals();
    EXPECT_EQ(Ids(), listed);

    offer::Reset();
    // After a reset nothing is needed, so refreshing an empty list adds nothing.
    Approvals().RefreshRequiredApprovals();
    EXPECT_TRUE(Ids().empty());
}

TEST_F(ApprovalList, ProductActivityRulesYieldToEachOthersGrant) {
    offer::SiteWithActivity(0, "2462");
    g_Offer.Header.Turnover = 50'000;
    g_Offer.Header.NoProductLiability = 0;
    Approvals().RefreshRequiredApprovals();
    // The activity code lands in the trigger detail because rule 53 was the one that fired.
    EXPECT_EQ(Ids(), (std::vector<int>{20, 22, 53}));
    EXPECT_EQ(Approvals().GetTriggerDetail(), 2462);  // left by rule 53

    // Entry 1 holds rule 22. Once 22 is granted, rule 53 no longer evaluates as true and the
    // trigger detail goes back to -1.
    Approvals().GetEntries()[1].Granted = 1;  // rule 22
    Approvals().RefreshRequiredApprovals();
    EXPECT_EQ(Ids(), (std::vector<int>{20, 22, 53}));  // 53 stays once listed
    EXPECT_FALSE(Approvals().EvaluateRule(53));
    EXPECT_EQ(Approvals().GetTriggerDetail(), -1);
}

TEST_F(ApprovalList, UngrantedBlockingRuleStopsPrinting) {
    g_Offer.Header.CourierRobberySum = 2'500;  // rule 31, blocking
    List({3});                                  // not blocking
    // Checking for an ungranted blocking rule lists the required rule 31 after rule 3, so entry 1
    // holds 31. Granting that entry lifts the block.
    EXPECT_EQ(Approvals().HasUngrantedBlockingApproval(), 1);
    Approvals().GetEntries()[1].Granted = 1;
    EXPECT_EQ(Approvals().HasUngrantedBlockingApproval(), 0);
}

TEST_F(ApprovalList, EntriesWithoutRuleCountOnlyAsUsedEntries) {
    // -1 has no rule and 60 is outside the table. Both count as used entries, but neither counts
    // as granted or ever conflicts.
    List({-1, 60}, 1);
    List({7}, 1);
    EXPECT_EQ(Approvals().CountApprovals(), 3);
    EXPECT_EQ(Approvals().CountGrantedApprovals(), 1);
    EXPECT_EQ(Approvals().HasApproval(-1), 0);
    // Only rule 7 counts as a granted approval above the agent level.
    EXPECT_EQ(Approvals().CountGrantedUpToAuthority(Agent), 1);
    EXPECT_EQ(Approvals().HasUngrantedBlockingApproval(), 0);
    int first = 0, second = 0;
    EXPECT_EQ(Approvals().FindConflictingApprovals(&first, &second), 0);
}

TEST_F(ApprovalList, FullListMakesRoomForRequiredRules) {
    g_Offer.Header.CourierRobberySum = 2'500;  // rule 31
    // Every slot is filled with entries that have no rule, and slot 7 holds rule 3. To make room
    // for rule 31, all entries without a rule are dropped, leaving only 3 and 31.
    for (ApprovalEntry& entry : Approvals().GetEntries()) entry = {-1, 1};
    Approvals().GetEntries()[7] = {3, 1};
    EXPECT_EQ(Approvals().HasUngrantedBlockingApproval(), 1);
    EXPECT_EQ(Ids(), (std::vector<int>{3, 31}));

    // Now every slot holds a real rule, so rule 31 cannot be added. The block must still be
    // reported, and AddGrantedApproval(31) changes nothing.
    for (ApprovalEntry& entry : Approvals().GetEntries()) entry = {3, 1};
    EXPECT_EQ(Approvals().HasUngrantedBlockingApproval(), 1) << "a required rule without room must stop printing";
    Approvals().AddGrantedApproval(31);
    EXPECT_EQ(Approvals().HasApproval(31), 0);
    g_Offer.Header.CourierRobberySum = 0;
    // With no courier robbery sum, rule 31 is no longer needed and the block goes away.
    EXPECT_EQ(Approvals().HasUngrantedBlockingApproval(), 0);
}

TEST_F(ApprovalList, RemovingLeavesAGapThatTheNextAdditionFills) {
    List({7, 8, 9});
    Approvals().RemoveApproval(8);
    // Removing an entry sets its slot's rule id to 0 and does not close the gap.
    EXPECT_EQ(Approvals().GetEntries()[1].RuleId, 0);
    Approvals().AddGrantedApproval(10);
    // The next addition fills the gap, so rule 10 takes slot 1, and it is added as granted.
    EXPECT_EQ(Ids(), (std::vector<int>{7, 10, 9}));
    EXPECT_EQ(Approvals().GetApprovalGranted(10), 1);
}

TEST_F(ApprovalList, GrantedCountsByAuthority) {
    List({1, 12, 23, 24}, 1);
    List({2});
    // Rule 2 is listed but not granted, so it is left out of every count.
    EXPECT_EQ(Approvals().CountGrantedByAuthority(Specialist), 1);
    EXPECT_EQ(Approvals().CountGrantedByAuthority(SeniorSpecialist), 1);
    EXPECT_EQ(Approvals().CountGrantedByAuthority(HeadOffice), 2);
    EXPECT_EQ(Approvals().CountGrantedByAuthority(Agent), 0);
    // CountGrantedUpToAuthority counts the granted rules whose authority lies above the given
    // level. Above Agent all four count, above Specialist three (12, 23 and 24), above
    // SeniorSpecialist two, and above HeadOffice none.
    EXPECT_EQ(Approvals().CountGrantedUpToAuthority(Agent), 4);
    EXPECT_EQ(Approvals().CountGrantedUpToAuthority(Specialist), 3);
    EXPECT_EQ(Approvals().CountGrantedUpToAuthority(SeniorSpecialist), 2);
    EXPECT_EQ(Approvals().CountGrantedUpToAuthority(HeadOffice), 0);
    EXPECT_EQ(Approvals().CountApprovalsInGroup(4), 2);
    EXPECT_EQ(Approvals().CountApprovalsInGroup(1), 2);
}

TEST_F(ApprovalList, MissingApprovalIsOneAboveTheUsersLevel) {
    const ApprovalEntryList empty{};
    struct Case {
        int Rule;
        UserMode Level;
        int Missing;
    };
    // An ungranted rule is missing only for a user below its authority. Rule 1 is missing for an
    // agent but not for a specialist, and -1 is never missing.
    for (const Case& c : {Case{1, Agent, 1}, Case{1, Specialist, 0}, Case{12, Specialist, 1},
                          Case{12, SeniorSpecialist, 0}, Case{23, SeniorSpecialist, 1}, Case{23, HeadOffice, 0},
                          Case{-1, Agent, 0}}) {
        Approvals().ClearApprovals();
        List({c.Rule});
        EXPECT_EQ(Approvals().HasMissingApproval(Approvals().GetEntries(), empty, c.Level), c.Missing)
            << c.Rule << " at level " << static_cast<int>(c.Level);
    }
}

TEST_F(ApprovalList, ComparingTwoListsFindsNewDroppedAndChangedApprovals) {
    ApprovalEntryList a{}, b{};
    a[0] = {7, 1};
    b[0] = {7, 0};
    // The rule is in both lists with a different grant, so the grant has changed but nothing has
    // been dropped.
    EXPECT_EQ(CEngedelyezes::HasChangedGrant(a, b, Agent), 1);
    EXPECT_EQ(CEngedelyezes::HasDroppedApproval(a, b, Agent), 0);
    b[0] = {7, 1};
    EXPECT_EQ(CEngedelyezes::HasChangedGrant(a, b, Agent), 0);

    // A rule only the second list holds counts when it applies now.
    b[1] = {31, 0};
    // Rule 31 is only in the second list, and it counts as new only once the courier robbery sum
    // makes it apply.
    EXPECT_EQ(Approvals().FindNewApplyingApproval(a, b, Agent), 0);
    g_Offer.Header.CourierRobberySum = 2'500;
    EXPECT_EQ(Approvals().FindNewApplyingApproval(a, b, Agent), 1);
    EXPECT_EQ(Approvals().HasMissingApproval(a, b, Agent), 1);
    // At head office level the new rule is not missing.
    EXPECT_EQ(Approvals().HasMissingApproval(a, b, HeadOffice), 0);
    // With the lists swapped, rule 31 is in the first list and not in the second, so it counts as
    // dropped.
    EXPECT_EQ(CEngedelyezes::HasDroppedApproval(b, a, Agent), 1);
}

TEST_F(ApprovalList, ConflictsReportTheFirstListedPair) {
    struct Case {
        std::vector<int> Listed;
        int First, Second;
    };
    // The reported order does not follow the list order: 30 then 9 reports 9 and 30, 37 with 53
    // reports 53 twice, and 46, 47, 7, 28 reports 7 and 28.
    for (const Case& c : {Case{{10, 34}, 10, 34}, Case{{30, 9}, 9, 30}, Case{{37, 53}, 53, 53},
                          Case{{14, 37, 52}, 14, 37}, Case{{22, 53}, 22, 53}, Case{{46, 47, 7, 28}, 7, 28}}) {
        Approvals().ClearApprovals();
        for (int id : c.Listed) List({id});
        int first = 0, second = 0;
        EXPECT_EQ(Approvals().FindConflictingApprovals(&first, &second), 1);
        EXPECT_EQ(first, c.First);
        EXPECT_EQ(second, c.Second);
    }
    Approvals().ClearApprovals();
    List({7, 29, 30});
    int first = -5, second = -5;
    EXPECT_EQ(Approvals().FindConflictingApprovals(&first, &second), 0);
    // When no conflict is found, both outputs keep the values they had.
    EXPECT_EQ(first, -5);
}

TEST_F(ApprovalList, SortsByIdThenByAuthority) {
    List({3, -1, 23, 12});
    Approvals().RemoveApproval(3);
    List({1, 50, 17});
    Approvals().SortApprovalsById();
    // Ids are sorted from highest to lowest with -1 last, and the gap left by removing 3 moves to
    // the end.
    EXPECT_EQ(Ids(), (std::vector<int>{50, 23, 17, 12, 1, -1}));
    // Six entries are used, so slot 6 is the first unused one after sorting.
    EXPECT_EQ(Approvals().GetEntries()[6].RuleId, 0);

    Approvals().SortApprovalsByAuthority();  // masks 7, 5, 1; equal masks keep their order
    EXPECT_EQ(Ids(), (std::vector<int>{50, 1, 12, 23, 17, -1}));
}

TEST_F(ApprovalList, PrintedListGroupsByAuthorityUnderHeadings) {
    // 22, 1 and 12 are granted and 23 and 3 are not. Each authority gets a heading, from head
    // office down. Each rule line is indented by six spaces and marked "X" only when granted.
    List({22, 1, 12}, 1);
    List({23, 3});
    EXPECT_EQ(g_Offer.HasPrintableApprovals(), 1);
    const CEngedelyezes& list = Approvals();
    const std::vector<std::pair<const char*, const char*>> expected{
        {"ZIZ engedélyek:", ""},
        {"      tevékenység ZIZ-engedélyes (termék/szolgáltatói felelősség)", "X"},
        {"      a teljes biztosítási összeg 1400 MFt feletti", ""},
        {"Kiemelt szakreferensi engedélyek:", ""},
        {"      7-es tűz veszélyosztályú tevékenység 200 MFt biztosítási összegig", "X"},
        {"Szakreferensi engedélyek:", ""},
        {"      tevékenység szakreferensi engedélyes (alap- és kibővített fedezet)", "X"},
        {"      10% feletti kockázati engedmény", ""},
    };
    for (std::size_t line = 0; line < expected.size(); ++line) {
        EXPECT_EQ(list.GetApprovalListText(static_cast<int>(line)), expected[line].first) << line;
        EXPECT_EQ(list.GetApprovalListMark(static_cast<int>(line)), expected[line].second) << line;
    }
    EXPECT_EQ(list.IsApprovalListHeading(3), 1);
    EXPECT_EQ(list.IsApprovalListHeading(4), 0);
    EXPECT_EQ(list.GetApprovalListLineCount(), 30);
    EXPECT_EQ(list.GetApprovalListText(8), "");
}

TEST_F(ApprovalList, PrintedListHoldsEveryLine) {
    EXPECT_EQ(g_Offer.HasPrintableApprovals(), 0);
    EXPECT_EQ(Approvals().GetApprovalListLineCount(), 30);

    for (int id = 1; id <= 54; ++id) List({id});
    // This call is made only for its effect, which is to fill the printed list that is read below.
    g_Offer.HasPrintableApprovals();
    // 54 rules and 3 headings give 57 lines.
    EXPECT_EQ(Approvals().GetApprovalListLineCount(), 57);
    // The specialist rules come last, the highest of them (50) on the last line.
    EXPECT_EQ(Approvals().GetApprovalListText(56), CString("      ") + CEngedelyezes::GetRuleText(49));
    EXPECT_EQ(Approvals().GetApprovalListText(57), "");
}

// The approvals block read back into the current offer.
std::vector<BYTE> StoreBlock() {
    // The archive's scope ends before the bytes are detached.
    CMemFile file;
    {
        CArchive ar(&file, CArchive::store);
        g_OfferApprovals.Serialize(ar);
    }
    return file.Detach();
}

void LoadBlock(const std::vector<BYTE>& bytes) {
    CMemFile file(bytes.data(), static_cast<UINT>(bytes.size()));
    CArchive ar(&file, CArchive::load);
    g_OfferApprovals.Serialize(ar);
}

TEST_F(ApprovalList, FileBlockKeepsEveryFieldOfEveryEntry) {
    // Each entry holds a rule id, a grant, four reserved whole numbers and a reserved double.
    Approvals().GetEntries()[0] = {12, 1, {2, 3, 4, 5}, 6.5};
    Approvals().GetEntries()[299] = {-1, 0, {0, 0, 0, 7}, 0};
    const CEngedelyezes written = Approvals();
    const std::vector<BYTE> bytes = StoreBlock();
    // 300 entries of 32 bytes give 9 600 bytes: 4 for the rule id, 4 for the grant, 16 for the
    // reserved words and 8 for the double.
    ASSERT_EQ(bytes.size(), 9'600u);
    // The rule id comes first and the grant second, each taking 4 bytes, so the grant starts at
    // byte 4.
    EXPECT_EQ(bytes[0], 12);
    EXPECT_EQ(bytes[4], 1);

    Approvals().ClearApprovals();
    LoadBlock(bytes);
    EXPECT_EQ(Approvals().CountDifferences(written), 0);
    EXPECT_EQ(Approvals().GetEntries()[0].ReservedValue, 6.5);

    // A block cut short to 100 bytes makes the read throw instead of leaving a partly read list.
    EXPECT_THROW(LoadBlock(std::vector<BYTE>(bytes.begin(), bytes.begin() + 100)), CArchiveException);
}

TEST_F(ApprovalList, FileBlockGrantsTheLimitRuleOfAGrantedProductActivity) {
    struct Case {
        int Limit;
        std::vector<ApprovalEntry> Listed;
        std::vector<int> GrantedAfter;
    };
    // When product activity rule 22 is granted, storing grants a limit rule as well: 14 for limits
    // 2 and 3, 37 for limit 5 and none for limit 1. An ungranted 22 grants nothing, and a 14
    // already listed is granted in place.
    for (const Case& c : {Case{2, {{22, 1}}, {22, 14}}, Case{3, {{22, 1}, {14, 0}}, {22, 14}},
                          Case{5, {{22, 1}}, {22, 37}}, Case{1, {{22, 1}}, {22}}, Case{2, {{22, 0}}, {}}}) {
        offer::Reset();
        g_Offer.Header.ProductLiabilityLimitChoice = c.Limit;
        for (std::size_t i = 0; i < c.Listed.size(); ++i) Approvals().GetEntries()[i] = c.Listed[i];
        StoreBlock();  // the grant is made in the offer in memory too
        std::vector<int> granted;
        for (const ApprovalEntry& entry : Approvals().GetEntries())
            if (entry.Granted) granted.push_back(entry.RuleId);
        EXPECT_EQ(granted, c.GrantedAfter) << "limit " << c.Limit;
    }
}

TEST_F(ApprovalList, CopyAndCompareTravelWithTheOffer) {
    List({7}, 1);
    CTavrin copy;
    // Copying the offer carries its approvals with it, so the copy holds rule 7 as granted and
    // compares equal.
    copy.CopyFrom(g_Offer);
    EXPECT_EQ(copy.Approvals.GetApprovalGranted(7), 1);
    EXPECT_FALSE(copy.DiffersFrom(g_Offer));
    copy.Approvals.GetEntries()[0].ReservedValue = 0.5;
    // Even the reserved double of an entry makes the two offers differ.
    EXPECT_TRUE(copy.DiffersFrom(g_Offer));
    // Resetting the offer empties its approvals list and sets the trigger detail back to -1.
    g_Offer.ResetAll();
    EXPECT_EQ(Approvals().CountApprovals(), 0);
    EXPECT_EQ(Approvals().GetTriggerDetail(), -1);
}

// Any value but 0 grants: a grant written as 2 or -1 is the grant written as 1; another rule, a
// reserved word and a grant taken away differ.
TEST_F(ApprovalList, AGrantOfAnyValueButZeroIsTheSameGrant) {
    struct Case {
        const char* name;
        ApprovalEntry other;
        bool differs;
    };
    const ApprovalEntry granted{7, 1, {0, 4, 0, 0}, 0};
    for (const Case& c : {Case{"2", {7, 2, {0, 4, 0, 0}, 0}, false}, Case{"-1", {7, -1, {0, 4, 0, 0}, 0}, false},
                          Case{"another rule", {8, 1, {0, 4, 0, 0}, 0}, true},
                          Case{"a reserved word", {7, 2, {0, 0, 0, 0}, 0}, true},
                          Case{"not granted", {7, 0, {0, 4, 0, 0}, 0}, true}}) {
        CEngedelyezes mine;
        CEngedelyezes theirs;
        mine.GetEntries()[0] = granted;
        // The two entries sit in different slots, and the cases that compare equal show that the
        // slot does not count, only what the entries hold.
        theirs.GetEntries()[3] = c.other;
        EXPECT_EQ(mine.GrantsDifferFrom(theirs), c.differs) << c.name;
    }
}

}  // namespace
