// The built-in tariff tables: every table read at its first and last entry and just outside it.
#include <gtest/gtest.h>

#include <climits>
#include <cstring>
#include <span>

#include "document/TableAt.h"
#include "engine/TariffTables.h"

namespace {

template <class Table, class T>
void ExpectEnds(const char* name, const Table& table, T first, T last, T neutral) {
    SCOPED_TRACE(name);
    EXPECT_EQ(TableAt(table, 0), first);
    EXPECT_EQ(TableAt(table, static_cast<int>(table.size()) - 1), last);
    EXPECT_EQ(TableAt(table, -1), neutral);
    EXPECT_EQ(TableAt(table, table.size()), neutral);
}

void ExpectTextEnds(const char* name, const auto& table, const char* first, const char* last) {
    SCOPED_TRACE(name);
    EXPECT_STREQ(TableAt(table, 0), first);
    EXPECT_STREQ(TableAt(table, static_cast<int>(table.size()) - 1), last);
    EXPECT_STREQ(TableAt(table, -1), "");
    EXPECT_STREQ(TableAt(table, table.size()), "");
}

TEST(TableAt, IndexOutsideTheTableGivesTheNeutralValue) {
    constexpr std::array<double, 3> table{1.5, 2.5, 3.5};
    EXPECT_EQ(TableAt(table, 2), 3.5);
    EXPECT_EQ(TableAt(table, 3), 0.0);
    EXPECT_EQ(TableAt(table, -1), 0.0);
    EXPECT_EQ(TableAt(table, INT_MIN), 0.0);
    EXPECT_EQ(TableAt(table, INT_MAX), 0.0);
    EXPECT_EQ(TableAt(table, UINT_MAX), 0.0);       // not wrapped round to a small index
    EXPECT_EQ(TableAt(table, -1LL), 0.0);
    EXPECT_EQ(TableAt(table, 7, 9.0), 9.0);        // a table may name its own neutral answer
    const std::span<const double> view(table);
    EXPECT_EQ(TableAt(view, 1), 2.5);
    EXPECT_EQ(TableAt(view, 3), 0.0);
}

TEST(TariffTables, ClassRatesAndFactors) {
    ExpectEnds("fire", g_FireClassRateTable, 0.0, 2.26, 0.0);
    ExpectEnds("burglary", g_BurglaryClassRateTable, 0.0, 7.1, 0.0);
    ExpectEnds("liability class", g_LiabilityClassFactorTable, 0.0, 1.0, 0.0);
    ExpectEnds("general liability", g_GeneralLiabilityClassTable, 0.0, 1.0, 0.0);
    ExpectEnds("product liability", g_ProductLiabilityClassTable, 0.0, 2.0, 0.0);
    ExpectEnds("employer's liability", g_EmployerLiabilityRateTable, 0, 4000, 0);
    ExpectEnds("pupils up to 25", g_PupilRateTableSmall, 0, 4500, 0);
    ExpectEnds("pupils above 25", g_PupilRateTableLarge, 0, 4000, 0);
    ExpectEnds("interruption class", g_InterruptionClassRateTable, 0.0, 4.32, 0.0);
}

TEST(TariffTables, OptionFactors) {
    ExpectEnds("basic deductible", g_BasicDeductibleFactorTable, 1.0, 1.05, 0.0);
    ExpectEnds("burglary deductible", g_BurglaryDeductibleFactorTable, 1.0, 1.05, 0.0);
    ExpectEnds("first-risk factor", g_FirstRiskShareFactorTable, 1.0, 0.35, 0.0);
    ExpectEnds("first-risk percent", g_FirstRiskPercentTable, 100.0, 1.0, 0.0);
    ExpectEnds("value provision", g_ValueProvisionTable, 0.0, 0.2, 0.0);
    ExpectEnds("equipment deductible", g_EquipmentDeductibleFactorTable, 1.0, 0.9, 0.0);
    ExpectEnds("liability deductible", g_LiabilityDeductibleFactorTable, 1.0, 0.9, 0.0);
    ExpectEnds("interruption ratio", g_InterruptionRatioFactorTable, 1.0, 0.7, 0.0);
    ExpectEnds("short term", g_ShortTermReductionTable, 0.7, 0.0, 0.0);
    ExpectEnds("instalment surcharge", g_InstalmentSurchargeTable, 0.09, 0.0, 0.0);
    ExpectEnds("transit", g_TransitRateTable, 22.0, 4.0, 0.0);
    ExpectEnds("equipment rate", g_EquipmentRateTable, 0.0, 0.0, 0.0);
    EXPECT_EQ(TableAt(g_EquipmentRateTable, 15), 18.0);
}

TEST(TariffTables, ComputerBandsAndMinimums) {
    ExpectEnds("band limits", g_ComputerBandLimitTable, std::uint64_t{600'000}, std::uint64_t{200'000'000},
               std::uint64_t{0});
    ExpectEnds("first tariff", g_ComputerRateTable, 12.0, 2.5, 0.0);
    ExpectEnds("laptop tariff", g_ComputerRateTableB, 3.0, 0.6, 0.0);
    ExpectEnds("first minimum", g_ComputerMinPremiumTable, 3'000u, 600'000u, 0u);
    ExpectEnds("laptop minimum", g_ComputerMinPremiumTableB, 750u, 160'000u, 0u);
}

TEST(TariffTables, LiabilityGlassAndDiscounts) {
    ExpectEnds("limit factor", g_LiabilityLimitFactorTable, 0.75, 3.6, 0.0);
    ExpectEnds("limit pair", g_LiabilityLimitPairTable, std::array<int, 2>{1, 3}, std::array<int, 2>{200, 200},
               std::array<int, 2>{0, 0});
    ExpectEnds("liability minimum", g_LiabilityMinimumTable, 5'000u, 200'000u, 0u);
    ExpectEnds("glass limit", g_GlassLimitTable, 50, 1000, 0);
    ExpectEnds("glass premium", g_GlassFirstLossPremiumTable, 10'000, 150'000, 0);
    ExpectEnds("quantity", g_QuantityDiscountTable, 0.0, 25.0, 0.0);
    ExpectEnds("loyalty", g_LoyaltyDiscountTable, 0.0, 15.0, 0.0);
    ExpectEnds("agent", g_AgentDiscountTable, 0.0, 20.0, 0.0);
    ExpectEnds("priority trade", g_PriorityTradeDiscountTable, 0.0, 15.0, 0.0);
    ExpectEnds("business policy", g_BusinessPolicyDiscountTable, 0.0, 50.0, 0.0);
    EXPECT_EQ(TableAt(g_BusinessPolicyDiscountTable, 37), 37.0);
    ExpectEnds("specialist", g_SpecialistDiscountTable, 0.0, 10.0, 0.0);
    ExpectEnds("risk", g_RiskDiscountTable, 0.0, 20.0, 0.0);
    ExpectEnds("direct debit", g_DirectDebitDiscountTable, 0.0, 5.0, 0.0);
    ExpectEnds("professional", g_ProfessionalDiscountTable, 5.0, 15.0, 0.0);
}

TEST(TariffTables, Texts) {
    ExpectTextEnds("equipment categories", g_EquipmentCategoryTextTable, "---", "99 Egyéb");
    ExpectTextEnds("liability limits", g_LiabilityLimitTextTable, "1 M Ft/kár; 3 M Ft/év",
                   "200 M Ft/kár;200 M Ft/év");
    ExpectTextEnds("liability deductibles", g_LiabilityDeductibleTextTable, "10%, de minimum 10 000 Ft",
                   "10%, de minimum 50 000 Ft");
    ExpectTextEnds("glass limits", g_GlassLimitTextTable, "50 000 Ft/év", "1 000 000 Ft/év");
    ExpectTextEnds("payment frequency", g_PaymentFrequencyTextTable, "havi", "éves");
    ExpectTextEnds("interruption period", g_InterruptionPeriodTextTable, "12 hónap", "3 hónap");
    ExpectTextEnds("valuation basis", g_ValuationBasisTextTable, "új értéken", "könyv szerinti értéken");
    ExpectTextEnds("salutation", g_SalutationTextTable, " Úr!", "!");
}

TEST(TariffTables, CoverModules) {
    const auto named = [](int index) { return TableAt(g_ModuleTable, index, kNeutralModuleEntry); };
    EXPECT_STREQ(named(ModuleBasicExtended).Name, "Alapfedezet/Kibővített fedezet");
    EXPECT_EQ(named(ModuleBasicExtended).DefaultMultiplier, 0.85);
    EXPECT_STREQ(named(ModuleSolar).Name, "Naperőmű");
    EXPECT_EQ(named(ModuleTransit).DefaultMultiplier, 0.7);
    EXPECT_STREQ(named(-1).Name, "");
    EXPECT_EQ(named(15).DefaultMultiplier, 0.0);
    for (const ModuleEntry& entry : g_ModuleTable)
        EXPECT_LE(std::strlen(entry.Name), 55u) << entry.Name;   // the dialogs' 56-byte field
}

TEST(TariffTables, LiabilityLimitChoiceRows) {
    ASSERT_EQ(g_LiabilityLimitChoiceTable.front().Level, 0);
    EXPECT_EQ(g_LiabilityLimitChoiceTable.front().CountByKind[0], 7);
    ASSERT_EQ(g_LiabilityLimitChoiceTable.back().Level, 4);
    EXPECT_EQ(g_LiabilityLimitChoiceTable.back().CountByKind[4], 3);
    EXPECT_EQ(TableAt(g_LiabilityLimitChoiceTable, 4).CountByKind[0], 0);
}

}  // namespace
