// The premium of the whole offer, which the offer page recomputes on every keystroke, on the largest
// offer the program takes.
#include <benchmark/benchmark.h>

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
