// Every named rounding of the premium on an exact half: adding a half and cutting off (the
// program's rule) gives one more than cutting off alone and than rounding a half to the even
// neighbour, because each case's whole part is even.
#include <gtest/gtest.h>

#include "OfferBuilder.h"
#include "document/CNaperomu.h"

namespace {

class NamedRoundings : public testing::Test {
protected:
    void SetUp() override { offer::Reset(); }
    void TearDown() override { offer::Reset(); }
};

TEST_F(NamedRoundings, DiscountSurchargeFixedTermAndInstalment) {
    CAjanlat& header = g_Offer.Header;
    header.TermDiscount = 1;  // 5 %
    ASSERT_DOUBLE_EQ(g_Offer.GetTariffDiscountPercent(), 5.0);
    EXPECT_EQ(g_Offer.CalcDiscountAmount(50), 3u);     // 50 × 5 / 100 = 2.5
    EXPECT_EQ(g_Offer.CalcDiscountAmount(170), 9u);    // 170 × 5 / 100 = 8.5
    EXPECT_EQ(g_Offer.CalcDiscountAmount(169), 8u);    // 8.45

    EXPECT_EQ(CTavrin::CalcInstalmentSurcharge(0, 0, 50), 5u);    // monthly 9 %: 50 × 0.09 = 4.5
    EXPECT_EQ(CTavrin::CalcInstalmentSurcharge(0, 2, 150), 5u);   // half-yearly 3 %: 150 × 0.03 = 4.5
    EXPECT_EQ(CTavrin::CalcInstalmentSurcharge(1, 0, 150), 0u);   // a fixed term pays no surcharge
    header.PaymentFrequency = 0;
    EXPECT_EQ(g_Offer.CalcSurchargeForAmount(1'000), 86u);  // (1 000 − 50) × 0.09 = 85.5

    // Fixed term of 5 months (reduction 0.5): 45 001 × 0.5 = 22 500.5, no minimum asked for.
    EXPECT_EQ(g_Offer.CalcFixedTermPremium(1, 2, 45'001, 0), 22'501u);
    // 9 months (reduction 0.1): 85 × 0.9 = 76.5
    EXPECT_EQ(g_Offer.CalcFixedTermPremium(1, 6, 85, 0), 77u);

    EXPECT_EQ(CTavrin::CalcInstalmentAmount(0, 1, 18), 5u);   // quarterly: 18 / 4 = 4.5
    EXPECT_EQ(CTavrin::CalcInstalmentAmount(0, 0, 30), 3u);   // monthly: 30 / 12 = 2.5
    EXPECT_EQ(CTavrin::CalcInstalmentAmount(0, 2, 5), 3u);    // half-yearly: 5 / 2 = 2.5
    EXPECT_EQ(CTavrin::CalcInstalmentAmount(1, 0, 5), 5u);    // a fixed term is paid at once
}

TEST_F(NamedRoundings, PerHeadLiabilityRates) {
    offer::OrdinarySite(0);  // liability class 1
    CAjanlat& header = g_Offer.Header;
    // Employer's liability: 0.75 (limit row 0) × 1.0 × 1.0 (up to 25 employees) × 900 × 1.5 =
    // 1 012.5 a head, 1 013 for each of 2 employees.
    header.EmployerLiabilityLimitChoice = 0;
    header.EmployerLiabilityMultiplier = 1.5;
    header.EmployeeCount = 2;
    EXPECT_EQ(g_Offer.GetLiabilityPremium(1), 2'026u);
    // Pupils: 1 200 a pupil up to 25 × 1.09375 = 1 312.5 a pupil, 1 313 for each of 4.
    header.PupilLiabilityMultiplier = 1.09375;
    EXPECT_EQ(g_Offer.GetPupilRate(4, 1), 1'313);
    EXPECT_EQ(g_Offer.GetPupilLiabilityPremium(4), 5'252u);
}

TEST_F(NamedRoundings, FirstLossGlass) {
    CAjanlat& header = g_Offer.Header;
    header.GlassMultiplier = 1.1875;
    EXPECT_EQ(g_Offer.GetGlassPremium(1, 4), 65'313u);  // 55 000 × 1.1875 = 65 312.5
    EXPECT_EQ(g_Offer.GetGlassPremium(1, 0), 11'875u);  // 10 000 × 1.1875, nothing to round
}

TEST_F(NamedRoundings, SolarRateToTwoDecimals) {
    // The rate is rounded to two decimals before it is applied: 1.125 → 1.13; 1 000 eFt × 1.13.
    EXPECT_EQ(CNaperomu::CalcPremiumForRate(1'000, 1.125), 1'130u);
    EXPECT_EQ(CNaperomu::CalcPremiumForRate(1'000, 2.625), 2'630u);  // 2.625 → 2.63
    // The product is cut off, not rounded: 1.13 × 7 = 7.91 → 7.
    EXPECT_EQ(CNaperomu::CalcPremiumForRate(7, 1.125), 7u);
}

}  // namespace
