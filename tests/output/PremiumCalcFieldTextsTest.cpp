// The field texts of the premium calculation and the sums-insured summary, read from the current
// offer.
#include <gtest/gtest.h>

#include <functional>

#include "SampleOffers.h"
#include "document/ActivityTable.h"
#include "document/CFedlap.h"
#include "document/MoneyText.h"
#include "document/Rounding.h"
#include "output/FieldTextFormats.h"
#include "tests/document/RecordFileSupport.h"

namespace {

// Builds a date at midnight, so term lengths count whole days only.
COleDateTime Date(int year, int month, int day) { return COleDateTime(year, month, day, 0, 0, 0); }

// One table row: a name printed on failure, a change applied to the offer after the base setup,
// the field number and its expected text.
struct FieldCase {
    const char* name;
    std::function<void(CTavrin&)> set;
    int field;
    CString expected;
};

// Two complete sites at different streets of one town.
void TwoSites(CTavrin& o) {
    // Site 1 is filled here while site 0 comes from the base setup; SiteCount is raised to 2 so
    // the offer counts both.
    SetUpPropertySite(1, 20'000);
    o.SiteCount = 2;
}

// Every test works on the global g_Offer and g_CoverSheetSettings, so TearDown resets both and no
// test sees another's changes.
class PremiumCalcFieldTexts : public ::testing::Test {
protected:
    void SetUp() override { SetUpOneSiteOffer(); }
    void TearDown() override {
        g_Offer.ResetAll();
        g_CoverSheetSettings.Clear();
    }
    static CString Field(int field) { return g_Offer.GetPremiumCalcFieldText(field); }

    // The base setup runs again before each row because all rows share the one global offer;
    // without it one row's change would carry into the next.
    static void Check(const FieldCase& each, void (*base)()) {
        base();
        each.set(g_Offer);
        EXPECT_EQ(Field(each.field), each.expected) << each.name;
    }
};

// Field numbers 0 and 101 fall outside the form and give empty text.
TEST_F(PremiumCalcFieldTexts, HeaderAndOfferLevelTexts) {
    // An offer number of "1" is too short, so both the number and its label come out blank;
    // discounts are listed in the form's own order, whatever order they are set in; a term choice
    // of 8 is outside the table and gives a 0 month term, a 0% reduction and a field 33 of "0".
    const FieldCase cases[] = {
        {"no field 0", [](CTavrin&) {}, 0, ""},
        {"no field 101", [](CTavrin&) {}, 101, ""},
        {"party", [](CTavrin&) {}, 1, "Minta Kereskedelmi Kft."},
        {"broker", [](CTavrin&) {}, 47, "Tóth Ügynökség Bt."},
        {"offer number", [](CTavrin&) {}, 88, "532123456"},
        {"its label", [](CTavrin&) {}, 89, "Sorszám:"},
        {"short offer number", [](CTavrin& o) { o.OfferNumber = "1"; }, 88, ""},
        {"no label for a short number", [](CTavrin& o) { o.OfferNumber = "1"; }, 89, ""},
        {"new contract", [](CTavrin& o) { o.RevisedPolicyNumber = "K-1"; }, 91, ""},
        {"rework without policy number", [](CTavrin& o) { o.ContractKind = 1; }, 91,
         "az ................................. kötvényszámú ajánlat(ok) átdolgozására"},
        {"rework, number trimmed", [](CTavrin& o) { o.ContractKind = 1; o.RevisedPolicyNumber = "  K-77 "; }, 91,
         "az K-77 kötvényszámú ajánlat(ok) átdolgozására"},
        {"title without product group", [](CTavrin&) {}, 92, "vállalkozói vagyon- és felelősségbiztosítási díjkalkuláció"},
        {"itemised glass", [](CTavrin&) {}, 53, "tételes"},
        {"first-loss glass", [](CTavrin& o) { o.Header.GlassCoverKind = 1; }, 53, "első kockázatra"},
        {"turnover base", [](CTavrin&) {}, 86, "nettó éves forgalom:"},
        {"area base", [](CTavrin& o) { o.NoTurnover = 1; }, 86, "igénybe vett terület:"},
        {"turnover unit", [](CTavrin&) {}, 87, "eFt"},
        {"area unit", [](CTavrin& o) { o.NoTurnover = 1; }, 87, "m2"},
        {"turnover", [](CTavrin& o) { o.Header.Turnover = 15'000; }, 51, "15.000"},
        {"no pupils", [](CTavrin&) {}, 49, ""},
        {"no discount", [](CTavrin&) {}, 72, ""},
        {"discounts in order",
         [](CTavrin& o) { o.BusinessPolicyDiscount = 5; o.Header.LoyaltyDiscountChoice = 2; o.Header.TermDiscount = 1; }, 72,
         "(tartam, hűség, üzl.pol.)"},
        {"surcharge of half-yearly payment", [](CTavrin& o) { o.Header.PaymentFrequency = 2; }, 44, "3%"},
        {"payment frequency", [](CTavrin& o) { o.Header.PaymentFrequency = 2; }, 45, "(fizetési ütem: féléves)"},
        {"frequency outside the list", [](CTavrin& o) { o.Header.PaymentFrequency = 9; }, 45, "(fizetési ütem: )"},
        {"annual line", [](CTavrin&) {}, 71, "Éves díj összesen"},
        {"fixed term whose reduction is outside the table",
         [](CTavrin& o) { o.Header.TermKind = 1; o.Header.ShortTermChoice = 8; }, 71, "Tartam: 0 hónap, tartam engedménye: 0%"},
        {"and so reduces nothing", [](CTavrin& o) { o.Header.TermKind = 1; o.Header.ShortTermChoice = 8; }, 33, "0"},
        {"instalment line", [](CTavrin&) {}, 46, "Gyakoriság szerinti díjrészlet"},
        {"transit base part", [](CTavrin& o) { o.Header.TransitValue1 = 500; }, 21, "7.700"},
        {"loading extra", [](CTavrin& o) { o.Header.TransitValue1 = 500; }, 22, "1.400"},
        {"no loading extra", [](CTavrin& o) { o.Header.TransitValue1 = 500; o.Header.TransitLoading = 0; }, 22, ""},
        {"robbery extra", [](CTavrin& o) { o.Header.TransitValue2 = 250; o.Header.TransitValue3 = 250; }, 23, "1.400"},
        {"transit sum", [](CTavrin& o) { o.Header.TransitValue1 = 500; }, 63, "500"},
        {"transit deductible", [](CTavrin& o) { o.Header.TransitValue1 = 500; }, 75, "10%%,"},
        {"transit minimum", [](CTavrin& o) { o.Header.TransitValue1 = 500; }, 76, "de min. 50.000 Ft"},
        {"extras' deductible", [](CTavrin& o) { o.Header.TransitValue1 = 500; }, 77, "10%%,"},
        {"no extras, no deductible",
         [](CTavrin& o) { o.Header.TransitValue1 = 500; o.Header.TransitLoading = o.Header.TransitTheft = 0; }, 78, ""},
        {"no transit", [](CTavrin&) {}, 75, ""},
    };
    // Every row starts again from the plain one-site offer.
    for (const FieldCase& each : cases) Check(each, SetUpOneSiteOffer);
}

TEST_F(PremiumCalcFieldTexts, SitesAndTheirDeductibles) {
    // The grocery row is looked up once, outside the captureless lambdas; the expected activity
    // names are built from it when the table is filled.
    const int grocery = ActivityRowOf("5212");
    // Addresses and descriptions are compared ignoring blanks and case, and "eltérő" or the
    // "Telephelyenként/épületenként eltérő" text stands where the sites disagree.
    const FieldCase cases[] = {
        {"one site's address", [](CTavrin&) {}, 2, "6720 Szeged, Tisza Lajos körút 1."},
        {"two sites at one address, blanks and case aside",
         [](CTavrin& o) { TwoSites(o); o.Sites[1].Address.Street = "tisza lajos  körút 1."; }, 2,
         "6720 Szeged, Tisza Lajos körút 1."},
        {"two addresses", TwoSites, 2, "Több telephely is biztosított (2 db)"},
        {"activity of the one site", [](CTavrin&) {}, 3, GetActivityName(grocery)},
        {"its code", [](CTavrin&) {}, 4, "5212"},
        {"one activity on two sites", TwoSites, 3, GetActivityName(grocery)},
        {"activities differ", [](CTavrin& o) { TwoSites(o); o.Sites[1].ActivityIndex = ActivityRowOf("5211"); }, 3,
         "Telephelyenként/épületenként eltérő"},
        {"codes differ", [](CTavrin& o) { TwoSites(o); o.Sites[1].ActivityIndex = ActivityRowOf("5211"); }, 4, "eltérő"},
        {"description of the one site", [](CTavrin& o) { o.Sites[0].ActivityDescription = "Élelmiszer"; }, 90, "Élelmiszer"},
        {"one description, blanks and case aside",
         [](CTavrin& o) { TwoSites(o); o.Sites[0].ActivityDescription = "Élelmiszer bolt"; o.Sites[1].ActivityDescription = "élelmiszerBOLT"; },
         90, "Élelmiszer bolt"},
        {"descriptions differ", [](CTavrin& o) { TwoSites(o); o.Sites[1].ActivityDescription = "Raktár"; }, 90,
         "Telephelyenként/épületenként eltérő"},
        {"property deductible of the one site", [](CTavrin& o) { o.Sites[0].PropertyDeductible = 2; }, 35, "100.000 Ft"},
        {"one deductible on two sites", TwoSites, 35, "10.000 Ft"},
        {"two deductibles with premiums", [](CTavrin& o) { TwoSites(o); o.Sites[1].PropertyDeductible = 1; }, 35, "eltérő"},
        {"a site without property premium does not count",
         [](CTavrin& o) {
             // Site 1 gets a different deductible but no own building, machinery or stock, so it
             // has no property premium; field 35 then shows site 0's 10.000 Ft and not "eltérő".
             TwoSites(o);
             o.Sites[1].PropertyDeductible = 1;
             o.Sites[1].BuildingOwn = o.Sites[1].MachineryOwn = o.Sites[1].StockOwn = 0;
         },
         35, "10.000 Ft"},
        {"burglary deductible", [](CTavrin&) {}, 36, "10.000 Ft"},
        {"burglary deductibles differ", [](CTavrin& o) { TwoSites(o); o.Sites[0].BurglaryDeductible = 3; }, 36, "eltérő"},
        {"equipment deductible", [](CTavrin&) {}, 37, "10 %%"},
        {"its minimum", [](CTavrin& o) { o.Sites[0].EquipmentDeductible = 1; }, 38, "de min. 25.000 Ft"},
        {"equipment minimums differ", [](CTavrin& o) { TwoSites(o); o.Sites[1].EquipmentDeductible = 2; }, 37, ""},
        {"and the minimum says so", [](CTavrin& o) { TwoSites(o); o.Sites[1].EquipmentDeductible = 2; }, 38, "eltérő"},
        {"first-risk share 2.5 %", [](CTavrin& o) { o.Sites[0].FirstRiskShare = 7; }, 55, "hányadrész:2.5 %"},
        {"first-risk share 25 %", [](CTavrin& o) { o.Sites[0].FirstRiskShare = 2; }, 55, "hányadrész:25 %"},
        {"first-risk share 1 %", [](CTavrin& o) { o.Sites[0].FirstRiskShare = 8; }, 55, "hányadrész:1.0 %"},
        {"no first-risk share", [](CTavrin&) {}, 55, ""},
        {"first-risk shares differ", [](CTavrin& o) { TwoSites(o); o.Sites[1].FirstRiskShare = 2; }, 55, "hányadrész:eltérő"},
    };
    for (const FieldCase& each : cases) Check(each, SetUpOneSiteOffer);
}

// Site 0 has no activity and so is incomplete, which leaves site 1 to supply the address,
// activity, description and deductible.
TEST_F(PremiumCalcFieldTexts, OneCompleteSiteSpeaksForTheOffer) {
    // Site 1 is the only complete one; site 0 lacks its activity.
    const auto setUp = [](int fireClass0, int fireClass1) {
        SetUpOneSiteOffer();
        TwoSites(g_Offer);
        g_Offer.Sites[0].ActivityIndex = -1;
        g_Offer.Sites[0].HazardClass[0] = fireClass0;
        g_Offer.Sites[1].HazardClass[0] = fireClass1;
        g_Offer.Sites[1].ActivityDescription = "Raktár";
        g_Offer.Sites[1].PropertyDeductible = 3;
    };
    // The same four texts are expected with fire classes (1, 4) and (0, 0), so the hazard classes
    // do not change which site the fields come from.
    for (auto [fireClass0, fireClass1] : {std::pair{1, 4}, std::pair{0, 0}}) {
        setUp(fireClass0, fireClass1);
        SCOPED_TRACE(fireClass1);
        EXPECT_EQ(Field(2), "6720 Szeged, Tisza Lajos körút 2.");
        EXPECT_EQ(Field(3), GetActivityName(ActivityRowOf("5212")));
        EXPECT_EQ(Field(90), "Raktár");
        // Deductible choice 3 of site 1 prints as "200.000 Ft".
        EXPECT_EQ(Field(35), "200.000 Ft");
    }
}

// These premium fields must match the offer's own calculation methods, formatted by AmountText;
// field 11 is the property premium without its extended-cover part.
TEST_F(PremiumCalcFieldTexts, PremiumsAreTheOffersOwn) {
    SetUpEveryCoverOffer();
    CTavrin& o = g_Offer;
    EXPECT_EQ(Field(11), AmountText(o.SumSitePropertyPremiums() - o.SumSiteExtendedCoverPremiums()));
    EXPECT_EQ(Field(14), AmountText(o.SumSiteBurglaryPremiums()));
    EXPECT_EQ(Field(18), AmountText(o.GetGlassPremium(0, 0)));
    EXPECT_EQ(Field(30), AmountText(o.GetTotalAnnualPremium()));
    EXPECT_EQ(Field(31), AmountText(o.GetDiscountAmount()));
    EXPECT_EQ(Field(33), AmountText(o.GetDiscountedAnnualPremium()));
    EXPECT_EQ(Field(34), AmountText(o.GetInstalmentAmount()));
    // Each cover that has a premium shows its sum, limit or deductible beside it.
    const std::pair<int, const char*> beside[] = {
        {39, "1.000 Ft"}, {40, "10.000 Ft"}, {61, "1.000"}, {73, "3 nap,"}, {74, "de min. 100.000 Ft"}, {52, "3"},
        {41, "10%"}, {42, "de min. 10.000 Ft"}, {70, "2"}, {82, "M Ft/kár/év"}, {49, "30"}, {50, "5"},
    };
    for (auto [field, text] : beside) EXPECT_EQ(Field(field), text) << field;
    EXPECT_NE(Field(25), "");
    EXPECT_EQ(Field(64), "5");
    EXPECT_EQ(Field(65), "15");
    EXPECT_EQ(Field(79), "M Ft/kár,");
    // Limit choice 15 is outside the table, so field 64 falls back to empty text.
    o.Header.GeneralLiabilityLimitChoice = 15;  // outside the table
    EXPECT_EQ(Field(64), "");
}

// With 1 000 of building and 50 of equipment, the combined property premium stays under 10 000 and
// the equipment premium under 3 000, as the asserts below check first.
TEST_F(PremiumCalcFieldTexts, CombinedPremiumsAreRaisedToTheirMinimumsAlone) {
    CTelephely& site = g_Offer.Sites[0];
    site.BuildingOwn = 1'000;
    site.MachineryOwn = site.StockOwn = 0;
    site.EquipmentSum[0] = 50;
    const unsigned property = g_Offer.SumSitePropertyPremiums();
    const unsigned equipment = g_Offer.SumSiteElectricalPremiums() + g_Offer.GetComputerPremium();
    ASSERT_GT(property, 0u);
    ASSERT_LT(property, 10'000u);
    ASSERT_GT(equipment, 0u);
    ASSERT_LT(equipment, 3'000u);

    // Only the totals are raised: field 13 shows the 10.000 minimum and field 17 the 3.000
    // minimum, while the parts in fields 11, 12 and 15 keep their unraised amounts.
    EXPECT_EQ(Field(13), "10.000");
    EXPECT_EQ(Field(11), AmountText(property - g_Offer.SumSiteExtendedCoverPremiums()));
    EXPECT_EQ(Field(12), AmountText(g_Offer.SumSiteExtendedCoverPremiums()));
    EXPECT_EQ(Field(17), "3.000");
    EXPECT_EQ(Field(15), AmountText(equipment));
}

// A term from 1 January to 1 July gives "6 hónap", and choice 3 gives the 40% shown in field 71.
TEST_F(PremiumCalcFieldTexts, FixedTermPrintsTheTermAndTheOneOffPremium) {
    CAjanlat& h = g_Offer.Header;
    h.TermKind = 1;
    h.FixedTermStart = Date(2026, 1, 1);
    h.FixedTermEnd = Date(2026, 7, 1);
    h.ShortTermChoice = 3;

    // A fixed term has no payment surcharge, printed with a doubled percent sign, and no payment
    // frequency text.
    EXPECT_EQ(Field(44), "0%%");
    EXPECT_EQ(Field(45), "");
    EXPECT_EQ(Field(71), "Tartam: 6 hónap, tartam engedménye: 40%");
    EXPECT_EQ(Field(46), "Határozott idejű szerződés egyszeri díja");
    EXPECT_EQ(Field(34), AmountText(g_Offer.GetFixedTermPremium()));
    // Field 33 is worked out from the total less discounts: for a base of 1 000 it is 1 000 −
    // round(600) = 400.
    const long long base = static_cast<long long>(g_Offer.GetTotalAnnualPremium()) - g_Offer.GetDiscountAmount();
    EXPECT_EQ(Field(33), AmountText(static_cast<unsigned>(base - RoundToInt(static_cast<double>(base) * 0.6))));
}

// Discounts of 105 % leave nothing to pay, and so nothing for the term's reduction to take off.
TEST_F(PremiumCalcFieldTexts, FixedTermWithTheWholePremiumDiscountedReducesNothing) {
    // Every discount is switched on and the business-policy discount set to 50, so the discount
    // amount exceeds the total annual premium, as the ASSERT confirms.
    CAjanlat& h = g_Offer.Header;
    h.TermKind = 1;
    h.ShortTermChoice = 3;
    h.TermDiscount = h.StartUpDiscount = 1;
    h.LoyaltyDiscountChoice = 2;
    h.QuantityDiscountChoice = h.AgentDiscountChoice = h.PriorityTradeDiscountChoice = 1;
    h.SpecialistDiscountChoice = h.RiskDiscountChoice = h.DirectDebitDiscountChoice = 1;
    g_Offer.BusinessPolicyDiscount = 50;
    ASSERT_GT(g_Offer.GetDiscountAmount(), g_Offer.GetTotalAnnualPremium());

    // Both the discounted annual premium and the instalment print as "0" even though the discounts
    // are larger than the premium.
    EXPECT_EQ(Field(33), "0");
    EXPECT_EQ(Field(34), "0");
}

// The summary adds up by parts: 30.000 + 0 + 0 = 30.000 in field 13, 30.000 + 4.000 + 2.500 =
// 36.500 in field 25, and 36.500 + 1.500 = 38.000 in field 32; fields 3, 9, 28, 29 and 37 stay
// empty for one site.
TEST_F(PremiumCalcFieldTexts, SumsSummaryOfOneSiteShowsEveryAmount) {
    const std::pair<int, const char*> fields[] = {
        {1, "532123456"}, {2, "Minta Kereskedelmi Kft."}, {3, ""}, {9, ""}, {28, ""}, {29, ""}, {37, ""},
        {10, "30.000"}, {11, "0"}, {12, "0"}, {13, "30.000"}, {14, "4.000"}, {15, "0"}, {16, "0"}, {17, "4.000"},
        {18, "2.500"}, {19, "0"}, {20, "2.500"}, {21, "0"}, {22, "0"}, {23, "0"}, {24, "0"},
        {25, "36.500"}, {26, "0"}, {27, "36.500"}, {30, "1.500"}, {31, "0"}, {32, "38.000"}, {34, "PML (100 %)"}, {36, "0"},
    };
    for (auto [field, text] : fields) EXPECT_EQ(g_Offer.GetSumsSummaryFieldText(field), text) << field;
}

// Site 1 already has 20 000 from TwoSites; here it also gets 1 000 of foreign building with
// provision choice 2, and 300 of cash.
TEST_F(PremiumCalcFieldTexts, SumsSummaryAddsTheSitesWithTheirProvision) {
    TwoSites(g_Offer);
    CTelephely& second = g_Offer.Sites[1];
    second.BuildingForeign = 1'000;
    second.BuildingProvision = 2;  // 10 %
    second.CashSum = 300;
    g_Offer.Header.InterruptionBasis = 10'000;
    g_Offer.PmlPercent = 60;
    // The interruption limit comes from the basis and the period choice; it must be positive so
    // that fields 32 and 36 show more than the other sums.
    const unsigned limit = CTavrin::GetInterruptionLimit(10'000, g_Offer.Header.InterruptionPeriodChoice);
    ASSERT_GT(limit, 0u);
    // Field 13 is 50.000 + 1.000 + 2.100 = 53.100, field 27 is 63.300 + 1.000 + 2.100 = 66.400,
    // and field 32 adds 3.000 and the interruption limit to that.
    const std::pair<int, CString> fields[] = {
        {10, "50.000"}, {11, "1.000"}, {12, "2.100"}, {13, "53.100"}, {21, "300"}, {22, "300"},
        {25, "63.300"}, {26, "1.000"}, {27, "66.400"}, {30, "3.000"},
        {32, FormatAmountCached(66'400 + 3'000 + limit)}, {36, FormatAmountCached(limit)}, {34, "PML (60 %)"},
        {33, FormatAmountCached(g_Offer.GetLargestExposure())}, {35, FormatAmountCached(g_Offer.GetPml())},
    };
    for (const auto& [field, text] : fields) EXPECT_EQ(g_Offer.GetSumsSummaryFieldText(field), text) << field;
}

// Every field of the premium calculation of an offer with every cover, each worked out by hand from
// the tariff. The site: 30 000 + 4 000 + 2 500 = 36 500 eFt at fire class 3, burglary class 1,
// liability class 2; the offer: first-loss glass of the third limit, 1 000 eFt courier robbery,
// 10 000 eFt interruption for 3 months, 500 eFt in transit with both extras, 15 000 eFt turnover,
// 5 employees, 30 pupils, product cover taken, paid quarterly. Percent signs stand doubled where the
// form prints them through a format.
TEST_F(PremiumCalcFieldTexts, EveryFieldOfAnOfferWithEveryCover) {
    // The offer has every offer-level cover, so each field gets its amount or its text from the
    // tariff.
    SetUpOfferLevelCovers();
    g_Offer.Header.SolarInterruption.Reset();  // without a solar plant its interruption is not offered
    const struct {
        int field;
        const char* expected;
    } fields[] = {
        {1, "Minta Kereskedelmi Kft."},
        {2, "6720 Szeged, Tisza Lajos körút 1."},
        {3, "Iparcikk jellegű bolti vegyes kiskereskedelem"},
        {4, "5212"},
        {5, "30.000"}, {6, "4.000"}, {7, "2.500"}, {8, "0"}, {9, "0"},
        {10, "36.500"},
        {54, "36.500"},
        // Basic rate: 0.74 × 1.0 (up to 50 000 eFt) × 0.85 = 0.629 → 0.63; extended: 1.0 × 0.85.
        {11, "22.995"},  // 36 500 × 0.63
        {12, "31.025"},  // 36 500 × 0.85
        {13, "54.020"},  // 36 500 × 1.48
        {14, "8.190"},   // burglary 2.1 × 0.6 = 1.26 on 4 000 + 2 500
        {15, "21.000"},  // equipment row: 20 ‰ own rate × 0.7 = 14 on 1 500
        {16, ""},
        {17, "21.000"},
        {18, "30.000"},  // the third first-loss limit's premium × 1.0
        {19, "7.500"},   // 1 000 × 7.5
        {20, "7.600"},   // 1.28 × 0.85 × 0.7 = 0.7616 → 0.76 on 10 000
        {21, "7.700"},   // 500 × 22 × 0.7
        {22, "1.400"},   // 500 × 4 × 0.7
        {23, "1.400"},
        {24, "10.500"},
        {25, "7.050"},   // 0.85 (degression of 15 000) × 0.55 = 0.4675 → 0.47 on 15 000
        {26, "6.000"},   // 1 200 a head × 5
        {27, "14.100"},  // 0.85 × 1.1 = 0.935 → 0.94 on 15 000
        {28, "36.000"},  // 1 200 a pupil above 25 × 30
        {29, "63.150"},  // 7 050 + 6 000 + 14 100 + 36 000
        {30, "201.960"},  // 54 020 + 8 190 + 21 000 + 30 000 + 7 500 + 7 600 + 10 500 + 63 150
        {32, "12.118"},   // 201 960 × 0.06 = 12 117.6
        {33, "214.078"},
        {34, "53.520"},   // 214 078 / 4 = 53 519.5
        {35, "10.000 Ft"}, {36, "10.000 Ft"},
        {37, "10 %%"}, {38, "de min. 10.000 Ft"},
        {39, "1.000 Ft"}, {40, "10.000 Ft"}, {41, "10%"}, {42, "de min. 10.000 Ft"},
        {43, "0%"}, {44, "6%"}, {45, "(fizetési ütem: negyedéves)"}, {46, "Gyakoriság szerinti díjrészlet"},
        {47, "Tóth Ügynökség Bt."},
        {49, "30"}, {50, "5"}, {51, "15.000"},
        {52, "3"},
        {53, "első kockázatra"},
        {55, ""},  // no first-risk share chosen
        {57, "1.500"},
        {60, "150"},    // the third first-loss limit, eFt
        {61, "1.000"},
        {62, "2.500"},  // 10 000 × 0.25 for 3 months
        {63, "500"},
        {64, "5"}, {65, "15"}, {66, "5"}, {67, "15"}, {68, "5"}, {69, "15"}, {70, "2"},
        {71, "Éves díj összesen"},
        {72, ""},
        {73, "3 nap,"}, {74, "de min. 100.000 Ft"},
        {75, "10%%,"}, {76, "de min. 50.000 Ft"}, {77, "10%%,"}, {78, "de min. 100.000 Ft"},
        {79, "M Ft/kár,"}, {80, "M Ft/kár,"}, {81, "M Ft/kár,"}, {82, "M Ft/kár/év"},
        {83, "M Ft/év"}, {84, "M Ft/év"}, {85, "M Ft/év"},
        {86, "nettó éves forgalom:"}, {87, "eFt"},
        {88, "532123456"}, {89, "Sorszám:"},
        {93, ""}, {94, ""}, {95, ""}, {96, ""}, {97, ""}, {98, ""}, {99, ""}, {100, ""},
    };
    // The field number goes into the failure message, since most expected texts alone do not say
    // which field failed.
    for (const auto& each : fields) EXPECT_EQ(Field(each.field), each.expected) << "field " << each.field;
}

}  // namespace
