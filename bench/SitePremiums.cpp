// The site premiums the site sheet recomputes on every keystroke, on the largest offer the program
// takes.
#include <benchmark/benchmark.h>

#include "bench/LargestOffer.h"

// Every premium of one site, as the site sheet shows them.
static void PremiumsOfOneSite(benchmark::State& state) {
    FillLargestOffer();
    const CTelephely& site = g_Offer.Sites[7];
    for (auto _ : state) {
        benchmark::DoNotOptimize(site.GetPropertyPremium() + site.GetBurglaryPremium() + site.GetElectricalPremium() +
                                 site.GetComputerPremium() + site.GetItemisedGlassPremium());
    }
}
BENCHMARK(PremiumsOfOneSite);

// The same premiums of every site, as the offer's total needs them.
static void PremiumsOfEverySite(benchmark::State& state) {
    FillLargestOffer();
    for (auto _ : state) {
        UINT total = 0;
        for (int index = 0; index < g_Offer.SiteCount; ++index) {
            const CTelephely& site = g_Offer.Sites[static_cast<size_t>(index)];
            total += site.GetPropertyPremium() + site.GetBurglaryPremium() + site.GetElectricalPremium() +
                     site.GetComputerPremium() + site.GetItemisedGlassPremium();
        }
        benchmark::DoNotOptimize(total);
    }
}
BENCHMARK(PremiumsOfEverySite);

// The totals row of a building list with 150 buildings.
static void BuildingListTotals(benchmark::State& state) {
    FillLargestOffer();
    const CTelephely& site = g_Offer.Sites[0];
    for (auto _ : state)
        for (int column = 1; column <= 12; ++column) benchmark::DoNotOptimize(site.SumOverBuildings(column));
}
BENCHMARK(BuildingListTotals);
