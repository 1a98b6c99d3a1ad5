// The form-template renderer for PDF: draws one form template onto one page of a PDF document,
// with the insurer's logo and the product-group picture, the lines and boxes of the form, its
// static texts and the texts of its numbered fields. The clause boxes decide, while they are
// drawn, whether the clause texts fit them.
#pragma once

#include <hpdf.h>

#include <optional>

#include "output/CFormDataSource.h"
#include "output/CFormTemplate.h"
#include "platform/core/AfxTypes.h"

class CPdfDocument;

struct PdfPageRequest {
    int templateId = 0;
    int site = 0;       // 0-based site, 0 for pages of the whole offer, -1 for the cover sheet's pages
    int pass = 0;       // 0: pictures, lines and boxes; 1: texts
    int pageIndex = 0;  // 0-based; with the page count it gives the page-number field
    int pageCount = 1;
    int sub = -1;       // copy of the mandate, page within a site's list, number of a clause sheet
    int count = -1;     // pages of a site's list
};

// Loads the template resource and draws it. A template that is missing or not well-formed draws
// nothing but the pictures.
void RenderTemplatePdf(CPdfDocument& document, HPDF_Page page, CFormDataSource& source, const PdfPageRequest& request);

// Draws a template already read.
void RenderFormTemplate(CPdfDocument& document, HPDF_Page page, CFormDataSource& source, const CFormTemplate& form,
                        const PdfPageRequest& request);

// The form template of that resource; null when it is missing or not well-formed. Each form is read
// once and kept: it stays valid while the resources stay the same (the program's own never change).
// Forms are read and drawn on the window's thread only.
const CFormTemplate* LoadFormTemplate(UINT templateId);
// The same for the paper printer, which reads a text's font and alignment in any order.
const CFormTemplate* LoadPaperFormTemplate(UINT templateId);

// The box of the template's numbered field n on its page (PDF points, y upwards); no value when the
// template is missing or has no such field.
std::optional<FieldBox> FindFieldBox(UINT templateId, int field);

// How a field's text stands in its box on the form, set as the page sets it (the form's face and
// size, a field's own sizes, a figure or a text too long for the box set smaller, a text too long
// even then cut with "…"): the text's characters without the blanks and line breaks that end it,
// those of them that stand in the box before the "…", and whether it is cut. No value when the form
// has no such field.
struct FieldTextFit {
    int length = 0;
    int shown = 0;
    bool cut = false;
};
std::optional<FieldTextFit> FitFieldText(UINT templateId, int field, CString text);
// The same for a text drawing of the form; ownText for a text the renderer forms itself (the print
// stamp, the title, the page number), which no provider's style rule touches.
FieldTextFit FitFormDrawText(UINT templateId, const FormDraw& draw, CString text, bool ownText);

// Replaces the three template tints by the print colours: returns 1 to 3 for the tint replaced,
// 0 when the colour is not a tint and stays.
int SubstituteTint(CFormDataSource& source, COLORREF& colour);

// The width of a payment-rule line of offer page 3: emphasised for the rule the offer chose,
// hidden for the other; any other line keeps its width.
void GetEmphasisLineWidthPdf(const CString& name, int paymentRule, double& width);
