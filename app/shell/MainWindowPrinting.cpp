// The main window's "&Nyomtatás..." and "BÖ" buttons: the print gate and the sums-insured summary
// over the offer the pages hold.
#include "app/dialogs/CDlgSzumma.h"
#include "app/shell/CTavrinDlg.h"
#include "app/shell/PrintGate.h"

void CTavrinDlg::OnBnClickedPrint() { RunPrintGate(m_PrintHost); }

void CTavrinDlg::OnBnClickedSumsSummary() { ShowSumsSummary(m_PrintHost); }
