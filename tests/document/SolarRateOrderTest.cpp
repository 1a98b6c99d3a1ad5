// The solar module's rate: the base rate of the module and deductible, multiplied by the seven
// risk factors one after the other in the order of the questions, then by the premium factor.
// On a decimal tie a product of the factors taken first rounds differently.
#include <gtest/gtest.h>

#include "document/CNaperomu.h"
#include "document/SolarTables.h"

namespace {

// The rate worked out literally, in the order the tariff states it.
double LiteralRate(bool electrical, int deductible, unsigned answers, double factor) {
    double rate = electrical ? g_SolarPctDeductibleTable[static_cast<size_t>(deductible)].Factor * kSolarElectricalBaseRate
                             : g_SolarFixedDeductibleTable[static_cast<size_t>(deductible)].Factor * kSolarNamedPerilsBaseRate;
    for (size_t question = 0; question < g_SolarRiskFactorTable.size(); ++question) {
        const SolarRiskQuestion& row = g_SolarRiskFactorTable[question];
        rate *= (answers >> question) & 1 ? row.YesFactor : row.NoFactor;
    }
    return rate * factor;
}

CNaperomu::RiskAnswers Answers(unsigned pattern) {
    CNaperomu::RiskAnswers answers{};
    for (size_t question = 0; question < answers.size(); ++question) answers[question] = (pattern >> question) & 1;
    return answers;
}

TEST(SolarRateOrder, ElectricalModuleOnADecimalTie) {
    CNaperomu module;
    module.PremiumFactor = 3.82;
    const CNaperomu::RiskAnswers answers = Answers(0b0110001);  // yes on rows 0, 4 and 5
    EXPECT_EQ(module.CalcPremium(1, 0, 3, 0, 1'702, answers, {}), 50'038u);  // 29.40 per mille of 1 702 eFt
}

TEST(SolarRateOrder, EveryModuleRowAnswerPatternAndFactorFollowsTheLiteralOrder) {
    const double factors[] = {1.0, 0.5, 1.37, 2.15, 3.82};
    const unsigned sum = 1'702;
    int ties = 0;
    for (bool electrical : {true, false}) {
        const int rows = electrical ? CNaperomu::GetPctDeductibleCount() : CNaperomu::GetFixedDeductibleCount();
        for (int deductible = 1; deductible < rows; ++deductible) {
            for (unsigned pattern = 0; pattern < 128; ++pattern) {
                for (double factor : factors) {
                    CNaperomu module;
                    module.PremiumFactor = factor;
                    const double rate = LiteralRate(electrical, deductible, pattern, factor);
                    const double got = module.CalcBaseRate(electrical, !electrical, deductible, deductible, Answers(pattern));
                    ASSERT_EQ(got, rate) << (electrical ? "electrical" : "named perils") << " row " << deductible
                                         << " answers " << pattern << " factor " << factor;
                    const unsigned premium = CNaperomu::CalcPremiumForRate(sum, rate);
                    if (electrical) {
                        EXPECT_EQ(module.CalcPremium(1, 0, deductible, 0, sum, Answers(pattern), {}), premium);
                    }
                    // Where the product of the factors rounds otherwise, the literal order counts.
                    double product = 1.0;
                    for (size_t q = 0; q < 7; ++q)
                        product *= (pattern >> q) & 1 ? g_SolarRiskFactorTable[q].YesFactor : g_SolarRiskFactorTable[q].NoFactor;
                    const double base = LiteralRate(electrical, deductible, 0, 1.0);
                    if (CNaperomu::CalcPremiumForRate(sum, base * product * factor) != premium) ++ties;
                }
            }
        }
    }
    EXPECT_GT(ties, 0) << "the grid holds the cases where the two orders round apart";
}

}  // namespace
