// What the benchmarks of the dialogs share: Qt headless as the program sets it up, and a modal
// loop that closes each dialog as soon as it is shown, so that DoModal measures the opening.
#pragma once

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
