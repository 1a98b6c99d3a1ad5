// One keystroke in an amount of a site page of the largest offer, as the user meets it: the edit's
// change handler takes the value into the page's working copy, the page is re-shown with every
// cover row and premium label recomputed, the main window's premium label shows the contract
// premium with the new value, and what changed is painted. The keystrokes alternate between a
// digit typed at the end of the stock value and Backspace. The program runs at head office's
// level, so that the label shows the premium (below it the offer's solar plants mask it).
// Run from a release build: QT_QPA_PLATFORM=offscreen build/release/bench/bench_SiteInput
#include <benchmark/benchmark.h>

#include "MainWindowBench.h"
#include "app/pages/COfferPage.h"
#include "app/shell/CTavTabCtrl.h"
#include "app/shell/CTavrinDlg.h"
#include "document/ShellGlobals.h"
#include "platform/core/VirtualKeys.h"
#include "platform/gui/testing/UserInput.h"

namespace {

constexpr int kStockOwnId = 1148;
constexpr int kMainWindowPremium = 1116;
constexpr int kSiteTab = 8;
CTavrinDlg* g_Window = nullptr;

void KeystrokeInAnAmount(benchmark::State& state) {
    CWnd& page = *g_Window->Tabs().GetPage(kSiteTab);
    CWnd& amount = *page.GetDlgItem(kStockOwnId);
    const CWnd& premium = *g_Window->GetDlgItem(kMainWindowPremium);
    ui::Focus(page, kStockOwnId);

    // The figure counts only if a keystroke reaches the main window's label.
    const CString before = premium.GetWindowText();
    ui::Type(amount, "7");
    const CString typed = premium.GetWindowText();
    ui::PressKey(VK_BACK);
    if (typed == before || premium.GetWindowText() != before) {
        state.SkipWithError("a keystroke in the stock value does not change the main window's premium label");
        return;
    }

    PaintCounter paints;
    bool typedDigit = false;
    for (auto _ : state) {
        if (typedDigit) ui::PressKey(VK_BACK);
        else ui::Type(amount, "7");
        typedDigit = !typedDigit;
    }
    state.counters["widgets_painted"] = benchmark::Counter(paints.Count(), benchmark::Counter::kAvgIterations);
}
BENCHMARK(KeystrokeInAnAmount)->Unit(benchmark::kMicrosecond);

}  // namespace

// The largest offer on fifteen site pages, with the benchmarked site's tab selected.
int main(int argc, char** argv) {
    g_UserMode = UserMode::HeadOffice;
    return RunBenchmarksInMainWindow(argc, argv, [](CTavrinDlg& window) {
        g_Window = &window;
        PutLargestOfferOnFifteenSitePages(window);
        ui::ClickTab(window.Tabs(), kSiteTab);
    });
}
