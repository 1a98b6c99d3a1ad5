#include "app/shell/PageTransfer.h"

#include "app/shell/CTavTabCtrl.h"
#include "document/CTavrin.h"
#include "platform/gui/CDialog.h"

namespace {

constexpr int kLaptopClause = 10;
constexpr int kPrescriptionClause = 12;

void UpdateSiteClauseFlags() {
    g_Offer.SmeClauseFlags.Flags[kLaptopClause] = g_Offer.HasComputerRowOption();
    g_Offer.SmeClauseFlags.Flags[kPrescriptionClause] = g_Offer.HasActivity5231Or5232();
}

}  // namespace

void CopyPageToDocument(CTavTabCtrl& tabs, int index, bool full) {
    CDialog* page = tabs.GetPage(index);
    if (!page) return;
    switch (tabs.GetKind(index)) {
    case TabPageKind::SitePage:
        // What a failed validation left in the fields is copied all the same.
        if (tabs.IsSiteTab(g_CurrentTab)) page->UpdateData(TRUE);
        if (full) UpdateSiteClauseFlags();
        break;
    case TabPageKind::OfferPage:
    case TabPageKind::CoverSheetPage:
    case TabPageKind::GeneralDataPage:
        page->UpdateData(TRUE);
        break;
    case TabPageKind::Empty:
        break;
    }
}

void ActivatePage(CTavTabCtrl& tabs, int index) {
    CDialog* page = tabs.GetPage(index);
    if (!page) return;
    page->UpdateData(FALSE);
    if (tabs.GetKind(index) == TabPageKind::OfferPage) UpdateSiteClauseFlags();
}

void CopyAllPagesToDocument(CTavTabCtrl& tabs) {
    for (int index = 0; index < tabs.GetPageCount(); ++index) CopyPageToDocument(tabs, index, true);
}
