// The underwriting queries at and beyond their bounds, and the activity findings site by site.
#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <tuple>
#include <vector>

#include "OfferBuilder.h"
#include "document/DateHelpers.h"
#include "engine/CEngedelyezes.h"
#include "engine/UnderwritingThresholds.h"

namespace {

using enum UserMode;
using offer::Site;
using offer::SiteWithActivity;

// Resets the shared global offer before and after each test, since the queries read g_Offer and
// every test writes into it.
class UnderwritingQueries : public testing::Test {
protected:
    void SetUp() override { offer::Reset(); }
    void TearDown() override { offer::Reset(); }
};

// A query of the two levels it knows, for offers built from one value.
struct ThresholdCase {
    // Printed with each failure, next to the probed value.
    const char* Name;
    // Sets up the offer from the probed value. It runs on a freshly reset offer, so it sets only
    // what the value controls.
    std::function<void(int)> Build;
    // Asks the query at the given level; the lambda fixes any other arguments, such as the null
    // out-pointer of the liability limit queries.
    std::function<int(UserMode)> Query;
    // The two levels whose answers the Values rows give; the Agent level is also checked for 0 on
    // every row.
    UserMode Higher, Lower;
    int YieldsToRule;  // the lower level answers 0 while this rule is granted
    std::vector<std::tuple<int, int, int>> Values;  // value, higher answer, lower answer
};

// Each case probes its lower bound, one above it, its higher bound, and one above that. At or
// below the lower bound, neither level answers; between the bounds, only the lower level does;
// above the higher bound, only the higher level does. For the computer sum, 10 001 flags
// Specialist, and 100 001 flags HeadOffice and no longer Specialist.
TEST_F(UnderwritingQueries, ThresholdsAtAndBeyondEachBound) {
    const std::vector<ThresholdCase> cases{
        {"computer sum", [](int v) { Site(0).ComputerSum[1] = v; },
         [](UserMode l) { return g_Offer.IsComputerSumOverAuthority(l); }, HeadOffice, Specialist, 28,
         {{10'000, 0, 0}, {10'001, 0, 1}, {100'000, 0, 1}, {100'001, 1, 0}}},
        {"total sum",
         [](int v) {
             // The value is split across two sites, so that only their total reaches the bound; v
             // - v / 2 keeps odd values whole, for example 400 001 becomes 200 000 plus 200 001.
             Site(0).BuildingOwn = v / 2;
             Site(1).ComputerSum[0] = v - v / 2;
         },
         [](UserMode l) { return g_Offer.IsTotalSumOverAuthority(l); }, HeadOffice, SeniorSpecialist, 23,
         {{400'000, 0, 0}, {400'001, 0, 1}, {1'400'000, 0, 1}, {1'400'001, 1, 0}}},
        {"movables",
         [](int v) {
             // Split between the machinery of one site and the cash of another, so the movables
             // total adds different fields from different sites.
             Site(0).MachineryOwn = v / 2;
             Site(1).CashSum = v - v / 2;
         },
         [](UserMode l) { return g_Offer.IsMovablesSumOverAuthority(l); }, HeadOffice, SeniorSpecialist, 24,
         {{200'000, 0, 0}, {200'001, 0, 1}, {1'400'000, 0, 1}, {1'400'001, 1, 0}}},
        {"turnover", [](int v) { g_Offer.Header.Turnover = v; },
         [](UserMode l) { return g_Offer.IsTurnoverOverAuthority(l); }, HeadOffice, Specialist, 0,
         {{1'000'000, 0, 0}, {1'000'001, 0, 1}, {3'000'000, 0, 1}, {3'000'001, 1, 0}}},
        {"general liability limit", [](int v) { g_Offer.Header.GeneralLiabilityLimitChoice = v; },
         [](UserMode l) { return g_Offer.IsGeneralLiabilityLimitOverAuthority(l, nullptr); }, HeadOffice,
         Specialist, 35, {{6, 0, 0}, {7, 0, 1}, {12, 0, 1}, {13, 1, 0}}},
        {"employer's liability limit", [](int v) { g_Offer.Header.EmployerLiabilityLimitChoice = v; },
         [](UserMode l) { return g_Offer.IsEmployerLiabilityLimitOverAuthority(l, nullptr); }, HeadOffice,
         Specialist, 36, {{2, 0, 0}, {3, 0, 1}, {12, 0, 1}, {13, 1, 0}}},
        {"glass limit",
         [](int v) {
             // The building sum and cover kind 1 are held fixed, so only the limit choice varies.
             // Choice 9, one past the nine glass limits, is flagged at neither level.
             Site(0).BuildingOwn = 1'000;
             g_Offer.Header.GlassCoverKind = 1;
             g_Offer.Header.GlassLimitChoice = v;
         },
         [](UserMode l) { return g_Offer.IsGlassLimitOverAuthority(l); }, HeadOffice, Specialist, 30,
         {{2, 0, 0}, {3, 0, 1}, {8, 0, 1}, {9, 0, 0}}},
        {"unlisted equipment",
         [](int v) {
             // Row 2 takes category 16, whose equipment rate table entry is 0, and carries its own
             // entered rate; even 1 Ft of such equipment is flagged at Specialist level.
             Site(0).EquipmentCategory[2] = 16;
             Site(0).EquipmentOwnRate[2] = 20;
             Site(0).EquipmentSum[2] = v;
         },
         [](UserMode l) { return g_Offer.IsUnlistedEquipmentOverAuthority(l); }, HeadOffice, Specialist, 27,
         {{0, 0, 0}, {1, 0, 1}, {50'000, 0, 1}, {50'001, 1, 0}}},
        {"fire class 7",
         [](int v) {
             // Hazard class 7 on a site with activity 5530, where the stock sum is the probed
             // value; even 1 Ft flags SeniorSpecialist.
             SiteWithActivity(0, "5530").HazardClass[0] = 7;
             Site(0).StockOwn = v;
         },
         [](UserMode l) { return g_Offer.IsFireClass7Activity(l); }, HeadOffice, SeniorSpecialist, 17,
         {{0, 0, 0}, {1, 0, 1}, {200'000, 0, 1}, {200'001, 1, 0}}},
    };
    for (const ThresholdCase& c : cases) {
        for (const auto& [value, higher, lower] : c.Values) {
            // Each value starts from a fresh offer, so the fields set for one value do not carry
            // over to the next.
            offer::Reset();
            c.Build(value);
            EXPECT_EQ(c.Query(c.Higher), higher) << c.Name << " " << value;
            EXPECT_EQ(c.Query(c.Lower), lower) << c.Name << " " << value;
            // The Agent level answers 0 for all these queries at every probed value.
            EXPECT_EQ(c.Query(Agent), 0) << c.Name << " " << value;
            // Runs only where the lower level flagged and the case names a rule, so the turnover
            // case, with rule 0, is skipped. Once that rule is granted, the lower level answers 0
            // for the same offer.
            if (lower && c.YieldsToRule) {
                g_OfferApprovals.AddGrantedApproval(c.YieldsToRule);
                EXPECT_EQ(c.Query(c.Lower), 0) << c.Name << " " << value << " with the higher approval";
            }
        }
    }
}

// Even with a building sum of 300 000, hazard class 7 gives 0 at HeadOffice, both for activity
// 0001 and for a site without activity.
TEST_F(UnderwritingQueries, FireClass7LeavesExhibitionsAndSitesWithoutActivityOut) {
    for (const char* code : {"0001", ""}) {
        offer::Reset();
        // An empty code builds the site through Site instead of SiteWithActivity, which leaves it
        // without an activity.
        CTelephely& site = *code ? SiteWithActivity(0, code) : Site(0);
        site.HazardClass[0] = 7;
        site.BuildingOwn = 300'000;
        EXPECT_EQ(g_Offer.IsFireClass7Activity(HeadOffice), 0) << code;
    }
}

// Choice 3 is the fourth row of the product liability limits. With the turnover and the choice
// held fixed, only the granted rules and the activity decide the Specialist answer.
TEST_F(UnderwritingQueries, ProductLimitOfTheFourthRowAtSpecialistLevel) {
    struct Case {
        const char* Name;
        const char* Activity;
        std::vector<int> Granted;
        int Answer;
    };
    // Granting rule 37 or 53 clears the finding for 5530. Activity 2462 brings rules 22 and 53 and
    // answers 0, while granting 22 brings the answer back to 1.
    for (const Case& c : {Case{"plain", "5530", {}, 1}, Case{"37 granted", "5530", {37}, 0},
                          Case{"53 granted", "5530", {53}, 0},
                          Case{"activity rules 22 and 53 apply", "2462", {}, 0},
                          Case{"22 granted, so 53 does not apply", "2462", {22}, 1}}) {
        offer::Reset();
        SiteWithActivity(0, c.Activity);
        g_Offer.Header.Turnover = 50'000;
        g_Offer.Header.NoProductLiability = 0;
        g_Offer.Header.ProductLiabilityLimitChoice = 3;
        for (int rule : c.Granted) g_OfferApprovals.AddGrantedApproval(rule);
        EXPECT_EQ(g_Offer.IsProductLiabilityLimitOverAuthority(Specialist, nullptr), c.Answer) << c.Name;
    }
    // After the last case, which answered 1, turning product liability off gives 0 on the same
    // offer.
    g_Offer.Header.NoProductLiability = 1;
    EXPECT_EQ(g_Offer.IsProductLiabilityLimitOverAuthority(Specialist, nullptr), 0);
}

// The limit is text. Empty, zero and non-numeric text all give 0, while text beyond the range of
// 64-bit integers still counts as over the HeadOffice bound rather than falling back to 0.
TEST_F(UnderwritingQueries, VandalismLimitTextIsReadInSixtyFourBits) {
    Site(0).BuildingOwn = 10'000;  // some premium
    struct Case {
        const char* Limit;
        int HeadOffice, Senior;
    };
    // A limit of 1 flags only SeniorSpecialist, 1000 flags neither level, and 1001 flags
    // HeadOffice; text with a leading space is still read as a number.
    for (const Case& c : {Case{"", 0, 0}, Case{"0", 0, 0}, Case{"x", 0, 0}, Case{"1", 0, 1}, Case{"1000", 0, 0},
                          Case{"1001", 1, 0}, Case{" 4294968", 1, 0}, Case{"99999999999999999999999", 1, 0}}) {
        g_Offer.Header.VandalismLimit = c.Limit;
        EXPECT_EQ(g_Offer.IsVandalismLimitOverAuthority(HeadOffice), c.HeadOffice) << '"' << c.Limit << '"';
        EXPECT_EQ(g_Offer.IsVandalismLimitOverAuthority(SeniorSpecialist), c.Senior) << '"' << c.Limit << '"';
    }
    // With a limit of 1, which flagged SeniorSpecialist above, granting rule 47 clears the flag.
    g_Offer.Header.VandalismLimit = "1";
    g_OfferApprovals.AddGrantedApproval(47);
    EXPECT_EQ(g_Offer.IsVandalismLimitOverAuthority(SeniorSpecialist), 0);
}

// Funeral services' large turnover, which the offer page's limit warning, the print gate and the
// minimum premium share. A negative turnover (of a damaged file) is no large turnover: read as
// unsigned it was above 10 000 eFt, and the print gate refused the offer for a turnover it does
// not have while the minimum premium took it as small.
TEST(UnderwritingThresholds, FuneralTurnoverIsLargeAbove10000EFtOnly) {
    // 10 000 eFt is the last value not counted as large.
    EXPECT_FALSE(IsLargeFuneralTurnover(10'000));
    EXPECT_TRUE(IsLargeFuneralTurnover(10'001));
    // The parameter is signed, so -20 000 is simply a small turnover.
    EXPECT_FALSE(IsLargeFuneralTurnover(-20'000));
}

// The annual premium a KVX offer needs for its own first-loss glass limit (choices 3 to 5 are 200,
// 300 and 400 thousand Ft; none above, nor without a choice), and the vandalism approval's.
TEST(UnderwritingThresholds, PremiumsThatKvxGlassLimitsAndTheVandalismApprovalNeed) {
    // nullopt stands for choices with no requirement, while choices 0 and 2 give 0 instead. From
    // choice 3, the premium is twice the limit: 200 thousand needs 400 000, and 400 thousand needs
    // 800 000.
    const std::vector<std::tuple<int, std::optional<ULONGLONG>>> glass{
        {-1, std::nullopt}, {0, 0}, {2, 0}, {3, 400'000}, {4, 600'000}, {5, 800'000}, {6, std::nullopt}, {8, std::nullopt}};
    for (const auto& [choice, premium] : glass) EXPECT_EQ(KvxGlassLimitMinimumPremium(choice), premium) << choice;
    // The vandalism approval becomes possible at 100 000, inclusive.
    EXPECT_FALSE(AllowsVandalismApproval(99'999));
    EXPECT_TRUE(AllowsVandalismApproval(100'000));
}

// Ages count whole years back from the current year. Age 1 is met only past five years, age 2 at
// four or five years, and age 3 by none of these cases; all equipment counts as within age up to
// five years.
TEST_F(UnderwritingQueries, AgesCountFromTheCurrentYear) {
    struct Case {
        int Years;
        int Older, FourOrFive, EquipmentWithin;
    };
    for (const Case& c : {Case{3, 0, 0, 1}, Case{4, 0, 1, 1}, Case{5, 0, 1, 1}, Case{6, 1, 0, 0}}) {
        offer::Reset();
        // Rows 2 and 3 are used, so the queries must look past the first row.
        Site(0).ComputerYear[2] = offer::YearsAgo(c.Years);
        Site(0).EquipmentYear[3] = offer::YearsAgo(c.Years);
        EXPECT_EQ(g_Offer.HasComputerOfAge(1), c.Older) << c.Years;
        EXPECT_EQ(g_Offer.HasComputerOfAge(2), c.FourOrFive) << c.Years;
        EXPECT_EQ(g_Offer.HasComputerOfAge(3), 0);
        EXPECT_EQ(g_Offer.AllElectricalEquipmentWithinAge(), c.EquipmentWithin) << c.Years;
    }
}

TEST_F(UnderwritingQueries, AgesOfTableRowsCountWhenTheSiteKeepsItsTable) {
    CTelephely& site = Site(0);
    site.ComputerYear[0] = offer::YearsAgo(10);  // page row, not used while the table is
    site.ComputerTable.Rows[4].Year = GetCurrentYear() - 8;  // no sum: not an item
    // Row 5 has both a year and a sum, which makes it the only table item, at five years old.
    site.ComputerTable.Rows[5].Year = GetCurrentYear() - 5;
    site.ComputerTable.Rows[5].SumInsured = 100;
    // With the table in use, the ten-year page row is ignored: no item is past five years, and one
    // item is at five.
    site.ComputersInTable = 1;
    EXPECT_EQ(g_Offer.HasComputerOfAge(1), 0);
    EXPECT_EQ(g_Offer.HasComputerOfAge(2), 1);
    // Without the table, the page row counts again.
    site.ComputersInTable = 0;
    EXPECT_EQ(g_Offer.HasComputerOfAge(1), 1);
    // SeveralBuildings also switches to the table rows, so the ten-year page row is ignored once
    // more.
    site.SeveralBuildings = 1;
    EXPECT_EQ(g_Offer.HasComputerOfAge(1), 0);

    // Copies row 5, sum included, into the equipment table and ages it to six years, past the
    // limit, while SeveralBuildings still selects the table.
    site.EquipmentTable.Rows[0] = site.ComputerTable.Rows[5];
    site.EquipmentTable.Rows[0].Year = GetCurrentYear() - 6;
    EXPECT_EQ(g_Offer.AllElectricalEquipmentWithinAge(), 0);
    // Back to the page rows, which hold no aged equipment.
    site.SeveralBuildings = 0;
    EXPECT_EQ(g_Offer.AllElectricalEquipmentWithinAge(), 1);
    // With no sites, nothing falls outside the age limit, so the answer stays 1.
    g_Offer.SiteCount = 0;
    EXPECT_EQ(g_Offer.AllElectricalEquipmentWithinAge(), 1);
}

// A site with sums but no activity code: every finder answers 0 and writes -1 as the activity;
// 1234 is preset so that this write can be seen.
TEST_F(UnderwritingQueries, SiteWithoutActivityGivesNoFinding) {
    Site(0).StockOwn = 100'000;
    g_Offer.Header.Turnover = 10'000;
    g_Offer.Header.NoProductLiability = 0;
    using Finder = int (CTavrin::*)(int*) const;
    // Each of these members takes only the out-pointer, so one pointer-to-member type can call
    // them all.
    for (Finder finder : {&CTavrin::FindSpecialistApprovalActivity, &CTavrin::FindLiabilityClassActivity,
                          &CTavrin::FindGeneralLiabilityApprovalActivity, &CTavrin::FindGeneralLiabilityListedActivity,
                          &CTavrin::FindEmployerLiabilityListedActivity, &CTavrin::FindProductLiabilityListedActivity,
                          &CTavrin::FindEmployerLiability6512, &CTavrin::FindProductLiability6512,
                          &CTavrin::FindEmployerLiabilityClassActivity, &CTavrin::FindProductLiabilityApprovalActivity,
                          &CTavrin::ProductLiabilityNeedsHeadOffice, &CTavrin::FindApprovalActivityAnyCover}) {
        int activity = 1234;
        EXPECT_EQ((g_Offer.*finder)(&activity), 0);
        EXPECT_EQ(activity, -1);
    }
    int activity = 1234;
    // This finder also takes a level, so it is checked apart from the list.
    EXPECT_EQ(g_Offer.FindBurglaryApprovalActivity(HeadOffice, &activity), 0);
    EXPECT_EQ(activity, -1);
    // With the one site lacking an activity, not all sites are priority trades and not all
    // activities are 0000; with no sites at all, the first answer turns to 1, as the next test
    // shows.
    EXPECT_EQ(g_Offer.AllSitesArePriorityTrades(), 0);
    EXPECT_EQ(g_Offer.AllActivitiesAre0000(), 0);
    EXPECT_EQ(g_Offer.HasActivityCode("0000"), 0);
}

// Office activity 0000 counts as a priority trade only from a building sum of 200 000 upward; 199
// 999 is not enough, and AnySiteIsPriorityTradeAtStart answers 0 as well.
TEST_F(UnderwritingQueries, OfficeIsAPriorityTradeOnlyWithALargeBuilding) {
    SiteWithActivity(0, "0000").BuildingOwn = 199'999;
    EXPECT_EQ(g_Offer.AllSitesArePriorityTrades(), 0);
    EXPECT_EQ(g_Offer.AnySiteIsPriorityTradeAtStart(), 0);
    Site(0).BuildingOwn = 200'000;
    EXPECT_EQ(g_Offer.AllSitesArePriorityTrades(), 1);
    // Adding a 5530 site keeps every site a priority trade.
    SiteWithActivity(1, "5530");
    EXPECT_EQ(g_Offer.AllSitesArePriorityTrades(), 1);
    // A third site without an activity makes the answer 0; with 5530 present, not all activities
    // are 0000 either.
    Site(2);
    EXPECT_EQ(g_Offer.AllSitesArePriorityTrades(), 0);
    EXPECT_EQ(g_Offer.AllActivitiesAre0000(), 0);
    // With no sites, the answer is 1.
    g_Offer.SiteCount = 0;
    EXPECT_EQ(g_Offer.AllSitesArePriorityTrades(), 1);
}

// Each burglary finding code (1, 2 or 3) is reported at one level only, and Specialist never gets
// one. For 5248, a stock of 50 001 goes to HeadOffice, while 50 000 goes to SeniorSpecialist; 5050
// is flagged only when it has cash.
TEST_F(UnderwritingQueries, BurglaryFindingsBelongToOneLevel) {
    struct Case {
        const char* Activity;
        int Stock, Cash;
        int HeadOffice, Senior, Activity1;
    };
    for (const Case& c : {Case{"6512", 1'000, 0, 2, 0, 6512}, Case{"5050", 0, 100, 1, 0, 5050},
                          Case{"5050", 1'000, 0, 0, 0, -1}, Case{"5248", 50'001, 0, 3, 0, 5248},
                          Case{"5248", 50'000, 0, 0, 3, 5248}, Case{"5530", 60'000, 0, 0, 0, -1}}) {
        offer::Reset();
        CTelephely& site = SiteWithActivity(0, c.Activity);
        site.StockOwn = c.Stock;
        site.CashSum = c.Cash;
        int activity = 0;
        EXPECT_EQ(g_Offer.FindBurglaryApprovalActivity(HeadOffice, &activity), c.HeadOffice) << c.Activity;
        EXPECT_EQ(g_Offer.FindBurglaryApprovalActivity(SeniorSpecialist, &activity), c.Senior) << c.Activity;
        // After both calls, the written activity names the matching site even when the last call
        // answered 0, as for 6512; without a match it is -1.
        EXPECT_EQ(activity, c.Activity1) << c.Activity;
        EXPECT_EQ(g_Offer.FindBurglaryApprovalActivity(Specialist, &activity), 0);
        // The activity approval waiver also clears the HeadOffice finding.
        g_Offer.ActivityApprovalWaiver = 1;
        EXPECT_EQ(g_Offer.FindBurglaryApprovalActivity(HeadOffice, &activity), 0);
    }
}

// A site of activity 5050 without cash cover needs nothing, and does not hide what another site
// needs, whichever comes first.
TEST_F(UnderwritingQueries, AnyCoverFindingDoesNotDependOnTheOrderOfTheSites) {
    // The burglary site is placed first and then second, with the 5050 site at the other position.
    for (int burglarySite : {0, 1}) {
        offer::Reset();
        SiteWithActivity(burglarySite, "5248").StockOwn = 1'000;
        SiteWithActivity(1 - burglarySite, "5050").StockOwn = 1'000;
        int activity = 0;
        // Both orders give finding 1 and activity 5248.
        EXPECT_EQ(g_Offer.FindApprovalActivityAnyCover(&activity), 1) << "burglary site " << burglarySite;
        EXPECT_EQ(activity, 5248) << "burglary site " << burglarySite;
    }
    // With cash cover the cash business is a finding of its own, and the later site's kind stands.
    offer::Reset();
    SiteWithActivity(0, "5248").StockOwn = 1'000;
    SiteWithActivity(1, "5050").CashSum = 100;
    int activity = 0;
    // 34 is the cash finding's own code, unlike the 1 given when the burglary site stands alone.
    EXPECT_EQ(g_Offer.FindApprovalActivityAnyCover(&activity), 34);
    EXPECT_EQ(activity, 5050);
}

// For activity 6512, the building sum decides first: with one, the finding is 33 whatever the
// staff and turnover. Without it, employees alone give 35, and employees with turnover give 36.
TEST_F(UnderwritingQueries, AnyCoverFindingOfAnInsuranceAgency) {
    struct Case {
        int Building, Employees, Turnover;
        int Result;
    };
    for (const Case& c : {Case{1'000, 0, 0, 33}, Case{1'000, 5, 10'000, 33}, Case{0, 5, 0, 35},
                          Case{0, 5, 10'000, 36}}) {
        offer::Reset();
        CTelephely& site = SiteWithActivity(0, "6512");
        site.BuildingOwn = c.Building;
        g_Offer.Header.EmployeeCount = c.Employees;
        g_Offer.Header.Turnover = c.Turnover;
        int activity = 0;
        EXPECT_EQ(g_Offer.FindApprovalActivityAnyCover(&activity), c.Result);
        EXPECT_EQ(activity, 6512);
    }
}

// Three sites. The class finding 32 names the last site, 6512, while the listed general liability
// finding names 2462.
TEST_F(UnderwritingQueries, LiabilityFindingsNameTheLastMatchingSite) {
    SiteWithActivity(0, "2462");
    SiteWithActivity(1, "5530");
    SiteWithActivity(2, "6512");
    g_Offer.Header.Turnover = 10'000;
    int activity = 0;
    EXPECT_EQ(g_Offer.FindLiabilityClassActivity(&activity), 32);
    EXPECT_EQ(activity, 6512);
    EXPECT_EQ(g_Offer.FindGeneralLiabilityListedActivity(&activity), 1);
    EXPECT_EQ(activity, 2462);
    EXPECT_EQ(g_Offer.FindEmployerLiabilityListedActivity(&activity), 0);  // no employer's premium
    // The waiver clears the class finding too.
    g_Offer.ActivityApprovalWaiver = 1;
    EXPECT_EQ(g_Offer.FindLiabilityClassActivity(&activity), 0);
}

TEST_F(UnderwritingQueries, GeneralLiabilityApprovalGroups) {
    // With 5 employees and no turnover, 8010 is flagged, and adding turnover clears it; a 4030
    // site then brings a finding of its own and becomes the reported activity.
    SiteWithActivity(0, "8010");
    g_Offer.Header.EmployeeCount = 5;
    int activity = 0;
    EXPECT_EQ(g_Offer.FindGeneralLiabilityApprovalActivity(&activity), 1);  // employer's without general
    EXPECT_EQ(activity, 8010);
    g_Offer.Header.Turnover = 10'000;
    EXPECT_EQ(g_Offer.FindGeneralLiabilityApprovalActivity(&activity), 0);
    SiteWithActivity(1, "4030");
    EXPECT_EQ(g_Offer.FindGeneralLiabilityApprovalActivity(&activity), 1);  // general liability of group B
    EXPECT_EQ(activity, 4030);
}

TEST_F(UnderwritingQueries, ProductLiabilityFindingsForHeadOffice) {
    SiteWithActivity(0, "0000");
    g_Offer.Header.Turnover = 10'000;
    g_Offer.Header.NoProductLiability = 0;
    // Preset to 5, so that the -1 written by the blocked check can be seen.
    int activity = 5;
    // Activity 0000 with product liability on is blocked without naming an activity, and it needs
    // HeadOffice.
    EXPECT_EQ(g_Offer.IsProductLiabilityBlockedFor0000(&activity), 1);
    EXPECT_EQ(activity, -1);
    EXPECT_EQ(g_Offer.ProductLiabilityNeedsHeadOffice(&activity), 1);
    g_Offer.Header.ClauseFlags = 1 << 1;  // landlord's clause
    // With only bit 1 of ClauseFlags set, the block is lifted.
    EXPECT_EQ(g_Offer.IsProductLiabilityBlockedFor0000(&activity), 0);

    offer::Reset();
    SiteWithActivity(0, "3310");
    g_Offer.Header.Turnover = 10'000;
    g_Offer.Header.NoProductLiability = 0;
    // For 3310 the product liability approval finding is 1. Bit 1 of ClauseFlags clears it, and so
    // does turning product liability off once the flags are back at 0.
    EXPECT_EQ(g_Offer.FindProductLiabilityApprovalActivity(&activity), 1);
    EXPECT_EQ(activity, 3310);
    g_Offer.Header.ClauseFlags = 1 << 1;
    EXPECT_EQ(g_Offer.FindProductLiabilityApprovalActivity(&activity), 0);
    g_Offer.Header.ClauseFlags = 0;
    g_Offer.Header.NoProductLiability = 1;
    EXPECT_EQ(g_Offer.FindProductLiabilityApprovalActivity(&activity), 0);
}

TEST_F(UnderwritingQueries, LimitsAndDiscounts) {
    // A transit value of 5 001 puts transit over its limit but does not make a large risk; an
    // interruption basis of 100 001 does.
    g_Offer.Header.TransitValue2 = 5'001;
    EXPECT_EQ(g_Offer.IsTransitSumOverLimit(), 1);
    EXPECT_EQ(g_Offer.IsLargeRisk(), 0);
    g_Offer.Header.InterruptionBasis = 100'001;
    EXPECT_EQ(g_Offer.IsLargeRisk(), 1);
    EXPECT_EQ(g_Offer.IsInterruptionLimitOverLimit(), 0);  // three months: a quarter of the basis
    // Choice 0, the first entry of the interruption periods, puts the limit over.
    g_Offer.Header.InterruptionPeriodChoice = 0;
    EXPECT_EQ(g_Offer.IsInterruptionLimitOverLimit(), 1);

    g_Offer.Header.AgentDiscountChoice = 4;  // the agent's discount is not capped here
    // Quantity choice 5 gives 25, and loyalty choice 3 and risk choice 3 give 15 each in their
    // tables; agent choice 4 would add 20 but is left out.
    g_Offer.Header.QuantityDiscountChoice = 5;
    g_Offer.Header.LoyaltyDiscountChoice = 3;
    g_Offer.Header.RiskDiscountChoice = 3;
    EXPECT_EQ(g_Offer.TariffDiscountExceedsCap(), 0);  // 25 + 15 + 15
    // Direct debit choice 1 adds 5, so 55 stays within the cap and 60 exceeds it.
    g_Offer.Header.DirectDebitDiscountChoice = 1;
    EXPECT_EQ(g_Offer.TariffDiscountExceedsCap(), 1);  // 60
}


// An offer whose whole annual premium is its courier robbery: trunc(7.5 × sum).
void CourierOnly(int sum) {
    // Starts from a reset offer, so only the courier robbery sum contributes to the premium.
    offer::Reset();
    g_Offer.Header.CourierRobberySum = sum;
}

// There is no fixture here: CourierOnly resets the offer at the start of each case, and the test
// resets it at its end.
TEST(PremiumQueries, QuantityDiscountTheTotalPremiumAllows) {
    struct Case {
        int CourierSum;  // total premium trunc(7.5 × sum)
        int Choice;
        int NotAllowed, Disallowed;
    };
    // Totals of 99 997, 100 005, 200 002, 700 005 and 1 000 005 Ft straddle the premium bands.
    // Below 100 000, choice 2 is reported as not allowed but is not returned as disallowed, while
    // choices 3 and 5 are returned. Choice 4 is still returned at 200 002, choice 5 at 700 005 but
    // not choice 4, and nothing at 1 000 005.
    for (const Case& c : {Case{13'333, 1, 0, 0},    // 99 997
                          Case{13'333, 2, 1, 0}, Case{13'333, 3, 1, 3}, Case{13'333, 5, 1, 5},
                          Case{13'334, 3, 0, 0},    // 100 005
                          Case{26'667, 4, 0, 4},    // 200 002
                          Case{93'334, 5, 0, 5},    // 700 005
                          Case{93'334, 4, 0, 0}, Case{133'334, 5, 0, 0}}) {  // 1 000 005
        // 13 333 × 7.5 = 99 997.5, which truncates to 99 997, just under 100 000; 13 334 gives 100
        // 005.
        CourierOnly(c.CourierSum);
        g_Offer.Header.QuantityDiscountChoice = c.Choice;
        EXPECT_EQ(g_Offer.IsQuantityDiscountNotAllowed(), c.NotAllowed) << c.CourierSum << "/" << c.Choice;
        EXPECT_EQ(g_Offer.GetDisallowedQuantityDiscount(), c.Disallowed) << c.CourierSum << "/" << c.Choice;
    }
    offer::Reset();
}

TEST(PremiumQueries, VandalismLimitOfTheSeniorSpecialistIsCappedByThePremium) {
    struct Case {
        int CourierSum;
        const char* Limit;
        int Senior;
    };
    // In these cases, the flag appears only when the premium exceeds the limit times 1 000: a
    // limit of 1 is flagged at 1 005 Ft but not at 0, and a limit of 1000 at 1 000 005 Ft but not
    // at 999 997.
    for (const Case& c : {Case{0, "1", 0}, Case{134, "1", 1},  // 1 005 Ft
                          Case{133'333, "1000", 0},             // 999 997 Ft
                          Case{133'334, "1000", 1}}) {          // 1 000 005 Ft
        CourierOnly(c.CourierSum);
        g_Offer.Header.VandalismLimit = c.Limit;
        EXPECT_EQ(g_Offer.IsVandalismLimitOverAuthority(SeniorSpecialist), c.Senior) << c.CourierSum;
    }
    offer::Reset();
}

TEST(PremiumQueries, InstalmentBelowTheMinimum) {
    CourierOnly(1'000);  // the annual premium is raised to 20 000 Ft
    g_Offer.Header.PaymentFrequency = 0;  // monthly
    // One twelfth of 20 000 is 1 666.67, and 1 667 is expected.
    EXPECT_EQ(g_Offer.GetInstalmentBelowMinimum(), 1'667u);
    g_Offer.Header.PaymentFrequency = 3;  // yearly
    // Paid yearly, the single instalment is the annual premium itself, and nothing is reported.
    EXPECT_EQ(g_Offer.GetInstalmentBelowMinimum(), 0u);
    // With no courier sum there is no premium, and nothing is reported even when paid monthly.
    CourierOnly(0);
    g_Offer.Header.PaymentFrequency = 0;
    EXPECT_EQ(g_Offer.GetInstalmentBelowMinimum(), 0u);
    // Leaves g_Offer reset for the tests that follow, since no fixture does that here.
    offer::Reset();
}

}  // namespace
