// The cover letter's coverage table and the trailer under it, drawn into the box of the letter's
// field 163: one row for each cover the offer has a premium for, with its name in a tinted cell
// and the insured events beside it; then the valuation bases, the remark, the standard sentences,
// the attachment line and the signatures. When the trailer does not fit under the table it goes
// on a page of its own (the trailer page's field 163).
#pragma once

#include <hpdf.h>

#include "output/CFormDataSource.h"
#include "platform/core/AfxTypes.h"
#include "platform/core/CString.h"

class CPdfDocument;

// 1 when the trailer of the last cover letter drawn did not fit under its table, else 0.
extern int g_CoverTrailerOnNextPage;

// The table of the current offer in the box (drawn only in the text pass, pass 1), and the
// trailer under it when it fits. Returns the y at which the trailer starts or would start.
double DrawCoverageTablePdf(CPdfDocument& document, HPDF_Page page, int pass, const FieldBox& box);

// Whether the trailer of the current offer's cover letter will not fit under the table in the
// box, decided without drawing (for counting the pages before they are drawn).
bool CoverTrailerNeedsOwnPage(CPdfDocument& document, const FieldBox& box);

// The trailer from y downwards at the font size, in the width from x; draws nothing when measuring.
// Returns the y under it.
double DrawCoverTrailerPdf(bool measureOnly, CPdfDocument& document, HPDF_Page page, double fontSize, double x,
                           double y, double width);

// Text set into a box in one of the Times faces, broken into rows as MeasurePdfTextHeight counts
// them; alignment is an HPDF_TextAlignment.
void DrawPdfTextBox(CPdfDocument& document, HPDF_Page page, double fontSize, bool bold, bool italic, int alignment,
                    double left, double top, double right, double bottom, const CString& text);
// The height of the text wrapped to the width: its rows times the font's line height. A word wider
// than the width is broken, so every text has a height.
double MeasurePdfTextHeight(CPdfDocument& document, double fontSize, bool bold, bool italic, double width,
                            const CString& text);
// A rectangle (x, y lower left): filled in the colour, or, for black, outlined.
void DrawPdfTintedRect(HPDF_Page page, COLORREF colour, double lineWidth, double x, double y, double w, double h);
