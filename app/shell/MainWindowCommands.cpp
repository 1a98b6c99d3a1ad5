// The main window's own commands: the exit question, help, the KVX box and the print command that
// comes back from a print preview.
#include "app/dialogs/CDlgInfoEngedely.h"
#include "app/shell/CTavrinDlg.h"
#include "app/shell/KvxMode.h"
#include "document/CTavrin.h"
#include "document/ShellGlobals.h"
#include "platform/core/MessageBox.h"

void CTavrinDlg::OnCancel() {
    if (g_Offer.DiffersFrom(g_SavedOffer)) {
        CString question;
        question.Format("Kívánja menteni %s változásait?", g_OfferFileName.GetString());
        const int answer = AfxMessageBox(question, MB_YESNOCANCEL);
        if (answer == IDCANCEL) return;
        if (answer == IDYES) m_Saved = FALSE;
    }
    EndDialog(IDCANCEL);
}

void CTavrinDlg::OnBnClickedHelp() { ShowHelpViewer(this); }

void CTavrinDlg::OnBnClickedKvx() {
    if (ToggleKvxMode(g_Offer) == KvxChange::Refused) {
        AfxMessageBox("Az \"KVX\" üzemmód csak egy telephelyi részletező esetén alkalmazható!", MB_OK);
        m_Kvx = 0;
        m_KvxBox.SetCheck(BST_UNCHECKED);
        return;
    }
    m_Kvx = g_KvxMode;
}

void CTavrinDlg::OnFilePrint() { PrintFromMainWindow(m_PrintHost); }
