// Benchmarks that run inside the main window: the window is made as the program makes it, the
// product-information declaration is accepted, the program's part prepares the window (pages,
// offer) and the benchmarks run before the window closes.
#pragma once

#include <benchmark/benchmark.h>

#include <QApplication>

#include <cstdlib>
#include <functional>

#include "LargestOffer.h"
#include "app/shell/CTavTabCtrl.h"
#include "app/shell/CTavrinDlg.h"
#include "app/shell/PageTransfer.h"
#include "platform/core/CommandLine.h"
#include "platform/gui/ModalLoop.h"
#include "platform/gui/qt/GuiSetup.h"
#include "platform/gui/testing/UserInput.h"

class RunInMainWindow : public ModalLoopService {
public:
    explicit RunInMainWindow(std::function<void(CTavrinDlg&)> prepare) : m_prepare(std::move(prepare)) {}
    void Run(CDialog& dialog) override {
        constexpr UINT kMainWindow = 102;
        QApplication::processEvents();
        if (dialog.GetTemplateId() != kMainWindow) {
            dialog.EndDialog(IDOK);  // the product-information declaration, accepted
            return;
        }
        m_prepare(static_cast<CTavrinDlg&>(dialog));
        benchmark::RunSpecifiedBenchmarks();
        dialog.EndDialog(IDCANCEL);
    }
    void Ended(CDialog&) override {}

private:
    std::function<void(CTavrinDlg&)> m_prepare;
};

// The body of such a benchmark program's main.
inline int RunBenchmarksInMainWindow(int argc, char** argv, std::function<void(CTavrinDlg&)> prepare) {
    if (!std::getenv("QT_QPA_PLATFORM")) setenv("QT_QPA_PLATFORM", "offscreen", 1);
    GuiSetup gui(argc, argv);
    benchmark::Initialize(&argc, argv);
    CommandLine::Set("/tmp/corvalinde-bench/corvalinde", "");
    RunInMainWindow loop(std::move(prepare));
    ScopedService<ModalLoopService> modal(loop);
    CTavrinDlg window;
    window.DoModal();
    benchmark::Shutdown();
    return 0;
}

// Fifteen site pages made as a person makes them ("Részletező beszúrás"), with the largest offer
// copied into every page as a load does.
inline void PutLargestOfferOnFifteenSitePages(CTavrinDlg& window) {
    constexpr int kInsertSiteButton = 1103;
    for (int site = 2; site <= CTavTabCtrl::kMaxSites; ++site) ui::Click(window, kInsertSiteButton);
    FillLargestOffer();
    CTavTabCtrl& tabs = window.Tabs();
    for (int page = 0; page < tabs.GetPageCount(); ++page) CopyDocumentToPage(tabs, page, true);
}
