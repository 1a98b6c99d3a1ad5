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
