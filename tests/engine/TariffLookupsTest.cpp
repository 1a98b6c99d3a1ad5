// The tariff look-ups of the offer: step functions at their bounds, computer bands, minimum premiums,
// and every look-up by index just outside its list.
#include <gtest/gtest.h>

#include <climits>

#include "document/CTavrin.h"
#include "document/FlagSet.h"

namespace {

// ResetAll before and after each test, because several look-ups read global offer state: header
// multipliers, sites, the business-policy discount.
class TariffLookups : public ::testing::Test {
protected:
    void SetUp() override { g_Offer.ResetAll(); }
    void TearDown() override { g_Offer.ResetAll(); }
};

// Kind chooses the factor table, Index its row, and Amount is used only by the banded kinds.
struct FactorCase {
    unsigned Kind;
    int Index;
    unsigned Amount;
    double Factor;
};

// Kind 0 is banded by amount and ignores the index: 50 000 → 1.0, 50 001 → 0.9, and 0.6 from 300
// 001 up to UINT_MAX. Kind 1 gives 1.2 for index 1 and also for -3. Kind 3 has rows 0–7, with 8
// and -1 giving 0.0, and unknown kind 4 gives 1.0.
TEST_F(TariffLookups, BasicCoverFactors) {
    const FactorCase cases[] = {
        {0, 0, 0, 1.0},          {0, 0, 50'000, 1.0},     {0, 0, 50'001, 0.9},     {0, 0, 100'000, 0.9},
        {0, 0, 200'001, 0.65},   {0, 0, 300'000, 0.65},   {0, 0, 300'001, 0.6},    {0, 5, UINT_MAX, 0.6},
        {1, 0, 0, 1.0},          {1, 1, 0, 1.2},          {1, -3, 0, 1.2},         {2, 0, 0, 1.0},
        {2, 1, 0, 1.1},          {3, 0, 0, 1.0},          {3, 7, 0, 1.05},         {3, 8, 0, 0.0},
        {3, -1, 0, 0.0},         {4, 3, 0, 1.0},
    };
    for (const FactorCase& c : cases)
        EXPECT_DOUBLE_EQ(CTavrin::GetBasicTariffFactor(c.Kind, c.Index, c.Amount), c.Factor)
            << "kind " << c.Kind << " index " << c.Index << " amount " << c.Amount;
}

// Burglary kind 0 bands: 10 000 → 1.0, 10 001 → 0.95, 150 001 → 0.8. Kind 1 gives 1.0 in each case
// shown. Kind 2 ends at row 7 and kind 3 at row 8. Unknown kind 7 gives 1.0.
TEST_F(TariffLookups, BurglaryFactors) {
    const FactorCase cases[] = {
        {0, 0, 10'000, 1.0}, {0, 0, 10'001, 0.95}, {0, 0, 150'000, 0.85}, {0, 0, 150'001, 0.8},
        {1, 0, 0, 1.0},      {1, 1, 99, 1.0},      {1, 1000, 0, 1.0},     {2, 6, 0, 0.5},
        {2, 8, 0, 0.0},      {3, 0, 0, 1.0},       {3, 8, 0, 0.35},       {3, 9, 0, 0.0},
        {3, -1, 0, 0.0},     {7, 0, 0, 1.0},
    };
    for (const FactorCase& c : cases)
        EXPECT_DOUBLE_EQ(CTavrin::GetBurglaryTariffFactor(c.Kind, c.Index, c.Amount), c.Factor)
            << "kind " << c.Kind << " index " << c.Index << " amount " << c.Amount;
}

// Table 0 has rows up to 7 and table 1 up to 4. Table 3, or a row past the end, gives 0.0.
TEST_F(TariffLookups, ClassRates) {
    EXPECT_DOUBLE_EQ(CTavrin::GetClassRate(0, 7), 2.26);
    EXPECT_DOUBLE_EQ(CTavrin::GetClassRate(1, 4), 7.1);
    EXPECT_DOUBLE_EQ(CTavrin::GetClassRate(2, 5), 1.0);
    EXPECT_DOUBLE_EQ(CTavrin::GetClassRate(0, 8), 0.0);
    EXPECT_DOUBLE_EQ(CTavrin::GetClassRate(1, 5), 0.0);
    EXPECT_DOUBLE_EQ(CTavrin::GetClassRate(2, -1), 0.0);
    EXPECT_DOUBLE_EQ(CTavrin::GetClassRate(3, 1), 0.0);
}

// Band edges: up to 50 eFt the rate is 0; 51–600 gives 12/3; 601–2 000 gives 7.7/1.9; above 200
// 000 gives 2.5/0.6.
TEST_F(TariffLookups, ComputerRatesByBand) {
    struct Case {
        unsigned SumEft;
        double Rate;
        double RateB;
    };
    const Case cases[] = {
        {0, 0, 0},           {50, 0, 0},           {51, 12, 3},         {600, 12, 3},
        {601, 7.7, 1.9},     {2'000, 7.7, 1.9},    {2'001, 5.5, 1.4},   {30'001, 4, 1},
        {200'000, 3, 0.8},   {200'001, 2.5, 0.6},
        // 4 294 968 eFt is more forints than 32 bits hold: still the top band, not a small sum.
        {4'294'968, 2.5, 0.6}, {UINT_MAX, 2.5, 0.6},
    };
    for (const Case& c : cases) {
        EXPECT_DOUBLE_EQ(CTavrin::GetComputerRate(c.SumEft), c.Rate) << c.SumEft;
        EXPECT_DOUBLE_EQ(CTavrin::GetComputerRateB(c.SumEft), c.RateB) << c.SumEft;
    }
}

// The arguments are premium and sum in eFt. A zero premium stays 0. Sums of 100 and 50 eFt both
// get the 3 000 minimum, 1 000 eFt gets 7 200 (8 000 is kept), and the top band gets 600 000.
TEST_F(TariffLookups, ComputerMinimums) {
    EXPECT_EQ(CTavrin::ApplyComputerMinimum(0, 5'000), 0u);
    EXPECT_EQ(CTavrin::ApplyComputerMinimum(1, 100), 3'000u);
    EXPECT_EQ(CTavrin::ApplyComputerMinimum(1, 50), 3'000u);  // a free sum counts as band 0
    EXPECT_EQ(CTavrin::ApplyComputerMinimum(5'000, 1'000), 7'200u);
    EXPECT_EQ(CTavrin::ApplyComputerMinimum(8'000, 1'000), 8'000u);
    EXPECT_EQ(CTavrin::ApplyComputerMinimum(1, 4'294'968), 600'000u);
    EXPECT_EQ(CTavrin::ApplyComputerMinimumB(1, 40'000), 33'000u);
    EXPECT_EQ(CTavrin::ApplyComputerMinimumB(0, 40'000), 0u);
    EXPECT_EQ(CTavrin::ApplyComputerMinimumB(200'000, 300'000), 200'000u);
}

// Any basic premium from 1 to 9 999 is lifted to 10 000, while 0 stays 0. The electrical minimum
// is 3 000.
TEST_F(TariffLookups, MinimumPremiums) {
    EXPECT_EQ(CTavrin::ApplyBasicMinimum(0), 0u);
    EXPECT_EQ(CTavrin::ApplyBasicMinimum(1), 10'000u);
    EXPECT_EQ(CTavrin::ApplyBasicMinimum(9'999), 10'000u);
    EXPECT_EQ(CTavrin::ApplyBasicMinimum(10'001), 10'001u);
    EXPECT_EQ(CTavrin::ApplyElectricalMinimum(2'999), 3'000u);
    EXPECT_EQ(CTavrin::ApplyElectricalMinimum(0), 0u);

    struct Case {
        unsigned Premium;
        int LimitIndex;
        unsigned Result;
    };
    // Liability minimums by limit index rise from 5 000 to 200 000 at index 14. Indexes 15 and -1
    // fall back to 5 000, a zero premium stays 0, and a premium above its minimum (60 000) is
    // kept.
    const Case cases[] = {
        {1, 0, 5'000},        {24'999, 3, 25'000},  {25'000, 3, 25'000}, {0, 14, 0},
        {1, 6, 25'000},       {1, 7, 35'000},       {1, 8, 50'000},      {1, 10, 75'000},
        {1, 12, 100'000},     {1, 13, 150'000},     {1, 14, 200'000},    {1, 15, 5'000},
        {1, -1, 5'000},       {60'000, 5, 60'000},
    };
    for (const Case& c : cases)
        EXPECT_EQ(CTavrin::ApplyLiabilityMinimum(c.Premium, c.LimitIndex), c.Result)
            << c.Premium << " at limit " << c.LimitIndex;
}

// Turnover steps run from 1.0 up to 10 000 down to 0.1 above 3 000 000. A nonzero second argument
// switches the degression off (1.0). A headcount of -1 gives 0.0.
TEST_F(TariffLookups, DegressionAndHeadcount) {
    EXPECT_DOUBLE_EQ(CTavrin::GetTurnoverDegression(10'000, 0), 1.0);
    EXPECT_DOUBLE_EQ(CTavrin::GetTurnoverDegression(10'001, 0), 0.85);
    EXPECT_DOUBLE_EQ(CTavrin::GetTurnoverDegression(75'000, 0), 0.4);
    EXPECT_DOUBLE_EQ(CTavrin::GetTurnoverDegression(3'000'000, 0), 0.12);
    EXPECT_DOUBLE_EQ(CTavrin::GetTurnoverDegression(3'000'001, 0), 0.1);
    EXPECT_DOUBLE_EQ(CTavrin::GetTurnoverDegression(3'000'001, 1), 1.0);

    EXPECT_DOUBLE_EQ(CTavrin::GetHeadcountFactor(0), 1.0);
    EXPECT_DOUBLE_EQ(CTavrin::GetHeadcountFactor(25), 1.0);
    EXPECT_DOUBLE_EQ(CTavrin::GetHeadcountFactor(26), 0.9);
    EXPECT_DOUBLE_EQ(CTavrin::GetHeadcountFactor(100), 0.85);
    EXPECT_DOUBLE_EQ(CTavrin::GetHeadcountFactor(101), 0.8);
    EXPECT_DOUBLE_EQ(CTavrin::GetHeadcountFactor(-1), 0.0);
}

TEST_F(TariffLookups, LiabilityLimitChoiceCounts) {
    // Rows: level 0, 1, 2, 4; columns: kind 0, 1, 2, 3, 4.
    const int levels[] = {0, 1, 2, 4};
    const int counts[4][5] = {{7, 3, 3, 0, 0}, {15, 15, 15, 0, 0}, {13, 13, 4, 0, 0}, {0, 0, 4, 0, 3}};
    // Level 3 has no row in the table, and kinds 5 and -1 fall outside the columns; all give 0.
    for (int row = 0; row < 4; ++row)
        for (int kind = 0; kind < 5; ++kind)
            EXPECT_EQ(CTavrin::GetLiabilityLimitChoiceCount(levels[row], kind), counts[row][kind])
                << "level " << levels[row] << " kind " << kind;
    EXPECT_EQ(CTavrin::GetLiabilityLimitChoiceCount(3, 0), 0);
    EXPECT_EQ(CTavrin::GetLiabilityLimitChoiceCount(1, 5), 0);
    EXPECT_EQ(CTavrin::GetLiabilityLimitChoiceCount(1, -1), 0);
}

// (100 + 50) × 1.2 = 180 for choice 4. Choice 1 is 5 %: 10 × 1.05 = 10.5 → 11. Choices 5 and -1
// add nothing.
TEST_F(TariffLookups, ValueProvisionAndSums) {
    EXPECT_EQ(CTavrin::ApplyValueProvision(100, 50, 4), 180);
    EXPECT_EQ(CTavrin::ApplyValueProvision(10, 0, 1), 11);  // 10.5 rounds up
    EXPECT_EQ(CTavrin::ApplyValueProvision(100, 0, 5), 100);  // an unknown choice adds nothing
    EXPECT_EQ(CTavrin::ApplyValueProvision(100, 0, -1), 100);
    EXPECT_DOUBLE_EQ(CTavrin::GetValueProvisionRate(3), 0.15);
    EXPECT_EQ(CTavrin::SumAssetGroups(1, 2, 3, 4, 5), 15);
    EXPECT_EQ(CTavrin::SumOwnForeign(7, 8), 15);
    EXPECT_EQ(CTavrin::GetSingleAmount(42), 42);
    // First-risk choice 0 is the full 100 %, 7 is 2.5 % and 9 is outside the list.
    // GetBooleanFactor gives 1.0 for any nonzero input, even -4.
    EXPECT_DOUBLE_EQ(CTavrin::GetFirstRiskPercent(0), 100);
    EXPECT_DOUBLE_EQ(CTavrin::GetFirstRiskPercent(7), 2.5);
    EXPECT_DOUBLE_EQ(CTavrin::GetFirstRiskPercent(9), 0);
    EXPECT_DOUBLE_EQ(CTavrin::GetBooleanFactor(0), 0.0);
    EXPECT_DOUBLE_EQ(CTavrin::GetBooleanFactor(-4), 1.0);
}

// Category 16 takes the given own rate (27), while category 3 has the fixed rate 35. Category 16
// shows as code 99, and categories 0, 17 and -1 give no rate.
TEST_F(TariffLookups, EquipmentCategories) {
    EXPECT_DOUBLE_EQ(CTavrin::GetEquipmentRate(16, 27), 27);
    EXPECT_DOUBLE_EQ(CTavrin::GetEquipmentRate(3, 27), 35);
    EXPECT_DOUBLE_EQ(CTavrin::GetEquipmentRate(0, 27), 0);
    EXPECT_DOUBLE_EQ(CTavrin::GetEquipmentRate(17, 27), 0);
    EXPECT_DOUBLE_EQ(CTavrin::GetEquipmentRate(-1, 27), 0);
    EXPECT_EQ(CTavrin::GetEquipmentCategoryCode(16), 99);
    EXPECT_EQ(CTavrin::GetEquipmentCategoryCode(15), 15);
    EXPECT_EQ(CTavrin::GetEquipmentCategoryCount(), 17);
    EXPECT_EQ(CTavrin::GetEquipmentCategoryName(16), "99 Egyéb");
    EXPECT_EQ(CTavrin::GetEquipmentCategoryName(17), "");
    EXPECT_DOUBLE_EQ(CTavrin::GetEquipmentDeductibleFactor(1), 0.95);
    EXPECT_DOUBLE_EQ(CTavrin::GetEquipmentDeductibleFactor(3), 0.0);
}

// Rates scale with the header multipliers: interruption row 7 gives 2.16 at 0.5, transit row 0
// gives 44 at 2.0, courier gives 9.0 at 1.2. GetInterruptionRatioFactor is static and does not
// read them.
TEST_F(TariffLookups, OfferLevelRatesUseTheHeaderMultipliers) {
    g_Offer.Header.InterruptionMultiplier = 0.5;
    g_Offer.Header.TransitMultiplier = 2.0;
    g_Offer.Header.CourierRobberyMultiplier = 1.2;
    EXPECT_DOUBLE_EQ(g_Offer.GetInterruptionRate(7), 2.16);
    EXPECT_DOUBLE_EQ(g_Offer.GetInterruptionRate(8), 0.0);
    EXPECT_DOUBLE_EQ(g_Offer.GetTransitRate(0), 44);
    EXPECT_DOUBLE_EQ(g_Offer.GetTransitRate(2), 8);
    EXPECT_DOUBLE_EQ(g_Offer.GetTransitRate(3), 0);
    EXPECT_DOUBLE_EQ(g_Offer.GetCourierRobberyRate(), 9.0);
    EXPECT_DOUBLE_EQ(CTavrin::GetInterruptionRatioFactor(2), 0.76);
    EXPECT_DOUBLE_EQ(CTavrin::GetInterruptionRatioFactor(4), 0.0);
}

// The limit is the amount times 1, 0.75, 0.5 or 0.25, rounded up: 101 × 0.5 = 50.5 → 51, 101 ×
// 0.25 = 25.25 → 26.
TEST_F(TariffLookups, InterruptionLimitAndTerms) {
    EXPECT_EQ(CTavrin::GetInterruptionLimit(101, 0), 101u);
    EXPECT_EQ(CTavrin::GetInterruptionLimit(101, 1), 76u);  // ceil 75.75
    EXPECT_EQ(CTavrin::GetInterruptionLimit(101, 2), 51u);
    EXPECT_EQ(CTavrin::GetInterruptionLimit(101, 3), 26u);
    EXPECT_EQ(CTavrin::GetInterruptionLimit(101, 4), 0u);
    EXPECT_EQ(CTavrin::GetInterruptionLimit(101, -1), 0u);
    EXPECT_EQ(CTavrin::GetFixedTermMonths(0), 3);
    EXPECT_EQ(CTavrin::GetFixedTermMonths(7), 10);
    EXPECT_DOUBLE_EQ(CTavrin::GetShortTermReduction(0), 0.7);
    EXPECT_DOUBLE_EQ(CTavrin::GetShortTermReduction(8), 0.0);
    EXPECT_DOUBLE_EQ(CTavrin::GetSurchargeRate(0), 0.09);
    EXPECT_DOUBLE_EQ(CTavrin::GetSurchargeRate(4), 0.0);
}

// Every text or factor look-up gives an empty string or 0 just past its list.
// GetLiabilityLimitPair column 0 and column 1 give the two figures of the limit text (35 and 100),
// and column 2 gives 0.
TEST_F(TariffLookups, TextsAndTheirEnds) {
    EXPECT_EQ(CTavrin::GetLiabilityLimitText(7), "35 M Ft/kár;100 M Ft/év");
    EXPECT_EQ(CTavrin::GetLiabilityLimitText(15), "");
    EXPECT_DOUBLE_EQ(CTavrin::GetLiabilityLimitFactor(14), 3.6);
    EXPECT_DOUBLE_EQ(CTavrin::GetLiabilityLimitFactor(15), 0.0);
    EXPECT_EQ(CTavrin::GetLiabilityLimitPair(7, 0), 35);
    EXPECT_EQ(CTavrin::GetLiabilityLimitPair(7, 1), 100);
    EXPECT_EQ(CTavrin::GetLiabilityLimitPair(7, 2), 0);
    EXPECT_EQ(CTavrin::GetLiabilityLimitPair(15, 0), 0);
    EXPECT_EQ(CTavrin::GetLiabilityDeductibleText(2), "10%, de minimum 50 000 Ft");
    EXPECT_EQ(CTavrin::GetLiabilityDeductibleText(3), "");
    EXPECT_DOUBLE_EQ(CTavrin::GetLiabilityDeductibleFactor(-1), 0.0);
    EXPECT_EQ(CTavrin::GetGlassLimitText(8), "1 000 000 Ft/év");
    EXPECT_EQ(CTavrin::GetGlassLimitText(9), "");
    EXPECT_EQ(CTavrin::GetTermText(0), "12 hónap");
    EXPECT_EQ(CTavrin::GetTermText(4), "");
    EXPECT_EQ(CTavrin::GetValuationBasisText(2), "könyv szerinti értéken");
    EXPECT_EQ(CTavrin::GetValuationBasisText(3), "");
    EXPECT_EQ(CTavrin::GetSalutationText(1), " Úrhölgy!");
    EXPECT_EQ(CTavrin::GetSalutationText(-1), "");
}

TEST_F(TariffLookups, DiscountComponents) {
    struct Case {
        unsigned Component;
        int Index;
        double Percent;
    };
    // Component 6 gives 50 for index 50 and 0 for 51. Index -1 and unknown component 10 give 0.
    const Case cases[] = {
        {0, 0, 0}, {0, 1, 5},  {1, 7, 5},   {2, 5, 25}, {2, 6, 0},  {3, 3, 15}, {4, 4, 20}, {5, 1, 10},
        {5, 2, 5}, {6, 50, 50}, {6, 51, 0}, {7, 2, 10}, {8, 4, 20}, {9, 1, 5},  {9, 2, 0},  {2, -1, 0},
        {10, 1, 0},
    };
    for (const Case& c : cases)
        EXPECT_DOUBLE_EQ(CTavrin::GetDiscountComponent(c.Component, c.Index), c.Percent)
            << "component " << c.Component << " index " << c.Index;

    EXPECT_EQ(CTavrin::GetLoyaltyDiscountText(2), "10 %");
    EXPECT_EQ(CTavrin::GetLoyaltyDiscountText(4), "");
    EXPECT_EQ(CTavrin::GetPriorityTradeDiscountText(2), "5 %");
    EXPECT_EQ(CTavrin::GetRiskDiscountText(0), "0 %");
    EXPECT_EQ(CTavrin::GetRiskDiscountText(5), "");
    EXPECT_EQ(CTavrin::GetQuantityDiscountText(5), "25 %");
    EXPECT_EQ(CTavrin::GetQuantityDiscountText(-1), "");
    EXPECT_DOUBLE_EQ(CTavrin::GetProfessionalDiscountChoice(0), 5);
    EXPECT_DOUBLE_EQ(CTavrin::GetProfessionalDiscountChoice(3), 0);
    EXPECT_EQ(CTavrin::GetRiskDiscountChoiceCount(), 5);
    EXPECT_EQ(CTavrin::GetQuantityDiscountChoiceCount(), 6);

    g_Offer.BusinessPolicyDiscount = 12;
    EXPECT_EQ(g_Offer.GetBusinessPolicyDiscount(), 12);
    EXPECT_EQ(CTavrin::GetPriorityTradeChoiceCount(), 3);
    // Setting bit 28 of g_ApprovalFlagsA adds a fourth priority-trade choice.
    SetBit(&g_ApprovalFlagsA, 28, true);
    EXPECT_EQ(CTavrin::GetPriorityTradeChoiceCount(), 4);
}

// Only sites below SiteCount count: kind 0 sums area × unit price, 2 × 30 + 1 × 5 + 1 × 7 = 72,
// ignoring site 2's 10 000. Kind 1 takes its limit from row 0 or 8, and row 9 gives 0.
TEST_F(TariffLookups, GlassLimitAndCommonValuationOverTheSitesInUse) {
    g_Offer.SiteCount = 2;
    g_Offer.Sites[0].GlassArea = {2, 0, 0, 0};
    g_Offer.Sites[0].GlassUnitPrice = {30, 0, 0, 0};
    g_Offer.Sites[1].GlassArea = {1, 1, 0, 0};
    g_Offer.Sites[1].GlassUnitPrice = {5, 7, 0, 0};
    g_Offer.Sites[2].GlassArea = {100, 0, 0, 0};  // not in use
    g_Offer.Sites[2].GlassUnitPrice = {100, 0, 0, 0};
    EXPECT_EQ(g_Offer.GetGlassLimit(0, 4), 72);
    EXPECT_EQ(g_Offer.GetGlassLimit(1, 0), 50);
    EXPECT_EQ(g_Offer.GetGlassLimit(1, 8), 1000);
    EXPECT_EQ(g_Offer.GetGlassLimit(1, 9), 0);

    // Sites 0 and 1 share building valuation 1, so it is returned despite site 2. Their machinery
    // valuations (0 and 2) differ and the result is 3.
    g_Offer.Sites[0].BuildingValuation = 1;
    g_Offer.Sites[1].BuildingValuation = 1;
    g_Offer.Sites[2].BuildingValuation = 2;
    g_Offer.Sites[1].MachineryValuation = 2;
    EXPECT_EQ(g_Offer.GetCommonValuationBasis(0), 1);
    EXPECT_EQ(g_Offer.GetCommonValuationBasis(1), 3);
}

// Both argument sets give a scale of 10, the per-mille cash rate that the burglary premium test
// also charges.
TEST_F(TariffLookups, CashRateWithoutTheApproval) {
    EXPECT_DOUBLE_EQ(g_Offer.GetBurglaryRateScale(0.6, 1, -1, 500), 10);
    EXPECT_DOUBLE_EQ(g_Offer.GetBurglaryRateScale(0.6, 0, 0, 0), 10);
}

}  // namespace
