// The application object. The program's main hands its arguments to AfxWinMain, which sets up
// the GUI layer and the command line, then runs InitInstance: the program shows its main window
// there as a modal dialog and returns FALSE, so that no further message loop runs.
#pragma once

#include "platform/gui/CWnd.h"

struct AcceleratorTable;
using HACCEL = const AcceleratorTable*;

// ProcessMessageFilter codes.
inline constexpr int MSGF_DIALOGBOX = 0;

class CWinApp {
public:
    explicit CWinApp(LPCTSTR appName = nullptr);
    virtual ~CWinApp();
    CWinApp(const CWinApp&) = delete;
    CWinApp& operator=(const CWinApp&) = delete;

    // FALSE ends the program after it returns (the usual case for a dialog-based program).
    virtual BOOL InitInstance() { return FALSE; }
    virtual int ExitInstance() { return 0; }
    // The message loop, when InitInstance returned TRUE.
    virtual int Run();
    // Offered every keyboard message of a dialog before any window sees it; TRUE takes it.
    virtual BOOL ProcessMessageFilter(int code, LPMSG msg);

    HICON LoadIcon(UINT id) const;

    CString m_pszAppName;
    CWnd* m_pMainWnd = nullptr;

private:
    CWinApp* m_previous;  // the application object before this one, back when this one ends
};

CWinApp* AfxGetApp();

// Sets up the GUI layer (Qt, the dialog font, the "C" numeric locale, the real services) and the
// command line, and runs the application object. Returns the program's exit code.
int AfxWinMain(int argc, char** argv);

// The accelerator table of that resource number, or nullptr.
HACCEL LoadAccelerators(UINT id);
// Sends the command of a key that matches an entry of the table to the window: as
// WM_SYSCOMMAND when the window's system menu holds that command, else as WM_COMMAND.
// Returns nonzero when the key matched.
int TranslateAccelerator(HWND hwnd, HACCEL table, LPMSG msg);
