// The cover letter's coverage table and trailer on a printed page, at fixed positions in inches
// from the page's top left corner: the logo, one row for each cover the offer has a premium for,
// then the valuation bases, the remark in its frame, the standard sentences, the attachment line,
// the signatures and, on a page of its own, the footer.
#pragma once

#include "output/CPage.h"

// Draws the logo and the table of the current offer; returns the y under the last row plus the
// gap between rows (the first row's top when there is no row).
double DrawCoverageTableGdi(CPage* page);

// Draws the trailer of the current offer from y; with a page number and count both above 0 also
// the footer. Returns the y after the attachment line plus 1.2 in.
double DrawCoverTrailerGdi(CPage* page, double y, int pageNumber, int pageCount);

// The footer texts of a printed page: 160 the contracting party with today's date, 161 the
// program's title and version, 162 the page number; empty for any other code.
CString SpecialPlaceholderText(int code, int pageNumber, int pageCount);
