// Tariff choices that an underwriter's approval opens: the raised cash rate of a bank branch site,
// the first-loss glass limits above 150 eFt and the winery limits of 20 000 eFt and more.
#include <gtest/gtest.h>

#include "OfferBuilder.h"

namespace {

class ApprovedTariffChoices : public testing::Test {
protected:
    void SetUp() override { offer::Reset(); }
    void TearDown() override { offer::Reset(); }

    static void List(int rule, int granted) {
        ApprovalEntry& entry = g_OfferApprovals.GetEntries()[0];
        entry.RuleId = rule;
        entry.Granted = granted;
    }
};

TEST_F(ApprovedTariffChoices, CashRateFollowsTheMultiplierOnlyWithEveryCondition) {
    const int bank = offer::ActivityRow("6512");
    const int restaurant = offer::ActivityRow("5530");
    struct Case {
        int Rule;
        int UseMultiplier;
        int Activity;
        int Cash;
        double Rate;
    } cases[] = {
        {19, 1, bank, 500, 6.0},          // listed, not yet granted, is enough
        {19, 0, bank, 500, 10.0},         // the site's box not ticked
        {18, 1, bank, 500, 10.0},         // another rule
        {0, 1, bank, 500, 10.0},          // no approval
        {19, 1, restaurant, 500, 10.0},   // another activity
        {19, 1, -1, 500, 10.0},           // no activity
        {19, 1, bank, 0, 10.0},           // no cash
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "rule " << c.Rule << " box " << c.UseMultiplier << " activity "
                                        << c.Activity << " cash " << c.Cash);
        List(c.Rule, 0);
        EXPECT_DOUBLE_EQ(g_Offer.GetBurglaryRateScale(0.6, c.UseMultiplier, c.Activity, c.Cash), c.Rate);
    }
}

TEST_F(ApprovedTariffChoices, RaisedCashRateReachesTheSitePremium) {
    CTelephely& site = offer::SiteWithActivity(0, "6512");
    site.NoBurglaryCover = 0;
    site.BurglaryCash = 1;
    site.CashSum = 500;
    site.ClassRate[1] = 0;  // leaves only the cash line
    site.Multiplier[SiteMultiplierSlot::Burglary] = 1.5;
    site.CashUsesMultiplier = 1;
    EXPECT_EQ(site.GetBurglaryPremium(), 5'000u);
    List(19, 1);
    EXPECT_EQ(site.GetBurglaryPremium(), 7'500u);
}

TEST_F(ApprovedTariffChoices, GrantedGlassApprovalOpensEveryFirstLossLimit) {
    struct Case {
        int Rule;
        int Granted;
        int Count;
    } cases[] = {{0, 0, 3}, {9, 0, 3}, {30, 0, 3}, {9, 1, 9}, {30, 1, 9}, {19, 1, 3}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "rule " << c.Rule << " granted " << c.Granted);
        List(c.Rule, c.Granted);
        EXPECT_EQ(g_Offer.GetGlassLimitChoiceCount(), c.Count);
    }
}

TEST_F(ApprovedTariffChoices, HighWineryLimitIsApprovedByRule51AndThePrintingTick) {
    constexpr int kPrintTick = 1;
    struct Case {
        UserMode Level;
        int Index;
        int Rule;
        int PrintTick;
        int Approved;
    } cases[] = {
        {UserMode::Agent, 5, 51, kPrintTick, 1},
        {UserMode::SeniorSpecialist, 7, 51, kPrintTick, 1},
        {UserMode::Agent, 4, 51, kPrintTick, 0},       // 10 000 eFt needs no approval
        {UserMode::Agent, 5, 50, kPrintTick, 0},       // another rule
        {UserMode::Agent, 5, 51, 0, 0},                // not approved for printing
        {UserMode::HeadOffice, 5, 51, kPrintTick, 0},  // head office needs none
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "index " << c.Index << " rule " << c.Rule << " tick " << c.PrintTick);
        g_UserMode = c.Level;
        g_Offer.ApprovalFlagsB = c.PrintTick;
        List(c.Rule, 0);
        EXPECT_EQ(CBoraszat::IsHighLimitApproved(c.Index), c.Approved);
    }
}

}  // namespace
