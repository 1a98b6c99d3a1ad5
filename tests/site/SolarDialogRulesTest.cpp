// What the solar plant dialog decides without its window: the deductible lists by authority and
// the premiums it shows, worked out by hand from the module's tariff.
#include <gtest/gtest.h>

#include "site/dialogs/SolarDeductibleLists.h"
#include "site/dialogs/SolarPremiumLabels.h"

using List = SolarDeductibleList;

// Head office stores its selection; other users' lists skip the smallest deductibles, so their
// first row after "-" is the percentage row 2 and the fixed row 3 ("100 000 Ft"). A stored index on
// a skipped row opens one row down (the caller never stores one for those users).
TEST(SolarDeductibleLists, SelectionsAndStoredIndexesByAuthority) {
    struct Case {
        List list;
        bool headOffice;
        int selection;
        int stored;
    } cases[] = {
        {List::Percentage, true, 0, 0}, {List::Percentage, true, 1, 1}, {List::Percentage, true, 6, 6},
        {List::Fixed, true, 2, 2},      {List::Percentage, false, 0, 0}, {List::Percentage, false, 1, 2},
        {List::Percentage, false, 5, 6}, {List::Fixed, false, 0, 0},      {List::Fixed, false, 1, 3},
        {List::Fixed, false, 5, 7},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(StoredSolarDeductible(c.list, c.headOffice, c.selection), c.stored) << c.selection;
        EXPECT_EQ(SolarDeductibleSelection(c.list, c.headOffice, c.stored), c.selection) << c.stored;
    }
    EXPECT_EQ(SolarDeductibleSelection(List::Percentage, false, 1), 1);
    EXPECT_EQ(SolarDeductibleSelection(List::Fixed, false, 2), 2);
    EXPECT_EQ(SolarDeductibleSelection(List::Fixed, false, 1), 1);
    EXPECT_EQ(SolarDeductibleListRowCount(List::Percentage, true), 7);
    EXPECT_EQ(SolarDeductibleListRowCount(List::Percentage, false), 6);
    EXPECT_EQ(SolarDeductibleListRowCount(List::Fixed, true), 8);
    EXPECT_EQ(SolarDeductibleListRowCount(List::Fixed, false), 6);
}

// Module premium = rate (per mille) x sum (eFt); the supplementary risks add limit factor x rate x
// sum each, named perils only. The automatic minimum raises the record's factor to reach 50 000 Ft.
TEST(SolarPremiumLabels, PremiumsOfTheWorkingCopy) {
    struct Case {
        const char* name;
        SolarChoices choices;
        int autoMinimum;
        unsigned module, supplementary;
        double factor;
    } cases[] = {
        // 1.6 x 1.0 x 40 000; storm row 2: 0.32 x 40 000; vandalism row 1: 0.08 x 40 000
        {"named perils", {40'000, 0, 1, 0, 3, {}, {2, 0, 0, 0, 0, 1}}, 1, 64'000, 16'000, 1.0},
        // 5 x 1.0 x 20 000 x 2.0 (roof-integrated)
        {"electrical", {20'000, 1, 0, 2, 0, {1, 0, 0, 0, 0, 0, 0}, {2, 2, 2, 2, 2, 2}}, 1, 200'000, 0, 1.0},
        // 5 x 5 000 = 25 000, raised to 50 000 by factor 2
        {"raised", {5'000, 1, 0, 2, 0, {}, {}}, 1, 50'000, 0, 2.0},
        {"minimum off", {5'000, 1, 0, 2, 0, {}, {}}, 0, 25'000, 0, 1.0},
        {"no deductible", {5'000, 1, 0, 0, 0, {}, {}}, 1, 0, 0, 1.0},
        {"no module", {5'000, 0, 0, 2, 3, {}, {}}, 1, 0, 0, 1.0},
    };
    for (const Case& c : cases) {
        CNaperomu record;
        record.AutoMinimum = c.autoMinimum;
        const SolarPremiums premiums = CalcSolarPremiums(record, c.choices);
        EXPECT_EQ(premiums.module, c.module) << c.name;
        EXPECT_EQ(premiums.supplementary, c.supplementary) << c.name;
        EXPECT_EQ(premiums.total, c.module + c.supplementary) << c.name;
        EXPECT_DOUBLE_EQ(record.PremiumFactor, c.factor) << c.name;
        EXPECT_EQ(premiums.raised, c.factor != 1.0) << c.name;
    }
}

// A factor raised earlier stays on the record, but only a recalculation that ran marks the
// labels: without a sum nothing is recalculated and nothing is marked.
TEST(SolarPremiumLabels, OnlyARecalculationMarksTheLabels) {
    CNaperomu record;
    record.PremiumFactor = 1.5;
    EXPECT_FALSE(RecalcSolarPremium(record, {0, 1, 0, 2, 0, {}, {}}));
    EXPECT_DOUBLE_EQ(record.PremiumFactor, 1.5);
    EXPECT_TRUE(IsSolarFactorRaised(1.0011));
    EXPECT_FALSE(IsSolarFactorRaised(1.0009));
}

TEST(SolarPremiumLabels, TextsByAuthority) {
    EXPECT_EQ(SolarPremiumLabelText("Éves díj:", 1'234'567, true), "Éves díj: 1 234 567");
    EXPECT_EQ(SolarPremiumLabelText("Éves díj összesen:", 80'000, true), "Éves díj összesen: 80 000");
    EXPECT_EQ(SolarPremiumLabelText("Éves díj:", 80'000, false), "****");
    EXPECT_EQ(SolarPremiumLabelText("Éves díj:", 0, true), "");
    EXPECT_EQ(SolarPremiumLabelText("Éves díj:", 0, false), "");
}
