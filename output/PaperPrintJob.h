// What a paper print job of the print host holds: its pages by print mode, the orientation of each
// page and which pages of the full offer are printed.
#pragma once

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
// first (g_PageSchedule); the other modes leave the schedule as it was.
int BeginPaperJob(PrintMode mode);

// 2 (landscape) for a page (1-based) that is a site's building list of the full offer, else 1
// (portrait). Only the full offer looks at the schedule, which it has built itself.
int GetPaperPageOrientation(PrintMode mode, int page);

// Whether a page (1-based) is printed: every page, except a full-offer page left out of the
// page selection.
bool IsPaperPagePrinted(PrintMode mode, int page);
