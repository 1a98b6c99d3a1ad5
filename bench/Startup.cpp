// Start-up to the shown main window: the level (an agent's start, nothing to prove), the version
// and title, the two settings files, the accelerator table, and the main window built, initialised
// with its tabs and pages, shown and painted. The setup of the GUI itself (Qt, the dialog font) is
// done once per process and reported beside it as gui_setup_ms.
// Run from a release build: QT_QPA_PLATFORM=offscreen build/release/bench/bench_Startup
#include <benchmark/benchmark.h>

#include <QApplication>

#include <chrono>
#include <cstdlib>

#include "app/shell/CTavrinApp.h"
#include "app/shell/CTavrinDlg.h"
#include "document/CTavrin.h"
#include "platform/core/CommandLine.h"
#include "platform/gui/ModalLoop.h"
#include "platform/gui/qt/GuiSetup.h"

namespace {

double g_guiSetupMs = 0;

// Ends the main window as soon as it shows and has painted; the declaration is accepted.
class EndWhenShown : public ModalLoopService {
public:
    void Run(CDialog& dialog) override {
        QApplication::processEvents();
        if (!dialog.HasEnded()) dialog.EndDialog(dialog.GetTemplateId() == 102 ? IDCANCEL : IDOK);
    }
    void Ended(CDialog&) override {}
};

void StartToShownMainWindow(benchmark::State& state) {
    EndWhenShown loop;
    ScopedService<ModalLoopService> modal(loop);
    CommandLine::Set("/tmp/corvalinde-bench/corvalinde", "");
    for (auto _ : state) {
        g_ProductInfoShown = 0;
        CTavrinApp app;
        app.InitInstance();
        g_Offer.ResetAll();
    }
    state.counters["gui_setup_ms"] = g_guiSetupMs;
}
BENCHMARK(StartToShownMainWindow)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    if (!std::getenv("QT_QPA_PLATFORM")) setenv("QT_QPA_PLATFORM", "offscreen", 1);
    const auto start = std::chrono::steady_clock::now();
    GuiSetup gui(argc, argv);
    g_guiSetupMs = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
