// Start-up to the painted main window, each figure beside two baselines of plain Qt Widgets,
// measured the same way: the like program, whose window shows what the program's shows at the
// start (the row of controls, 16 tabs, the page shown holding the first site page's kinds and number
// of controls: bench/bare/LikeWindow.h), and the bare one, an empty window of the same size:
// - StartToPaintedMainWindow: inside one process whose GUI is set up (Qt, the dialog font), the
//   level (an agent's start), the version and title, the two settings files, the accelerator table,
//   and the main window built, initialised with its tabs and the page it shows, shown and painted
//   (the declaration, asked for as it shows, open until then); LikeMainWindowPainted and
//   BareMainWindowPainted its baselines.
// - FirstStart/program, FirstStart/like and FirstStart/bare: the start as the user meets it, from a new process's
//   start (the libraries loaded, the GUI set up) to its window painted. Each iteration starts a
//   child that reports that time: for the program's start bench_ProgramStart beside this program
//   (bench/start/), linked with the program's libraries as the program is and nothing of the
//   benchmarks', and for the baselines bench_BareStart (bench/bare/), linked with Qt alone. Each also counts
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
#include "bench/start/StartThePainted.h"
#include "platform/gui/qt/GuiSetup.h"

namespace {

constexpr const char* kProgramStart = "bench_ProgramStart";
constexpr const char* kBareProgram = "bench_BareStart";

// The program's main window's size, which the bare window takes: learnt from a start of the
// program before the benchmarks run.
int g_WindowWidth = 0;
int g_WindowHeight = 0;

void StartToPaintedMainWindow(benchmark::State& state) {
    EndWhenPainted loop;
    for (auto _ : state) StartTheProgram(loop);
}

void BareMainWindowPainted(benchmark::State& state) {
    for (auto _ : state) ShowBareWindowUntilPainted(g_WindowWidth, g_WindowHeight);
}

void LikeMainWindowPainted(benchmark::State& state) {
    for (auto _ : state) ShowLikeWindowUntilPainted(g_WindowWidth, g_WindowHeight);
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

// A program built beside this one.
std::string Beside(const char* program) {
    return (std::filesystem::read_symlink("/proc/self/exe").parent_path() / program).string();
}

ChildReport ProgramStart() { return ChildStart(Beside(kProgramStart), ""); }

std::string WindowSize() { return std::to_string(g_WindowWidth) + "x" + std::to_string(g_WindowHeight); }

ChildReport BareStart() { return ChildStart(Beside(kBareProgram), WindowSize()); }

ChildReport LikeStart() { return ChildStart(Beside(kBareProgram), "like:" + WindowSize()); }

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
BENCHMARK(LikeMainWindowPainted)->Unit(benchmark::kMillisecond)->ComputeStatistics("min", Minimum);
BENCHMARK_CAPTURE(FirstStart, program, ProgramStart)
    ->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(3)->ComputeStatistics("min", Minimum);
BENCHMARK_CAPTURE(FirstStart, bare, BareStart)
    ->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(3)->ComputeStatistics("min", Minimum);
BENCHMARK_CAPTURE(FirstStart, like, LikeStart)
    ->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(3)->ComputeStatistics("min", Minimum);

}  // namespace

int main(int argc, char** argv) {
    if (!std::getenv("QT_QPA_PLATFORM")) setenv("QT_QPA_PLATFORM", "offscreen", 1);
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
