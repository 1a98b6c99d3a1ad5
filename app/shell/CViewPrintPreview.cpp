/*
 * Joins a preview window to its print host: each printing step passes the same device context and
 * print information to the host, print commands are posted to the owner, and closing the preview
 * restores the owner.
 */
#include "app/shell/CViewPrintPreview.h"

#include "app/shell/CLangPreviewView.h"
#include "app/shell/CPrintLabel.h"
#include "platform/core/MessageBox.h"
#include "platform/gui/CWinApp.h"

namespace {

constexpr UINT kCommandFailed = 61705;

}  // namespace

CViewPrintPreview::CViewPrintPreview(CPrintLabel& printHost, CWnd* owner) : m_printHost(printHost), m_owner(owner) {}

CViewPrintPreview::~CViewPrintPreview() = default;

BOOL CViewPrintPreview::StartPreview() {
    // Each start makes a fresh window object, replacing any earlier one.
    m_window = std::make_unique<CLangPreviewView>(*this);
    if (m_window->Open("Corvalinde nyomtatási kép")) return TRUE;
    AfxMessageBox(kCommandFailed, MB_OK | MB_ICONEXCLAMATION);
    return FALSE;
}

void CViewPrintPreview::ForwardPrintCommand() {
    // Posted, not sent, so printing begins after the current handler returns; without an owner
    // window nothing happens.
    if (m_owner && m_owner->m_hWnd) m_owner->PostMessage(WM_COMMAND, ID_FILE_PRINT, 0);
}

void CViewPrintPreview::OnBeginPrinting(CDC* dc, CPrintInfo* info) { m_printHost.OnBeginPrinting(dc, info); }

// The page shown is turned as the printer would turn it: the full offer's building lists lie.
void CViewPrintPreview::OnPrepareDC(CDC* dc, CPrintInfo* info) { m_printHost.OnPrepareDC(dc, info); }

void CViewPrintPreview::OnPrint(CDC* dc, CPrintInfo* info) { m_printHost.OnPrint(dc, info); }

void CViewPrintPreview::OnEndPrinting(CDC* dc, CPrintInfo* info) { m_printHost.OnEndPrinting(dc, info); }

void CViewPrintPreview::OnFilePrint() { ForwardPrintCommand(); }

void CViewPrintPreview::OnPrintCommand() { OnFilePrint(); }

void CViewPrintPreview::OnEndPrintPreview() {
    if (m_owner && m_owner->m_hWnd) m_owner->ShowWindow(SW_SHOW);
    // Accelerator translation uses the application's main window, so it points at the owner again.
    if (CWinApp* app = AfxGetApp()) app->m_pMainWnd = m_owner;
    m_printHost.EndPreview();
}
