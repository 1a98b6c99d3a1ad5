// Start-up to the painted main window, each figure beside a bare Qt Widgets program that shows an
// empty main window of the same size, measured the same way:
// - StartToPaintedMainWindow: inside one process whose GUI is set up (Qt, the dialog font), the
//   level (an agent's start), the version and title, the two settings files, the accelerator table,
//   and the main window built, initialised with its tabs and the page it shows, shown and painted
//   (the declaration, asked for as it shows, open until then); BareMainWindowPainted its baseline.
// - FirstStart/program and FirstStart/bare: the start as the user meets it, from a new process's
//   start (the libraries loaded, the GUI set up) to its window painted. Each iteration starts this
//   program again as a child that reports that time; both children are this same program, so they
//   load the same libraries. Each also counts the processor time the child used by then
//   (processor_ms), which a loaded machine disturbs least.
// Run the pairs alternating, several times each, and compare their minima and medians:
//   QT_QPA_PLATFORM=offscreen build/release/bench/bench_Startup
//     --benchmark_repetitions=10 --benchmark_enable_random_interleaving=true --benchmark_report_aggregates_only=true
// With QT_QPA_PLATFORM=xcb and a display (a virtual one will do) the windows come onto a screen as
// the user's do; each wait for a paint ends after ten seconds at most.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QEventLoop>
#include <QMainWindow>
#include <QTimer>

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

// The processor time the process has used so far (all its threads), in milliseconds: the figure a
// loaded machine disturbs least.
double ProcessorMilliseconds() {
    timespec used{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &used);
    return static_cast<double>(used.tv_sec) * 1000.0 + static_cast<double>(used.tv_nsec) / 1e6;
}

// What a start took up to its window painted: time since the process started and processor time.
struct StartFigures {
    double wallMs = 0;
    double processorMs = 0;
    static StartFigures Now() { return {MillisecondsSinceProcessStart(), ProcessorMilliseconds()}; }
};

// Notes when a widget's first painting ended and ends a wait for it; the wait also ends after ten
// seconds, so that a window that never comes onto the screen gives no figure instead of hanging.
// The painting of the widget and its children has ended at the first event after the widget's
// paint that is no paint (the next thing the program does: the declaration made over the main
// window), or at the end of the wait, whichever comes first.
class FirstPaint : public QObject {
public:
    explicit FirstPaint(QWidget& widget) : m_widget(widget) { m_widget.installEventFilter(this); }
    ~FirstPaint() override {
        m_widget.removeEventFilter(this);
        QCoreApplication::instance()->removeEventFilter(this);
    }
    FirstPaint(const FirstPaint&) = delete;
    FirstPaint& operator=(const FirstPaint&) = delete;

    // Runs the events, as the one loop of a program does, until the widget has painted.
    bool Wait() {
        if (!m_painted) {
            QEventLoop loop;
            m_loops.push_back(&loop);
            QTimer::singleShot(10'000, &loop, &QEventLoop::quit);
            loop.exec();
            m_loops.pop_back();
        }
        if (m_painted) NotePaintingEnded();
        return m_painted;
    }

    // What the start had taken when the painting ended.
    const StartFigures& Painted() const { return m_ended; }

protected:
    bool eventFilter(QObject* object, QEvent* event) override {
        if (!m_painted) {
            if (object == &m_widget && event->type() == QEvent::Paint) {
                m_painted = true;
                QCoreApplication::instance()->installEventFilter(this);
                // Each waiting loop, a declaration's inside the main window's too, ends once the paint has run.
                for (QEventLoop* loop : m_loops) loop->quit();
            }
        } else if (event->type() != QEvent::Paint) {
            NotePaintingEnded();
        }
        return false;
    }

private:
    void NotePaintingEnded() {
        if (m_ended.wallMs > 0) return;
        m_ended = StartFigures::Now();
        QCoreApplication::instance()->removeEventFilter(this);
    }

    QWidget& m_widget;
    std::vector<QEventLoop*> m_loops;
    bool m_painted = false;
    StartFigures m_ended;
};

StartFigures ShowBareWindowUntilPainted() {
    QMainWindow window;
    window.resize(kWindowWidth, kWindowHeight);
    FirstPaint painted(window);
    window.show();
    painted.Wait();
    return painted.Painted();
}

// Ends the main window as soon as it has painted; what the program's start took, from the
// process's start, is kept once. The declaration, asked for as the main window shows, stays open
// until then, as it would for a person: one loop runs both windows.
class EndWhenPainted : public ModalLoopService {
public:
    void Run(CDialog& dialog) override {
        if (dialog.GetTemplateId() == kMainWindow) {
            FirstPaint painted(*dialog.m_hWnd->widget);
            m_mainWindow = &painted;
            WaitForMainWindow();
            m_mainWindow = nullptr;
        } else {
            WaitForMainWindow();
        }
        if (!dialog.HasEnded()) dialog.EndDialog(dialog.GetTemplateId() == kMainWindow ? IDCANCEL : IDOK);
    }
    void Ended(CDialog&) override {}
    StartFigures firstPainted;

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
    for (auto _ : state) ShowBareWindowUntilPainted();
}

// The child's own figures: this program started again with the switch, read from its output.
StartFigures ChildStart(const char* mode) {
    int out[2];
    if (pipe(out) != 0) return {};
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
    if (spawned != 0) return {};
    int status = 0;
    waitpid(child, &status, 0);
    StartFigures figures;
    if (WIFEXITED(status) && WEXITSTATUS(status) == 0)
        std::sscanf(report.c_str(), "%lf %lf", &figures.wallMs, &figures.processorMs);
    return figures;
}

void FirstStart(benchmark::State& state, const char* mode) {
    double processorMs = 0;
    for (auto _ : state) {
        const StartFigures figures = ChildStart(mode);
        if (figures.wallMs <= 0) {
            state.SkipWithError("the child start gave no figure");
            return;
        }
        state.SetIterationTime(figures.wallMs / 1000.0);
        processorMs += figures.processorMs;
    }
    state.counters["processor_ms"] = benchmark::Counter(processorMs, benchmark::Counter::kAvgIterations);
}

double Minimum(const std::vector<double>& values) { return *std::min_element(values.begin(), values.end()); }

BENCHMARK(StartToPaintedMainWindow)->Unit(benchmark::kMillisecond)->ComputeStatistics("min", Minimum);
BENCHMARK(BareMainWindowPainted)->Unit(benchmark::kMillisecond)->ComputeStatistics("min", Minimum);
BENCHMARK_CAPTURE(FirstStart, program, "program")
    ->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(3)->ComputeStatistics("min", Minimum);
BENCHMARK_CAPTURE(FirstStart, bare, "bare")
    ->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(3)->ComputeStatistics("min", Minimum);

// A child started by FirstStart: sets its GUI up, shows its window, prints the milliseconds from
// its process's start to the window painted and the processor time used by then.
int RunChild(int argc, char** argv, const std::string& mode) {
    StartFigures figures;
    if (mode == "bare") {
        QApplication app(argc, argv);
        figures = ShowBareWindowUntilPainted();
    } else {
        GuiSetup gui(argc, argv);
        EndWhenPainted loop;
        StartTheProgram(loop);
        figures = loop.firstPainted;
    }
    std::printf("%.3f %.3f\n", figures.wallMs, figures.processorMs);
    return figures.wallMs > 0 ? 0 : 1;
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
