/*
 * Start-up fills the shell's globals, loads both settings files and the accelerators, then runs
 * the main dialog modally and filters its keys through the accelerator table.
 */
#include "app/shell/CTavrinApp.h"

#include "app/shell/AuthorityProof.h"
#include "app/shell/CTavrinDlg.h"
#include "document/CFedlap.h"
#include "document/CKonfig.h"
#include "document/ShellGlobals.h"
#include "platform/core/CommandLine.h"
#include "platform/core/Resources.h"

namespace {
constexpr UINT kVersionString = 654;
constexpr UINT kBuildDateString = 655;
constexpr UINT kAppNameString = 57344;
constexpr UINT kAccelerators = 155;
constexpr const char* kDefaultOfferName = "Corvalinde1.tvd";
}  // namespace

CGlobal g_Global;

CTavrinApp::CTavrinApp() : CWinApp("Corvalinde") {}

BOOL CTavrinApp::InitInstance() {
    g_AppVersion = CString(FindStringResource(kVersionString));
    g_AppTitle = g_Global.GetAppTitle();
    // The level is proved before anything reads the command line's switches.
    g_UserMode = ProveRequestedLevel();
    // The settings and the default offer live in the folder the program was started from.
    g_OfferFileName = kDefaultOfferName;
    g_OfferFilePath = CommandLine::GetProgramFolder() + kDefaultOfferName;
    g_CoverSheetSettings.LoadFromFile();
    g_Config.LoadFromFile();
    // Loaded before the dialog runs, so that ProcessMessageFilter can translate keys from the
    // dialog's first message.
    m_hAccelTable = LoadAccelerators(kAccelerators);

    CTavrinDlg dialog;
    // Names the stack dialog only while DoModal runs; it is cleared before the dialog goes out of
    // scope.
    m_pMainWnd = &dialog;
    dialog.DoModal();
    m_pMainWnd = nullptr;
    return FALSE;
}

BOOL CTavrinApp::ProcessMessageFilter(int code, LPMSG msg) {
    // Keys are translated against the main window's handle, so accelerator commands reach it
    // whichever control has focus; a translated key goes no further.
    if (m_hAccelTable && m_pMainWnd && ::TranslateAccelerator(m_pMainWnd->m_hWnd, m_hAccelTable, msg)) return TRUE;
    return CWinApp::ProcessMessageFilter(code, msg);
}

CString CGlobal::GetAppTitle() const {
    return CString(FindStringResource(kAppNameString)) + " " + CString(FindStringResource(kBuildDateString));
}
