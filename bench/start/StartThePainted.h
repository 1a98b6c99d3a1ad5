// The program's start up to its main window painted, shared by the start benchmark (which times it
// inside its own process) and the program that starts it anew for each first start
// (bench_ProgramStart, linked with the program's libraries and nothing of the benchmarks').
#pragma once

#include <QWidget>

#include "app/shell/CTavrinApp.h"
#include "app/shell/CTavrinDlg.h"
#include "bench/bare/StartClock.h"
#include "document/CTavrin.h"
#include "platform/core/CommandLine.h"
#include "platform/gui/CDialog.h"
#include "platform/gui/ModalLoop.h"
#include "platform/gui/qt/WindowRecord.h"

// Ends the main window as soon as it has painted; what the program's start took, from the
// process's start, is kept once, with the main window's size. The declaration, asked for as the
// main window shows, stays open until then, as it would for a person: one loop runs both windows.
class EndWhenPainted : public ModalLoopService {
public:
    static constexpr UINT kMainWindow = 102;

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

// The program's start as its entry runs it, with the given loop for its windows.
inline void StartTheProgram(EndWhenPainted& loop) {
    ScopedService<ModalLoopService> modal(loop);
    CommandLine::Set("/tmp/corvalinde-bench/corvalinde", "");
    g_ProductInfoShown = 0;
    CTavrinApp app;
    app.InitInstance();
    g_Offer.ResetAll();
}
