// Every approval rule with an offer that needs it and a close offer that does not.
#include <gtest/gtest.h>

#include "OfferBuilder.h"
#include "engine/CEngedelyezes.h"

namespace {

using offer::Site;
using offer::SiteWithActivity;

// Pairs each rule with an offer that must trigger it and a close neighbour that must not. The
// entries sit in kRuleCases at position Rule - 1, which HasOneCaseForEveryRule checks.
struct RuleCase {
    int Rule;
    // Rules 11, 30, 44 and 52 have no triggering offer; three of them are withdrawn in the rule
    // table.
    void (*Needs)();      // builds an offer that needs the rule; nullptr: no offer can
    // Never null, because the test calls it unconditionally.
    void (*DoesNotNeed)();
};

// Puts the rule straight into the offer's granted approvals. Rules that depend only on the user
// ticking them, such as 3, 5 and 38, are made to apply this way.
void ListRule(int rule) { g_OfferApprovals.AddGrantedApproval(rule); }

// The negative side for rules that only a listed approval can trigger. An untouched offer must not
// need them.
void Nothing() {}

// A site with stock under burglary cover.
CTelephely& BurglarySite(const char* code, int stock) {
    // Places the activity on site 0 through the offer builder. The returned reference lets the
    // caller keep editing the same site.
    CTelephely& site = SiteWithActivity(0, code);
    site.StockOwn = stock;
    // Zero means burglary cover is on. Rules 2, 13 and 19 only look at sites that have it.
    site.NoBurglaryCover = 0;
    return site;
}

// Takes a product liability limit index. Index 3 needs rule 14 and index 2 does not; index 4 needs
// rule 37 and index 3 does not.
void ProductLiabilityOffer(int limit) {
    // Activity 5530 is the one that needs no approval under rule 1, so only the liability fields
    // decide.
    SiteWithActivity(0, "5530");
    g_Offer.Header.Turnover = 50'000;
    // Product liability is switched on together with a nonzero turnover.
    g_Offer.Header.NoProductLiability = 0;
    g_Offer.Header.ProductLiabilityLimitChoice = limit;
}

// Product liability for an activity that only the head office accepts.
void HeadOfficeProductActivity() {
    // Shared by rules 22 and 53: the same offer triggers both. Each negative case removes the need
    // in a different way.
    SiteWithActivity(0, "2462");
    g_Offer.Header.Turnover = 50'000;
    g_Offer.Header.NoProductLiability = 0;
}

// Turnover in eFt, with the boundary just above each limit. Rule 10 is needed at 1'000'001 and not
// at 1'000'000; rule 34 is needed above 3'000'000.
void Turnover(int eft) {
    SiteWithActivity(0, "5530");
    g_Offer.Header.Turnover = eft;
}

// Rule 16 is needed at 200'001 and rule 24 at 1'400'001.
void Stock(int eft) { SiteWithActivity(0, "5530").StockOwn = eft; }
// Rule 15 is needed at 400'001 and rule 23 at 1'400'001. This also supplies the building that the
// glass and vandalism offers rely on.
void Buildings(int eft) { SiteWithActivity(0, "5530").BuildingOwn = eft; }
// Writes to site 0 without setting an activity. Rule 7 is needed at 10'001 and rule 28 at 100'001.
void Computers(int eft) { Site(0).ComputerSum[0] = eft; }
// Category 1 in the first equipment slot. Rule 25 is needed at 100'001.
void Equipment(int eft) {
    Site(0).EquipmentCategory[0] = 1;
    Site(0).EquipmentSum[0] = eft;
}
// The sum is fixed at 500 so that only age decides. Four years needs rule 8 and three does not;
// six needs rule 29 and five does not.
void ComputerAge(int years) {
    Site(0).ComputerSum[0] = 500;
    Site(0).ComputerYear[0] = offer::YearsAgo(years);
}
// Six years needs rule 26, five does not.
void EquipmentAge(int years) {
    Equipment(500);
    Site(0).EquipmentYear[0] = offer::YearsAgo(years);
}
// Category 16 with an own rate, for equipment not in the tariff book. The same boundary splits two
// rules: 50'000 needs rule 48 but not 27, and 50'001 needs rule 27 but not 48.
void UnlistedEquipment(int eft) {
    Site(0).EquipmentCategory[0] = 16;
    Site(0).EquipmentOwnRate[0] = 20;
    Site(0).EquipmentSum[0] = eft;
}
// GlassCoverKind 1 selects first-loss cover. Index 3 needs rule 9 and index 2 does not. Index 8
// still does not need rule 30.
void FirstLossGlass(int limitIndex) {
    Buildings(10'000);
    g_Offer.Header.GlassCoverKind = 1;
    g_Offer.Header.GlassLimitChoice = limitIndex;
}
// Hazard class 7 in the first slot, with the building sum deciding the rule. 200'000 needs rule 12
// and not 17; 200'001 needs rule 17 and not 12.
void FireClass7(int sum) {
    CTelephely& site = SiteWithActivity(0, "5530");
    site.HazardClass[0] = 7;
    site.BuildingOwn = sum;
}
// Activity 6512 with a building sum of 1'000 needs rule 18. With no building it does not.
void Agency6512(int buildingSum) { SiteWithActivity(0, "6512").BuildingOwn = buildingSum; }
// The limit is a string. "1" needs rule 46, "0" does not; "1001" needs rule 47, "1000" does not.
void Vandalism(const char* limit, int buildingSum) {
    Buildings(buildingSum);
    g_Offer.Header.VandalismLimit = limit;
}
// Activity 1593 with stock and a winery amount, so only the limit index decides. Index 5 needs
// rule 51, index 4 does not.
void Winery(int limitIndex) {
    CTelephely& site = SiteWithActivity(0, "1593");
    site.StockOwn = 50'000;
    site.Winery.Amount = 10'000;
    site.Winery.LimitIndex = limitIndex;
}
// Term and start-up discounts stay fixed. A business-policy discount of 46 pushes the offer over
// rule 41's threshold, and 45 does not.
void Discounts(int businessPolicy) {
    g_Offer.Header.TermDiscount = 1;
    g_Offer.Header.StartUpDiscount = 1;
    g_Offer.BusinessPolicyDiscount = businessPolicy;
}

// Captureless lambdas, so each converts to the plain function pointers of RuleCase.
const RuleCase kRuleCases[] = {
    {1, [] { SiteWithActivity(0, "5540"); }, [] { SiteWithActivity(0, "5530"); }},
    {2, [] { BurglarySite("5530", 1'000).Building.PermanentlyOccupied = 2; },
     [] { BurglarySite("5530", 1'000).Building.PermanentlyOccupied = 1; }},
    {3, [] { ListRule(3); }, Nothing},
    {4,
     [] {
         // Both halves use the same flood-zone postal code and building.
         Buildings(1'000);
         Site(0).Address.PostalCode = offer::FloodZonePostalCode();
     },
     [] {
         Buildings(1'000);
         Site(0).Address.PostalCode = offer::FloodZonePostalCode();
         // The flood exclusion clause alone removes the need for rule 4.
         Site(0).Clauses.FloodExclusionClause = 1;
     }},
    {5, [] { ListRule(5); }, Nothing},
    {6, [] { ListRule(6); }, Nothing},
    {7, [] { Computers(10'001); }, [] { Computers(10'000); }},
    {8, [] { ComputerAge(4); }, [] { ComputerAge(3); }},
    {9, [] { FirstLossGlass(3); }, [] { FirstLossGlass(2); }},
    {10, [] { Turnover(1'000'001); }, [] { Turnover(1'000'000); }},
    {11, nullptr, [] { ListRule(11); }},
    {12, [] { FireClass7(200'000); }, [] { FireClass7(200'001); }},
    {13, [] { BurglarySite("5248", 50'000); }, [] { BurglarySite("5248", 50'001); }},
    {14, [] { ProductLiabilityOffer(3); }, [] { ProductLiabilityOffer(2); }},
    {15, [] { Buildings(400'001); }, [] { Buildings(400'000); }},
    {16, [] { Stock(200'001); }, [] { Stock(200'000); }},
    {17, [] { FireClass7(200'001); }, [] { FireClass7(200'000); }},
    {18, [] { Agency6512(1'000); }, [] { Agency6512(0); }},
    {19, [] { BurglarySite("5248", 50'001); }, [] { BurglarySite("5248", 50'000); }},
    {20,
     [] {
         // Activity 2462 needs rule 20 only once a turnover is entered. The negative case is the
         // same activity without one.
         SiteWithActivity(0, "2462");
         g_Offer.Header.Turnover = 50'000;
     },
     [] { SiteWithActivity(0, "2462"); }},
    {21,
     [] {
         // Activity 6512 needs rule 21 only with employees.
         SiteWithActivity(0, "6512");
         g_Offer.Header.EmployeeCount = 5;
     },
     [] { SiteWithActivity(0, "6512"); }},
    {22, HeadOfficeProductActivity,
     [] {
         // Listing rule 53 on the same offer removes the need for rule 22.
         HeadOfficeProductActivity();
         ListRule(53);
     }},
    {23, [] { Buildings(1'400'001); }, [] { Buildings(1'400'000); }},
    {24, [] { Stock(1'400'001); }, [] { Stock(1'400'000); }},
    {25, [] { Equipment(100'001); }, [] { Equipment(100'000); }},
    {26, [] { EquipmentAge(6); }, [] { EquipmentAge(5); }},
    {27, [] { UnlistedEquipment(50'001); }, [] { UnlistedEquipment(50'000); }},
    {28, [] { Computers(100'001); }, [] { Computers(100'000); }},
    {29, [] { ComputerAge(6); }, [] { ComputerAge(5); }},
    // The highest first-loss glass limit of the tariff is 1 000 eFt.
    {30, nullptr, [] { FirstLossGlass(8); }},
    {31, [] { g_Offer.Header.CourierRobberySum = 2'001; }, [] { g_Offer.Header.CourierRobberySum = 2'000; }},
    {32,
     [] {
         // Both halves use the same basis above 100'000. The period choice alone, 0 against 1,
         // decides rule 32.
         g_Offer.Header.InterruptionPeriodChoice = 0;
         g_Offer.Header.InterruptionBasis = 100'001;
     },
     [] {
         g_Offer.Header.InterruptionPeriodChoice = 1;
         g_Offer.Header.InterruptionBasis = 100'001;
     }},
    {33, [] { g_Offer.Header.TransitValue3 = 5'001; }, [] { g_Offer.Header.TransitValue3 = 5'000; }},
    {34, [] { Turnover(3'000'001); }, [] { Turnover(3'000'000); }},
    {35, [] { g_Offer.Header.GeneralLiabilityLimitChoice = 13; },
     [] { g_Offer.Header.GeneralLiabilityLimitChoice = 12; }},
    {36, [] { g_Offer.Header.EmployerLiabilityLimitChoice = 13; },
     [] { g_Offer.Header.EmployerLiabilityLimitChoice = 12; }},
    {37, [] { ProductLiabilityOffer(4); }, [] { ProductLiabilityOffer(3); }},
    {38, [] { ListRule(38); }, Nothing},
    {39, [] { ListRule(39); }, Nothing},
    {40, [] { ListRule(40); }, Nothing},
    {41, [] { Discounts(46); }, [] { Discounts(45); }},
    {42, [] { ListRule(42); }, Nothing},
    {43, [] { ListRule(43); }, Nothing},
    {44, nullptr, [] { g_Offer.Header.CourierRobberySum = 100; }},
    {45, [] { ListRule(45); }, Nothing},
    {46, [] { Vandalism("1", 10'000); }, [] { Vandalism("0", 10'000); }},
    {47, [] { Vandalism("1001", 10'000); }, [] { Vandalism("1000", 10'000); }},
    {48, [] { UnlistedEquipment(50'000); }, [] { UnlistedEquipment(50'001); }},
    {49, [] { g_Offer.Header.GeneralLiabilityLimitChoice = 7; },
     [] { g_Offer.Header.GeneralLiabilityLimitChoice = 6; }},
    {50, [] { g_Offer.Header.EmployerLiabilityLimitChoice = 3; },
     [] { g_Offer.Header.EmployerLiabilityLimitChoice = 2; }},
    {51, [] { Winery(5); }, [] { Winery(4); }},
    {52, nullptr, [] { ProductLiabilityOffer(3); }},
    {53, HeadOfficeProductActivity,
     [] {
         // Dropping product liability removes the need for rule 53.
         HeadOfficeProductActivity();
         g_Offer.Header.NoProductLiability = 1;
     }},
    {54, [] { ListRule(54); }, Nothing},
};

// Each case writes to the global offer and approval list. Resetting before and after keeps one
// rule's setup out of the next.
class ApprovalRules : public testing::TestWithParam<RuleCase> {
protected:
    void SetUp() override { offer::Reset(); }
    void TearDown() override { offer::Reset(); }
};

// Checks that the array holds one case per rule and that the case at position row belongs to rule
// row + 1. For example, position 0 must be rule 1.
TEST(ApprovalRuleTable, HasOneCaseForEveryRule) {
    ASSERT_EQ(std::size(kRuleCases), static_cast<std::size_t>(CEngedelyezes::GetRuleCount()));
    for (int row = 0; row < CEngedelyezes::GetRuleCount(); ++row) EXPECT_EQ(kRuleCases[row].Rule, row + 1);
}

TEST_P(ApprovalRules, AppliesToTheOfferThatNeedsItOnly) {
    const RuleCase& rule = GetParam();
    // A null Needs means no offer can require the rule, so only the negative half runs.
    if (rule.Needs) {
        rule.Needs();
        EXPECT_TRUE(offer::Applies(rule.Rule)) << "rule " << rule.Rule;
        // The builders only set fields and never clear them; ListRule, for example, adds to the
        // approval list. Without this reset, the triggering setup would carry over into the
        // negative half.
        offer::Reset();
    }
    rule.DoesNotNeed();
    EXPECT_FALSE(offer::Applies(rule.Rule)) << "rule " << rule.Rule;
}

// The name generator gives Rule1 to Rule54. The names are unique because each id appears once.
INSTANTIATE_TEST_SUITE_P(EveryRule, ApprovalRules, testing::ValuesIn(kRuleCases),
                         [](const testing::TestParamInfo<RuleCase>& info) {
                             return "Rule" + std::to_string(info.param.Rule);
                         });

}  // namespace
