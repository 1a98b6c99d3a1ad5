// The page schedule: which form template is drawn on which page of a printed document, for which
// site and with which copy or list-page number. The PDF builders and the printer path fill it.
#pragma once

#include <vector>

#include "platform/core/AfxTypes.h"

enum class PageKind : int {
    OfferPage1 = 0,
    OfferPage2 = 1,
    OfferPage3 = 2,
    SiteSheet1 = 3,
    SiteSheet2 = 4,
    ClauseSheet = 5,
    EquipmentList = 6,
    ComputerList = 7,
    Declaration = 8,
    DirectDebitMandate = 9,
    SiteBuildingList = 10,
    CoverLetter = 11,
    CoverTrailer = 12,
    PremiumCalculation = 14,
    MissingDataList = 15,
    ApprovalRequest = 16,
    CivilCodeDeclaration = 17,
    PledgorDeclaration = 18,
    DataExchangeInfo = 19,
    ClauseSheet2 = 20,
    DataRecoveryConditions1 = 21,
    DataRecoveryConditions2 = 22,
    DataRecoveryConditions3 = 23,
    WineryClause = 24,
    SolarConditions1 = 25,
    SolarConditions2 = 26,
    SolarConditions3 = 27,
    SolarConditions4 = 28,
    SolarConditions5 = 29,
    SolarConditions6 = 30,
    SolarSiteSheet2 = 31,
    SolarSiteSheet2Long = 32,
    SiteSummary = 33,
};

// The form template a kind of page is drawn from (0 for none), and whether the page is landscape.
UINT GetPageTemplate(PageKind kind);
bool IsLandscapePage(PageKind kind);

struct PageScheduleEntry {
    PageKind kind = PageKind::OfferPage1;
    int site = -1;   // 0-based site of the page, -1 when the page is not bound to a site
    int sub = -1;    // copy 1-3 of a repeated form, page of a site's building list, number of a clause sheet
    int count = -1;  // pages of a site's building list
};

// A list that grows with the document: fifteen sites with nineteen building-list pages each fit.
class CPrintPage {
public:
    virtual ~CPrintPage() = default;

    void Reset() { m_entries.clear(); }
    // Writes an entry; the schedule grows to hold the index.
    void SetEntry(int index, PageKind kind, int site, int sub, int count);
    void Append(PageKind kind, int site = -1, int sub = -1, int count = -1);

    int GetSize() const { return static_cast<int>(m_entries.size()); }
    // The entry's fields; an index outside the schedule reads an empty entry.
    PageKind GetKind(int index) const { return EntryAt(index).kind; }
    int GetSite(int index) const { return EntryAt(index).site; }
    int GetSub(int index) const { return EntryAt(index).sub; }
    int GetCount(int index) const { return EntryAt(index).count; }

private:
    PageScheduleEntry EntryAt(int index) const;

    std::vector<PageScheduleEntry> m_entries;
};

extern CPrintPage g_PageSchedule;
