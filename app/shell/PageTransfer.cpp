#include "app/shell/PageTransfer.h"

#include "app/pages/COfferPage.h"
#include "app/shell/CTavTabCtrl.h"
#include "document/CTavrin.h"
#include "document/SiteSheetRules.h"

namespace {

void UpdateSiteClauseFlags() { g_Offer.SmeClauseFlags.FollowSites(g_Offer); }

}  // namespace

void CopyPageToDocument(CTavTabCtrl& tabs, int index, bool full) {
    // A page still to be made for the loaded offer holds nothing the offer does not.
    if (tabs.ShowsOfferWhenMade(index)) return;
    COfferPage* page = tabs.GetPage(index);
    if (!page) return;
    switch (tabs.GetKind(index)) {
    case TabPageKind::SitePage:
        // A site page out of view keeps what it held when it was left.
        if (tabs.IsSiteTab(g_CurrentTab)) page->UpdateData(TRUE);
        page->CopyToDocument(full);
        if (full) UpdateSiteClauseFlags();
        break;
    case TabPageKind::OfferPage:
    case TabPageKind::CoverSheetPage:
    case TabPageKind::GeneralDataPage:
        // What a failed validation left in the fields is copied all the same.
        page->UpdateData(TRUE);
        page->CopyToDocument(full);
        break;
    case TabPageKind::Empty:
        break;
    }
}

void CopyDocumentToPage(CTavTabCtrl& tabs, int index, bool full) {
    COfferPage* page = tabs.GetPage(index);
    if (!page || tabs.GetKind(index) == TabPageKind::Empty) return;
    page->CopyFromDocument(full);
    page->UpdateData(FALSE);
}

void ApplyApprovalsToPage(CTavTabCtrl& tabs, int index) {
    if (COfferPage* page = tabs.GetPage(index)) page->ApplyApprovals();
}

void UpdatePageControlStates(CTavTabCtrl& tabs, int index) {
    if (COfferPage* page = tabs.GetPage(index)) page->UpdateControlStates();
}

void ShowOfferOnPage(CTavTabCtrl& tabs, int index) {
    // A site page takes its site as the sheet shows it, as the load took every site.
    if (tabs.GetKind(index) == TabPageKind::SitePage && index - 1 < g_Offer.SitesInUse())
        TakeAsTheSheetShows(g_Offer.Sites[static_cast<size_t>(index - 1)], index);
    ApplyApprovalsToPage(tabs, index);
    CopyDocumentToPage(tabs, index, true);
    UpdatePageControlStates(tabs, index);
}

void ActivatePage(CTavTabCtrl& tabs, int index) {
    COfferPage* page = tabs.GetPage(index);
    if (!page) return;
    page->UpdateData(FALSE);
    if (tabs.GetKind(index) == TabPageKind::OfferPage) UpdateSiteClauseFlags();
}

void CopyAllPagesToDocument(CTavTabCtrl& tabs) {
    for (int index = 0; index < tabs.GetPageCount(); ++index) CopyPageToDocument(tabs, index, true);
}
