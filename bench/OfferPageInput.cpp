// One keystroke in an amount edit of the offer page of the largest offer (fifteen site pages): the
// edit's change handler takes the value into the page's working copy and shows the page again with
// the whole offer priced. The courier-robbery sum stands for the eight plain amounts; the turnover
// is measured on its own, since its handler also keeps the solar plants' liability exclusion of
// the clause text in step with the general liability. The keystrokes alternate between a digit
// typed at the end of the value and Backspace. Each should stay well under a frame (16 ms).
// Run from a release build: QT_QPA_PLATFORM=offscreen build/release/bench/bench_OfferPageInput
#include <benchmark/benchmark.h>

#include "MainWindowBench.h"
#include "app/pages/CDlgAjanlat.h"
#include "app/shell/CTavTabCtrl.h"
#include "app/shell/CTavrinDlg.h"
#include "platform/core/VirtualKeys.h"
#include "platform/gui/testing/UserInput.h"

namespace {

constexpr int kCourierSum = 1069;
constexpr int kTurnover = 1086;
CTavrinDlg* g_Window = nullptr;

void Keystrokes(benchmark::State& state, int id) {
    CWnd& page = *g_Window->Tabs().GetPage(0);
    ui::Focus(page, id);
    ui::PressKey(VK_END);
    bool typed = false;
    for (auto _ : state) {
        if (typed) ui::PressKey(VK_BACK);
        else ui::Type(*page.GetDlgItem(id), "7");
        typed = !typed;
    }
}

void KeystrokeInAnAmount(benchmark::State& state) { Keystrokes(state, kCourierSum); }
BENCHMARK(KeystrokeInAnAmount)->Unit(benchmark::kMillisecond);

void KeystrokeInTheTurnover(benchmark::State& state) { Keystrokes(state, kTurnover); }
BENCHMARK(KeystrokeInTheTurnover)->Unit(benchmark::kMillisecond);

}  // namespace

// The largest offer on fifteen site pages, with the offer page's tab selected.
int main(int argc, char** argv) {
    return RunBenchmarksInMainWindow(argc, argv, [](CTavrinDlg& window) {
        g_Window = &window;
        PutLargestOfferOnFifteenSitePages(window);
        ui::ClickTab(window.Tabs(), 0);
    });
}
