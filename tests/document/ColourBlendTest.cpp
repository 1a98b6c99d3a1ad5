/*
 * Checks the per-channel linear blend between two colours.
 */
#include <gtest/gtest.h>

#include "document/ColourBlend.h"

TEST(ColourBlend, StepsChannelByChannelWithTruncation) {
    const COLORREF from = RGB(255, 0, 100);
    const COLORREF to = RGB(0, 255, 100);
    // The alpha byte above the RGB bytes is dropped at step 0.
    EXPECT_EQ(InterpolateColour(from | 0xFF000000u, to, 4, 0), from);
    EXPECT_EQ(InterpolateColour(from, to, 4, 4), to);
    // red: (255*256 + (-255*256)/3) / 256 = 170; green: ((255*256)/3) / 256 = 85
    EXPECT_EQ(InterpolateColour(from, to, 3, 1), RGB(170, 85, 100));
    // With zero steps, the start colour comes back.
    EXPECT_EQ(InterpolateColour(from, to, 0, 1), from);
}
