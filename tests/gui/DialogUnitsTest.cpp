#include <gtest/gtest.h>

#include "platform/gui/DialogUnits.h"

TEST(DialogUnits, BaseUnitsAreTheRoundedAverageLetterWidthAndTheFontHeight) {
    // 364 pixels for the 52 letters: 14 per pair, 7 per letter.
    EXPECT_EQ(BaseUnitsOf(364, 14).x, 7);
    EXPECT_EQ(BaseUnitsOf(364, 14).y, 14);
    // 333 pixels: 12.8 per pair, rounded to 6.5 and down to 6 as the system does.
    EXPECT_EQ(BaseUnitsOf(333, 12).x, 6);
}

TEST(DialogUnits, RectanglesConvertEachFieldWithRounding) {
    const DialogBaseUnits base{7, 14};
    const CRect rect = DialogRectToPixels(7, 26, 460, 297, base);
    EXPECT_EQ(rect.left, 12);     // 7 * 7 / 4 = 12.25
    EXPECT_EQ(rect.top, 46);      // 26 * 14 / 8 = 45.5, half away from zero
    EXPECT_EQ(rect.Width(), 805); // 460 * 7 / 4
    EXPECT_EQ(rect.Height(), 520);  // 297 * 14 / 8 = 519.75
}
