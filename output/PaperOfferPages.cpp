/*
 * Builds the paper page schedule of the full offer from the offer's flags and counts, and names
 * each scheduled page for the page list. It also keeps the selection flags the printer checks.
 * Names and flags both go by schedule index, so the schedule has to be built before pages are
 * named or a selection is sized with SelectAllPrintPages.
 */
#include "output/PaperOfferPages.h"

#include <algorithm>

#include "document/CTavrin.h"

std::vector<int> g_PrintPageSelection;
int g_PrintPageSelectionMade = 0;

void SchedulePaperOfferPages(CTavrin& offer, CPrintPage& schedule) {
    // Reset first so pages from a previous schedule never remain.
    schedule.Reset();
    const int sites = offer.SitesInUse();
    schedule.Append(PageKind::OfferPage1, 0);
    for (int site = 0; site < sites; ++site) {
        schedule.Append(PageKind::SiteSheet1, site);
        schedule.Append(PageKind::SiteSheet2, site);
    }
    schedule.Append(PageKind::OfferPage2, 0);
    schedule.Append(PageKind::OfferPage3, 0);
    if (offer.HasClausePage()) schedule.Append(PageKind::ClauseSheet, 0);
    schedule.Append(PageKind::Declaration, 0);
    if (offer.IsLoanBeneficiarySet()) schedule.Append(PageKind::PledgorDeclaration, 0);
    // The three mandate copies carry sub 1, 2 and 3, which GetPaperPageName maps to the three copy
    // names.
    if (offer.IsDirectDebitPayment() && offer.Mandate.PayerChoice != 0) {
        for (int copy = 1; copy <= 3; ++copy) schedule.Append(PageKind::DirectDebitMandate, 0, copy);
    }
    // The per-site lists come after all offer pages rather than beside each site's sheets.
    for (int site = 0; site < sites; ++site) {
        const int listPages = offer.GetBuildingListPageCount(site);
        for (int page = 0; page < listPages; ++page) {
            // List pages carry a 0-based sub and the total count. The name adds one, so page 0 of
            // 3 shows as list 1.
            schedule.Append(PageKind::SiteBuildingList, site, page, listPages);
        }
        if (offer.HasEquipmentTablePage(site)) schedule.Append(PageKind::EquipmentList, site);
        if (offer.HasComputerTablePage(site)) schedule.Append(PageKind::ComputerList, site);
    }
    if (offer.HasPrintableApprovals()) {
        const int requestPages = offer.GetApprovalRequestPageCount();
        // Request pages are numbered from 1, and the name prints that number unchanged. A request
        // of one page is named without a number.
        for (int page = 1; page <= requestPages; ++page) schedule.Append(PageKind::ApprovalRequest, 0, page, requestPages);
    }
    if (offer.GetDataExchangeDeclaration()) schedule.Append(PageKind::DataExchangeInfo, 0);
}

namespace {

const char* const kMandateCopyNames[] = {
    "Inkasszó megbízás (Pénzintézet)",
    "Inkasszó megbízás (Ügyfél)",
    "Inkasszó megbízás (TALVOR EMBRA)",
};

CString SitePageName(const char* format, int site) {
    CString name;
    // Sites are 0-based in the schedule, so site 0 is shown as Részletező_1.
    name.Format(format, site + 1);
    return name;
}

}  // namespace

CString GetPaperPageName(const CPrintPage& schedule, int index) {
    const int site = schedule.GetSite(index);
    switch (schedule.GetKind(index)) {
        case PageKind::OfferPage1: return "Ajánlat (1.old)";
        case PageKind::SiteSheet1: return SitePageName("Részletező_%d (1.old)", site);
        case PageKind::SiteSheet2: return SitePageName("Részletező_%d (2.old)", site);
        case PageKind::OfferPage2: return "Ajánlat (2.old)";
        case PageKind::OfferPage3: return "Ajánlat (3.old)";
        case PageKind::ClauseSheet: return "Záradék";
        case PageKind::Declaration: return "Nyilatkozat";
        case PageKind::PledgorDeclaration: return "Zálogkötelezetti";
        case PageKind::DirectDebitMandate: {
            const int copy = schedule.GetSub(index);
            // Any copy number outside 1..3 falls back to the generic mandate name.
            return copy >= 1 && copy <= 3 ? kMandateCopyNames[copy - 1] : "Inkasszó megbízás";
        }
        case PageKind::SiteBuildingList: {
            CString name;
            name.Format("Részletező_%d (Több épület lista %d)", site + 1, schedule.GetSub(index) + 1);
            return name;
        }
        case PageKind::EquipmentList: return SitePageName("Részletező_%d (ELBER lista)", site);
        case PageKind::ComputerList: return SitePageName("Részletező_%d (SZGÉP lista)", site);
        case PageKind::ApprovalRequest: {
            if (schedule.GetCount(index) <= 1) return "Engedélykérő lap";
            CString name;
            name.Format("Engedélykérő lap (%d.old)", schedule.GetSub(index));
            return name;
        }
        case PageKind::DataExchangeInfo: return "Tájékoztató a biztosítók közötti adatcseréről";
        // Kinds this schedule never appends get an empty name.
        default: return "";
    }
}

void SelectAllPrintPages(int pageCount) {
    // A negative count gives an empty selection. Otherwise every flag is 1, meaning selected.
    g_PrintPageSelection.assign(static_cast<size_t>(std::max(pageCount, 0)), 1);
}

bool IsPrintPageSelected(int index) {
    // Out-of-range indexes read as not selected, so a selection shorter than the schedule leaves
    // the later pages unprinted.
    return index >= 0 && index < static_cast<int>(g_PrintPageSelection.size()) && g_PrintPageSelection[index] != 0;
}
