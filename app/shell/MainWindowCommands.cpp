// The main window's own commands: the exit question, help, the KVX box, inserting and deleting
// sites, and the print command that comes back from a print preview.
#include "app/dialogs/CDlgInfoEngedely.h"
#include "app/pages/COfferPage.h"
#include "app/shell/CTavrinDlg.h"
#include "app/shell/KvxMode.h"
#include "app/shell/PageTransfer.h"
#include "document/CTavrin.h"
#include "document/ShellGlobals.h"
#include "platform/core/MessageBox.h"

namespace {
constexpr int kOfferPage = 0;
constexpr int kFirstSitePage = 1;
constexpr const char* kKvxOneSiteOnly = "Az \"KVX\" üzemmód csak egy telephelyi részletező esetén alkalmazható!";
}  // namespace

void CTavrinDlg::OnCancel() {
    if (OfferMayBeLeft()) EndDialog(IDCANCEL);
}

void CTavrinDlg::OnBnClickedHelp() { ShowHelpViewer(this); }

void CTavrinDlg::OnBnClickedKvx() {
    // The first site's record is brought up to date with its page, the mode changes the record,
    // and the page takes the changed activity back.
    CopyPageToDocument(m_TabCtrl, kFirstSitePage, false);
    const KvxChange change = ToggleKvxMode(g_Offer);
    if (change == KvxChange::Refused || change == KvxChange::RefusedAndOff) {
        AfxMessageBox(kKvxOneSiteOnly, MB_OK);
        m_KvxBox.SetCheck(BST_UNCHECKED);
    }
    m_Kvx = g_KvxMode;
    if (change == KvxChange::Refused) return;
    if (COfferPage* site = m_TabCtrl.GetPage(kFirstSitePage)) site->CopyFromDocument(false);
    // A refusal of a mode that was on leaves the pages as switching off does. Then the first site
    // and the offer page show the mode's fields and hand them to the offer.
    for (int page : {kFirstSitePage, kOfferPage})
        if (COfferPage* shown = m_TabCtrl.GetPage(page)) shown->ApplyKvxMode(g_KvxMode != 0);
    for (int page : {kFirstSitePage, kOfferPage}) {
        if (CDialog* shown = m_TabCtrl.GetPage(page)) shown->UpdateData(FALSE);
        CopyPageToDocument(m_TabCtrl, page, false);
    }
}

void CTavrinDlg::OnBnClickedInsertSite() {
    // A KVX offer has exactly one site.
    if (g_KvxMode) {
        AfxMessageBox(kKvxOneSiteOnly, MB_OK);
        return;
    }
    if (m_TabCtrl.GetSiteCount() >= CTavTabCtrl::kMaxSites) {
        CString message;
        message.Format("Maximum %d részletező szúrható be.", CTavTabCtrl::kMaxSites);
        AfxMessageBox(message, MB_OK | MB_ICONINFORMATION);
        return;
    }
    CopyAllPagesToDocument(m_TabCtrl);
    const int index = m_TabCtrl.InsertSite();
    g_Offer.SiteCount = m_TabCtrl.GetSiteCount();
    m_TabCtrl.GetPage(index)->UpdateData(FALSE);
}

void CTavrinDlg::OnBnClickedDeleteSite() {
    const int selected = m_TabCtrl.GetCurSel();
    if (!m_TabCtrl.IsSiteTab(selected) || m_TabCtrl.GetSiteCount() < 2) return;
    if (AfxMessageBox("Biztos, hogy törölni akarja a részletezőt?", MB_YESNO | MB_ICONQUESTION) != IDYES) return;
    m_TabCtrl.RemoveSitePage(selected);
    // The sites after the deleted one move down a record; the record left over at the end is
    // emptied whole (its clauses, tables and address too), so that nothing of it comes back in the
    // next inserted site.
    g_Offer.RemoveSite(selected - 1);
    m_TabCtrl.SelectPage(selected);
    CopyAllPagesToDocument(m_TabCtrl);
    m_TabCtrl.GetPage(selected)->UpdateData(FALSE);
}

void CTavrinDlg::RemoveSiteTab(int index) { m_TabCtrl.RemoveSitePage(index); }

void CTavrinDlg::OnFilePrint() { PrintFromMainWindow(m_PrintHost); }
