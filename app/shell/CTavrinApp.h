// The application: start-up in its order (version and title, the proven authority level, the
// program folder and the default offer path, the two settings files, the accelerator table), then
// the main window as a modal dialog; when it closes, the program ends. Ctrl+F12 reaches the main
// window as its about command.
#pragma once

#include "platform/core/CString.h"
#include "platform/gui/CWinApp.h"

class CTavrinApp : public CWinApp {
public:
    CTavrinApp();

    // Runs the whole program; FALSE, so that no message loop follows.
    BOOL InitInstance() override;
    // Every key offered to the dialogs goes to the accelerator table first.
    BOOL ProcessMessageFilter(int code, LPMSG msg) override;

private:
    HACCEL m_hAccelTable = nullptr;
};

// Builds the application title: "Corvalinde" and the build date.
class CGlobal {
public:
    // String-table entries 57344 and 655 with a blank between; a missing entry gives an empty part.
    CString GetAppTitle() const;
};

// The program's one application object, defined by the program's entry.
extern CTavrinApp g_App;
extern CGlobal g_Global;
