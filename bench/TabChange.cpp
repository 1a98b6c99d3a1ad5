// The main window with the largest offer on fifteen site pages: a tab change as a click on a tab
// (the left page copied to the offer, the new one shown with its fields and premiums and
// painted), and the full transfer that save, print and exit start with.
// Run from a release build: QT_QPA_PLATFORM=offscreen build/release/bench/bench_TabChange
#include <benchmark/benchmark.h>

#include "MainWindowBench.h"
#include "app/pages/COfferPage.h"
#include "app/shell/CTavTabCtrl.h"
#include "app/shell/CTavrinDlg.h"
#include "app/shell/PageTransfer.h"
#include "document/CTavrin.h"
#include "document/ShellGlobals.h"
#include "platform/gui/testing/UserInput.h"

namespace {

CTavrinDlg* g_Window = nullptr;

void TabChange(benchmark::State& state) {
    CTavTabCtrl& tabs = g_Window->Tabs();
    int next = 1;
    int missed = 0;
    PaintCounter paints;
    for (auto _ : state) {
        next = next % CTavTabCtrl::kMaxSites + 1;  // site tabs 1..15 in turn
        ui::ClickTab(tabs, next);
        if (tabs.GetCurrent() != next) ++missed;
    }
    if (missed) state.SkipWithError("a click on a tab did not select it");
    state.counters["widgets_painted"] = benchmark::Counter(paints.Count(), benchmark::Counter::kAvgIterations);
}
BENCHMARK(TabChange)->Unit(benchmark::kMicrosecond);

void FullTransfer(benchmark::State& state) {
    for (auto _ : state) CopyAllPagesToDocument(g_Window->Tabs());
}
BENCHMARK(FullTransfer)->Unit(benchmark::kMicrosecond);

}  // namespace

// Builds the fifteen site pages as a person does and puts the largest offer on them.
int main(int argc, char** argv) {
    return RunBenchmarksInMainWindow(argc, argv, [](CTavrinDlg& window) {
        g_Window = &window;
        PutLargestOfferOnFifteenSitePages(window);
    });
}
