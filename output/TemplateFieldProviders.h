// Which member of the offer answers the numbered fields of which form template, and with which of
// the page's arguments (site, page index, copy or list page, cover-sheet variant).
#pragma once

#include <span>

#include "output/CFormDataSource.h"

class CTavrin;

using TemplateFieldProvider = FieldText (*)(CTavrin& offer, const FieldQuery& query);

struct TemplateFieldProviderEntry {
    int templateId;
    TemplateFieldProvider provider;
};

extern const std::span<const TemplateFieldProviderEntry> g_TemplateFieldProviderTable;

// The text of a numbered field of the offer; a template that has no provider shows the field's
// number.
FieldText GetTemplateFieldText(CTavrin& offer, const FieldQuery& query);

// While one lives, a page is being drawn and its field texts may keep what they worked out for
// the page's other fields: the offer does not change while a page is drawn. Outside one, every
// text is worked out afresh.
class PageFieldScope {
public:
    PageFieldScope();
    ~PageFieldScope();
    PageFieldScope(const PageFieldScope&) = delete;
    PageFieldScope& operator=(const PageFieldScope&) = delete;

    // The page being drawn, a number no earlier page had; 0 when no page is.
    static unsigned Current() { return s_depth > 0 ? s_page : 0; }

private:
    static inline int s_depth = 0;
    static inline unsigned s_page = 0;
};

// The offer page's premiums and summary figures, worked out once while a page is drawn: the fields
// of the premium calculation and of offer page 3 ask for them one figure at a time.
struct OfferPagePremiums;
struct OfferSummaryFigures;
const OfferPagePremiums& PagePremiums(CTavrin& offer);
const OfferSummaryFigures& PageSummaryFigures(CTavrin& offer);
