#include "output/TemplateFieldProviders.h"

#include <algorithm>
#include <array>

#include "document/CTavrin.h"
#include "document/MoneyText.h"

namespace {

// An empty text leaves the field empty.
FieldText Answer(const CString& text) { return text.IsEmpty() ? FieldText{} : FieldText::Of(text); }

constexpr std::array kProviders = {
    TemplateFieldProviderEntry{110, [](CTavrin& o, const FieldQuery& q) { return Answer(o.GetOfferPage1FieldText(q.site, q.field)); }},
    TemplateFieldProviderEntry{111, [](CTavrin& o, const FieldQuery& q) { return Answer(o.GetOfferPage2FieldText(q.site, q.field)); }},
    TemplateFieldProviderEntry{112, [](CTavrin& o, const FieldQuery& q) { return Answer(o.GetOfferPage3FieldText(q.site, q.field)); }},
    TemplateFieldProviderEntry{113, [](CTavrin& o, const FieldQuery& q) { return Answer(o.GetDeclarationFieldText(q.field)); }},
    TemplateFieldProviderEntry{117, [](CTavrin& o, const FieldQuery& q) { return Answer(o.GetMissingDataFieldText(q.pageIndex, q.field)); }},
    TemplateFieldProviderEntry{129, [](CTavrin& o, const FieldQuery& q) { return Answer(o.GetCoverLetterFieldText(q.field)); }},
    TemplateFieldProviderEntry{136, [](CTavrin& o, const FieldQuery& q) { return Answer(o.GetOfferNumberFieldText(q.field)); }},
    TemplateFieldProviderEntry{137, [](CTavrin& o, const FieldQuery& q) { return Answer(o.GetOfferNumberFieldText(q.field)); }},
    TemplateFieldProviderEntry{153, [](CTavrin& o, const FieldQuery& q) { return Answer(o.GetOfferNumberFieldText(q.field)); }},
    TemplateFieldProviderEntry{154, [](CTavrin& o, const FieldQuery& q) { return Answer(o.GetOfferNumberFieldText(q.field)); }},
    TemplateFieldProviderEntry{1945, [](CTavrin& o, const FieldQuery& q) { return Answer(o.GetWineryClauseFieldText(q.field, q.variant)); }},
};

}  // namespace

const std::span<const TemplateFieldProviderEntry> g_TemplateFieldProviderTable = kProviders;

FieldText GetTemplateFieldText(CTavrin& offer, const FieldQuery& query) {
    auto found = std::find_if(g_TemplateFieldProviderTable.begin(), g_TemplateFieldProviderTable.end(),
                              [&](const TemplateFieldProviderEntry& entry) { return entry.templateId == query.templateId; });
    if (found == g_TemplateFieldProviderTable.end()) return FieldText::Of(IntToString(query.field));
    return found->provider(offer, query);
}
