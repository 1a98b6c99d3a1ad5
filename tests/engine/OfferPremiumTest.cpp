// The premium of the whole offer: the total of its lines, the discount, the instalment surcharge,
// the minimum premiums, the fixed-term premium and the instalment, worked by hand.
#include <gtest/gtest.h>

#include "document/CTavrin.h"
#include "engine/OfferPagePremiums.h"
#include "engine/SitePremiums.h"
#include "engine/SiteSums.h"
#include "tests/document/RecordFileSupport.h"
#include "tests/engine/PagePremiumFixture.h"

namespace {

// PaymentFrequency values. The quarterly case below uses 1.
constexpr int kYearly = 3;
constexpr int kMonthly = 0;

class OfferPremium : public ::testing::Test {
protected:
    void SetUp() override {
        g_Offer.ResetAll();
        // Yearly payment by default, so a test has no instalment surcharge unless it asks for one.
        Header().PaymentFrequency = kYearly;
    }
    void TearDown() override { g_Offer.ResetAll(); }

    CAjanlat& Header() { return g_Offer.Header; }

    // Activity 9303 on the first site brings in the funeral minimum, and the turnover picks its
    // level: 30 000 up to 10 000 eFt, 40 000 above that.
    void SetFuneralSite(int turnover) {
        g_Offer.Sites[0].ActivityIndex = ActivityRowOf("9303");
        Header().Turnover = turnover;
    }
};

TEST_F(OfferPremium, DiscountSurchargeAndTheOfferMinimum) {
    struct Case {
        const char* name;
        int property;
        int loyaltyChoice;  // 0, 5, 10, 15 %
        int frequency;
        unsigned total, discount, surcharge, discounted, instalment;
    };
    // Traces: 4 000 is raised to the 10 000 basic minimum, less 10 % is 9 000, and that is raised
    // to the 20 000 offer minimum. Quarterly adds 6 %: 53 000 / 4 = 13 250. The monthly 4 087.5
    // rounds half up to 4 088.
    const Case cases[] = {
        {"4 000 becomes 10 000, 10 % off, then the minimum", 4'000, 2, kYearly, 10'000, 1'000, 0, 20'000, 20'000},
        {"no minimum above 20 000", 50'000, 2, kYearly, 50'000, 5'000, 0, 45'000, 45'000},
        // monthly: RoundToInt((50 000 - 5 000) × 0.09) = 4 050; 49 050 / 12 = 4 087.5
        {"monthly surcharge on the discounted total", 50'000, 2, kMonthly, 50'000, 5'000, 4'050, 49'050, 4'088},
        {"quarterly", 50'000, 0, 1, 50'000, 0, 3'000, 53'000, 13'250},
        {"no cover at all", 0, 2, kYearly, 0, 0, 0, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        g_Offer.ResetAll();
        // Each case has one site with only a property premium, so the total depends on that
        // premium and the header choices alone.
        SetPropertyPremium(g_Offer.Sites[0], c.property);
        Header().LoyaltyDiscountChoice = c.loyaltyChoice;
        Header().PaymentFrequency = c.frequency;
        EXPECT_EQ(g_Offer.GetTotalAnnualPremium(), c.total);
        EXPECT_EQ(g_Offer.GetDiscountAmount(), c.discount);
        EXPECT_EQ(g_Offer.GetInstalmentSurcharge(), c.surcharge);
        EXPECT_EQ(g_Offer.GetDiscountedAnnualPremium(), c.discounted);
        EXPECT_EQ(g_Offer.GetInstalmentAmount(), c.instalment);
    }
}

TEST_F(OfferPremium, TariffDiscountAddsTenComponentsWithoutALimit) {
    // The trailing comments give each component's percent. Their sum is 5+5+25+15+20+10+50+10+20+5
    // = 165.
    Header().TermDiscount = 1;                 // 5
    Header().StartUpDiscount = 1;              // 5
    Header().QuantityDiscountChoice = 5;       // 25
    Header().LoyaltyDiscountChoice = 3;        // 15
    Header().AgentDiscountChoice = 4;          // 20
    Header().PriorityTradeDiscountChoice = 1;  // 10
    // Set as a percent on the offer itself rather than as a header choice.
    g_Offer.BusinessPolicyDiscount = 50;
    Header().SpecialistDiscountChoice = 2;     // 10
    Header().RiskDiscountChoice = 4;           // 20
    Header().DirectDebitDiscountChoice = 1;    // 5
    EXPECT_DOUBLE_EQ(g_Offer.GetTariffDiscountPercent(), 165.0);

    // Above 100 % the payable premium is 0, and a premium of 0 gets no minimum, also with the
    // (negative) monthly surcharge on it.
    SetPropertyPremium(g_Offer.Sites[0], 50'000);
    Header().PaymentFrequency = kMonthly;
    // The discount is not capped at the premium: 50 000 × 1.65 = 82 500.
    EXPECT_EQ(g_Offer.GetDiscountAmount(), 82'500u);
    EXPECT_EQ(g_Offer.GetInstalmentSurcharge(), 0u);
    EXPECT_EQ(g_Offer.GetDiscountedAnnualPremium(), 0u);
    EXPECT_EQ(g_Offer.GetFixedTermPremium(), 0u);
}

TEST_F(OfferPremium, EquipmentLineAndTheSmallerMinimum) {
    // The electrical minimum raises 2 999 to 3 000 in the total. After that, the smaller 10 000
    // offer minimum applies instead of 20 000.
    SetElectricalPremium(g_Offer.Sites[0], 2'999);
    EXPECT_EQ(g_Offer.GetEquipmentPremium(), 2'999u);
    EXPECT_EQ(g_Offer.GetTotalAnnualPremium(), 3'000u);
    EXPECT_TRUE(g_Offer.IsEquipmentOnlyOffer());
    EXPECT_TRUE(g_Offer.QualifiesForEquipmentMinimum());
    EXPECT_EQ(g_Offer.GetDiscountedAnnualPremium(), 10'000u);

    // Pupils' liability keeps the smaller minimum; it is not an equipment-only offer any more.
    g_Offer.Sites[0].HazardClass[2] = 2;
    Header().PupilCount = 2;  // 2 × 1 500 = 3 000, raised to the liability minimum of 5 000
    // 3 000 of equipment plus the 5 000 liability minimum.
    EXPECT_EQ(g_Offer.GetTotalAnnualPremium(), 8'000u);
    EXPECT_FALSE(g_Offer.IsEquipmentOnlyOffer());
    EXPECT_TRUE(g_Offer.QualifiesForEquipmentMinimum());
    EXPECT_EQ(g_Offer.GetDiscountedAnnualPremium(), 10'000u);

    // Any other cover brings back the ordinary minimum.
    Header().CourierRobberySum = 100;
    // A courier sum of 100 gives 750 Ft, which is enough to lose the smaller minimum.
    EXPECT_FALSE(g_Offer.QualifiesForEquipmentMinimum());
    EXPECT_EQ(g_Offer.GetDiscountedAnnualPremium(), 20'000u);
}

TEST_F(OfferPremium, FuneralActivityMinimum) {
    struct Case {
        int turnover;
        int termKind;
        int shortTermChoice;
        unsigned discounted;
        unsigned fixedTerm;
    };
    // The turnover of 10 000 is the edge: it still gets the lower 30 000, while 10 001 gets 40
    // 000.
    const Case cases[] = {
        {10'000, 0, 0, 30'000, 30'000},
        {10'001, 0, 0, 40'000, 40'000},
        // a fixed term: 30 000 × 0.3 = 9 000 is raised only to 20 000
        {10'000, 1, 0, 30'000, 20'000},
        // an end before the start: no reduction
        {10'000, 1, -1, 30'000, 30'000},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.turnover);
        g_Offer.ResetAll();
        Header().PaymentFrequency = kYearly;
        SetPropertyPremium(g_Offer.Sites[0], 4'000);
        SetFuneralSite(c.turnover);
        Header().TermKind = c.termKind;
        Header().ShortTermChoice = c.shortTermChoice;
        // The total is still the 10 000 basic minimum. The funeral minimum applies only from the
        // discounted premium on.
        EXPECT_EQ(g_Offer.GetTotalAnnualPremium(), 10'000u);
        EXPECT_EQ(g_Offer.GetDiscountedAnnualPremium(), c.discounted);
        EXPECT_EQ(g_Offer.GetFixedTermPremium(), c.fixedTerm);
    }
    // The rule raises any premium it is given, 0 included; without 9303 it changes nothing.
    EXPECT_EQ(g_Offer.ApplyFuneralMinimum(0), 30'000u);
    // The arguments are premium and turnover: 35 000 is below the 40 000 level for 10 001 eFt, so
    // it is raised.
    EXPECT_EQ(g_Offer.CalcFuneralMinimum(35'000, 10'001), 40'000u);
    // Without the activity on any site, the funeral rule leaves a premium as it is.
    g_Offer.Sites[0].ActivityIndex = -1;
    EXPECT_EQ(g_Offer.ApplyFuneralMinimum(0), 0u);
}

TEST_F(OfferPremium, FixedTermAndInstalments) {
    SetPropertyPremium(g_Offer.Sites[0], 50'000);
    Header().TermKind = 1;
    Header().PaymentFrequency = kMonthly;  // no surcharge and one payment for a fixed term
    struct Case {
        int shortTermChoice;
        unsigned premium;
    };
    // 0.3 of 50 000 is raised to the minimum
    for (const Case& c : {Case{7, 50'000}, Case{0, 20'000}, Case{3, 30'000}, Case{8, 50'000}}) {
        Header().ShortTermChoice = c.shortTermChoice;
        EXPECT_EQ(g_Offer.GetFixedTermPremium(), c.premium) << c.shortTermChoice;
    }
    EXPECT_EQ(g_Offer.GetDiscountedAnnualPremium(), 50'000u);
    EXPECT_EQ(g_Offer.GetInstalmentAmount(), 50'000u);

    // The last argument switches the minimum: 15 000 stays without it and is raised to 20 000 with
    // it.
    EXPECT_EQ(g_Offer.CalcFixedTermPremium(1, 0, 50'000, 0), 15'000u);
    EXPECT_EQ(g_Offer.CalcFixedTermPremium(1, 0, 50'000, 1), 20'000u);
    // Term kind 0 is open-ended, so the premium is the whole annual one.
    EXPECT_EQ(g_Offer.CalcFixedTermPremium(0, 0, 50'000, 1), 50'000u);
    // A premium of 0 is never raised by the minimum.
    EXPECT_EQ(g_Offer.CalcFixedTermPremium(1, 0, 0, 1), 0u);
    // Arguments are term kind, frequency and amount. Quarterly is 10 001 / 4, a frequency outside
    // the table pays the whole amount, and a fixed term pays once.
    EXPECT_EQ(CTavrin::CalcInstalmentAmount(0, 1, 10'001), 2'500u);  // 2 500.25
    EXPECT_EQ(CTavrin::CalcInstalmentAmount(0, 9, 10'001), 10'001u);
    EXPECT_EQ(CTavrin::CalcInstalmentAmount(1, 0, 10'001), 10'001u);
    // 9 % of 10 000 for monthly payment on an open-ended term. A fixed term has no surcharge.
    EXPECT_EQ(CTavrin::CalcInstalmentSurcharge(0, 0, 10'000), 900u);
    EXPECT_EQ(CTavrin::CalcInstalmentSurcharge(1, 0, 10'000), 0u);
}

// Lines that together pass 2^32 forints add up to their whole value, and so do the premium to
// pay and its instalments.
TEST_F(OfferPremium, TotalsHoldTheirWholeValue) {
    Header().CourierRobberySum = 400'000'000;  // 3 000 000 000 Ft
    Header().TransitValue1 = 200'000'000;      // 200 000 000 × 21 = 4 200 000 000 Ft
    // 400 000 000 × 7.5 = 3 000 000 000. Each line alone is below 2^32 (about 4.29 billion), but
    // their sum is not.
    EXPECT_EQ(g_Offer.GetCourierRobberyPremium(), 3'000'000'000u);
    EXPECT_EQ(g_Offer.GetTransitPremium(), 4'200'000'000u);
    EXPECT_EQ(g_Offer.GetTotalAnnualPremium(), 7'200'000'000u);
    Header().PaymentFrequency = kMonthly;  // 9 % surcharge: 7 848 000 000 Ft, 654 000 000 a month
    // 7 200 000 000 × 1.09 = 7 848 000 000, and divided by 12 it is 654 000 000.
    EXPECT_EQ(g_Offer.GetDiscountedAnnualPremium(), 7'848'000'000u);
    EXPECT_EQ(g_Offer.GetInstalmentAmount(), 654'000'000u);
}

// Premium totals stay at the largest total instead of wrapping; a winery's negative factor, which
// only a damaged offer can hold, prices the module at 0 and leaves the site's other premiums whole.
TEST_F(OfferPremium, TotalsStayAtTheLargestAndANegativeFactorCountsAsZero) {
    // AddPremiums saturates: the sum would pass kLargestTotal, so it stays there.
    EXPECT_EQ(AddPremiums({kLargestTotal - 1, 5}), kLargestTotal);
    // ~0ull + 1 wraps to 0 in plain unsigned arithmetic; here it yields kLargestTotal.
    EXPECT_EQ(AddPremiums({~0ull, 1}), kLargestTotal);
    g_Offer.SiteCount = 3;
    // Three sites at half the largest each give 1.5 times the largest, which is capped the same
    // way.
    EXPECT_EQ(SumSites(g_Offer, [](const CTelephely&) { return kLargestTotal / 2; }), kLargestTotal);

    g_Offer.SiteCount = 1;
    CTelephely& site = g_Offer.Sites[0];
    site.ActivityIndex = ActivityRowOf("1593");
    site.BuildingOwn = 10'000;
    // The rate of fire class 4 on 10 000 eFt of own buildings.
    site.ClassRate[0] = CTavrin::GetClassRate(0, 4);  // 16 500 Ft, as a site's basic cover is worked out
    site.Winery.Amount = 26'000;
    site.Winery.LimitIndex = 1;  // 104 000 Ft at the factor 1.0
    site.Winery.AutoMinimum = 0;
    site.Winery.PremiumFactor = -1.0;
    const SiteCoverPremiums premiums = GetSiteCoverPremiums(g_Offer, 0);
    EXPECT_EQ(premiums.Basic, 16'500u);
    EXPECT_EQ(premiums.Winery, 0u);
    EXPECT_EQ(premiums.Total, 16'500u);
    EXPECT_EQ(g_Offer.SumSiteWineryPremiums(), 0u);
    const ULONGLONG total = g_Offer.GetTotalAnnualPremium();
    site.Winery.LimitIndex = 0;  // as without the module
    // The negative factor gives the same total as having no winery module at all.
    EXPECT_EQ(total, g_Offer.GetTotalAnnualPremium());
}

// An offer with something in every line.
void FillEveryLine(CTavrin& offer) {
    // Three sites, each with every site-level cover. The second site also gets a winery on
    // activity 1593, and the header adds every offer-level cover.
    offer.SiteCount = 3;
    for (int index = 0; index < 3; ++index) {
        CTelephely& site = offer.Sites[static_cast<size_t>(index)];
        site.BuildingOwn = 3'000 * (index + 1);
        site.StockOwn = 700;
        site.HazardClass = {3, 2, 2};
        site.ClassRate = {0.74, 2.3, 0.55};
        site.EquipmentCategory[0] = 3;
        site.EquipmentSum[0] = 150;
        site.ComputerSum[0] = 400 + 10 * index;
        site.ComputerKind[0] = 2;
        site.ComputerTransport[0] = 1;
        site.GlassKind[0] = 2;
        site.GlassArea[0] = 5;
        site.GlassUnitPrice[0] = 30;
        site.DataRecovery.RowCover[0] = 1;
        site.DataRecovery.RowPieces[0] = 2;
        site.Solar.SumInsured = 12'000;
        site.Solar.ElectricalModule = 1;
        site.Solar.PctDeductibleChoice = 3;
    }
    offer.Sites[1].ActivityIndex = ActivityRowOf("1593");
    offer.Sites[1].Winery.Amount = 5'000;
    offer.Sites[1].Winery.LimitIndex = 2;
    CAjanlat& header = offer.Header;
    header.Turnover = 20'000;
    header.EmployeeCount = 12;
    header.PupilCount = 40;
    header.NoProductLiability = 0;
    header.InterruptionBasis = 8'000;
    header.CourierRobberySum = 500;
    header.TransitValue1 = 300;
    header.SolarInterruption = {600, 2, 2};
}

TEST_F(OfferPremium, WhileASiteIsEditedTheOtherSitesComeFromTheDocument) {
    FillEveryLine(g_Offer);
    const unsigned total = g_Offer.GetTotalAnnualPremium();
    for (int number = 1; number <= 3; ++number) {
        CTelephely& site = g_Offer.Sites[static_cast<size_t>(number - 1)];
        // The first argument is the 1-based number of the site being edited, and the rest are its
        // premiums and sums as the site sheet holds them. Passing the stored values must give back
        // the stored total.
        EXPECT_EQ(g_Offer.GetTotalAnnualPremiumExcept(
                      number, site.GetPropertyPremium(), site.GetBurglaryPremium(), site.GetElectricalPremium(),
                      site.GetComputerBasePremium(), site.GetItemisedGlassPremium(), site.GetComputerSum(),
                      site.GetComputerPremium() != 0 ? static_cast<unsigned>(site.DataRecovery.GetTotalPremium()) : 0,
                      site.GetComputerExtraPremium(),
                      CBoraszat::IsWineryActivity(site.ActivityIndex) ? site.Winery.GetPremium() : 0,
                      site.GetFlaggedComputerSum(), site.Solar.GetAnnualPremium()),
                  total)
            << number;
    }
    // The edited site's values take the place of its stored ones.
    EXPECT_LT(g_Offer.GetTotalAnnualPremiumExcept(1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0), total);
}

TEST_F(OfferPremium, EveryLineEntersTheTotal) {
    FillEveryLine(g_Offer);
    // Each line is listed with the minimum the total applies to it, so the plain sum below must
    // match the total.
    const ULONGLONG lines[] = {
        CTavrin::ApplyBasicMinimum(g_Offer.SumSitePropertyPremiums()),
        g_Offer.SumSiteBurglaryPremiums(),
        CTavrin::ApplyElectricalMinimum(g_Offer.GetEquipmentPremium()),
        g_Offer.GetGlassPremium(0, 0),
        g_Offer.GetCourierRobberyPremium(),
        g_Offer.GetInterruptionPremium(),
        g_Offer.GetSolarInterruptionPremium(),
        CTavrin::ApplyLiabilityMinimum(g_Offer.GetLiabilityPremiumTotal(), 1),
        g_Offer.GetTransitPremium(),
        g_Offer.SumSiteDataBackupPremiums(),
        g_Offer.SumSiteWineryPremiums(),
        g_Offer.SumSiteSolarPremiums(),
    };
    ULONGLONG sum = 0;
    for (ULONGLONG line : lines) {
        // Every line non-zero, so a line left out of the total would make the sums differ.
        EXPECT_NE(line, 0u);
        sum += line;
    }
    EXPECT_EQ(g_Offer.GetTotalAnnualPremium(), sum);
    // Data recovery counts only with a computer premium.
    for (int index = 0; index < 3; ++index) g_Offer.Sites[static_cast<size_t>(index)].ComputerSum = {};
    EXPECT_EQ(g_Offer.SumSiteDataBackupPremiums(), 0u);
}

// The summary's equipment row: the equipment premium raised to its 3 000 Ft minimum, plus the data
// backup (one piece of package 3's first row: 9 570 Ft) only while there is a computer premium.
TEST_F(OfferPremium, SummaryEquipmentRowAddsDataBackupBesideComputers) {
    g_Offer.SiteCount = 1;
    CTelephely& site = g_Offer.Sites[0];
    site.ComputerSum[0] = 400;
    site.ComputerKind[0] = 2;
    site.ComputerTransport[0] = 1;
    site.DataRecovery.RowCover[0] = 1;
    site.DataRecovery.RowPieces[0] = 1;
    // 400 eFt of computers of kind 2 with transport give 4 200 Ft.
    ASSERT_EQ(g_Offer.GetEquipmentPremium(), 4'200u);
    EXPECT_EQ(GetOfferSummaryFigures(g_Offer).EquipmentRow, 13'770u);  // 4 200 + 9 570

    // Electrical equipment alone: the data backup does not count.
    site.ComputerSum[0] = 0;
    site.EquipmentCategory[0] = 3;
    site.EquipmentSum[0] = 10;
    ASSERT_EQ(g_Offer.GetComputerPremium(), 0u);
    ASSERT_NE(g_Offer.GetEquipmentPremium(), 0u);
    ASSERT_LT(g_Offer.GetEquipmentPremium(), 3'000u);
    // A small electrical premium is raised to 3 000. The data recovery rows still set on the site
    // are not added.
    EXPECT_EQ(GetOfferSummaryFigures(g_Offer).EquipmentRow, 3'000u);
}

TEST_F(OfferPremium, SumsAverageRateAndPml) {
    // An empty offer has an average rate of 0, not a division by zero.
    EXPECT_EQ(g_Offer.GetAverageRate(), 0.0);
    EXPECT_EQ(g_Offer.SumByCategory(5), 0u);

    g_Offer.SiteCount = 2;
    SetPropertyPremium(g_Offer.Sites[0], 30'000);
    g_Offer.Sites[0].BuildingProvision = 2;  // 10 %: 33 000 eFt insured
    g_Offer.Sites[1].StockOwn = 40'000;
    g_Offer.Sites[1].HazardClass[0] = 2;
    Header().InterruptionBasis = 10'000;
    Header().InterruptionPeriodChoice = 1;  // limit 7 500
    struct Category {
        int category;
        UINT sum;
    };
    // Category 12 holds the 3 000 of the 10 % provision on 30 000, and category 18 holds the 33
    // 000 insured in total.
    for (const Category& c : {Category{0, 30'000}, Category{2, 40'000}, Category{12, 3'000}, Category{18, 33'000},
                              Category{20, 40'000}, Category{24, 40'000}, Category{5, 0}, Category{27, 0}})
        EXPECT_EQ(g_Offer.SumByCategory(c.category), c.sum) << c.category;
    // Only the second site has fire class 2 set, so its index 1 comes back.
    EXPECT_EQ(g_Offer.FindSiteWithHighestFireClass(), 1);
    // 40 000 of stock plus the 7 500 interruption limit, against the first site's 33 000 + 7 500.
    EXPECT_EQ(g_Offer.GetLargestExposure(), 47'500u);  // the second site is larger
    // At 50 %, half of the 40 000 stock is 20 000, and the interruption limit of 7 500 is added in
    // full.
    EXPECT_EQ(g_Offer.GetPmlAtPercent(50), 7'500u + 20'000u);
    g_Offer.PmlPercent = 100;
    // GetPml uses the offer's PmlPercent. At 100 % it equals the largest exposure.
    EXPECT_EQ(g_Offer.GetPml(), 47'500u);
    const double insured = 33'000 + 40'000 + 7'500;
    // The discounted premium divided by 80 500 eFt: the two sites' insured sums plus the
    // interruption limit.
    EXPECT_DOUBLE_EQ(g_Offer.GetAverageRate(), g_Offer.GetDiscountedAnnualPremium() / insured);
}

TEST_F(OfferPremium, CoverStateOfTheEquipmentCovers) {
    // The arguments are two premiums. The state is 1 when only the second is non-zero, 2 when only
    // the first is, and 0 when both or neither are.
    EXPECT_EQ(CTavrin::CalcCoverState(0, 5), 1);
    EXPECT_EQ(CTavrin::CalcCoverState(5, 0), 2);
    EXPECT_EQ(CTavrin::CalcCoverState(5, 5), 0);
    EXPECT_EQ(CTavrin::CalcCoverState(0, 0), 0);
    SetElectricalPremium(g_Offer.Sites[0], 1'000);
    EXPECT_EQ(g_Offer.GetComputerCoverState(0), 2);
    // Index 16 is outside the kinds, so it gives state 0.
    EXPECT_EQ(g_Offer.GetComputerCoverState(16), 0);
    EXPECT_EQ(g_Offer.GetOfferComputerCoverState(), 2);
}

}  // namespace
