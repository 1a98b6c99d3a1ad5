// The built-in tariff tables whole: every entry against the tariff typed out here, every bound of the
// step functions from both sides, and an index just outside each table.
#include <gtest/gtest.h>

#include <climits>
#include <cstring>
#include <span>

#include "document/TableAt.h"
#include "document/CTavrin.h"
#include "engine/TariffTables.h"

namespace {

// Every entry of the table equals the tariff's value typed here, and an index outside it gives the
// neutral value.
template <class Table, class T>
void ExpectWhole(const char* name, const Table& table, std::initializer_list<T> values, T neutral = T{}) {
    // Labels each failure with the table's name, since one test calls this helper for many tables
    // and the entry index alone would not tell them apart.
    SCOPED_TRACE(name);
    // ASSERT returns from this helper on a length mismatch, so the loop never compares against a
    // list of the wrong length; the calling test then goes on to its next table.
    ASSERT_EQ(table.size(), values.size());
    // The index is an int, so entries are read with a signed choice number; the one-past-the-end
    // check below passes a size_t instead.
    int index = 0;
    for (const T& value : values) {
        // Exact comparison: each entry must be the very literal typed in the list, for example
        // 0.66 against 0.66, and not a value computed to a nearby double.
        EXPECT_EQ(TableAt(table, index), value) << "entry " << index;
        ++index;
    }
    // One below the first entry must give the neutral value rather than a read before the array.
    EXPECT_EQ(TableAt(table, -1), neutral);
    // table.size() is the first index past the end and is unsigned, so the upper bound is checked
    // with an unsigned index.
    EXPECT_EQ(TableAt(table, table.size()), neutral);
}

// The same whole-table check for tables of C strings: entries compare by content, and the neutral
// value is the empty string.
void ExpectTexts(const char* name, const auto& table, std::initializer_list<const char*> texts) {
    SCOPED_TRACE(name);
    ASSERT_EQ(table.size(), texts.size());
    int index = 0;
    for (const char* text : texts) {
        // EXPECT_STREQ compares characters, so the entry's text must match byte for byte, with
        // accents and spacing included.
        EXPECT_STREQ(TableAt(table, index), text) << "entry " << index;
        ++index;
    }
    // EXPECT_STREQ treats a null pointer as different from an empty string, so an out-of-range
    // index must give a real empty string and not null.
    EXPECT_STREQ(TableAt(table, -1), "");
    EXPECT_STREQ(TableAt(table, table.size()), "");
}

// Checks the bounds rule of TableAt itself on a small table, across the index types it is called
// with: both extremes of int, unsigned, and 64-bit values.
TEST(TableAt, IndexOutsideTheTableGivesTheNeutralValue) {
    constexpr std::array<double, 3> table{1.5, 2.5, 3.5};
    EXPECT_EQ(TableAt(table, 2), 3.5);
    // Index 3 equals the size and is the first index past the end; for a table of doubles the
    // default neutral value is 0.0.
    EXPECT_EQ(TableAt(table, 3), 0.0);
    EXPECT_EQ(TableAt(table, -1), 0.0);
    // The most negative int must also count as outside, not as some large or wrapped positive
    // index.
    EXPECT_EQ(TableAt(table, INT_MIN), 0.0);
    EXPECT_EQ(TableAt(table, INT_MAX), 0.0);
    EXPECT_EQ(TableAt(table, UINT_MAX), 0.0);       // not wrapped round to a small index
    // A 64-bit signed -1 is outside as well, and is not read as the largest unsigned value.
    EXPECT_EQ(TableAt(table, -1LL), 0.0);
    EXPECT_EQ(TableAt(table, 7, 9.0), 9.0);        // a table may name its own neutral answer
    // A span over the same data follows the same rule, so TableAt is not tied to std::array.
    const std::span<const double> view(table);
    EXPECT_EQ(TableAt(view, 1), 2.5);
    EXPECT_EQ(TableAt(view, 3), 0.0);
}

TEST(TariffTables, ClassRatesAndFactors) {
    // The template arguments are spelled out because the lists mix int and double literals (0 and
    // 0.4), and std::initializer_list<T> cannot deduce T from such a list. Entry 0 of each class
    // table is 0, the same as the neutral value.
    ExpectWhole<std::array<double, 8>, double>("fire", g_FireClassRateTable, {0, 0.4, 0.66, 0.74, 0.94, 1.22, 1.62, 2.26});
    ExpectWhole<std::array<double, 5>, double>("burglary", g_BurglaryClassRateTable, {0, 2.1, 2.3, 3.9, 7.1});
    // The liability class factors and the general-liability class table hold the same six values.
    ExpectWhole<std::array<double, 6>, double>("liability class", g_LiabilityClassFactorTable, {0, 0.4, 0.55, 0.65, 0.8, 1.0});
    ExpectWhole<std::array<double, 6>, double>("general liability", g_GeneralLiabilityClassTable, {0, 0.4, 0.55, 0.65, 0.8, 1.0});
    // From index 1, each product-liability factor is twice the general-liability factor at the
    // same index: 0.4 becomes 0.8, 0.55 becomes 1.1, and 1.0 becomes 2.0.
    ExpectWhole<std::array<double, 6>, double>("product liability", g_ProductLiabilityClassTable, {0, 0.8, 1.1, 1.3, 1.6, 2.0});
    // Whole-number rates in an int table; the employer's liability rates equal the rates for more
    // than 25 pupils, entry for entry.
    ExpectWhole<std::array<int, 6>, int>("employer's liability", g_EmployerLiabilityRateTable, {0, 900, 1200, 1600, 2200, 4000});
    // At every non-zero index, the rate for up to 25 pupils is above the rate for larger numbers,
    // for example 1 200 against 900 at index 1.
    ExpectWhole<std::array<int, 6>, int>("pupils up to 25", g_PupilRateTableSmall, {0, 1200, 1500, 1800, 2400, 4500});
    ExpectWhole<std::array<int, 6>, int>("pupils above 25", g_PupilRateTableLarge, {0, 900, 1200, 1600, 2200, 4000});
    ExpectWhole<std::array<double, 8>, double>("interruption class", g_InterruptionClassRateTable,
                                               {0, 0.6, 1.12, 1.28, 1.68, 2.24, 3.04, 4.32});
}

TEST(TariffTables, OptionFactors) {
    using D8 = std::array<double, 8>;
    using D9 = std::array<double, 9>;
    using D3 = std::array<double, 3>;
    using D4 = std::array<double, 4>;
    // Of the eight deductible factors, only the last one, 1.05, is above 1.0; the burglary table
    // repeats all eight values of the basic table.
    ExpectWhole<D8, double>("basic deductible", g_BasicDeductibleFactorTable, {1.0, 0.9, 0.8, 0.75, 0.7, 0.6, 0.5, 1.05});
    ExpectWhole<D8, double>("burglary deductible", g_BurglaryDeductibleFactorTable, {1.0, 0.9, 0.8, 0.75, 0.7, 0.6, 0.5, 1.05});
    // The first-risk factor and percent tables both have nine entries; as the percent falls from
    // 100 to 1, the factor falls from 1.0 to 0.35.
    ExpectWhole<D9, double>("first-risk factor", g_FirstRiskShareFactorTable, {1.0, 0.9, 0.85, 0.8, 0.7, 0.6, 0.5, 0.4, 0.35});
    ExpectWhole<D9, double>("first-risk percent", g_FirstRiskPercentTable, {100, 40, 25, 20, 15, 10, 5, 2.5, 1});
    // The value provision steps by 0.05 from 0 to 0.2 and is stored as fractions, unlike the
    // discount tables further down, which hold percents.
    ExpectWhole<std::array<double, 5>, double>("value provision", g_ValueProvisionTable, {0, 0.05, 0.1, 0.15, 0.2});
    ExpectWhole<D3, double>("equipment deductible", g_EquipmentDeductibleFactorTable, {1.0, 0.95, 0.9});
    ExpectWhole<D3, double>("liability deductible", g_LiabilityDeductibleFactorTable, {1.0, 0.95, 0.9});
    ExpectWhole<D4, double>("interruption ratio", g_InterruptionRatioFactorTable, {1.0, 0.85, 0.76, 0.7});
    // The factor falls by 0.1 per index to 0 at index 7, so that last entry equals the neutral
    // value, and only the index tells it apart from an out-of-range read.
    ExpectWhole<D8, double>("short term", g_ShortTermReductionTable, {0.7, 0.6, 0.5, 0.4, 0.3, 0.2, 0.1, 0});
    // Four entries, from 0.09 at index 0 down to 0 at index 3, the same count as the
    // payment-frequency texts.
    ExpectWhole<D4, double>("instalment surcharge", g_InstalmentSurchargeTable, {0.09, 0.06, 0.03, 0});
    // Indexes 1 and 2 share the rate 4, while index 0 is 22.
    ExpectWhole<D3, double>("transit", g_TransitRateTable, {22, 4, 4});
    // Category 16, "99 Egyéb", takes the rate the user enters: the table holds none for it.
    ExpectWhole<std::array<double, 17>, double>("equipment rate", g_EquipmentRateTable,
                                                {0, 14, 21, 35, 21, 21, 18, 25, 21, 25, 18, 14, 21, 25, 14, 18, 0});
}

// There are six band limits but seven rates and seven minimums: the extra entry serves sums above
// the last limit of 200 000 000, as the band checks further down confirm at 200 001 eFt.
TEST(TariffTables, ComputerBandsAndMinimums) {
    // The limits are 64-bit unsigned, so this instance of the helper compares uint64_t values.
    ExpectWhole<std::array<std::uint64_t, 6>, std::uint64_t>(
        "band limits", g_ComputerBandLimitTable, {600'000, 2'000'000, 10'000'000, 30'000'000, 50'000'000, 200'000'000});
    // The rates fall with each band, from 12 in the first band to 2.5 in the last.
    ExpectWhole<std::array<double, 7>, double>("first tariff", g_ComputerRateTable, {12, 7.7, 5.5, 4.5, 4, 3, 2.5});
    // At every index the B rates lie below the first tariff, for example 3 against 12 at index 0.
    ExpectWhole<std::array<double, 7>, double>("laptop tariff", g_ComputerRateTableB, {3, 1.9, 1.4, 1.1, 1, 0.8, 0.6});
    // One minimum premium per band, in forints, in an unsigned table.
    ExpectWhole<std::array<unsigned, 7>, unsigned>("first minimum", g_ComputerMinPremiumTable,
                                                   {3'000, 7'200, 15'400, 55'000, 135'000, 200'000, 600'000});
    ExpectWhole<std::array<unsigned, 7>, unsigned>("laptop minimum", g_ComputerMinPremiumTableB,
                                                   {750, 1'800, 3'800, 14'000, 33'000, 50'000, 160'000});
}

TEST(TariffTables, LiabilityLimits) {
    // One factor per liability limit choice. The factors are not monotonic: index 5, the pair {50,
    // 50}, gives 1.75, while index 6, the pair {25, 75}, gives 1.65.
    ExpectWhole<std::array<double, 15>, double>(
        "limit factor", g_LiabilityLimitFactorTable,
        {0.75, 1.0, 1.35, 1.6, 1.7, 1.75, 1.65, 1.8, 1.9, 2.2, 2.3, 2.6, 2.8, 3.2, 3.6});
    using Pair = std::array<int, 2>;
    // Each pair holds two figures in millions, in the order that the text of the same index prints
    // them: index 2 is {10, 30}, and its text gives 10 and then 30.
    ExpectWhole<std::array<Pair, 15>, Pair>("limit pair", g_LiabilityLimitPairTable,
                                            {{1, 3}, {5, 15}, {10, 30}, {25, 50}, {35, 50}, {50, 50}, {25, 75}, {35, 100},
                                             {50, 100}, {75, 75}, {75, 100}, {100, 100}, {100, 200}, {150, 150}, {200, 200}});
    // By the general-liability limit: 3 and 6 25 000; 4 and 7 35 000; 5 and 8 50 000; 9 and 10
    // 75 000; 11 and 12 100 000; 13 150 000; 14 200 000; the others 5 000.
    ExpectWhole<std::array<unsigned, 15>, unsigned>(
        "liability minimum", g_LiabilityMinimumTable,
        {5'000, 5'000, 5'000, 25'000, 35'000, 50'000, 25'000, 35'000, 50'000, 75'000, 75'000, 100'000, 100'000, 150'000, 200'000});
    // The texts are compared byte for byte, so spacing matters: where the second figure has three
    // digits, no space follows the semicolon, as at index 7.
    ExpectTexts("liability limits", g_LiabilityLimitTextTable,
                {"1 M Ft/kár; 3 M Ft/év", "5 M Ft/kár; 15 M Ft/év", "10 M Ft/kár; 30 M Ft/év", "25 M Ft/kár; 50 M Ft/év",
                 "35 M Ft/kár; 50 M Ft/év", "50 M Ft/kár; 50 M Ft/év", "25 M Ft/kár; 75 M Ft/év", "35 M Ft/kár;100 M Ft/év",
                 "50 M Ft/kár;100 M Ft/év", "75 M Ft/kár; 75 M Ft/év", "75 M Ft/kár;100 M Ft/év", "100 M Ft/kár;100 M Ft/év",
                 "100 M Ft/kár;200 M Ft/év", "150 M Ft/kár;150 M Ft/év", "200 M Ft/kár;200 M Ft/év"});
    // Three texts, the same count as the equipment and liability deductible factor tables.
    ExpectTexts("liability deductibles", g_LiabilityDeductibleTextTable,
                {"10%, de minimum 10 000 Ft", "10%, de minimum 25 000 Ft", "10%, de minimum 50 000 Ft"});
}

TEST(TariffTables, GlassAndDiscounts) {
    // The glass limits are in thousands of forints: index 0 holds 50, and the text at the same
    // index gives 50 000.
    ExpectWhole<std::array<int, 9>, int>("glass limit", g_GlassLimitTable, {50, 100, 150, 200, 300, 400, 500, 750, 1000});
    // One first-loss premium per glass limit, with nine entries like the limits and their texts.
    ExpectWhole<std::array<int, 9>, int>("glass premium", g_GlassFirstLossPremiumTable,
                                         {10'000, 20'000, 30'000, 38'000, 55'000, 70'000, 85'000, 120'000, 150'000});
    ExpectTexts("glass limits", g_GlassLimitTextTable,
                {"50 000 Ft/év", "100 000 Ft/év", "150 000 Ft/év", "200 000 Ft/év", "300 000 Ft/év", "400 000 Ft/év",
                 "500 000 Ft/év", "750 000 Ft/év", "1 000 000 Ft/év"});
    // The discounts are stored as percents, not fractions: choice 5 here gives 25.
    ExpectWhole<std::array<double, 6>, double>("quantity", g_QuantityDiscountTable, {0, 5, 10, 15, 20, 25});
    ExpectWhole<std::array<double, 4>, double>("loyalty", g_LoyaltyDiscountTable, {0, 5, 10, 15});
    ExpectWhole<std::array<double, 5>, double>("agent", g_AgentDiscountTable, {0, 5, 10, 15, 20});
    // The values are not ascending: index 1 gives 10 and index 2 gives 5.
    ExpectWhole<std::array<double, 4>, double>("priority trade", g_PriorityTradeDiscountTable, {0, 10, 5, 15});
    // Fifty-one entries, each equal to its own index, from 0 to 50.
    ExpectWhole<std::array<double, 51>, double>(
        "business policy", g_BusinessPolicyDiscountTable,
        {0,  1,  2,  3,  4,  5,  6,  7,  8,  9,  10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22, 23, 24, 25,
         26, 27, 28, 29, 30, 31, 32, 33, 34, 35, 36, 37, 38, 39, 40, 41, 42, 43, 44, 45, 46, 47, 48, 49, 50});
    ExpectWhole<std::array<double, 3>, double>("specialist", g_SpecialistDiscountTable, {0, 5, 10});
    ExpectWhole<std::array<double, 5>, double>("risk", g_RiskDiscountTable, {0, 5, 10, 15, 20});
    ExpectWhole<std::array<double, 2>, double>("direct debit", g_DirectDebitDiscountTable, {0, 5});
    // Index 0 already gives 5, so here the neutral 0 for an out-of-range choice differs from the
    // first entry.
    ExpectWhole<std::array<double, 3>, double>("professional", g_ProfessionalDiscountTable, {5, 10, 15});
    // The flag discount is a single percent constant, not a table.
    EXPECT_EQ(kFlagDiscountPercent, 5.0);
}

TEST(TariffTables, Texts) {
    // Seventeen texts, one for each entry of the equipment rate table. Index 0 is a placeholder,
    // and the one-digit category numbers carry a leading space; both are part of the expected
    // text.
    ExpectTexts("equipment categories", g_EquipmentCategoryTextTable,
                {"---",
                 " 1  Beléptető rendszerek, tűz és betörésvédelmi riasztó és jelző berendezések (kivéve kamerák és üvegrészek)",
                 " 2  Borítékoló- és címkéző gépek",
                 " 3  Egyedi klímaberendezések",
                 " 4  Ellenőrző kamerák (fixen szerelve beléptetőhöz, riasztóhoz)",
                 " 5  Fénymásolók, írásvetítők, iratmegsemmisítők, nyomdai előkészítő berendezések",
                 " 6  Hűtő- és mélyhűtőszekr, gyüm.prés, dagasztó-, daráló-, fagylalt-, turmix-, kenyér- és szalámiszeletelő "
                 "gépek, mixer, italcsapoló(kezelős)",
                 " 7  Kávéfőző és kávédaráló gépek, mikrohullámú sütők",
                 " 8  Magnetefonok, CD-, DVD lejátszók, erősítők, rádiók, hangfalak, HIFI (kivéve hanghordozók)",
                 " 9  Porszívók, padlókefélő, -tisztító és padlószőnyegtisztító gépek (nedvestisztítók)",
                 "10 Pénztárak (pénztartalom nem biztosított)",
                 "11 Telefonok (kivéve mobiltelefonok, kaputelefonok, video-kaputelefonok), telefaxok, üzenetrögzítők",
                 "12 TV,videómagnó, kombinált TV és videómagnó, videóprojektor (beleértve a kivetítőfalat is)",
                 "13 Elektro-kozmetikai-, masszírozó-, elektromos-fitnesz berendezések, álló hajszárító, kézszárító, "
                 "légnedvesítő",
                 "14 Elektromos szauna-kályha, tűzhely, kemence, sütő (kivéve kerámialap), grill, frittőz, fűtőberend., "
                 "melegvíztároló, átfolyós vízmelegítő",
                 "15 Hőlégfúvók, szagelszívók, ventillátorok, ruhaszárító gépek, mosógépek, mosogatógépek",
                 "99 Egyéb"});
    // Four texts, the same count as the instalment surcharge table.
    ExpectTexts("payment frequency", g_PaymentFrequencyTextTable, {"havi", "negyedéves", "féléves", "éves"});
    // Four texts, the same count as the interruption ratio factors.
    ExpectTexts("interruption period", g_InterruptionPeriodTextTable, {"12 hónap", "9 hónap", "6 hónap", "3 hónap"});
    ExpectTexts("valuation basis", g_ValuationBasisTextTable, {"új értéken", "avult értéken", "könyv szerinti értéken"});
    // The leading spaces, and the third entry that holds punctuation alone, are matched exactly.
    ExpectTexts("salutation", g_SalutationTextTable, {" Úr!", " Úrhölgy!", "!"});
}

// The step functions at both sides of every bound: the first bracket whose bound is not below the
// value gives the factor.
TEST(TariffTables, StepFactorsAtEveryBound) {
    // The value field is wide enough for every probe; each lookup casts it to the unsigned that
    // the factor function takes, and 4 000 000 000 still fits in that type.
    struct Step {
        std::uint64_t value;
        double factor;
    };
    // Runs one step function over a list of value and factor pairs; lookup is a generic callable,
    // so each function can be wrapped with its other arguments held fixed.
    const auto expectSteps = [](const char* name, auto lookup, std::initializer_list<Step> steps) {
        SCOPED_TRACE(name);
        // EXPECT_DOUBLE_EQ allows a few units in the last place, unlike the exact checks on the
        // tables.
        for (const Step& s : steps) EXPECT_DOUBLE_EQ(lookup(s.value), s.factor) << s.value;
    };
    // Each bound is inclusive: 50 000 still gives 1.0 and 50 001 gives 0.9. The last bracket is
    // open, so 4 000 000 000 still gives 0.6; the first two arguments are held at 0.
    expectSteps("basic size", [](std::uint64_t v) { return CTavrin::GetBasicTariffFactor(0, 0, static_cast<unsigned>(v)); },
                {{0, 1.0}, {50'000, 1.0}, {50'001, 0.9}, {100'000, 0.9}, {100'001, 0.8}, {150'000, 0.8}, {150'001, 0.7},
                 {200'000, 0.7}, {200'001, 0.65}, {300'000, 0.65}, {300'001, 0.6}, {4'000'000'000, 0.6}});
    // The burglary steps begin at 10 000 rather than 50 000, and each step lowers the factor by
    // 0.05.
    expectSteps("burglary size", [](std::uint64_t v) { return CTavrin::GetBurglaryTariffFactor(0, 0, static_cast<unsigned>(v)); },
                {{10'000, 1.0}, {10'001, 0.95}, {50'000, 0.95}, {50'001, 0.9}, {100'000, 0.9}, {100'001, 0.85},
                 {150'000, 0.85}, {150'001, 0.8}});
    // Eighteen bounds, each probed at the bound and just above it; every value above 3 000 000
    // gives 0.1.
    expectSteps("turnover", [](std::uint64_t v) { return CTavrin::GetTurnoverDegression(static_cast<unsigned>(v), 0); },
                {{10'000, 1.0},      {10'001, 0.85},     {20'000, 0.85},     {20'001, 0.7},      {30'000, 0.7},
                 {30'001, 0.6},      {40'000, 0.6},      {40'001, 0.5},      {50'000, 0.5},      {50'001, 0.4},
                 {75'000, 0.4},      {75'001, 0.36},     {100'000, 0.36},    {100'001, 0.32},    {150'000, 0.32},
                 {150'001, 0.28},    {200'000, 0.28},    {200'001, 0.25},    {300'000, 0.25},    {300'001, 0.23},
                 {400'000, 0.23},    {400'001, 0.22},    {500'000, 0.22},    {500'001, 0.21},    {600'000, 0.21},
                 {600'001, 0.2},     {750'000, 0.2},     {750'001, 0.19},    {1'000'000, 0.19},  {1'000'001, 0.17},
                 {1'500'000, 0.17},  {1'500'001, 0.15},  {2'000'000, 0.15},  {2'000'001, 0.12},  {3'000'000, 0.12},
                 {3'000'001, 0.1}});
    // The bounds lie at 25, 50 and 100 people, and are again inclusive.
    expectSteps("headcount", [](std::uint64_t v) { return CTavrin::GetHeadcountFactor(static_cast<unsigned>(v)); },
                {{25, 1.0}, {26, 0.9}, {50, 0.9}, {51, 0.85}, {100, 0.85}, {101, 0.8}});
    // Computer bands by the sum in eFt (bounds in forints: 600 000, 2 000 000, ... 200 000 000).
    struct Band {
        // The sums are in eFt: the band limit of 600 000 Ft is written here as 600.
        unsigned eft;
        double rate, rateB;
        unsigned minimum, minimumB;
    };
    // At 50 eFt the rate is 0, yet the minimum is already the first band's, 3 000 and 750; the
    // first band's rates apply from 51 eFt.
    const Band bands[] = {
        {50, 0, 0, 3'000, 750},          {51, 12, 3, 3'000, 750},           {600, 12, 3, 3'000, 750},
        {601, 7.7, 1.9, 7'200, 1'800},   {2'000, 7.7, 1.9, 7'200, 1'800},   {2'001, 5.5, 1.4, 15'400, 3'800},
        {10'000, 5.5, 1.4, 15'400, 3'800}, {10'001, 4.5, 1.1, 55'000, 14'000}, {30'000, 4.5, 1.1, 55'000, 14'000},
        {30'001, 4, 1, 135'000, 33'000}, {50'000, 4, 1, 135'000, 33'000},   {50'001, 3, 0.8, 200'000, 50'000},
        {200'000, 3, 0.8, 200'000, 50'000}, {200'001, 2.5, 0.6, 600'000, 160'000},
    };
    for (const Band& b : bands) {
        EXPECT_DOUBLE_EQ(CTavrin::GetComputerRate(b.eft), b.rate) << b.eft;
        EXPECT_DOUBLE_EQ(CTavrin::GetComputerRateB(b.eft), b.rateB) << b.eft;
        // A premium of 1 lies below every minimum, so the result is the band's minimum itself.
        EXPECT_EQ(CTavrin::ApplyComputerMinimum(1, b.eft), b.minimum) << b.eft;
        EXPECT_EQ(CTavrin::ApplyComputerMinimumB(1, b.eft), b.minimumB) << b.eft;
    }
}

TEST(TariffTables, CoverModules) {
    // The expected name and default multiplier for each module enum value.
    const struct {
        int index;
        const char* name;
        double multiplier;
    } modules[] = {
        {ModuleBasicExtended, "Alapfedezet/Kibővített fedezet", 0.85},
        {ModuleBurglary, "Betöréses lopás és rablás", 0.6},
        {ModuleElectricalEquipment, "Elektromos berendezések", 0.7},
        {ModuleItemisedGlass, "Tételes üvegbiztosítás", 1.0},
        {ModuleComputers, "Számítógépek", 0.7},
        {ModuleGlass, "Üvegbiztosítás", 1.0},
        {ModuleCourierRobbery, "Küldöttrablás", 1.0},
        {ModuleInterruption, "Üzemszünet", 0.85},
        {ModuleTransit, "Szállítmány", 0.7},
        {ModuleGeneralLiability, "Felelősségbiztosítás - általános", 1.0},
        {ModuleEmployerLiability, "Felelősségbiztosítás - munkáltatói", 1.0},
        {ModuleProductLiability, "Felelősségbiztosítás - termék/szolgáltatói", 1.0},
        {ModulePupilLiability, "Felelősségbiztosítás - tanulói", 1.0},
        {ModuleWinery, "Borászati záradék", 1.0},
        {ModuleSolar, "Naperőmű", 1.0},
    };
    // Stops on a count mismatch, because the loop below indexes the modules array and the table by
    // the same position.
    ASSERT_EQ(g_ModuleTable.size(), std::size(modules));
    for (int index = 0; index < static_cast<int>(std::size(modules)); ++index) {
        // The module table holds structs, so its neutral entry is passed explicitly.
        const ModuleEntry entry = TableAt(g_ModuleTable, index, kNeutralModuleEntry);
        // Each enum constant must equal its row, so that the enum values can index g_ModuleTable
        // directly.
        EXPECT_EQ(modules[index].index, index);
        EXPECT_STREQ(entry.Name, modules[index].name) << index;
        EXPECT_EQ(entry.DefaultMultiplier, modules[index].multiplier) << index;
        // strlen counts bytes, and the limit of 55 leaves the field's last byte for the
        // terminating null.
        EXPECT_LE(std::strlen(entry.Name), 55u) << entry.Name;  // the dialogs' 56-byte field
    }
    // Below the table and one past its 15 entries, the neutral entry comes back, with an empty
    // name and a zero multiplier.
    EXPECT_STREQ(TableAt(g_ModuleTable, -1, kNeutralModuleEntry).Name, "");
    EXPECT_EQ(TableAt(g_ModuleTable, 15, kNeutralModuleEntry).DefaultMultiplier, 0.0);
}

}  // namespace
