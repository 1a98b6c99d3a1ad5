// The SME clause flags of the offer: the shopping-centre clause follows the sites' activities.
#include <gtest/gtest.h>

#include "OfferBuilder.h"

namespace {

class SmeClauses : public testing::Test {
protected:
    void SetUp() override { offer::Reset(); }
    void TearDown() override { offer::Reset(); }
};

TEST_F(SmeClauses, ShoppingCentreSiteGivesAClauseWithoutAnyTick) {
    offer::OrdinarySite(0);
    offer::SiteWithActivity(1, "5200");
    CKKVZaradek& flags = g_Offer.SmeClauseFlags;
    EXPECT_TRUE(flags.HasAnyClause());
    EXPECT_EQ(flags.Flags[16], 1);
}

TEST_F(SmeClauses, ShoppingCentreFlagIsTakenBackWhenNoSiteHasTheActivity) {
    offer::OrdinarySite(0);
    CKKVZaradek& flags = g_Offer.SmeClauseFlags;
    flags.Flags[16] = 1;  // left from an earlier offer or a file
    EXPECT_FALSE(flags.HasAnyClause());
    EXPECT_EQ(flags.Flags[16], 0);

    flags.Flags[0] = 1;
    EXPECT_TRUE(flags.HasAnyClause());
}

TEST_F(SmeClauses, SitesBeyondTheSiteCountDoNotCount) {
    offer::OrdinarySite(0);
    offer::SiteWithActivity(1, "5200");
    g_Offer.SiteCount = 1;
    EXPECT_FALSE(g_Offer.SmeClauseFlags.HasAnyClause());
}

}  // namespace
