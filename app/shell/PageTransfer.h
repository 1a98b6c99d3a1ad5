// How the pages' working copies and the offer document meet. A partial transfer (a tab change, the
// KVX box) copies what a page edits all the time; a full one (save, print, exit and the other
// commands of the main window) copies everything, the texts of the offer's vehicles, the site's
// equipment and computer rows and the general data included.
#pragma once

class CTavTabCtrl;

// Page -> g_Offer: the page's exchange from its controls, then its fields into the offer (the page
// knows which travel only with a full transfer). A site page re-reads its controls only while a
// site tab is selected: a site page out of view keeps what it held when it was left. A site page
// still to be made for a loaded offer is left out: it would copy back what it took.
void CopyPageToDocument(CTavTabCtrl& tabs, int index, bool full);
// g_Offer -> page, the same fields, then the page shows them.
void CopyDocumentToPage(CTavTabCtrl& tabs, int index, bool full);
// The page rebuilds its choice lists that depend on the offer's approvals.
void ApplyApprovalsToPage(CTavTabCtrl& tabs, int index);
// The page enables, disables and relabels its controls from the data.
void UpdatePageControlStates(CTavTabCtrl& tabs, int index);
// The page shows the offer as a load shows it on every page: its approval lists rebuilt, the
// offer's fields in full, its controls' states.
void ShowOfferOnPage(CTavTabCtrl& tabs, int index);
// A tab has become selected: its page shows its fields; the offer page's SME clause flags that
// follow the sites are brought up to date.
void ActivatePage(CTavTabCtrl& tabs, int index);
// Every page in full, in tab order.
void CopyAllPagesToDocument(CTavTabCtrl& tabs);
