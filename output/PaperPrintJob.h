// What a paper print job of the print host holds: its pages by print mode, the orientation of each
// page and which pages of the full offer are printed.
#pragma once

#include "output/CPrintPage.h"
#include "platform/core/CString.h"

enum class PrintMode : int {
    PremiumCalculation = 0,
    FullOffer = 1,
    Declaration = 2,
    ApprovalRequest = 3,
    CoverLetter = 4,
    SumsSummary = 5,
    MissingDataList = 6,
};

// The number of pages of a job in the mode. For the full offer the paper pages are scheduled
// first (g_PageSchedule) and the discount table of offer page 3 is built; the other modes leave
// the schedule as it was. The approval request takes as many pages as its list needs.
int BeginPaperJob(PrintMode mode);

// 2 (landscape) for a page (1-based) that is a site's building list of the full offer, else 1
// (portrait). Only the full offer looks at the schedule, which it has built itself.
int GetPaperPageOrientation(PrintMode mode, int page);

// Whether a page (1-based) is printed: every page, except a full-offer page left out of the
// page selection.
bool IsPaperPagePrinted(PrintMode mode, int page);

// What a page of the full offer draws on paper: its form template (0: nothing) and the face its
// texts are set in. The page's site comes with its schedule entry (0 for pages of the whole offer).
struct PaperPageDrawing {
    UINT templateId = 0;
    const char* faceName = nullptr;
};
PaperPageDrawing GetPaperPageDrawing(PageKind kind);

// The face of the full offer's pages; printers put their own font in for a face they lack.
extern CString g_PrintFontName;
// Where the cover letter's trailer went on paper: 1 under the coverage table, 2 on a page of its own.
extern int g_GdiCoverTrailerPage;
