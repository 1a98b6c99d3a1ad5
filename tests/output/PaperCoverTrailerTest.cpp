// The cover trailer on paper: its estimated height and whether it fits under the coverage table.
#include <gtest/gtest.h>

#include "SampleOffers.h"
#include "output/PaperCoverTrailer.h"

TEST(PaperCoverTrailer, HeightGrowsWithTheRemarkAndTheAssetLines) {
    SetUpParties();
    EXPECT_DOUBLE_EQ(EstimateCoverTrailerHeight(), 2.5);
    EXPECT_TRUE(CoverTrailerFitsUnderTable(8.6));   // 12.5: drawn under the table
    EXPECT_FALSE(CoverTrailerFitsUnderTable(9.0));  // 12.9: on a page of its own

    g_Offer.CoverLetterRemark = "   ";
    EXPECT_DOUBLE_EQ(EstimateCoverTrailerHeight(), 2.5) << "a blank remark is no remark";
    g_Offer.CoverLetterRemark = "Eltérő önrész";
    EXPECT_DOUBLE_EQ(EstimateCoverTrailerHeight(), 3.92);

    SetUpPropertySite(0, 30'000);
    g_Offer.Sites[0].MachineryOwn = 5'000;
    g_Offer.CoverLetterRemark = "Eltérő önrész";
    ASSERT_NE(g_Offer.SumSiteBuildingSums(), 0u);
    ASSERT_NE(g_Offer.SumSiteMachinerySums(), 0u);
    EXPECT_NEAR(EstimateCoverTrailerHeight(), 4.304, 1e-12);
}
