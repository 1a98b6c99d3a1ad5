// One keystroke in an amount of a site page of the largest offer: the edit's change handler takes
// the value into the page's working copy and re-shows the page with every row recomputed. The
// keystrokes alternate between a digit typed at the end of the stock value and Backspace.
// Run from a release build: QT_QPA_PLATFORM=offscreen build/release/bench/bench_SiteInput
#include <benchmark/benchmark.h>

#include "MainWindowBench.h"
#include "app/pages/COfferPage.h"
#include "app/shell/CTavTabCtrl.h"
#include "app/shell/CTavrinDlg.h"
#include "app/shell/PageTransfer.h"
#include "document/CTavrin.h"
#include "platform/core/VirtualKeys.h"
#include "platform/gui/testing/UserInput.h"

namespace {

constexpr int kStockOwnId = 1148;
constexpr int kSiteTab = 8;
CTavrinDlg* g_Window = nullptr;

void KeystrokeInAnAmount(benchmark::State& state) {
    CWnd& page = *g_Window->Tabs().GetPage(kSiteTab);
    ui::Focus(page, kStockOwnId);
    bool typed = false;
    for (auto _ : state) {
        if (typed) ui::PressKey(VK_BACK);
        else ui::Type(*page.GetDlgItem(kStockOwnId), "7");
        typed = !typed;
    }
}
BENCHMARK(KeystrokeInAnAmount)->Unit(benchmark::kMicrosecond);

}  // namespace

// The largest offer on fifteen site pages, with the benchmarked site's tab selected.
int main(int argc, char** argv) {
    return RunBenchmarksInMainWindow(argc, argv, [](CTavrinDlg& window) {
        g_Window = &window;
        PutLargestOfferOnFifteenSitePages(window);
        ui::ClickTab(window.Tabs(), kSiteTab);
    });
}
