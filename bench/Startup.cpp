// Start-up to the painted main window, each figure beside a bare Qt Widgets program that shows an
// empty main window of the same size as the program's, measured the same way:
// - StartToPaintedMainWindow: inside one process whose GUI is set up (Qt, the dialog font), the
//   level (an agent's start), the version and title, the two settings files, the accelerator table,
//   and the main window built, initialised with its tabs and the page it shows, shown and painted
//   (the declaration, asked for as it shows, open until then); BareMainWindowPainted its baseline.
// - FirstStart/program and FirstStart/bare: the start as the user meets it, from a new process's
//   start (the libraries loaded, the GUI set up) to its window painted. Each iteration starts a
//   child that reports that time: this program again for the program's start, and for the bare
//   one bench_BareStart beside it (bench/bare/), which is linked with Qt alone. Each also counts
//   the processor time the child used by then (processor_ms), which a loaded machine disturbs
//   least. Before the benchmarks one start of the program, not timed, gives its main window's
//   size, which the bare window takes.
// Run the pairs alternating, several times each, and compare their minima and medians:
//   QT_QPA_PLATFORM=offscreen build/bench/bench/bench_Startup
//     --benchmark_repetitions=10 --benchmark_enable_random_interleaving=true --benchmark_report_aggregates_only=true
// With QT_QPA_PLATFORM=xcb and a display (a virtual one will do) the windows come onto a screen as
// the user's do; each wait for a paint ends after ten seconds at most.
#include <benchmark/benchmark.h>

#include <QApplication>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "ChildProcess.h"
#include "app/shell/CTavrinApp.h"
#include "app/shell/CTavrinDlg.h"
#include "bare/StartClock.h"
#include "document/CTavrin.h"
#include "platform/core/CommandLine.h"
#include "platform/gui/ModalLoop.h"
#include "platform/gui/qt/GuiSetup.h"
#include "platform/gui/qt/WindowRecord.h"

namespace {

constexpr UINT kMainWindow = 102;
constexpr const char* kChildSwitch = "--first-start";
constexpr const char* kBareProgram = "bench_BareStart";

// The program's main window's size, which the bare window takes: learnt from a start of the
// program before the benchmarks run.
int g_WindowWidth = 0;
int g_WindowHeight = 0;

// Ends the main window as soon as it has painted; what the program's start took, from the
// process's start, is kept once, with the main window's size. The declaration, asked for as the
// main window shows, stays open until then, as it would for a person: one loop runs both windows.
class EndWhenPainted : public ModalLoopService {
public:
    void Run(CDialog& dialog) override {
        if (dialog.GetTemplateId() == kMainWindow) {
            QWidget& window = *dialog.m_hWnd->widget;
            FirstPaint painted(window);
            m_mainWindow = &painted;
            WaitForMainWindow();
            m_mainWindow = nullptr;
            width = window.width();
            height = window.height();
        } else {
            WaitForMainWindow();
        }
        if (!dialog.HasEnded()) dialog.EndDialog(dialog.GetTemplateId() == kMainWindow ? IDCANCEL : IDOK);
    }
    void Ended(CDialog&) override {}
    StartFigures firstPainted;
    int width = 0;
    int height = 0;

private:
    void WaitForMainWindow() {
        if (m_mainWindow && m_mainWindow->Wait() && firstPainted.wallMs == 0) firstPainted = m_mainWindow->Painted();
    }
    FirstPaint* m_mainWindow = nullptr;
};

void StartTheProgram(EndWhenPainted& loop) {
    ScopedService<ModalLoopService> modal(loop);
    CommandLine::Set("/tmp/corvalinde-bench/corvalinde", "");
    g_ProductInfoShown = 0;
    CTavrinApp app;
    app.InitInstance();
    g_Offer.ResetAll();
}

void StartToPaintedMainWindow(benchmark::State& state) {
    EndWhenPainted loop;
    for (auto _ : state) StartTheProgram(loop);
}

void BareMainWindowPainted(benchmark::State& state) {
    for (auto _ : state) ShowBareWindowUntilPainted(g_WindowWidth, g_WindowHeight);
}

// What a child start reports: its figures, and the program's its main window's size.
struct ChildReport {
    StartFigures figures;
    int width = 0;
    int height = 0;
};

// Starts a program with one argument and reads its report from its output.
ChildReport ChildStart(const std::string& program, const std::string& argument) {
    ChildReport report;
    if (const auto text = ChildOutput(program, argument))
        std::sscanf(text->c_str(), "%lf %lf %d %d", &report.figures.wallMs, &report.figures.processorMs, &report.width,
                    &report.height);
    return report;
}

ChildReport ProgramStart() { return ChildStart("/proc/self/exe", kChildSwitch); }

ChildReport BareStart() {
    const std::filesystem::path bare = std::filesystem::read_symlink("/proc/self/exe").parent_path() / kBareProgram;
    return ChildStart(bare.string(), std::to_string(g_WindowWidth) + "x" + std::to_string(g_WindowHeight));
}

void FirstStart(benchmark::State& state, ChildReport (*start)()) {
    double processorMs = 0;
    for (auto _ : state) {
        const StartFigures figures = start().figures;
        if (figures.wallMs <= 0) {
            state.SkipWithError("the child start gave no figure");
            return;
        }
        state.SetIterationTime(figures.wallMs / 1000.0);
        processorMs += figures.processorMs;
    }
    state.counters["processor_ms"] = benchmark::Counter(processorMs, benchmark::Counter::kAvgIterations);
    state.counters["window_width"] = g_WindowWidth;
}

double Minimum(const std::vector<double>& values) { return *std::min_element(values.begin(), values.end()); }

BENCHMARK(StartToPaintedMainWindow)->Unit(benchmark::kMillisecond)->ComputeStatistics("min", Minimum);
BENCHMARK(BareMainWindowPainted)->Unit(benchmark::kMillisecond)->ComputeStatistics("min", Minimum);
BENCHMARK_CAPTURE(FirstStart, program, ProgramStart)
    ->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(3)->ComputeStatistics("min", Minimum);
BENCHMARK_CAPTURE(FirstStart, bare, BareStart)
    ->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(3)->ComputeStatistics("min", Minimum);

// A child started by FirstStart/program: sets its GUI up, shows the main window, prints the
// milliseconds from its process's start to the window painted, the processor time used by then
// and the main window's size.
int RunChild(int argc, char** argv) {
    GuiSetup gui(argc, argv);
    EndWhenPainted loop;
    StartTheProgram(loop);
    const StartFigures& figures = loop.firstPainted;
    std::printf("%.3f %.3f %d %d\n", figures.wallMs, figures.processorMs, loop.width, loop.height);
    return figures.wallMs > 0 ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
    if (!std::getenv("QT_QPA_PLATFORM")) setenv("QT_QPA_PLATFORM", "offscreen", 1);
    if (argc > 1 && std::strcmp(argv[1], kChildSwitch) == 0) return RunChild(argc, argv);
    const ChildReport first = ProgramStart();
    if (first.width <= 0 || first.height <= 0) {
        std::fprintf(stderr, "the program's start gave no main window\n");
        return 1;
    }
    g_WindowWidth = first.width;
    g_WindowHeight = first.height;
    GuiSetup gui(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
