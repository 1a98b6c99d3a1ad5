#include "output/PaperPrintJob.h"

#include "document/CTavrin.h"
#include "output/CPrintPage.h"
#include "output/MissingDataPages.h"
#include "output/PaperOfferPages.h"

int BeginPaperJob(PrintMode mode) {
    switch (mode) {
        case PrintMode::FullOffer:
            SchedulePaperOfferPages(g_Offer, g_PageSchedule);
            return g_PageSchedule.GetSize();
        case PrintMode::MissingDataList:
            return CountMissingDataPages(g_Offer.MissingDataText);
        default:
            return 1;
    }
}

int GetPaperPageOrientation(PrintMode mode, int page) {
    const bool buildingList = mode == PrintMode::FullOffer && page >= 1 && page <= g_PageSchedule.GetSize() &&
                              g_PageSchedule.GetKind(page - 1) == PageKind::SiteBuildingList;
    return buildingList ? 2 : 1;
}

bool IsPaperPagePrinted(PrintMode mode, int page) {
    return mode != PrintMode::FullOffer || IsPrintPageSelected(page - 1);
}
