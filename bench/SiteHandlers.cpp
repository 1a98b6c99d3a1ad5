// The site page's own work once a dialog of its buttons has closed with OK, on a site of the
// largest offer: an activity chosen in the picker (the question, the site's classes, the offer's
// funeral-services and priority-trade rules, the winery inputs, electricity production and the
// re-read), alternating between a winery and funeral services; and the building list's OK with
// 150 buildings (their sums in the page and the site's address taken).
// Run from a release build: QT_QPA_PLATFORM=offscreen build/release/bench/bench_SiteHandlers
#include <benchmark/benchmark.h>

#include "MainWindowBench.h"
#include "app/shell/CTavTabCtrl.h"
#include "app/shell/CTavrinDlg.h"
#include "document/CTavrin.h"
#include "platform/gui/testing/UserInput.h"
#include "site/CDlgTelephely.h"

namespace {

constexpr int kSiteTab = 8;
CTavrinDlg* g_Window = nullptr;

CDlgTelephely& BenchmarkedPage() { return static_cast<CDlgTelephely&>(*g_Window->Tabs().GetPage(kSiteTab)); }

void ActivityChosen(benchmark::State& state) {
    CDlgTelephely& page = BenchmarkedPage();
    const int rows[] = {ActivityRowOfCode("9303"), ActivityRowOfCode("1593")};
    size_t next = 0;
    for (auto _ : state) {
        page.ApplyActivityChoice(rows[next]);
        next = 1 - next;
    }
}
BENCHMARK(ActivityChosen)->Unit(benchmark::kMicrosecond);

void BuildingListOk(benchmark::State& state) {
    CDlgTelephely& page = BenchmarkedPage();
    CTelephely& site = g_Offer.Sites[static_cast<size_t>(page.GetSiteIndex())];
    site.SeveralBuildings = page.m_Fields.SeveralBuildings = 1;
    site.Address.PostalCode = 7011;
    site.Address.Town = "Alap";
    site.Address.Street = "Gyár utca 2.";
    for (auto _ : state) {
        page.m_Fields.PostalCode = 0;  // the address is taken every time
        page.TakeBuildingList();
    }
    state.counters["buildings"] = site.BuildingCount;
}
BENCHMARK(BuildingListOk)->Unit(benchmark::kMicrosecond);

}  // namespace

// The largest offer on fifteen site pages, with the benchmarked site's tab selected.
int main(int argc, char** argv) {
    return RunBenchmarksInMainWindow(argc, argv, [](CTavrinDlg& window) {
        g_Window = &window;
        PutLargestOfferOnFifteenSitePages(window);
        ui::ClickTab(window.Tabs(), kSiteTab);
    });
}
