// The premium of the whole offer, which the offer page recomputes on every keystroke, on the largest
// offer the program takes.
#include <benchmark/benchmark.h>

#include <cstdint>

#include "bench/LargestOffer.h"

// The annual premium to pay: the twelve lines, the discount, the surcharge and the minimums, with
// every solar module searching its factor afresh.
static void DiscountedPremiumOfTheLargestOffer(benchmark::State& state) {
    FillLargestOffer();
    for (auto _ : state) {
        ResetSolarFactors();
        benchmark::DoNotOptimize(g_Offer.GetDiscountedAnnualPremium());
    }
}
BENCHMARK(DiscountedPremiumOfTheLargestOffer)->Unit(benchmark::kMicrosecond);

// The same once the solar factors stand where the minimum wants them.
static void DiscountedPremiumWithSettledSolarFactors(benchmark::State& state) {
    FillLargestOffer();
    g_Offer.GetDiscountedAnnualPremium();
    for (auto _ : state) benchmark::DoNotOptimize(g_Offer.GetDiscountedAnnualPremium());
}
BENCHMARK(DiscountedPremiumWithSettledSolarFactors)->Unit(benchmark::kMicrosecond);

// The total while a site is edited, as the site sheet asks for it.
static void TotalWhileASiteIsEdited(benchmark::State& state) {
    FillLargestOffer();
    CTelephely& site = g_Offer.Sites[7];
    for (auto _ : state) {
        ResetSolarFactors();
        benchmark::DoNotOptimize(g_Offer.GetTotalAnnualPremiumExcept(
            8, site.GetPropertyPremium(), site.GetBurglaryPremium(), site.GetElectricalPremium(),
            site.GetComputerBasePremium(), site.GetItemisedGlassPremium(), site.GetComputerSum(),
            static_cast<unsigned>(site.DataRecovery.GetTotalPremium()), site.GetComputerExtraPremium(),
            site.Winery.GetPremium(), site.GetFlaggedComputerSum(), site.Solar.GetAnnualPremium()));
    }
}
BENCHMARK(TotalWhileASiteIsEdited)->Unit(benchmark::kMicrosecond);

// One solar module finding its factor.
static void SolarAutomaticMinimum(benchmark::State& state) {
    FillLargestOffer();
    CNaperomu& solar = g_Offer.Sites[0].Solar;
    for (auto _ : state) {
        solar.PremiumFactor = 1.0;
        benchmark::DoNotOptimize(solar.GetAnnualPremium());
    }
}
BENCHMARK(SolarAutomaticMinimum)->Unit(benchmark::kMicrosecond);

// The baseline of the premium: the numbers it reads, walked once each and added up plainly, as a
// program without the tariff's rules would read them (the site's amounts, choices and factors,
// every further building's sums, every row of both tables, the modules and the offer's own).
static void PlainWalkOfTheNumbersThePremiumReads(benchmark::State& state) {
    FillLargestOffer();
    const auto add = [](double& total, const auto& values) {
        for (const auto value : values) total += value;
    };
    for (auto _ : state) {
        double total = 0;
        for (int index = 0; index < g_Offer.SiteCount; ++index) {
            const CTelephely& site = g_Offer.Sites[static_cast<size_t>(index)];
            total += site.ActivityIndex + site.BuildingOwn + site.MachineryOwn + site.StockOwn + site.CashSum +
                     site.AdditionalCosts + site.BuildingForeign + site.MachineryForeign + site.StockForeign +
                     site.BuildingProvision + site.MachineryProvision + site.PropertyDeductible +
                     site.BurglaryDeductible + site.FirstRiskShare + site.EquipmentDeductible + site.SeveralBuildings +
                     site.EquipmentInTable + site.ComputersInTable;
            add(total, site.HazardClass);
            add(total, site.ClassRate);
            add(total, site.Multiplier);
            add(total, site.EquipmentCategory);
            add(total, site.EquipmentSum);
            add(total, site.EquipmentOwnRate);
            add(total, site.ComputerSum);
            add(total, site.ComputerTransport);
            add(total, site.GlassKind);
            add(total, site.GlassArea);
            add(total, site.GlassUnitPrice);
            for (const CKiterjesztett& building : site.Buildings)
                total += building.BuildingOwn + building.MachineryOwn + building.StockOwn + building.CashSum +
                         building.AdditionalCosts + building.BuildingForeign + building.MachineryForeign +
                         building.StockForeign;
            for (const CEquipmentTable* table : {static_cast<const CEquipmentTable*>(&site.EquipmentTable),
                                                 static_cast<const CEquipmentTable*>(&site.ComputerTable)})
                for (const EquipmentRow& row : table->Rows)
                    total += row.Category + row.SumInsured + row.OwnRate + row.SiteKey + row.BuildingNumber;
            add(total, site.DataRecovery.RowCover);
            add(total, site.DataRecovery.RowPieces);
            add(total, site.Solar.Answers);
            add(total, site.Solar.Limits);
            total += site.Winery.Amount + site.Winery.LimitIndex + site.Solar.SumInsured +
                     site.Solar.FixedDeductibleChoice + site.Solar.NamedPerilsModule + site.Solar.PremiumFactor;
        }
        const CAjanlat& header = g_Offer.Header;
        total += header.Turnover + header.EmployeeCount + header.PupilCount + header.InterruptionBasis +
                 header.CourierRobberySum + header.TransitValue1 + header.TransitValue2 + header.TransitValue3 +
                 header.LoyaltyDiscountChoice + header.PaymentFrequency;
        benchmark::DoNotOptimize(total);
    }
}
BENCHMARK(PlainWalkOfTheNumbersThePremiumReads)->Unit(benchmark::kMicrosecond);
