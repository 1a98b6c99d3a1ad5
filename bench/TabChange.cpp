// The main window with the largest offer on fifteen site pages: a tab change as a click on a tab
// (the left page copied to the offer, the new one shown with its fields), and the full transfer
// that save, print and exit start with.
// Run from a release build: QT_QPA_PLATFORM=offscreen build/release/bench/bench_TabChange
#include <benchmark/benchmark.h>

#include <QApplication>

#include <cstdlib>

#include "LargestOffer.h"
#include "app/pages/COfferPage.h"
#include "app/shell/CTavTabCtrl.h"
#include "app/shell/CTavrinDlg.h"
#include "app/shell/PageTransfer.h"
#include "document/CTavrin.h"
#include "document/ShellGlobals.h"
#include "platform/core/CommandLine.h"
#include "platform/gui/ModalLoop.h"
#include "platform/gui/qt/GuiSetup.h"
#include "platform/gui/testing/UserInput.h"

namespace {

constexpr int kInsertSiteButton = 1103;
CTavrinDlg* g_Window = nullptr;

void TabChange(benchmark::State& state) {
    CTavTabCtrl& tabs = g_Window->Tabs();
    int next = 1;
    for (auto _ : state) {
        next = next % CTavTabCtrl::kMaxSites + 1;  // site tabs 1..15 in turn
        ui::ClickTab(tabs, next);
    }
}
BENCHMARK(TabChange)->Unit(benchmark::kMicrosecond);

void FullTransfer(benchmark::State& state) {
    for (auto _ : state) CopyAllPagesToDocument(g_Window->Tabs());
}
BENCHMARK(FullTransfer)->Unit(benchmark::kMicrosecond);

// Builds the fifteen site pages as a person does, puts the largest offer on them, runs the
// benchmarks and closes the window.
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
