// The site premiums the site sheet recomputes on every keystroke, on the largest offer the program
// takes: fifteen sites, each with 150 further buildings and full equipment and computer tables.
#include <benchmark/benchmark.h>

#include "document/CTavrin.h"

static void FillLargestOffer() {
    g_Offer.ResetAll();
    g_Offer.SiteCount = 15;
    for (int index = 0; index < g_Offer.SiteCount; ++index) {
        CTelephely& site = g_Offer.Sites[static_cast<size_t>(index)];
        site.BuildingOwn = 20'000 + index;
        site.MachineryOwn = 5'000;
        site.StockOwn = 3'000;
        site.CashSum = 500;
        site.ClassRate = {0.94, 2.1, 0.55};
        site.ComputerSum = {300, 200, 100};
        site.ComputerTransport = {1, 0, 0};
        site.EquipmentCategory = {3, 16, 0, 7};
        site.EquipmentSum = {100, 50, 0, 20};
        site.EquipmentOwnRate = {0, 20, 0, 0};
        site.GlassKind = {1, 2, 0, 0};
        site.GlassArea = {2, 3, 0, 0};
        site.GlassUnitPrice = {10, 20, 0, 0};
        site.EquipmentInTable = site.ComputersInTable = 1;
        site.BuildingCount = CTelephely::kMaxBuildings;
        site.Buildings.resize(CTelephely::kMaxBuildings);
        for (int n = 1; n <= CTelephely::kMaxBuildings; ++n) {
            site.Buildings[static_cast<size_t>(n - 1)].Number = n;
            site.Buildings[static_cast<size_t>(n - 1)].BuildingOwn = 100;
        }
        for (int row = 0; row < CEquipmentTable::kRowCount; ++row) {
            site.EquipmentTable.Rows[static_cast<size_t>(row)] = {
                .Category = 1 + row % 15, .SumInsured = 10, .SiteKey = index, .BuildingNumber = row + 1};
            site.ComputerTable.Rows[static_cast<size_t>(row)] = {
                .SumInsured = 100, .SiteKey = index, .BuildingNumber = row + 1};
        }
    }
}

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
