/*
 * Tests the cover record CNaperomu and its interruption cover CNaperomuUzemszunet. It checks base
 * rates built from the chosen module, deductible row and risk answers, the supplementary limit
 * terms, and the text and count look-ups. Its main subject is the automatic minimum, which
 * rewrites the stored PremiumFactor until the premium reaches 50 000. LiteralWalk steps the factor
 * by 0.01 as a reference, and a randomised test requires the real search to stop at the same
 * factor and premium. g_Offer.LoadVersion is global and changes how a factor below 0.01 is read,
 * so the fixture resets it.
 */
#include <gtest/gtest.h>

#include <random>
#include <vector>

#include "document/CNaperomu.h"
#include "document/CNaperomuUzemszunet.h"
#include "document/CTavrin.h"
#include "document/Rounding.h"

namespace {

constexpr int kRoofIntegrated = 0;  // "tetőbe történő beépítés esetén"

// The offer's file version decides how a premium factor below 0.01 is read.
class SolarCoverTest : public ::testing::Test {
protected:
    // Resetting in both SetUp and TearDown keeps a version set by one test, such as 70 or 71, from
    // leaking into the next.
    void SetUp() override { g_Offer.LoadVersion = 0; }
    void TearDown() override { g_Offer.LoadVersion = 0; }
};

// Bundles the arguments of CalcPremium so cases can be copied and varied. electrical and
// namedPerils switch the two modules, and pctIndex and fixedIndex pick the deductible rows for the
// electrical and the named-perils module.
struct Module {
    int electrical = 0;
    int namedPerils = 0;
    int pctIndex = 0;
    int fixedIndex = 0;
    unsigned sum = 0;
    CNaperomu::RiskAnswers answers{};
    CNaperomu::RiskLimits limits{};
};

// Each helper sets only its own deductible index and leaves the other at 0, with no answers and no
// limits.
Module Electrical(int pctIndex, unsigned sum) { return {1, 0, pctIndex, 0, sum, {}, {}}; }
Module NamedPerils(int fixedIndex, unsigned sum) { return {0, 1, 0, fixedIndex, sum, {}, {}}; }

// Calls the const CalcPremium, so no minimum is applied and the factor stays as stored.
ULONGLONG PremiumOf(const CNaperomu& record, const Module& m) {
    return record.CalcPremium(m.electrical, m.namedPerils, m.pctIndex, m.fixedIndex, m.sum, m.answers, m.limits);
}

// Takes the record by non-const reference because the minimum search writes the adjusted
// PremiumFactor back into it.
ULONGLONG PremiumWithMinimum(CNaperomu& record, const Module& m) {
    return record.CalcPremiumWithMinimum(m.electrical, m.namedPerils, m.pctIndex, m.fixedIndex, m.sum, m.answers,
                                         m.limits);
}

// autoMinimum defaults to 1, so records made for the minimum tests search unless a case passes 0.
CNaperomu WithFactor(double factor, int autoMinimum = 1) {
    CNaperomu record;
    record.PremiumFactor = factor;
    record.AutoMinimum = autoMinimum;
    return record;
}

// The walk in steps of 0.01 exactly as the tariff describes it, one premium per step; false when
// it would take more than maxSteps steps up.
bool LiteralWalk(CNaperomu& record, const Module& m, ULONGLONG& premium, int maxSteps) {
    // Starts from the premium at the current factor. Without AutoMinimum that premium is the
    // result.
    premium = PremiumOf(record, m);
    if (!record.AutoMinimum) return true;
    // Only premiums from 1 to 49 999 are raised. A premium of 0 (no module, or a row outside the
    // list) stays, and so does exactly 50 000.
    if (premium >= 1 && premium <= 49'999) {
        do {
            // maxSteps counts down. The false return lets the caller skip cases such as a tiny
            // factor on a small sum, where the walk would take too long.
            if (maxSteps-- == 0) return false;
            // Round2ViaText after every step keeps the factor on hundredths, so an off-grid start
            // joins the grid after one step.
            record.PremiumFactor = Round2ViaText(record.PremiumFactor + 0.01);
            premium = PremiumOf(record, m);
        } while (premium < 50'000);
    } else if (premium > 50'000 && record.PremiumFactor > 1.0) {
        // The factor is lowered only while the premium is above 50 000 and the factor is above
        // 1.0. Factors at or below 1.0 never move down.
        do {
            record.PremiumFactor = Round2ViaText(record.PremiumFactor - 0.01);
            premium = PremiumOf(record, m);
        } while (premium > 50'000 && record.PremiumFactor > 1.0);
        // The last step down can overshoot. Example: 1.004 on 11 000 eFt becomes 0.99, which is
        // below 1.0, so one step up gives 1.00 and a premium of 55 000.
        if (premium < 50'000 || record.PremiumFactor < 1.0) {
            record.PremiumFactor = Round2ViaText(record.PremiumFactor + 0.01);
            premium = PremiumOf(record, m);
        }
    }
    return true;
}

// Rate and premium without the minimum: premium = rate × sum, e.g. 5.0 × 20 000 = 100 000.
TEST_F(SolarCoverTest, RatesAndPremiumsWithoutTheMinimum) {
    Module roofNamedPerils = NamedPerils(3, 10'000);
    // The roof-integrated answer on fixed row 3 gives the 3.2 per mille base rate.
    roofNamedPerils.answers[kRoofIntegrated] = 1;
    Module stormNamedPerils = roofNamedPerils;
    // Limit slot 0 at row 1 is the storm term, which adds 4 800 here.
    stormNamedPerils.limits = {1, 0, 0, 0, 0, 0};
    Module electricalWithLimits = Electrical(2, 20'000);
    // The electrical module ignores limits, so these rows leave 100 000 unchanged.
    electricalWithLimits.limits = {2, 2, 2, 2, 2, 2};
    Module allAnswersYes = Electrical(1, 1'000);
    // All seven answers multiply the rate, which is rounded to 11.64 before it meets the sum:
    // 11.64 × 1 000 = 11 640.
    allAnswersYes.answers = {1, 1, 1, 1, 1, 1, 1};

    struct Case {
        const char* name;
        Module module;
        double rate;
        unsigned premium;
    };
    const Case cases[] = {
        {"electrical row 2", Electrical(2, 20'000), 5.0, 100'000},
        {"electrical ignores the limits", electricalWithLimits, 5.0, 100'000},
        {"named perils, roof-integrated", roofNamedPerils, 3.2, 32'000},
        // the storm term is trunc(Round2ViaText(0.15 * 3.2) * sum) = 0.48 * 10 000
        {"named perils with storm row 1", stormNamedPerils, 3.2, 32'000 + 4'800},
        // 1.1 * 5 * 2.0 * 1.2 * 1.1 * 1.1 * 0.9^3 = 11.643... rounded to 11.64 per mille
        {"every answer yes", allAnswersYes, 5.5 * 2.0 * 1.2 * 1.1 * 1.1 * 0.9 * 0.9 * 0.9, 11'640},
        {"no module chosen", Module{0, 0, 2, 3, 20'000, {}, {}}, 0.0, 0},
        {"deductible row above the list", Electrical(7, 20'000), 0.0, 0},
        {"deductible row -1", NamedPerils(-1, 20'000), 0.0, 0},
    };
    for (const Case& c : cases) {
        const CNaperomu record = WithFactor(1.0, 0);
        const Module& m = c.module;
        // The expected rate is itself a product of doubles, hence the 1e-12 tolerance instead of
        // exact equality.
        EXPECT_NEAR(record.CalcBaseRate(m.electrical, m.namedPerils, m.pctIndex, m.fixedIndex, m.answers), c.rate, 1e-12)
            << c.name;
        EXPECT_EQ(PremiumOf(record, m), c.premium) << c.name;
    }
}

// The arguments are electrical, named perils, sum, base rate and limits. Rows 3 and -1 lie outside
// the lists, and without named perils no limit adds anything.
TEST_F(SolarCoverTest, SupplementaryLimitsOutsideTheirRowsAddNothing) {
    EXPECT_EQ(CNaperomu::CalcSupplementaryPremium(0, 1, 10'000, 3.2, {3, -1, 0, 0, 0, 0}), 0u);
    EXPECT_EQ(CNaperomu::CalcSupplementaryPremium(0, 0, 10'000, 3.2, {1, 1, 1, 1, 1, 1}), 0u);
    // vandalism row 2 (0.1) and theft row 1 (0.05): 0.32 and 0.16 per mille
    EXPECT_EQ(CNaperomu::CalcSupplementaryPremium(0, 1, 10'000, 3.2, {0, 0, 0, 0, 1, 2}), 1'600u + 3'200u);
}

// Electrical row 2 is 5 per mille. For 6 000 eFt the premium is 30 000 at 1.0; 1.66 gives 49 800
// and 1.67 gives 50 100. For 8 000 eFt at 1.3 the premium is 52 000, which falls to 50 000 at
// 1.25.
TEST_F(SolarCoverTest, AutomaticMinimumMovesTheStoredFactor) {
    struct Case {
        const char* name;
        unsigned sum;
        double factorBefore;
        int autoMinimum;
        double factorAfter;
        unsigned premium;
    };
    const Case cases[] = {
        {"raised from 30 000", 6'000, 1.0, 1, 1.67, 50'100},
        {"lowered from 52 000", 8'000, 1.3, 1, 1.25, 50'000},
        {"lowered, but not below 1.0", 20'000, 1.3, 1, 1.0, 100'000},
        {"exactly the minimum stays", 10'000, 1.0, 1, 1.0, 50'000},
        {"above the minimum at 1.0 stays", 20'000, 1.0, 1, 1.0, 100'000},
        {"above the minimum below 1.0 stays", 20'000, 0.8, 1, 0.8, 80'000},
        {"without the flag nothing moves", 6'000, 1.0, 0, 1.0, 30'000},
        {"no premium, nothing moves", 0, 1.0, 1, 1.0, 0},
        // a first step from a factor off the hundredths lands on them: 1.305 -> 1.30 ... 1.25
        {"lowered from off the grid", 8'000, 1.305, 1, 1.25, 50'000},
        // one step from just above 1.0 goes below it and comes back
        {"one step from 1.004", 11'000, 1.004, 1, 1.0, 55'000},
    };
    for (const Case& c : cases) {
        CNaperomu record = WithFactor(c.factorBefore, c.autoMinimum);
        EXPECT_EQ(PremiumWithMinimum(record, Electrical(2, c.sum)), c.premium) << c.name;
        // Exact double comparison works because the search leaves the factor on hundredths
        // produced by Round2ViaText.
        EXPECT_DOUBLE_EQ(record.PremiumFactor, c.factorAfter) << c.name;
    }
}

// A factor of 0.0 counts as 1.0 for versions 0 and 70 (rate 5.0) and as itself from version 71
// (rate 0.0).
TEST_F(SolarCoverTest, FactorBelowAHundredthCountsAsOneOnlyForOlderFiles) {
    const Module m = Electrical(2, 20'000);
    CNaperomu record = WithFactor(0.0, 0);
    for (int version : {0, 70}) {
        g_Offer.LoadVersion = version;
        EXPECT_DOUBLE_EQ(record.CalcBaseRate(1, 0, 2, 0, m.answers), 5.0) << version;
    }
    g_Offer.LoadVersion = 71;
    EXPECT_DOUBLE_EQ(record.CalcBaseRate(1, 0, 2, 0, m.answers), 0.0);

    // Walking up from 0.0 of an older file: 0.01 is the first factor that counts as itself.
    g_Offer.LoadVersion = 70;
    // At 0.0 the premium is 30 000, read as 1.0. At 0.01 it is 300, so the walk goes on and ends
    // at 1.67, as it does from 1.0.
    record = WithFactor(0.0);
    EXPECT_EQ(PremiumWithMinimum(record, Electrical(2, 6'000)), 50'100u);
    EXPECT_DOUBLE_EQ(record.PremiumFactor, 1.67);
}

// GetAnnualPremium reads the record's stored fields. Electrical: 10 000 × 5 = 50 000, with the
// limits ignored. Named perils: 16 000 + 13 600 = 29 600, which is below the minimum.
TEST_F(SolarCoverTest, AnnualPremiumUsesTheLimitsOnlyWithNamedPerils) {
    CNaperomu record = WithFactor(1.0, 0);
    record.SumInsured = 10'000;
    record.ElectricalModule = 1;
    record.PctDeductibleChoice = 2;
    record.Limits = {2, 2, 2, 2, 2, 2};
    EXPECT_EQ(record.GetAnnualPremium(), 50'000u);
    record.ElectricalModule = 0;
    record.NamedPerilsModule = 1;
    record.FixedDeductibleChoice = 3;  // 1.6 per mille
    // 16 000 + 10 000 * (0.32 + 0.32 + 0.16 + 0.24 + 0.16 + 0.16)
    EXPECT_EQ(record.GetAnnualPremium(), 16'000u + 13'600u);
    // Without AutoMinimum the low premium is reported. Setting the flag makes the check search and
    // raise the stored factor, as the next two checks show.
    EXPECT_TRUE(record.IsPremiumBelowMinimum());
    record.AutoMinimum = 1;
    EXPECT_FALSE(record.IsPremiumBelowMinimum());
    EXPECT_GT(record.PremiumFactor, 1.0);
}

// The search must stop exactly where stepping by 0.01 stops, also for premiums beyond 2^32 forints
// (sums of a few hundred million eFt) and for negative or off-grid factors.
TEST_F(SolarCoverTest, AutomaticMinimumEqualsTheStepByStepWalk) {
    // The fixed seed makes every run draw the same cases, so a failure can be replayed by its case
    // number.
    std::mt19937 random(69);
    const auto pick = [&](int from, int to) { return std::uniform_int_distribution<int>(from, to)(random); };
    // Stepping down from 2.0 with these sums passes a premium of 2^32 + a few forints on the way
    // and goes on to 1.0: no premium on the way is below the minimum.
    const unsigned wrappingSums[] = {572'662'307, 429'496'730, 858'993'460};
    int walked = 0;
    for (int i = 0; i < 4000; ++i) {
        Module m;
        // The first three iterations take the fixed sums, start from 2.0 and must walk down to
        // exactly 1.0 under both the walk and the search.
        if (i < 3) {
            m = Electrical(2, wrappingSums[i]);
            CNaperomu walkedRecord = WithFactor(2.0);
            ULONGLONG expected = 0;
            ASSERT_TRUE(LiteralWalk(walkedRecord, m, expected, 3'000));
            ASSERT_EQ(walkedRecord.PremiumFactor, 1.0) << "the walk does not stop at 2^32";
            CNaperomu searched = WithFactor(2.0);
            ASSERT_EQ(PremiumWithMinimum(searched, m), expected) << m.sum;
            ASSERT_EQ(searched.PremiumFactor, walkedRecord.PremiumFactor) << m.sum;
            continue;
        }
        // Module flags, deductible rows one outside each list (-1, 7 and 8), and all answer and
        // limit rows 0–2.
        m.electrical = pick(0, 3) == 0 ? 0 : pick(0, 1);
        m.namedPerils = pick(0, 1);
        m.pctIndex = pick(-1, 7);
        m.fixedIndex = pick(-1, 8);
        for (int& answer : m.answers) answer = pick(0, 1);
        for (int& limit : m.limits) limit = pick(0, 2);
        // Seven in ten sums are up to 40 000 eFt, two in ten up to about 400 million, and one in
        // ten within 1 000 of UINT_MAX.
        const int sumKind = pick(0, 9);
        m.sum = sumKind < 7 ? static_cast<unsigned>(pick(1, 40'000))
                            : (sumKind < 9 ? static_cast<unsigned>(pick(1, 400)) * 1'000'000u + pick(0, 999'999)
                                           : 4'294'967'295u - static_cast<unsigned>(pick(0, 1000)));
        // One in twenty factors lies between -0.3 and 0.3. The rest lie in 0.001–4.0, half of them
        // shifted by 0.001 off the hundredths.
        const double factor = pick(0, 19) == 0 ? pick(-300, 300) / 1000.0 : pick(1, 4000) / 1000.0 + 0.001 * pick(0, 1);
        // Both readings of a factor below 0.01 are drawn.
        g_Offer.LoadVersion = pick(0, 1) ? 70 : 71;

        CNaperomu walkedRecord = WithFactor(factor);
        ULONGLONG expected = 0;
        // The walk gives up after 3 000 steps, and such cases are not compared.
        if (!LiteralWalk(walkedRecord, m, expected, 3'000)) continue;  // too long to step through
        CNaperomu searched = WithFactor(factor);
        const ULONGLONG actual = PremiumWithMinimum(searched, m);
        ASSERT_EQ(actual, expected) << "case " << i << " factor " << factor << " sum " << m.sum;
        ASSERT_EQ(searched.PremiumFactor, walkedRecord.PremiumFactor) << "case " << i << " factor " << factor;
        ++walked;
    }
    // Requires that skipped cases stay a minority, with at least 3 000 of the 4 000 compared.
    EXPECT_GT(walked, 3000);
}

// A premium of 5 × 1e9 is far above the minimum, yet the factor must not be stepped down toward
// 1.0.
TEST_F(SolarCoverTest, AbsurdFactorsOfDamagedFilesAreLeftAlone) {
    CNaperomu record = WithFactor(1e9);
    PremiumWithMinimum(record, Electrical(2, 1));
    EXPECT_DOUBLE_EQ(record.PremiumFactor, 1e9);
}

// The counts 7 and 8 are the list ends that the random test probes with indexes 7 and 8. Any index
// outside a text list gives an empty string.
TEST_F(SolarCoverTest, TextsAndCounts) {
    EXPECT_EQ(CNaperomu::GetPctDeductibleCount(), 7);
    EXPECT_EQ(CNaperomu::GetFixedDeductibleCount(), 8);
    EXPECT_STREQ(CNaperomu::GetPctDeductibleText(6), "10%, de minimum 1 000 000 Ft");
    EXPECT_STREQ(CNaperomu::GetFixedDeductibleText(7), "1 000 000 Ft");
    EXPECT_STREQ(CNaperomu::GetVandalismLimitText(2), "2 000 000 Ft/kár, 6 000 000 Ft/év");
    EXPECT_STREQ(CNaperomu::GetLightningLimitShortText(1), "10 MFt/kár/év");
    EXPECT_STREQ(CNaperomu::GetCoverKindText(2), "Megnevezett veszélynemek");
    for (int outside : {-1, 3}) {
        EXPECT_STREQ(CNaperomu::GetStormLimitText(outside), "");
        EXPECT_STREQ(CNaperomu::GetTheftLimitShortText(outside), "");
        EXPECT_STREQ(CNaperomu::GetCoverKindText(outside), "");
    }
    EXPECT_STREQ(CNaperomu::GetPctDeductibleText(7), "");
    EXPECT_STREQ(CNaperomu::GetFixedDeductibleText(8), "");
    CNaperomu record;
    record.Answers[6] = 1;
    // Answers run from 0 to 6, so indexes 7 and -1 read as 0.
    EXPECT_EQ(record.GetRiskAnswer(6), 1);
    EXPECT_EQ(record.GetRiskAnswer(7), 0);
    EXPECT_EQ(record.GetRiskAnswer(-1), 0);
    EXPECT_TRUE(CNaperomu::IsSumBelowMinimum(9'999));
    EXPECT_FALSE(CNaperomu::IsSumBelowMinimum(10'000));
}

// The premium is the rounded rate × amount. The period amount is amount × months / 12, so period 4
// (6 months) gives 500. Kinds 0 and 3 give no premium but still a period amount, and periods 5 and
// -1 give neither.
TEST_F(SolarCoverTest, InterruptionCover) {
    struct Case {
        int kind;
        int period;
        int amount;
        unsigned premium;
        unsigned periodAmount;
    };
    const Case cases[] = {
        {1, 4, 1'000, 2'140, 500},  // Round2ViaText(0.85 * 2.52 = 2.142) = 2.14
        {2, 1, 1'000, 1'010, 83},   // Round2ViaText(0.6 * 1.68 = 1.008) = 1.01; 1/12 of 1 000
        {0, 4, 1'000, 0, 500},
        {1, 5, 1'000, 0, 0},
        {2, -1, 1'000, 0, 0},
        {3, 4, 1'000, 0, 500},
    };
    for (const Case& c : cases) {
        CNaperomuUzemszunet cover;
        cover.CoverKind = c.kind;
        cover.PeriodIndex = c.period;
        cover.Amount = c.amount;
        EXPECT_EQ(cover.GetPremium(), c.premium) << c.kind << "/" << c.period;
        EXPECT_EQ(cover.GetPeriodAmount(), c.periodAmount) << c.kind << "/" << c.period;
    }
    EXPECT_EQ(CNaperomuUzemszunet::GetPeriodMonths(4), 6);
    EXPECT_EQ(CNaperomuUzemszunet::GetPeriodMonths(5), 0);
    EXPECT_STREQ(CNaperomuUzemszunet::GetPeriodText(3), "3 hónap");
    EXPECT_STREQ(CNaperomuUzemszunet::GetPeriodText(5), "");
}

}  // namespace
