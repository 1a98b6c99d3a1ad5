/*
 * Checks that FillSolarRiskLines rebuilds the global risk-line list from one site's solar plant.
 * Each non-zero limit becomes a line only while the named-perils module is chosen, and each call
 * drops the lines from the previous call.
 */
#include <gtest/gtest.h>

#include "document/CTavrin.h"
#include "output/CPrintList.h"

namespace {

TEST(SolarRiskLines, ListTheChosenSupplementaryRisksOfTheSitesPlant) {
    g_Offer.ResetAll();
    CNaperomu& plant = g_Offer.Sites[1].Solar;
    plant.NamedPerilsModule = 1;
    // Three non-zero limits, in the first, third and sixth places, give three lines in that order.
    plant.Limits = {1, 0, 2, 0, 0, 1};

    FillSolarRiskLines(1);

    ASSERT_EQ(g_SolarRiskLines.GetCount(), 3);
    EXPECT_EQ(g_SolarRiskLines.GetLine(0), "vihar kockázata: " + CNaperomu::GetStormLimitShortText(1));
    EXPECT_EQ(g_SolarRiskLines.GetLine(1), "hónyomás kockázata: " + CNaperomu::GetSnowLimitShortText(2));
    EXPECT_EQ(g_SolarRiskLines.GetLine(2), "vandalizmus: " + CNaperomu::GetVandalismLimitShortText(1));
    // Reading past the count gives an empty string.
    EXPECT_EQ(g_SolarRiskLines.GetLine(3), "");

    // Without the named-perils module the limits print nothing; the earlier lines are gone.
    plant.NamedPerilsModule = 0;
    FillSolarRiskLines(1);
    EXPECT_EQ(g_SolarRiskLines.GetCount(), 0);
    EXPECT_EQ(g_SolarRiskLines.GetLine(0), "");
    g_Offer.ResetAll();
}

}  // namespace
