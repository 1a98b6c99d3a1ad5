// Approval rules and premiums as the tariff gives them, where a review found the program apart
// from it: the solar plants' interruption rule stops printing until it is granted.
#include <gtest/gtest.h>

#include "OfferBuilder.h"
#include "engine/CEngedelyezes.h"

namespace {

class ReviewedRules : public testing::Test {
protected:
    void SetUp() override { offer::Reset(); }
    void TearDown() override { offer::Reset(); }
};

TEST_F(ReviewedRules, SolarInterruptionApprovalIsBlockingUntilGranted) {
    const int row = CEngedelyezes::FindRuleRow(54);
    ASSERT_GE(row, 0);
    EXPECT_EQ(CEngedelyezes::GetRuleBlockingAt(row), 1);

    g_OfferApprovals.AddGrantedApproval(54);
    g_OfferApprovals.GetEntries()[0].Granted = 0;  // listed by the approval sheet, not yet granted
    EXPECT_EQ(g_OfferApprovals.HasUngrantedBlockingApproval(), 1);
    g_OfferApprovals.GetEntries()[0].Granted = 1;
    EXPECT_EQ(g_OfferApprovals.HasUngrantedBlockingApproval(), 0);
}

}  // namespace
