/*
 * Maps each page kind to its form template by a linear search of a fixed table, and keeps the
 * global page schedule as a vector of entries. SetEntry writes at any non-negative index and grows
 * the vector to reach it, Append adds at the end, and every getter reads through EntryAt, which
 * returns a default entry for an index outside the schedule.
 */
#include "output/CPrintPage.h"

#include <algorithm>

CPrintPage g_PageSchedule;

namespace {

struct PageTemplate {
    PageKind kind;
    UINT templateId;
};

// Looked up by kind rather than by enum value, so the table's order and the enum's missing 13 do
// not matter; a kind absent here gets template 0.
constexpr PageTemplate kPageTemplates[] = {
    {PageKind::OfferPage1, 110},
    {PageKind::OfferPage2, 111},
    {PageKind::OfferPage3, 112},
    {PageKind::SiteSheet1, 107},
    {PageKind::SiteSheet2, 108},
    {PageKind::ClauseSheet, 131},
    {PageKind::EquipmentList, 141},
    {PageKind::ComputerList, 140},
    {PageKind::Declaration, 113},
    {PageKind::DirectDebitMandate, 169},
    {PageKind::SiteBuildingList, 171},
    {PageKind::CoverLetter, 129},
    {PageKind::CoverTrailer, 130},
    {PageKind::PremiumCalculation, 106},
    {PageKind::MissingDataList, 117},
    {PageKind::ApprovalRequest, 139},
    {PageKind::CivilCodeDeclaration, 136},
    {PageKind::PledgorDeclaration, 153},
    {PageKind::DataExchangeInfo, 137},
    {PageKind::ClauseSheet2, 1934},
    {PageKind::DataRecoveryConditions1, 1941},
    {PageKind::DataRecoveryConditions2, 1942},
    {PageKind::DataRecoveryConditions3, 1943},
    {PageKind::WineryClause, 1945},
    {PageKind::SolarConditions1, 120},
    {PageKind::SolarConditions2, 121},
    {PageKind::SolarConditions3, 122},
    {PageKind::SolarConditions4, 123},
    {PageKind::SolarConditions5, 124},
    {PageKind::SolarConditions6, 125},
    {PageKind::SolarSiteSheet2, 138},
    {PageKind::SolarSiteSheet2Long, 126},
    {PageKind::SiteSummary, 127},
};

}  // namespace

UINT GetPageTemplate(PageKind kind) {
    auto found = std::find_if(std::begin(kPageTemplates), std::end(kPageTemplates),
                              [kind](const PageTemplate& each) { return each.kind == kind; });
    return found == std::end(kPageTemplates) ? 0 : found->templateId;
}

bool IsLandscapePage(PageKind kind) { return kind == PageKind::SiteBuildingList; }

void CPrintPage::SetEntry(int index, PageKind kind, int site, int sub, int count) {
    if (index < 0) return;
    // Growing fills the skipped slots with default entries: SetEntry(5, ...) on an empty schedule
    // leaves entries 0-4 as OfferPage1 with site, sub and count -1.
    if (index >= GetSize()) m_entries.resize(static_cast<size_t>(index) + 1);
    m_entries[static_cast<size_t>(index)] = PageScheduleEntry{kind, site, sub, count};
}

void CPrintPage::Append(PageKind kind, int site, int sub, int count) {
    m_entries.push_back(PageScheduleEntry{kind, site, sub, count});
}

PageScheduleEntry CPrintPage::EntryAt(int index) const {
    // An out-of-range index reads kind OfferPage1 with site, sub and count -1, the same as an
    // unset slot.
    if (index < 0 || index >= GetSize()) return {};
    return m_entries[static_cast<size_t>(index)];
}
