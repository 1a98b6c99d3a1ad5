// The offer-level covers: the four liability kinds, business interruption, courier robbery, goods in
// transit, glass and the solar plants' business interruption, worked by hand from the tariff.
#include <gtest/gtest.h>

#include "document/CTavrin.h"
#include "tests/document/RecordFileSupport.h"

namespace {

class OfferCovers : public ::testing::Test {
protected:
    void SetUp() override { g_Offer.ResetAll(); }
    void TearDown() override { g_Offer.ResetAll(); }

    CAjanlat& Header() { return g_Offer.Header; }
    // Index 2 of HazardClass is the liability class, and every liability rate below reads it.
    void SetLiabilityClass(int site, int liabilityClass) {
        g_Offer.Sites[static_cast<size_t>(site)].HazardClass[2] = liabilityClass;
    }
};

// Index values for GetLiabilityPremium. The values 4 and -1 fall outside and give 0, as the factor
// test shows.
enum Kind { General = 0, Employer = 1, Product = 2, Pupils = 3 };

TEST_F(OfferCovers, GeneralAndProductLiability) {
    struct Case {
        const char* name;
        int liabilityClass;
        int turnover;
        int areaMode;
        bool funeral;
        int productTaken;
        unsigned general;
        unsigned product;
    };
    // Premiums are per mille of a turnover in eFt. For example, 0.47 per mille of 15 000 eFt is 15
    // 000 000 × 0.00047 = 7 050 Ft, and the product rate of 0.94 gives 14 100. In area mode the
    // turnover field holds m², so 500 × 30 = 15 000 and 500 × 60 = 30 000.
    const Case cases[] = {
        // 1.0 × 0.85 × 1.0 × 0.55 = 0.4675 → 0.47 per mille
        {"class 2, 15 000 eFt", 2, 15'000, 0, false, 0, 7'050, 0},
        // product 1.0 × 1.0 × 0.85 × 1.1 = 0.935 → 0.94
        {"class 2, product taken", 2, 15'000, 0, false, 1, 7'050, 14'100},
        // area mode: 30 and 60 Ft per m², no degression, whatever the class
        {"500 m²", 4, 500, 1, false, 1, 15'000, 30'000},
        {"500 m², a site of 9303", 4, 500, 1, true, 1, 15'000, 60'000},
        // 9303 doubles the product rate: 2 × 0.8 = 1.6 per mille on 2 000 eFt is 3 200, raised to 10 000
        {"9303, small product premium", 1, 2'000, 0, true, 1, 800, 10'000},
        {"9303 without turnover stays 0", 1, 0, 0, true, 1, 0, 0},
        {"9303, product not taken", 1, 2'000, 0, true, 0, 800, 0},
        // degression above 30 000 eFt: 0.6
        {"class 5, 35 000 eFt", 5, 35'000, 0, false, 1, 21'000, 42'000},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case starts from a new offer, because a previous case's activity and flags would
        // carry over.
        g_Offer.ResetAll();
        g_Offer.SiteCount = 2;
        // The class goes on the second site while the funeral activity goes on the first, so both
        // are found across sites.
        SetLiabilityClass(1, c.liabilityClass);
        if (c.funeral) g_Offer.Sites[0].ActivityIndex = ActivityRowOf("9303");
        // NoTurnover set to 1 switches to area mode. Turnover is then read as square metres.
        g_Offer.NoTurnover = c.areaMode;
        Header().Turnover = c.turnover;
        // The header stores the inverse flag: NoProductLiability is 1 when the product cover is
        // not taken.
        Header().NoProductLiability = !c.productTaken;
        EXPECT_EQ(g_Offer.GetLiabilityPremium(General), c.general);
        EXPECT_EQ(g_Offer.GetLiabilityPremium(Product), c.product);
        EXPECT_EQ(g_Offer.HasProductLiabilityPremium(), c.product != 0);
        // In every case here the effective product premium equals the product premium, including
        // the one raised to 10 000.
        EXPECT_EQ(g_Offer.GetEffectiveProductPremium(), c.product);
        EXPECT_EQ(g_Offer.GetLiabilityPremiumTotal(), c.general + c.product);
    }
}

TEST_F(OfferCovers, LiabilityFactorsOutsideTheirTablesGiveNothing) {
    SetLiabilityClass(0, 2);
    Header().Turnover = 15'000;
    // Both -1 and 3 fall outside the deductible factor table. The premium then becomes 0 rather
    // than an error.
    for (int choice : {-1, 3}) {
        Header().LiabilityDeductibleChoice = choice;
        EXPECT_EQ(g_Offer.GetLiabilityPremium(General), 0u) << choice;
    }
    Header().LiabilityDeductibleChoice = 0;
    // Limit choice 15 falls outside the limit table and likewise gives 0.
    Header().GeneralLiabilityLimitChoice = 15;
    EXPECT_EQ(g_Offer.GetLiabilityPremium(General), 0u);
    EXPECT_EQ(g_Offer.GetLiabilityPremium(4), 0u);
    EXPECT_EQ(g_Offer.GetLiabilityPremium(-1), 0u);
    SetLiabilityClass(0, 100);  // a head-office class has no rate
    Header().GeneralLiabilityLimitChoice = 1;
    EXPECT_EQ(g_Offer.GetLiabilityPremium(General), 0u);
}

TEST_F(OfferCovers, EmployersLiability) {
    SetLiabilityClass(0, 3);
    Header().EmployeeCount = 30;
    Header().LiabilityDeductibleChoice = 1;
    // per head RoundToInt(1.0 × 0.95 × 0.9 × 1 600) = 1 368, with no degression by turnover
    Header().Turnover = 50'000;
    // 30 employees × 1 368 = 41 040. The 50 000 eFt turnover would bring degression for the
    // general kind but leaves this one unchanged.
    EXPECT_EQ(g_Offer.GetLiabilityPremium(Employer), 41'040u);
    // The unadjusted per-head rate of class 3, before the deductible and other factors.
    EXPECT_DOUBLE_EQ(g_Offer.GetEmployerLiabilityRate(3), 1'600.0);
    Header().EmployeeCount = 0;
    // No employees means no premium, and no minimum is applied.
    EXPECT_EQ(g_Offer.GetLiabilityPremium(Employer), 0u);
}

TEST_F(OfferCovers, PupilsLiability) {
    struct Case {
        int liabilityClass;
        int pupils;
        int rate;
        unsigned premium;
    };
    const Case cases[] = {
        {1, 100, 660, 72'000},   // 66 000 raised to the minimum of 81..200 pupils
        {1, 25, 1'200, 30'000},  // no minimum up to 25 pupils
        {1, 26, 900, 30'000},    // 23 400 raised
        {1, 401, 400, 200'000},  // 160 400 raised
        {2, 30, 1'200, 36'000},  // other classes: the larger pupils' rate above 25, no minimum
        {2, 25, 1'500, 37'500},
        {1, 0, 1'200, 0},
    };
    for (const Case& c : cases) {
        SetLiabilityClass(0, c.liabilityClass);
        // The premium is pupils × rate, then any minimum for that band. For example, 100 × 660 =
        // 66 000 is raised to 72 000.
        EXPECT_EQ(g_Offer.GetPupilRate(c.pupils, c.liabilityClass), c.rate) << c.liabilityClass << "/" << c.pupils;
        EXPECT_EQ(g_Offer.GetPupilLiabilityPremium(c.pupils), c.premium) << c.liabilityClass << "/" << c.pupils;
    }
    Header().PupilLiabilityMultiplier = 1.0005;  // 1 200.6 per pupil rounds half up
    // Only the rate is checked. 1 200 × 1.0005 = 1 200.6, which becomes 1 201.
    EXPECT_EQ(g_Offer.GetPupilRate(25, 1), 1'201);
}

TEST_F(OfferCovers, InterruptionCourierTransitAndGlass) {
    g_Offer.SiteCount = 2;
    g_Offer.Sites[1].HazardClass[0] = 3;  // 1.28 × 0.85 = 1.088
    Header().InterruptionBasis = 10'000;
    Header().InterruptionPeriodChoice = 3;  // 3 months: 0.7 × 1.088 = 0.7616 → 0.76
    // 0.76 per mille of a basis of 10 000 eFt is 7 600 Ft.
    EXPECT_EQ(g_Offer.GetInterruptionPremium(), 7'600u);

    Header().CourierRobberySum = 1'333;  // 9 997.5, truncated
    // A rate of 7.5 on the sum: 1 333 × 7.5. The premium is truncated, unlike the pupils' rate,
    // which is rounded.
    EXPECT_EQ(g_Offer.GetCourierRobberyPremium(), 9'997u);

    Header().TransitValue1 = 100;
    Header().TransitValue2 = 200;
    Header().TransitValue3 = 700;
    EXPECT_EQ(g_Offer.GetTransitPremium(), 21'000u);  // 1 000 × (22 + 4 + 4) × 0.7
    Header().TransitLoading = 0;
    // Without the loading the rate falls from 30 to 26, and 1 000 × 26 × 0.7 = 18 200.
    EXPECT_EQ(g_Offer.GetTransitPremium(), 18'200u);

    // Itemised glass of the sites, or one first-loss limit for all of them.
    g_Offer.Sites[0].GlassKind[0] = 1;
    g_Offer.Sites[0].GlassArea[0] = 10;
    g_Offer.Sites[0].GlassUnitPrice[0] = 20;
    const unsigned itemised = g_Offer.Sites[0].GetItemisedGlassPremium();
    ASSERT_NE(itemised, 0u);
    // Kind 0 is itemised glass, and the limit index is then ignored.
    EXPECT_EQ(g_Offer.GetGlassPremium(0, 5), itemised);
    // The third argument is a 1-based site number. Leaving out site 1 drops the only itemised
    // glass, while leaving out site 2 drops nothing.
    EXPECT_EQ(g_Offer.GetGlassPremiumExcept(0, 5, 1), 0u);
    EXPECT_EQ(g_Offer.GetGlassPremiumExcept(0, 5, 2), itemised);
    Header().GlassMultiplier = 1.05;
    // Kind 1 is one first-loss limit for the offer. Index 0 is 10 000 before the multiplier, so 10
    // 000 × 1.05 = 10 500.
    EXPECT_EQ(g_Offer.GetGlassPremium(1, 0), 10'500u);
    // The first-loss limit belongs to the whole offer, so leaving out a site does not change it.
    EXPECT_EQ(g_Offer.GetGlassPremiumExcept(1, 0, 1), 10'500u);
    // Limit indexes outside the table, 9 and -1, give 0.
    EXPECT_EQ(g_Offer.GetGlassPremium(1, 9), 0u);
    EXPECT_EQ(g_Offer.GetGlassPremium(1, -1), 0u);

    Header().SolarInterruption.CoverKind = 1;
    Header().SolarInterruption.PeriodIndex = 4;
    Header().SolarInterruption.Amount = 1'000;
    EXPECT_EQ(g_Offer.GetSolarInterruptionPremium(), 2'140u);
}

}  // namespace
