// Loading the largest offer into the main window: the file read, the fourteen further site pages
// taken away and made anew, every page filled from the offer and the shown one painted, as
// "Visszatöltés..." does it. Beside it the program's resident size: with the new offer it starts
// with, and with the largest offer loaded and every page shown once (VmRSS and its peak VmHWM).
// Run from a release build: QT_QPA_PLATFORM=offscreen build/release/bench/bench_LoadOffer
#include <benchmark/benchmark.h>

#include <QApplication>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "LargestOffer.h"
#include "app/shell/CTavTabCtrl.h"
#include "app/shell/CTavrinApp.h"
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

const fs::path kFolder = fs::temp_directory_path() / "corvalinde-bench-load";

// The open dialog always chooses the largest offer.
class ChooseLargestOffer : public FileDialogService {
public:
    bool Run(const FileDialogRequest&, CString& path) override {
        path = (kFolder / "legnagyobb.tvd").string().c_str();
        return true;
    }
};

// A question about unsaved changes is answered No; nothing else is asked.
class AnswerNo : public MessageBoxService {
public:
    int Show(const CString&, UINT type) override { return (type & MB_TYPEMASK) == MB_OK ? IDOK : IDNO; }
};

benchmark::State* g_state = nullptr;

// A size line of /proc/self/status ("VmRSS:", "VmHWM:"), in megabytes.
double StatusMegabytes(const std::string& key) {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);)
        if (line.rfind(key, 0) == 0) return std::stod(line.substr(key.size())) / 1024.0;  // given in kB
    return 0;
}

// The declaration is accepted; the main window runs the benchmark and closes.
class LoadInMainWindow : public ModalLoopService {
public:
    void Run(CDialog& dialog) override {
        QApplication::processEvents();
        if (dialog.GetTemplateId() != 102) {
            dialog.EndDialog(IDOK);
            return;
        }
        auto& window = static_cast<CTavrinDlg&>(dialog);
        const double newOfferRss = StatusMegabytes("VmRSS:");
        for (auto _ : *g_state) {
            window.OnBnClickedLoad();
            QApplication::processEvents();
        }
        CTavTabCtrl& tabs = window.Tabs();
        for (int tab = 0; tab < tabs.GetPageCount(); ++tab) ui::ClickTab(tabs, tab);
        QApplication::processEvents();
        g_state->counters["site_tabs"] = tabs.GetSiteCount();
        g_state->counters["rss_new_offer_MB"] = newOfferRss;
        g_state->counters["rss_loaded_MB"] = StatusMegabytes("VmRSS:");
        g_state->counters["rss_peak_MB"] = StatusMegabytes("VmHWM:");
        dialog.EndDialog(IDCANCEL);
    }
    void Ended(CDialog&) override {}
};

void LoadLargestOfferIntoTheWindow(benchmark::State& state) {
    fs::create_directories(kFolder);
    CommandLine::Set((kFolder / "corvalinde").string().c_str(), "");
    FillLargestOffer();
    SaveOfferFile((kFolder / "legnagyobb.tvd").string().c_str());
    g_Offer.ResetAll();
    g_SavedOffer.ResetAll();

    LoadInMainWindow loop;
    ChooseLargestOffer files;
    AnswerNo boxes;
    ScopedService<ModalLoopService> modal(loop);
    ScopedService<FileDialogService> dialogs(files);
    ScopedService<MessageBoxService> messages(boxes);
    g_state = &state;
    g_ProductInfoShown = 0;
    CTavrinApp app;
    app.InitInstance();
    g_state = nullptr;
    fs::remove_all(kFolder);
}
BENCHMARK(LoadLargestOfferIntoTheWindow)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    if (!std::getenv("QT_QPA_PLATFORM")) setenv("QT_QPA_PLATFORM", "offscreen", 1);
    GuiSetup gui(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
