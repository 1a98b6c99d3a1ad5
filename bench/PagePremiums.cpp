// The contract premium and the site sheet's premium texts with a page's values in place, as every
// keystroke of the offer page and of a site sheet asks for them, on the largest offer the program
// takes.
#include <benchmark/benchmark.h>

#include "bench/LargestOffer.h"
#include "engine/PagePremiums.h"
#include "site/SitePremiumTexts.h"

// The offer page's label: its header values in place, the contract premium and its text.
static void ContractLabelWithOfferPageValues(benchmark::State& state) {
    FillLargestOffer();
    for (auto _ : state) {
        PageValuesInPlace edit(g_Offer);
        edit.Header().LoyaltyDiscountChoice = 3;
        benchmark::DoNotOptimize(ContractPremiumLabel(g_Offer));
    }
}
BENCHMARK(ContractLabelWithOfferPageValues)->Unit(benchmark::kMicrosecond);

// A site sheet's label: one site's values in place (the site saved and put back), the contract
// premium and its text.
static void ContractLabelWithSitePageValues(benchmark::State& state) {
    FillLargestOffer();
    for (auto _ : state) {
        PageValuesInPlace edit(g_Offer);
        edit.Site(7)->BuildingOwn += 1;
        benchmark::DoNotOptimize(ContractPremiumLabel(g_Offer));
    }
}
BENCHMARK(ContractLabelWithSitePageValues)->Unit(benchmark::kMicrosecond);

// Every text of a site sheet's cover rows and summary, with the contract label.
static void SitePremiumTextsWithContractLabel(benchmark::State& state) {
    FillLargestOffer();
    for (auto _ : state) {
        benchmark::DoNotOptimize(
            BuildSitePremiumTexts(g_Offer, 7, [](CTelephely& site) { site.StockOwn += 1; }, true));
    }
}
BENCHMARK(SitePremiumTextsWithContractLabel)->Unit(benchmark::kMicrosecond);
