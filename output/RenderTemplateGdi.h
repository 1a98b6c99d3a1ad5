// The form-template renderer for paper: draws one form template onto one printed page with the
// page-layout classes — the logo bitmap and rules of the forms that have them, the form's frames,
// boxes and lines, its static texts and the texts of its numbered fields. It reads the same
// templates and field texts as the PDF renderer.
#pragma once

#include "output/CFormDataSource.h"
#include "output/CFormTemplate.h"
#include "output/CPage.h"

struct PaperPageRequest {
    int templateId = 0;
    int site = 0;          // 0-based site; 0 for pages of the whole offer; -1: no site (the cover letter's clause sheet)
    int pageNumber = 1;    // 1-based page number in the job (the field query's pageIndex is pageNumber - 1)
    int pageCount = 1;
    int sub = -1;          // copy of the mandate, page of a site's building list
    int count = -1;        // pages of a site's building list
    bool preview = false;  // drawn for the print preview (the building list's offsets differ there)
};

// Draws the form's fixed drawings, then loads the template resource and draws it. A template that
// is missing or not well-formed draws nothing but the fixed drawings.
void RenderTemplateGdi(CPage& page, CFormDataSource& source, const PaperPageRequest& request);

// Draws the elements of a template already read (with its text properties in any order).
void RenderFormTemplateGdi(CPage& page, CFormDataSource& source, const CFormTemplate& form,
                           const PaperPageRequest& request);

// How far a form's drawings reach on the printed page, in inches from the printable area's top-left
// corner, where the page's drawing starts: the right edge and the bottom of the rightmost and the
// lowest of its frames, boxes, lines, texts and fixed drawings, as the form places them on paper.
// A template that cannot be read reaches as far as the A4 page it is laid out on.
struct PaperFormReach {
    double right = 0, bottom = 0;
};
PaperFormReach GetPaperFormReach(int templateId);

// The payment-rule lines of offer page 3 on paper: pen width 2 for the chosen rule's lines, 1
// otherwise; any other line keeps its width.
void GetEmphasisPenWidthGdi(const CString& name, int paymentRule, int& penWidth);
