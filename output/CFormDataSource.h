// What the form renderer reads of the offer and the program while it draws a page: the texts of
// the numbered fields (each template's field provider), the product group and its picture, the
// clause texts and their two flags, the print tints and the program's title. The program's source
// answers from the current offer; a test answers from its own data.
#pragma once

#include <hpdf.h>

#include "platform/core/AfxTypes.h"
#include "platform/core/CString.h"

class CPdfDocument;

// Which field of which page is asked for.
struct FieldQuery {
    int templateId = 0;
    int field = 0;
    int site = 0;       // 0-based site; 0 for pages of the whole offer; -1 for pages of the cover sheet
    int pageIndex = 0;  // 0-based position of the page in its document
    int sub = -1;       // copy of a repeated form, page within a site's list, number of a clause sheet
    int count = -1;     // pages of a site's list
    int variant = 1;    // 2 for the pages of the cover sheet, else 1
};

// A field's text, and the style a provider may give it.
struct FieldText {
    bool present = false;  // false: the field stays empty
    CString text;
    int alignment = -1;    // an HPDF_TALIGN_* value, or -1 to keep the template's
    int bold = -1;         // 0 or 1, or -1 to keep the template's
    int italic = -1;

    static FieldText Of(const CString& text) { return FieldText{true, text}; }
};

// The box of a field that the offer draws itself (the coverage table and the cover trailer).
struct FieldBox {
    double left = 0, top = 0, right = 0, bottom = 0;  // PDF points, y upwards
};

class CFormDataSource {
public:
    virtual ~CFormDataSource() = default;

    virtual FieldText GetFieldText(const FieldQuery& query) = 0;
    // Draws a field the offer fills with graphics of its own (field 163 of the cover letter and of
    // its trailer page).
    virtual void DrawOfferField(CPdfDocument& document, HPDF_Page page, const FieldQuery& query, const FieldBox& box) = 0;

    virtual CString GetContractingPartyName() = 0;
    virtual CString GetAppTitle() = 0;
    virtual CString GetAppVersion() = 0;
    // Where a link of a form points: the insurer's data-protection policy on its web site.
    virtual CString GetDataProtectionUrl() = 0;
    // 0 not chosen, 1 first premium due at signing, 2 deferred payment.
    virtual int GetPaymentRule() = 0;
    // Does the site's building list have a row rowOnPage on its page listPage (0-based)?
    virtual bool HasBuildingRow(int site, int rowOnPage, int listPage) = 0;

    virtual bool HasProductGroup() = 0;
    virtual UINT GetProductGroupPicture() = 0;  // a JPEG resource, 0 for none
    virtual double GetProductGroupValue(int kind) = 0;

    // The clause texts of the offer and the two flags the clause boxes set.
    virtual CString GetOfferLevelClauses() = 0;  // with the SME questions
    virtual CString GetSmeQuestionsText() = 0;
    virtual CString GetSiteClauses(int site) = 0;  // with the excluded groups
    virtual CString GetExcludedGroupsText(int site) = 0;
    virtual CString GetAllClauses() = 0;
    virtual bool IsOfferClausePage() = 0;
    virtual void SetClausePageNeeded() = 0;
    virtual void SetMultiPart() = 0;

    // The print colour (1 to 3) that stands for the template's tint of that number.
    virtual COLORREF GetPrintTint(int index) = 0;
};
