// Where the cover letter's trailer goes on paper: under the coverage table when it fits above the
// foot of the page, else on a page of its own.
#pragma once

// The trailer's height in inches for the current offer: 2.5, or 3.92 with a remark, and one asset
// line (0.192 in) each for the buildings and the machinery when their sums are not 0.
double EstimateCoverTrailerHeight();

// Whether the trailer goes under a coverage table ending at tableBottom inches.
bool CoverTrailerFitsUnderTable(double tableBottom);
