// What the benchmarks of the dialogs share: Qt headless as the program sets it up, a modal loop
// that closes each dialog as soon as it is shown, so that DoModal measures the opening, and the
// closed windows freed after each iteration.
#pragma once

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QEvent>

#include <cstdlib>

#include "platform/gui/CDialog.h"
#include "platform/gui/ModalLoop.h"
#include "platform/gui/qt/GuiSetup.h"

// Once for the whole run of the benchmark program.
inline void SetUpGui() {
    static int argc = 1;
    static char name[] = "bench";
    static char* argv[] = {name, nullptr};
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    static GuiSetup gui(argc, argv);
}

class CloseAtOnce : public ModalLoopService {
public:
    void Run(CDialog& dialog) override { dialog.EndDialog(IDCANCEL); }
    void Ended(CDialog&) override {}
};

// What an iteration posted is delivered and the windows it closed are freed, as the program's event
// loop does once the action has been handled. No event loop runs between iterations: left standing, they would
// pile up and slow every later repetition down, so that a figure would depend on how many
// repetitions ran.
inline void FreeClosedWindows() {
    QCoreApplication::sendPostedEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// The same outside the timed part, for benchmarks that time the opening alone.
inline void FreeClosedWindowsUntimed(benchmark::State& state) {
    state.PauseTiming();
    FreeClosedWindows();
    state.ResumeTiming();
}
