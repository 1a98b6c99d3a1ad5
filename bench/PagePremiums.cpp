// The contract premium and the site sheet's premium texts with a page's values standing in, as every
// keystroke of the offer page and of a site sheet asks for them, on the largest offer the program
// takes.
#include <benchmark/benchmark.h>

#include "bench/LargestOffer.h"
#include "engine/PagePremiums.h"
#include "site/SitePremiumTexts.h"

// The offer page's label: its header values standing in for the offer's, the contract premium and
// its text.
static void ContractLabelWithOfferPageValues(benchmark::State& state) {
    FillLargestOffer();
    for (auto _ : state) {
        OfferLevelValues values{g_Offer.Header, g_Offer.NoTurnover, g_Offer.BusinessPolicyDiscount};
        values.Header.LoyaltyDiscountChoice = 3;
        benchmark::DoNotOptimize(AskWithOfferValues(g_Offer, values, [] { return ContractPremiumLabel(g_Offer); }));
    }
}
BENCHMARK(ContractLabelWithOfferPageValues)->Unit(benchmark::kMicrosecond);

// A site sheet's label: one site's values (a copy of its record, changed) standing in for the
// record, the contract premium and its text.
static void ContractLabelWithSitePageValues(benchmark::State& state) {
    FillLargestOffer();
    for (auto _ : state) {
        CTelephely values = g_Offer.Sites[7];
        values.BuildingOwn += 1;
        benchmark::DoNotOptimize(ContractPremiumLabel(g_Offer, 7, values));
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
