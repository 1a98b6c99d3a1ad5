// Start-up to the shown main window: the level (an agent's start, nothing to prove), the version
// and title, the two settings files, the accelerator table, and the main window built, initialised
// with its tabs and pages, shown with the declaration accepted, and painted. The setup of the GUI
// itself (Qt, the dialog font) is done once per process and reported beside it as gui_setup_ms;
// the first start of the process, as the user meets it, as first_start_ms: from the process's
// start (the libraries loaded, the GUI set up) to its first main window shown.
// Run from a release build: QT_QPA_PLATFORM=offscreen build/release/bench/bench_Startup
#include <benchmark/benchmark.h>

#include <QApplication>

#include <time.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>

#include "app/shell/CTavrinApp.h"
#include "app/shell/CTavrinDlg.h"
#include "document/CTavrin.h"
#include "platform/core/CommandLine.h"
#include "platform/gui/ModalLoop.h"
#include "platform/gui/qt/GuiSetup.h"

namespace {

double g_guiSetupMs = 0;
double g_firstStartMs = 0;

// How long the process has run, in milliseconds: its start time in /proc/self/stat (clock ticks
// since boot) against the boot clock.
double MillisecondsSinceProcessStart() {
    std::ifstream file("/proc/self/stat");
    std::string stat((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    // The fields after the command name, which is in parentheses and may hold blanks; the start
    // time is the 22nd field, the 20th after the name.
    std::istringstream fields(stat.substr(stat.rfind(')') + 2));
    std::string field;
    for (int i = 0; i < 20; ++i) fields >> field;
    const double startSeconds = std::stod(field) / static_cast<double>(sysconf(_SC_CLK_TCK));
    timespec now{};
    clock_gettime(CLOCK_BOOTTIME, &now);
    return (static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) / 1e9 - startSeconds) * 1000.0;
}

// Ends the main window as soon as it shows and has painted; the declaration is accepted.
class EndWhenShown : public ModalLoopService {
public:
    void Run(CDialog& dialog) override {
        QApplication::processEvents();
        if (dialog.GetTemplateId() == 102 && g_firstStartMs == 0) g_firstStartMs = MillisecondsSinceProcessStart();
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
    state.counters["first_start_ms"] = g_firstStartMs;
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
