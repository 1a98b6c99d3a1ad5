// The offer page's data exchange in the main window, on the largest offer: it runs on every
// keystroke in both directions and prices the whole offer each time (fifteen sites with every
// cover, every offer-level cover). One exchange should stay well under a frame (16 ms).
// Run from a release build: QT_QPA_PLATFORM=offscreen build/release/bench/bench_OfferPage
#include <benchmark/benchmark.h>

#include "LargestOffer.h"
#include "MainWindowBench.h"
#include "app/pages/CDlgAjanlat.h"
#include "app/shell/CTavTabCtrl.h"
#include "app/shell/PageTransfer.h"
#include "platform/gui/testing/UserInput.h"

namespace {

CDlgAjanlat* g_Page = nullptr;

void OfferPageShowsItsFields(benchmark::State& state) {
    for (auto _ : state) g_Page->UpdateData(FALSE);
}
BENCHMARK(OfferPageShowsItsFields)->Unit(benchmark::kMillisecond);

void OfferPageReadsItsControls(benchmark::State& state) {
    for (auto _ : state) g_Page->UpdateData(TRUE);
}
BENCHMARK(OfferPageReadsItsControls)->Unit(benchmark::kMillisecond);

}  // namespace

// The largest offer on the offer page, its tab selected.
int main(int argc, char** argv) {
    return RunBenchmarksInMainWindow(argc, argv, [](CTavrinDlg& window) {
        CTavTabCtrl& tabs = window.Tabs();
        ui::ClickTab(tabs, 0);
        FillLargestOffer();
        g_Page = static_cast<CDlgAjanlat*>(tabs.GetPage(0));
        CopyDocumentToPage(tabs, 0, true);
    });
}
