// The main window's "&Nyomtatás..." and "BÖ" buttons: the print gate and the sums-insured summary
// over the offer the pages hold, every page copied into it in full first.
#include "app/dialogs/CDlgSzumma.h"
#include "app/shell/CTavrinDlg.h"
#include "app/shell/PageTransfer.h"
#include "app/shell/PrintGate.h"

void CTavrinDlg::OnBnClickedPrint() {
    CopyAllPagesToDocument(m_TabCtrl);
    RunPrintGate(m_PrintHost);
}

void CTavrinDlg::OnBnClickedSumsSummary() {
    CopyAllPagesToDocument(m_TabCtrl);
    ShowSumsSummary(m_PrintHost);
}
