// The clause boxes of the forms: "T269" of offer page 3 (the offer-level clauses), "T330" of the
// sites' second pages (the site's clauses) and "T2" of the clause sheet and its continuations
// (every clause). A box whose clauses do not fit shows a note instead and sends the clauses to the
// clause sheet; a clause sheet too short for them is continued on further sheets.
//
// The decisions depend only on the texts, the fonts and the widths of the boxes, so a document
// builder can make them before it draws a page and count every page it will print.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "output/CFormDataSource.h"
#include "output/CFormTemplate.h"
#include "platform/core/AfxTypes.h"

class CPdfDocument;

struct ClauseBoxText {
    std::string text;      // Windows-1250, ready for the box
    bool overflow = false;  // the clauses go to the clause sheet, or run over more than one sheet
};

// The text of a clause box; no value when the draw is not a clause box of that template.
// sheetNumber is the clause sheet's number (1 for the clause sheet, 2 and up for its continuations).
std::optional<ClauseBoxText> FillClauseBox(CPdfDocument& document, CFormDataSource& source, UINT templateId,
                                           const FormDraw& box, int site, int sheetNumber);

// Whether the draw is a clause box of that template, which shows clauses instead of its field.
bool IsClauseBox(UINT templateId, const FormDraw& box);

// Does the clause box of that template (offer page 3, or a site's page for that site) send the
// clauses to the clause sheet? False for a template without a clause box.
bool ClauseBoxOverflows(CPdfDocument& document, CFormDataSource& source, UINT templateId, int site);

// Every clause, as the clause sheet (part 0) and its continuations print it; empty without clauses.
std::vector<std::string> ClauseSheetParts(CPdfDocument& document, CFormDataSource& source);
