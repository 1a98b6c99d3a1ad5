/*
 * Answers the numbered fields of each form template from the offer. The kProviders table pairs a
 * template id with a provider function, and at compile time it is spread into an array indexed
 * directly by id. GetTemplateFieldText picks the provider from that array; a template with no
 * provider gets its field number back. PageFieldScope gives each outermost drawn page a fresh
 * number. KeptForThePage uses that number to keep one worked-out figure per page and offer, so
 * PagePremiums and PageSummaryFigures are computed once per page.
 */
#include "output/TemplateFieldProviders.h"

#include <algorithm>
#include <array>
#include <optional>
#include <utility>

#include "document/CTavrin.h"
#include "document/MoneyText.h"
#include "engine/OfferPagePremiums.h"

namespace {

// An empty text leaves the field empty.
FieldText Answer(CString text) { return text.IsEmpty() ? FieldText{} : FieldText{true, std::move(text)}; }

// The clause sheet's first page and its continuation pages use different template ids, and
// ClauseSheetField tells them apart by these ids.
constexpr int kClauseSheet = 131;
constexpr int kClauseSheetContinued = 1934;

// The declaration pages print the offer number only.
FieldText OfferNumberField(CTavrin& offer, const FieldQuery& query) { return Answer(offer.GetOfferNumberFieldText(query.field)); }

// The approval request's list lines give their weight: a heading is bold.
FieldText ApprovalRequestField(CTavrin& offer, const FieldQuery& query) {
    // The call fills in styleWord. Only "bold" sets the weight; any other word leaves bold as
    // Answer made it.
    CString styleWord;
    FieldText answer = Answer(offer.GetApprovalRequestFieldText(query.field, styleWord, query.sub));
    if (styleWord == "bold") answer.bold = 1;
    return answer;
}

// The clause sheet is sheet 1; its continuations are numbered from 2 by the page's sub.
FieldText ClauseSheetField(CTavrin& offer, const FieldQuery& query) {
    // On a continuation page, a sub below 2 is raised to 2 (sub -1 gives sheet 2, sub 3 gives
    // sheet 3). Every other template served here is sheet 1.
    const int sheet = query.templateId == kClauseSheetContinued ? std::max(query.sub, 2) : 1;
    return Answer(offer.GetClauseSheetFieldText(query.field, query.variant, sheet, query.site));
}

// The page of a site's list: the page's sub, -1 (a page of its own) meaning the first.
int ListPage(const FieldQuery& q) { return std::max(q.sub, 0); }

// The building list's provider may change the alignment, weight and italic style of a field.
FieldText SiteListText(CTavrin& o, const FieldQuery& q) {
    // The provider overwrites only the styles it wants to change; the rest stay -1.
    int alignment = -1, bold = -1, italic = -1;  // -1 keeps the template's
    FieldText answer = Answer(o.GetSiteListFieldText(q.count, ListPage(q), q.field, q.site, alignment, bold, italic));
    // The styles are copied even when the text is empty and Answer gave back an empty FieldText.
    answer.alignment = alignment;
    answer.bold = bold;
    answer.italic = italic;
    return answer;
}

// Ids must stay within 0..kLastTemplateId, since kProviderByTemplate indexes by them. The order of
// entries does not matter, but with a repeated id the later entry wins.
constexpr std::array kProviders = {
    TemplateFieldProviderEntry{106, [](CTavrin& o, const FieldQuery& q) { return Answer(o.GetPremiumCalcFieldText(q.field)); }},
    TemplateFieldProviderEntry{107, [](CTavrin& o, const FieldQuery& q) { return Answer(o.GetSiteSheet1FieldText(q.site, q.field)); }},
    TemplateFieldProviderEntry{108, [](CTavrin& o, const FieldQuery& q) { return Answer(o.GetSiteSheet2FieldText(q.site, q.field)); }},
    TemplateFieldProviderEntry{110, [](CTavrin& o, const FieldQuery& q) { return Answer(o.GetOfferPage1FieldText(q.site, q.field)); }},
    TemplateFieldProviderEntry{111, [](CTavrin& o, const FieldQuery& q) { return Answer(o.GetOfferPage2FieldText(q.site, q.field)); }},
    TemplateFieldProviderEntry{112, [](CTavrin& o, const FieldQuery& q) { return Answer(o.GetOfferPage3FieldText(q.site, q.field)); }},
    TemplateFieldProviderEntry{113, [](CTavrin& o, const FieldQuery& q) { return Answer(o.GetDeclarationFieldText(q.field)); }},
    TemplateFieldProviderEntry{115, [](CTavrin& o, const FieldQuery& q) { return Answer(o.GetSumsSummaryFieldText(q.field)); }},
    TemplateFieldProviderEntry{117, [](CTavrin& o, const FieldQuery& q) { return Answer(o.GetMissingDataFieldText(q.pageIndex, q.field)); }},
    TemplateFieldProviderEntry{126, [](CTavrin& o, const FieldQuery& q) { return Answer(o.GetSolarSheetFieldText(q.site, q.field)); }},
    TemplateFieldProviderEntry{127, [](CTavrin& o, const FieldQuery& q) { return Answer(o.GetSolarSheetFieldText(q.site, q.field)); }},
    TemplateFieldProviderEntry{129, [](CTavrin& o, const FieldQuery& q) { return Answer(o.GetCoverLetterFieldText(q.field)); }},
    TemplateFieldProviderEntry{kClauseSheet, ClauseSheetField},
    TemplateFieldProviderEntry{136, OfferNumberField},
    TemplateFieldProviderEntry{137, OfferNumberField},
    TemplateFieldProviderEntry{138, [](CTavrin& o, const FieldQuery& q) { return Answer(o.GetSolarSiteFieldText(q.site, q.field)); }},
    TemplateFieldProviderEntry{139, ApprovalRequestField},
    TemplateFieldProviderEntry{140, [](CTavrin& o, const FieldQuery& q) { return Answer(o.GetComputerListFieldText(q.site, q.field, ListPage(q))); }},
    TemplateFieldProviderEntry{141, [](CTavrin& o, const FieldQuery& q) { return Answer(o.GetEquipmentListFieldText(q.site, q.field, ListPage(q))); }},
    TemplateFieldProviderEntry{153, OfferNumberField},
    TemplateFieldProviderEntry{154, OfferNumberField},
    TemplateFieldProviderEntry{169, [](CTavrin& o, const FieldQuery& q) { return Answer(o.GetDirectDebitFieldText(q.field, q.sub)); }},
    TemplateFieldProviderEntry{171, SiteListText},
    TemplateFieldProviderEntry{kClauseSheetContinued, ClauseSheetField},
    TemplateFieldProviderEntry{1945, [](CTavrin& o, const FieldQuery& q) { return Answer(o.GetWineryClauseFieldText(q.field, q.variant)); }},
};

}  // namespace

// Gives the table to other files as a read-only span, without its size in the type.
const std::span<const TemplateFieldProviderEntry> g_TemplateFieldProviderTable = kProviders;

namespace {

// The provider of each form number, found at once: a page asks for hundreds of fields.
constexpr int kLastTemplateId = 2047;
// Runs once at compile time. Slots with no entry are value-initialised to a null provider.
constexpr auto kProviderByTemplate = [] {
    std::array<TemplateFieldProvider, kLastTemplateId + 1> byTemplate{};
    for (const TemplateFieldProviderEntry& entry : kProviders) byTemplate[static_cast<size_t>(entry.templateId)] = entry.provider;
    return byTemplate;
}();

}  // namespace

FieldText GetTemplateFieldText(CTavrin& offer, const FieldQuery& query) {
    // An id below 0 or above 2047 gets no provider, the same as an empty slot.
    const TemplateFieldProvider provider = query.templateId >= 0 && query.templateId <= kLastTemplateId
                                               ? kProviderByTemplate[static_cast<size_t>(query.templateId)]
                                               : nullptr;
    // With no provider, the text is the field's own number; field 42 of an unknown template prints
    // "42".
    if (!provider) return FieldText::Of(IntToString(query.field));
    return provider(offer, query);
}

PageFieldScope::PageFieldScope() {
    // Only the outermost scope starts a new page. Nested scopes share its number, so figures kept
    // for the page stay valid inside them.
    if (s_depth++ == 0) ++s_page;
}

// s_page is kept on exit, so the next outermost scope gets a number no earlier page had.
PageFieldScope::~PageFieldScope() { --s_depth; }

namespace {

// A figure of the offer kept for the page being drawn.
template <typename Figures, Figures (*Work)(CTavrin&)>
const Figures& KeptForThePage(CTavrin& offer) {
    // Each Figures/Work pair has its own static Kept, so premiums kept for a page never share
    // storage with another figure.
    struct Kept {
        unsigned page = 0;
        const CTavrin* offer = nullptr;
        std::optional<Figures> figures;
    };
    static Kept kept;
    const unsigned page = PageFieldScope::Current();
    // The figure is worked out again outside any page (page 0), on a new page, for another offer,
    // or when nothing is kept yet.
    if (page == 0 || kept.page != page || kept.offer != &offer || !kept.figures) {
        kept.page = page;
        kept.offer = &offer;
        // emplace destroys the figures kept before. A reference returned earlier is only valid
        // until the next call that works them out again.
        kept.figures.emplace(Work(offer));
    }
    return *kept.figures;
}

}  // namespace

// Premiums and summary totals come from one GetOfferPagePremiums call per page.
const OfferPagePremiums& PagePremiums(CTavrin& offer) {
    return KeptForThePage<OfferPagePremiums, &GetOfferPagePremiums>(offer);
}

// The page's premiums hold the offer's summary figures, worked out once for both.
const OfferSummaryFigures& PageSummaryFigures(CTavrin& offer) { return PagePremiums(offer).Totals; }
