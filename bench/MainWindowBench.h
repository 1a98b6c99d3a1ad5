// Benchmarks that run inside the main window: the window is made as the program makes it, the
// product-information declaration is accepted, the program's part prepares the window (pages,
// offer) and the benchmarks run before the window closes.
#pragma once

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QEvent>
#include <QObject>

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

// How a dialog that the benchmarks open from the main window is answered: the product-information
// declaration and any other dialog by default with OK.
inline void AcceptDialog(CDialog& dialog) { dialog.EndDialog(IDOK); }

class RunInMainWindow : public ModalLoopService {
public:
    RunInMainWindow(std::function<void(CTavrinDlg&)> prepare, std::function<void(CDialog&)> answer)
        : m_prepare(std::move(prepare)), m_answer(std::move(answer)) {}
    void Run(CDialog& dialog) override {
        constexpr UINT kMainWindow = 102;
        QApplication::processEvents();
        if (dialog.GetTemplateId() != kMainWindow) {
            m_answer(dialog);
            return;
        }
        m_prepare(static_cast<CTavrinDlg&>(dialog));
        benchmark::RunSpecifiedBenchmarks();
        dialog.EndDialog(IDCANCEL);
    }
    void Ended(CDialog&) override {}

private:
    std::function<void(CTavrinDlg&)> m_prepare;
    std::function<void(CDialog&)> m_answer;
};

// The body of such a benchmark program's main.
inline int RunBenchmarksInMainWindow(int argc, char** argv, std::function<void(CTavrinDlg&)> prepare,
                                     std::function<void(CDialog&)> answer = AcceptDialog) {
    if (!std::getenv("QT_QPA_PLATFORM")) setenv("QT_QPA_PLATFORM", "offscreen", 1);
    GuiSetup gui(argc, argv);
    benchmark::Initialize(&argc, argv);
    CommandLine::Set("/tmp/corvalinde-bench/corvalinde", "");
    RunInMainWindow loop(std::move(prepare), std::move(answer));
    ScopedService<ModalLoopService> modal(loop);
    CTavrinDlg window;
    window.DoModal();
    benchmark::Shutdown();
    return 0;
}

// Counts the widgets painted while it lives, so that a benchmark can report that its figure
// includes painting what changed.
class PaintCounter : public QObject {
public:
    PaintCounter() { QApplication::instance()->installEventFilter(this); }
    ~PaintCounter() override { QApplication::instance()->removeEventFilter(this); }
    PaintCounter(const PaintCounter&) = delete;
    PaintCounter& operator=(const PaintCounter&) = delete;
    double Count() const { return static_cast<double>(m_count); }

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Paint) ++m_count;
        return false;
    }

private:
    long m_count = 0;
};

// Fifteen site pages made as a person makes them ("Részletező beszúrás"), with an offer of fifteen
// sites (by default the largest) copied into every page as a load does.
inline void PutLargestOfferOnFifteenSitePages(CTavrinDlg& window, void (*fill)() = FillLargestOffer) {
    constexpr int kInsertSiteButton = 1103;
    for (int site = 2; site <= CTavTabCtrl::kMaxSites; ++site) ui::Click(window, kInsertSiteButton);
    fill();
    CTavTabCtrl& tabs = window.Tabs();
    for (int page = 0; page < tabs.GetPageCount(); ++page) CopyDocumentToPage(tabs, page, true);
}
