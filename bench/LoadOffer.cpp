// Loading the largest offer (fifteen sites, 150 further buildings each) into the main window as
// "Visszatöltés..." does it: the file read, the site pages brought to the offer's fifteen, every
// page made shows the offer and the shown one is painted, and what the load let go of is freed, as
// the event loop frees it right after. Cases:
// - FirstLoad: the load as a person meets it first, into a program just started: each iteration
//   starts this program again as a child, which accepts the declaration, loads the offer and
//   reports how long the load took (and, as second_load_ms, the same load again in that child).
//   The pages the start left to be made when first shown are made by then only where the load
//   needs them.
// - NewWindow: into the window with one site (the pages beyond the first are taken away again
//   before each iteration, outside the time; the pages of the other tabs stay made);
// - Reload/N: the largest offer's first N sites into the window that already shows N sites, each
//   page made (1, 5 and 15: the time grows with the sites in a straight line).
// Beside them the document-level load of the same file, the baseline, and the program's resident
// size: with the new offer it starts with, and after the loads with every page shown once (VmRSS
// and its peak VmHWM).
// Run them alternating, several times each, and compare their minima and medians:
//   QT_QPA_PLATFORM=offscreen build/bench/bench/bench_LoadOffer
//     --benchmark_repetitions=10 --benchmark_enable_random_interleaving=true --benchmark_report_aggregates_only=true
#include <benchmark/benchmark.h>

#include <QApplication>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "ChildProcess.h"
#include "LargestOffer.h"
#include "app/shell/CTavTabCtrl.h"
#include "app/shell/CTavrinDlg.h"
#include "document/OfferFile.h"
#include "platform/core/CommandLine.h"
#include "platform/core/FileDialog.h"
#include "platform/core/MessageBox.h"
#include "platform/gui/ModalLoop.h"
#include "platform/gui/qt/GuiSetup.h"
#include "platform/gui/testing/UserInput.h"

namespace {

namespace fs = std::filesystem;

constexpr UINT kMainWindow = 102;
constexpr const char* kFirstLoadSwitch = "--first-load";

const fs::path kFolder = fs::temp_directory_path() / "corvalinde-bench-load";
const fs::path kOffer = kFolder / "legnagyobb.tvd";
constexpr int kReloadSiteCounts[] = {1, 5};  // and the largest offer's 15

// The largest offer, or its first sites only.
fs::path OfferOfSites(int sites) {
    return sites == CTavTabCtrl::kMaxSites ? kOffer : kFolder / ("legnagyobb-" + std::to_string(sites) + ".tvd");
}

fs::path g_Chosen = kOffer;

// The open dialog chooses the offer the benchmark names.
class ChooseOffer : public FileDialogService {
public:
    bool Run(const FileDialogRequest&, CString& path) override {
        path = g_Chosen.string().c_str();
        return true;
    }
};

// A question about unsaved changes is answered No; nothing else is asked.
class AnswerNo : public MessageBoxService {
public:
    int Show(const CString&, UINT type) override { return (type & MB_TYPEMASK) == MB_OK ? IDOK : IDNO; }
};

// A size line of /proc/self/status ("VmRSS:", "VmHWM:"), in megabytes.
double StatusMegabytes(const std::string& key) {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);)
        if (line.rfind(key, 0) == 0) return std::stod(line.substr(key.size())) / 1024.0;  // given in kB
    return 0;
}

CTavrinDlg* g_Window = nullptr;

// The load as the user meets it, with the deletions the event loop runs after it.
void LoadIntoWindow() {
    g_Window->OnBnClickedLoad();
    QApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

void LoadLargestOffer(benchmark::State& state) {
    CTavTabCtrl& tabs = g_Window->Tabs();
    g_Chosen = kOffer;
    for (auto _ : state) {
        state.PauseTiming();
        for (int tab = tabs.GetSiteCount(); tab >= 2; --tab) g_Window->RemoveSiteTab(tab);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        state.ResumeTiming();
        LoadIntoWindow();
    }
    state.counters["site_tabs"] = tabs.GetSiteCount();
}

void ReloadOffer(benchmark::State& state) {
    CTavTabCtrl& tabs = g_Window->Tabs();
    const int sites = static_cast<int>(state.range(0));
    g_Chosen = OfferOfSites(sites);
    for (auto _ : state) {
        state.PauseTiming();
        if (tabs.GetSiteCount() != sites) LoadIntoWindow();
        // Every page made, as once each has been shown: the reload renews them all.
        for (int page = 0; page < tabs.GetPageCount(); ++page) tabs.GetPage(page);
        state.ResumeTiming();
        LoadIntoWindow();
    }
    state.counters["site_tabs"] = tabs.GetSiteCount();
}

// The child's figures: the first load's and the second's milliseconds, read from its output.
struct FirstLoadFigures {
    double firstMs = 0;
    double secondMs = 0;
};

FirstLoadFigures FirstLoadInChild() {
    FirstLoadFigures figures;
    if (const auto report = ChildOutput("/proc/self/exe", kFirstLoadSwitch))
        std::sscanf(report->c_str(), "%lf %lf", &figures.firstMs, &figures.secondMs);
    return figures;
}

void FirstLoad(benchmark::State& state) {
    double secondMs = 0;
    for (auto _ : state) {
        const FirstLoadFigures figures = FirstLoadInChild();
        if (figures.firstMs <= 0) {
            state.SkipWithError("the child's load gave no figure");
            return;
        }
        state.SetIterationTime(figures.firstMs / 1000.0);
        secondMs += figures.secondMs;
    }
    state.counters["second_load_ms"] = benchmark::Counter(secondMs, benchmark::Counter::kAvgIterations);
}

void DocumentLevelLoad(benchmark::State& state) {
    for (auto _ : state) LoadOfferFile(kOffer.string().c_str());
}

double Minimum(const std::vector<double>& values) { return *std::min_element(values.begin(), values.end()); }

BENCHMARK(FirstLoad)->Name("LoadLargestOffer/FirstLoad")->Unit(benchmark::kMillisecond)->UseManualTime()
    ->Iterations(3)->ComputeStatistics("min", Minimum);
BENCHMARK(LoadLargestOffer)->Name("LoadLargestOffer/NewWindow")->Unit(benchmark::kMillisecond)->ComputeStatistics("min", Minimum);
BENCHMARK(ReloadOffer)->Name("LoadLargestOffer/Reload")->Arg(1)->Arg(5)->Arg(CTavTabCtrl::kMaxSites)
    ->Unit(benchmark::kMillisecond)->ComputeStatistics("min", Minimum);
BENCHMARK(DocumentLevelLoad)->Unit(benchmark::kMillisecond)->ComputeStatistics("min", Minimum);

// The declaration is accepted; the main window does its part (Work) and closes.
class InMainWindow : public ModalLoopService {
public:
    void Run(CDialog& dialog) override {
        QApplication::processEvents();
        if (dialog.GetTemplateId() != kMainWindow) {
            dialog.EndDialog(IDOK);
            return;
        }
        g_Window = &static_cast<CTavrinDlg&>(dialog);
        Work(g_Window->Tabs());
        g_Window = nullptr;
        dialog.EndDialog(IDCANCEL);
    }
    void Ended(CDialog&) override {}

protected:
    virtual void Work(CTavTabCtrl& tabs) = 0;
};

// The benchmarks run in the main window.
class LoadInMainWindow : public InMainWindow {
public:
    double newOfferRss = 0;
    double loadedRss = 0;

protected:
    void Work(CTavTabCtrl& tabs) override {
        newOfferRss = StatusMegabytes("VmRSS:");
        benchmark::RunSpecifiedBenchmarks();
        for (int tab = 0; tab < tabs.GetPageCount(); ++tab) ui::ClickTab(tabs, tab);
        QApplication::processEvents();
        loadedRss = StatusMegabytes("VmRSS:");
    }
};

// The first load's child: the offer loaded twice into the main window, each load timed.
class LoadTwice : public InMainWindow {
public:
    double firstMs = 0;
    double secondMs = 0;
    bool loaded = false;

protected:
    void Work(CTavTabCtrl& tabs) override {
        firstMs = TimedLoad();
        loaded = tabs.GetSiteCount() == CTavTabCtrl::kMaxSites;
        secondMs = TimedLoad();
    }

private:
    static double TimedLoad() {
        const auto start = std::chrono::steady_clock::now();
        LoadIntoWindow();
        return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    }
};

// The main window as the program runs it, from the benchmark's folder, with the loop given and the
// offer chosen in the open dialog.
void RunMainWindow(ModalLoopService& loop) {
    CommandLine::Set((kFolder / "corvalinde").string().c_str(), "");
    ChooseOffer files;
    AnswerNo boxes;
    ScopedService<ModalLoopService> modal(loop);
    ScopedService<FileDialogService> dialogs(files);
    ScopedService<MessageBoxService> messages(boxes);
    g_ProductInfoShown = 0;
    CTavrinDlg window;
    window.DoModal();
}

int RunFirstLoadChild(int argc, char** argv) {
    GuiSetup gui(argc, argv);
    LoadTwice loop;
    RunMainWindow(loop);
    std::printf("%.3f %.3f\n", loop.loaded ? loop.firstMs : 0.0, loop.secondMs);
    return loop.loaded ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
    if (!std::getenv("QT_QPA_PLATFORM")) setenv("QT_QPA_PLATFORM", "offscreen", 1);
    if (argc > 1 && std::strcmp(argv[1], kFirstLoadSwitch) == 0) return RunFirstLoadChild(argc, argv);
    GuiSetup gui(argc, argv);
    benchmark::Initialize(&argc, argv);

    fs::create_directories(kFolder);
    for (const int sites : kReloadSiteCounts) {
        FillLargestOffer();
        g_Offer.SiteCount = sites;
        SaveOfferFile(OfferOfSites(sites).string().c_str());
    }
    FillLargestOffer();
    SaveOfferFile(kOffer.string().c_str());
    g_Offer.ResetAll();
    g_SavedOffer.ResetAll();

    LoadInMainWindow loop;
    RunMainWindow(loop);
    std::printf("rss_new_offer_MB %.1f  rss_loaded_MB %.1f  rss_peak_MB %.1f\n", loop.newOfferRss,
                loop.loadedRss, StatusMegabytes("VmHWM:"));
    fs::remove_all(kFolder);
    benchmark::Shutdown();
    return 0;
}
