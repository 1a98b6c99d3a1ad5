/*
 * Answers a print job's per-mode questions: how many pages it takes, each page's orientation and
 * whether it prints, and which template and face a full-offer page kind draws. For the full offer,
 * BeginPaperJob fills g_PageSchedule, which the orientation and selection checks later read by
 * 1-based page number.
 */
#include "output/PaperPrintJob.h"

#include "document/CTavrin.h"
#include "output/CPrintPage.h"
#include "output/MissingDataPages.h"
#include "output/PaperOfferPages.h"

CString g_PrintFontName = "Ariel";
int g_GdiCoverTrailerPage = 1;

namespace {

constexpr const char* kTimes = "Times New Roman";

// Pairs a page kind with its template and face. A null face stands for the face setting.
struct KindDrawing {
    PageKind kind;
    PaperPageDrawing drawing;
};

// The faces are filled in when asked: the full offer's own face is a setting (g_PrintFontName).
constexpr KindDrawing kPaperDrawings[] = {
    {PageKind::OfferPage1, {110, nullptr}},
    {PageKind::OfferPage2, {111, nullptr}},
    {PageKind::OfferPage3, {112, nullptr}},
    {PageKind::SiteSheet1, {107, nullptr}},
    {PageKind::SiteSheet2, {108, nullptr}},
    {PageKind::ClauseSheet, {131, nullptr}},
    {PageKind::EquipmentList, {141, nullptr}},
    {PageKind::ComputerList, {140, nullptr}},
    {PageKind::Declaration, {113, kTimes}},
    {PageKind::DirectDebitMandate, {169, nullptr}},
    {PageKind::SiteBuildingList, {171, kTimes}},
    {PageKind::ApprovalRequest, {139, kTimes}},
    {PageKind::CivilCodeDeclaration, {136, kTimes}},
    {PageKind::PledgorDeclaration, {154, kTimes}},
    {PageKind::DataExchangeInfo, {137, kTimes}},
};

}  // namespace

int BeginPaperJob(PrintMode mode) {
    switch (mode) {
        case PrintMode::FullOffer:
            SchedulePaperOfferPages(g_Offer, g_PageSchedule);
            // Only the full offer rebuilds the discount table. The other modes return their count
            // without touching the schedule.
            CTavrin::BuildDiscountTable();
            return g_PageSchedule.GetSize();
        case PrintMode::ApprovalRequest:
            return g_Offer.GetApprovalRequestPageCount();
        case PrintMode::MissingDataList:
            return CountMissingDataPages(g_Offer.MissingDataText);
        default:
            // Every other mode prints a single page.
            return 1;
    }
}

int GetPaperPageOrientation(PrintMode mode, int page) {
    // The page is 1-based, so schedule entry page - 1 is checked. A page outside 1..size is
    // portrait.
    const bool buildingList = mode == PrintMode::FullOffer && page >= 1 && page <= g_PageSchedule.GetSize() &&
                              g_PageSchedule.GetKind(page - 1) == PageKind::SiteBuildingList;
    return buildingList ? 2 : 1;
}

bool IsPaperPagePrinted(PrintMode mode, int page) {
    // Only full-offer pages consult the selection, with the same page - 1 shift.
    return mode != PrintMode::FullOffer || IsPrintPageSelected(page - 1);
}

PaperPageDrawing GetPaperPageDrawing(PageKind kind) {
    for (const KindDrawing& each : kPaperDrawings) {
        if (each.kind != kind) continue;
        PaperPageDrawing drawing = each.drawing;
        // Entries without a face take g_PrintFontName as it stands at the time of the call.
        if (!drawing.faceName) drawing.faceName = g_PrintFontName;
        return drawing;
    }
    // A kind missing from the table gets template 0 and no face.
    return {};
}
