// Start-up to the painted main window, each figure beside a bare Qt Widgets program that shows an
// empty main window of the same size, measured the same way:
// - StartToPaintedMainWindow: inside one process whose GUI is set up (Qt, the dialog font), the
//   level (an agent's start), the version and title, the two settings files, the accelerator table,
//   and the main window built, initialised with its tabs and pages, shown with the declaration
//   accepted, and painted; BareMainWindowPainted its baseline.
// - FirstStart/program and FirstStart/bare: the start as the user meets it, from a new process's
//   start (the libraries loaded, the GUI set up) to its window painted. Each iteration starts this
//   program again as a child that reports that time; both children are this same program, so they
//   load the same libraries.
// Run the pairs alternating, several times each, and compare their minima and medians:
//   QT_QPA_PLATFORM=offscreen build/release/bench/bench_Startup
//     --benchmark_repetitions=10 --benchmark_enable_random_interleaving=true --benchmark_report_aggregates_only=true
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QMainWindow>

#include <spawn.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "PaintWatch.h"
#include "app/shell/CTavrinApp.h"
#include "app/shell/CTavrinDlg.h"
#include "document/CTavrin.h"
#include "platform/core/CommandLine.h"
#include "platform/gui/ModalLoop.h"
#include "platform/gui/qt/GuiSetup.h"
#include "platform/gui/qt/WindowRecord.h"

extern char** environ;

namespace {

constexpr UINT kMainWindow = 102;
constexpr const char* kChildSwitch = "--first-start=";
// The main window's size with the dialog font; the bare window takes the same.
constexpr int kWindowWidth = 1002;
constexpr int kWindowHeight = 702;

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

void ShowBareWindowUntilPainted() {
    QMainWindow window;
    window.resize(kWindowWidth, kWindowHeight);
    PaintWatch painted(window);
    window.show();
    painted.WaitForPaint();
}

// Ends the main window as soon as it has painted, the declaration accepted; what the program's
// start took, from the process's start, is kept once.
class EndWhenPainted : public ModalLoopService {
public:
    void Run(CDialog& dialog) override {
        if (dialog.GetTemplateId() == kMainWindow) {
            PaintWatch(*dialog.m_hWnd->widget).WaitForPaint();
            QApplication::processEvents();  // the declaration, posted at the first showing
            if (firstPaintedMs == 0) firstPaintedMs = MillisecondsSinceProcessStart();
        }
        if (!dialog.HasEnded()) dialog.EndDialog(dialog.GetTemplateId() == kMainWindow ? IDCANCEL : IDOK);
    }
    void Ended(CDialog&) override {}
    double firstPaintedMs = 0;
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
    for (auto _ : state) ShowBareWindowUntilPainted();
}

// The child's own figure: this program started again with the switch, read from its output.
double ChildStartMilliseconds(const char* mode) {
    int out[2];
    if (pipe(out) != 0) return -1;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, out[0]);
    std::string program = "/proc/self/exe";
    std::string argument = std::string(kChildSwitch) + mode;
    char* argv[] = {program.data(), argument.data(), nullptr};
    pid_t child = 0;
    const int spawned = posix_spawn(&child, program.c_str(), &actions, nullptr, argv, environ);
    posix_spawn_file_actions_destroy(&actions);
    close(out[1]);
    std::string report;
    char buffer[64];
    for (ssize_t n; (n = read(out[0], buffer, sizeof buffer)) > 0;) report.append(buffer, static_cast<size_t>(n));
    close(out[0]);
    if (spawned != 0) return -1;
    int status = 0;
    waitpid(child, &status, 0);
    return WIFEXITED(status) && WEXITSTATUS(status) == 0 ? std::atof(report.c_str()) : -1;
}

void FirstStart(benchmark::State& state, const char* mode) {
    for (auto _ : state) {
        const double ms = ChildStartMilliseconds(mode);
        if (ms <= 0) {
            state.SkipWithError("the child start gave no figure");
            return;
        }
        state.SetIterationTime(ms / 1000.0);
    }
}

double Minimum(const std::vector<double>& values) { return *std::min_element(values.begin(), values.end()); }

BENCHMARK(StartToPaintedMainWindow)->Unit(benchmark::kMillisecond)->ComputeStatistics("min", Minimum);
BENCHMARK(BareMainWindowPainted)->Unit(benchmark::kMillisecond)->ComputeStatistics("min", Minimum);
BENCHMARK_CAPTURE(FirstStart, program, "program")
    ->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(3)->ComputeStatistics("min", Minimum);
BENCHMARK_CAPTURE(FirstStart, bare, "bare")
    ->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(3)->ComputeStatistics("min", Minimum);

// A child started by FirstStart: sets its GUI up, shows its window, prints the milliseconds from
// its process's start to the window painted.
int RunChild(int argc, char** argv, const std::string& mode) {
    double ms = 0;
    if (mode == "bare") {
        QApplication app(argc, argv);
        ShowBareWindowUntilPainted();
        ms = MillisecondsSinceProcessStart();
    } else {
        GuiSetup gui(argc, argv);
        EndWhenPainted loop;
        StartTheProgram(loop);
        ms = loop.firstPaintedMs;
    }
    std::printf("%.3f\n", ms);
    return ms > 0 ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
    if (!std::getenv("QT_QPA_PLATFORM")) setenv("QT_QPA_PLATFORM", "offscreen", 1);
    if (argc > 1 && std::strncmp(argv[1], kChildSwitch, std::strlen(kChildSwitch)) == 0)
        return RunChild(argc, argv, argv[1] + std::strlen(kChildSwitch));
    GuiSetup gui(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
