// One keystroke in an amount of a site page of the largest offer: the edit's change handler takes
// the value into the page's working copy and re-shows the page with every row recomputed. The
// keystrokes alternate between a digit typed at the end of the stock value and Backspace.
// Run from a release build: QT_QPA_PLATFORM=offscreen build/release/bench/bench_SiteInput
#include <benchmark/benchmark.h>

#include <QApplication>

#include <cstdlib>

#include "LargestOffer.h"
#include "app/pages/COfferPage.h"
#include "app/shell/CTavTabCtrl.h"
#include "app/shell/CTavrinDlg.h"
#include "app/shell/PageTransfer.h"
#include "document/CTavrin.h"
#include "platform/core/CommandLine.h"
#include "platform/core/VirtualKeys.h"
#include "platform/gui/ModalLoop.h"
#include "platform/gui/qt/GuiSetup.h"
#include "platform/gui/testing/UserInput.h"

namespace {

constexpr int kInsertSiteButton = 1103;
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

// Builds the fifteen site pages as a person does, puts the largest offer on them, selects a site
// tab, runs the benchmark and closes the window.
class RunInMainWindow : public ModalLoopService {
public:
    void Run(CDialog& dialog) override {
        QApplication::processEvents();
        if (dialog.GetTemplateId() != 102) {
            dialog.EndDialog(IDOK);  // the product-information declaration, accepted
            return;
        }
        g_Window = static_cast<CTavrinDlg*>(&dialog);
        for (int site = 2; site <= CTavTabCtrl::kMaxSites; ++site) ui::Click(dialog, kInsertSiteButton);
        FillLargestOffer();
        CTavTabCtrl& tabs = g_Window->Tabs();
        for (int page = 0; page < tabs.GetPageCount(); ++page) CopyDocumentToPage(tabs, page, true);
        ui::ClickTab(tabs, kSiteTab);
        benchmark::RunSpecifiedBenchmarks();
        g_Window = nullptr;
        dialog.EndDialog(IDCANCEL);
    }
    void Ended(CDialog&) override {}
};

}  // namespace

int main(int argc, char** argv) {
    if (!std::getenv("QT_QPA_PLATFORM")) setenv("QT_QPA_PLATFORM", "offscreen", 1);
    GuiSetup gui(argc, argv);
    benchmark::Initialize(&argc, argv);
    CommandLine::Set("/tmp/corvalinde-bench/corvalinde", "");
    RunInMainWindow loop;
    ScopedService<ModalLoopService> modal(loop);
    CTavrinDlg window;
    window.DoModal();
    benchmark::Shutdown();
    return 0;
}
