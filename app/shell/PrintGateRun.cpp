// The print gate as the user meets it: the missing-data dialog, the checks' message boxes, the
// reminders and the print dialog.
#include "app/dialogs/CDlgSzumma.h"
#include "app/shell/CDlgNyomtatas.h"
#include "app/shell/PrintGate.h"
#include "platform/core/Clock.h"
#include "platform/core/MessageBox.h"

void RunPrintGate(CPrintLabel& host) {
    g_Offer.MissingDataText.Empty();
    CString list;
    if (g_Offer.BuildMissingDataText(list, 1) != 0) {
        CDlgSzumma missing(&host, CDlgSzumma::MissingData);
        missing.SetMissingData(FoldMissingDataText(g_Offer.PartyName, g_Offer.FormatOfferNumber(), list));
        if (missing.DoModal() != IDOK) return;
    }
    if (const std::optional<PrintStop> stop = FindPrintStop({g_Offer, g_SavedOffer, g_UserMode, Clock::Today()})) {
        AfxMessageBox(stop->message, MB_OK);
        return;
    }
    for (const CString& reminder : {BuildUnderinsuranceWarning(g_Offer), BuildAssetsWithoutSumWarning(g_Offer)})
        if (!reminder.IsEmpty()) AfxMessageBox(reminder, MB_OK);
    CDlgNyomtatas print(nullptr, &host);
    print.DoModal();
}
