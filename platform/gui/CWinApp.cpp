/*
 * Keeps the current application object in a global that each CWinApp constructor takes over and
 * its destructor hands back. AfxWinMain finds that object and runs InitInstance, Run and
 * ExitInstance. TranslateAccelerator turns key-down messages into commands through accelerator
 * tables.
 */
#include "platform/gui/CWinApp.h"

#include <QApplication>

#include "platform/core/CommandLine.h"
#include "platform/core/Resources.h"
#include "platform/gui/qt/GuiSetup.h"
#include "platform/gui/qt/Icons.h"
#include "platform/gui/qt/ModalOrder.h"
#include "platform/gui/qt/WindowRecord.h"

namespace {
CWinApp* g_app = nullptr;

bool KeyState(Qt::KeyboardModifier modifier) { return (QApplication::keyboardModifiers() & modifier) != 0; }

bool Matches(const Accelerator& entry, const MSG& msg) {
    // Only virtual-key entries match. The key must equal wParam, and Ctrl, Shift and Alt must each
    // be down exactly when the entry asks, read from the keyboard state at call time.
    if (!(entry.flags & FVIRTKEY) || entry.key != msg.wParam) return false;
    return ((entry.flags & FCONTROL) != 0) == KeyState(Qt::ControlModifier) &&
           ((entry.flags & FSHIFT) != 0) == KeyState(Qt::ShiftModifier) &&
           ((entry.flags & FALT) != 0) == KeyState(Qt::AltModifier);
}
}  // namespace

CWinApp::CWinApp(LPCTSTR appName) : m_pszAppName(appName), m_previous(g_app) { g_app = this; }

CWinApp::~CWinApp() {
    // The previous object is restored only while this one is still the current object.
    if (g_app == this) g_app = m_previous;
}

int CWinApp::Run() { return QApplication::exec(); }

BOOL CWinApp::ProcessMessageFilter(int, LPMSG) { return FALSE; }

HICON CWinApp::LoadIcon(UINT id) const { return LoadIconResource(id); }

CWinApp* AfxGetApp() { return g_app; }

CWnd* AfxGetMainWnd() { return g_app ? g_app->m_pMainWnd : nullptr; }

int AfxWinMain(int argc, char** argv) {
    CommandLine::Set(argc, argv);
    GuiSetup gui(argc, argv);
    gui.InstallServices();
    CWinApp* app = AfxGetApp();
    if (!app) return 1;
    int exitCode = 0;
    if (app->InitInstance()) exitCode = app->Run();
    const int exitInstance = app->ExitInstance();
    // A nonzero code from Run wins; otherwise ExitInstance's result becomes the exit code.
    // ExitInstance runs even when InitInstance returned FALSE.
    return exitCode != 0 ? exitCode : exitInstance;
}

HACCEL LoadAccelerators(UINT id) { return FindAcceleratorTable(id); }

int TranslateAccelerator(HWND hwnd, HACCEL table, LPMSG msg) {
    if (!hwnd || !table || !msg || (msg->message != WM_KEYDOWN && msg->message != WM_SYSKEYDOWN)) return 0;
    // A window under a modal window takes no key, its accelerators' neither.
    if (IsBlockedByModalWindow(hwnd->widget)) return 0;
    for (const Accelerator& entry : table->entries) {
        if (!Matches(entry, *msg)) continue;
        const bool system = hwnd->systemMenu && hwnd->systemMenu->HasCommand(entry.command);
        ::SendMessage(hwnd, system ? WM_SYSCOMMAND : WM_COMMAND, entry.command, 0);
        return 1;
    }
    return 0;
}
