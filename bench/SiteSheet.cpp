// The site sheet on the largest offer the program takes (fifteen site pages): a full exchange of
// the selected site's page in each direction, as every keystroke, choice and tick runs one, and
// making one site sheet with its run-time controls.
// Run from a release build: QT_QPA_PLATFORM=offscreen build/release/bench/bench_SiteSheet
#include <benchmark/benchmark.h>

#include <memory>

#include "MainWindowBench.h"
#include "app/shell/CTavTabCtrl.h"
#include "app/shell/CTavrinDlg.h"
#include "app/shell/PageTransfer.h"
#include "bench/DialogBench.h"
#include "document/CTavrin.h"
#include "platform/gui/testing/UserInput.h"
#include "site/CDlgTelephely.h"

namespace {

constexpr int kBenchedSiteTab = 8;  // site 7 of 15
CTavrinDlg* g_Window = nullptr;

CDlgTelephely& BenchedPage() { return static_cast<CDlgTelephely&>(*g_Window->Tabs().GetPage(kBenchedSiteTab)); }

// The page shown from its working copy: every row and the contract premium recomputed.
void ExchangeShowingThePage(benchmark::State& state) {
    CDlgTelephely& page = BenchedPage();
    for (auto _ : state) {
        page.m_Fields.StockOwn ^= 1;  // as a keystroke in an amount leaves it
        page.UpdateData(FALSE);
    }
}
BENCHMARK(ExchangeShowingThePage)->Unit(benchmark::kMicrosecond);

// The page read into its working copy, then every row recomputed.
void ExchangeReadingThePage(benchmark::State& state) {
    CDlgTelephely& page = BenchedPage();
    for (auto _ : state) {
        page.UpdateData(TRUE);
        FreeClosedWindowsUntimed(state);
    }
}
BENCHMARK(ExchangeReadingThePage)->Unit(benchmark::kMicrosecond);

// One site sheet made as the tab control makes it (template, initialisation, run-time controls,
// first showing) and destroyed.
void MakeOneSiteSheet(benchmark::State& state) {
    CTavTabCtrl& tabs = g_Window->Tabs();
    for (auto _ : state) {
        auto page = std::make_unique<CDlgTelephely>(kBenchedSiteTab - 1);
        page->Create(CDlgTelephely::IDD, &tabs);
        page->DestroyWindow();
    }
}
BENCHMARK(MakeOneSiteSheet)->Unit(benchmark::kMillisecond);

}  // namespace

// The largest offer on fifteen site pages, with the benchmarked site's tab selected.
int main(int argc, char** argv) {
    return RunBenchmarksInMainWindow(argc, argv, [](CTavrinDlg& window) {
        g_Window = &window;
        PutLargestOfferOnFifteenSitePages(window);
        ui::ClickTab(window.Tabs(), kBenchedSiteTab);
    });
}
