/*
 * Turns g_PageSchedule into PDF page requests and writes the documents through WritePdfDocument.
 * The offer and the cover sheet first schedule their pages against a scratch CPdfDocument that is
 * gone before writing. Each schedule entry is then mapped through a role table that decides which
 * site, sub number and page count reach the renderer. The other builders make their page lists
 * directly. Every page's form is checked before writing, and a missing one stops the whole
 * document with a message.
 */
#include "output/PdfDocumentBuilders.h"

#include <algorithm>

#include "document/CTavrin.h"
#include "document/CZaradekAjanlat.h"
#include "output/COfferFormSource.h"
#include "output/CPdfDocument.h"
#include "output/CPrintList.h"
#include "output/CPrintPage.h"
#include "output/CoverageTablePdf.h"
#include "output/MissingDataPages.h"
#include "output/WritePdfDocument.h"
#include "platform/core/MessageBox.h"
#include "platform/core/Resources.h"

namespace {

// A stored report shorter than this counts as nothing to list. BuildMissingDataPdf then returns 0
// without writing.
constexpr int kShortestMissingDataText = 10;
// Building-list rows on one list page, used by BuildSiteListPdf's page count.
constexpr int kBuildingsPerListPage = 8;

// Selects how ScheduledPages sets the site of the unsigned-in-cover pages.
enum class Document { Offer, CoverSheet };

// What a kind of page hands the renderer besides its template.
struct PageRole {
    PageKind kind;
    bool ofSite;         // drawn for the entry's site; other pages of the offer get site 0
    bool unsignedInCover;  // in the cover sheet drawn with site -1, which leaves out the signatures
    bool withSub;        // the entry's copy, list page or sheet number reaches the renderer
    bool withCount;      // the entry's number of list pages reaches the renderer
};

constexpr PageRole kPageRoles[] = {
    {PageKind::SiteSheet1, true, false, false, false},
    {PageKind::SiteSheet2, true, false, false, false},
    {PageKind::EquipmentList, true, false, true, false},
    {PageKind::ComputerList, true, false, true, false},
    {PageKind::SiteBuildingList, true, false, true, true},
    {PageKind::SolarSiteSheet2, true, false, false, false},
    {PageKind::SolarSiteSheet2Long, true, false, false, false},
    {PageKind::SiteSummary, true, false, false, false},
    {PageKind::DirectDebitMandate, false, false, true, false},
    {PageKind::ApprovalRequest, false, false, true, false},
    {PageKind::ClauseSheet, false, true, false, false},
    {PageKind::ClauseSheet2, false, true, true, false},
    {PageKind::WineryClause, false, true, false, false},
};

// A kind missing from kPageRoles gets every flag false: site 0, no sub and no count.
PageRole RoleOf(PageKind kind) {
    auto found = std::find_if(std::begin(kPageRoles), std::end(kPageRoles),
                              [kind](const PageRole& role) { return role.kind == kind; });
    return found == std::end(kPageRoles) ? PageRole{kind, false, false, false, false} : *found;
}

// sub and count stay -1 for page kinds that do not pass them.
PdfPage PageOf(UINT templateId, int site, int pageIndex, int pageCount, int sub = -1, int count = -1) {
    PdfPage page;
    page.request = PdfPageRequest{.templateId = static_cast<int>(templateId), .site = site, .pageIndex = pageIndex,
                                  .pageCount = pageCount, .sub = sub, .count = count};
    return page;
}

// The scheduled pages, each knowing the final page count.
std::vector<PdfPage> ScheduledPages(Document document) {
    std::vector<PdfPage> pages;
    const int count = g_PageSchedule.GetSize();
    for (int index = 0; index < count; ++index) {
        const PageKind kind = g_PageSchedule.GetKind(index);
        const PageRole role = RoleOf(kind);
        const int entrySite = g_PageSchedule.GetSite(index);
        // Only site pages get the entry's own site. The preparation below still gets the entry's
        // site whatever the role says.
        int site = role.ofSite ? entrySite : 0;
        if (document == Document::CoverSheet && role.unsignedInCover) site = -1;
        // pageIndex is the schedule position and pageCount the schedule size. For example, a
        // 12-entry schedule gives indexes 0..11, each with count 12.
        PdfPage page = PageOf(GetPageTemplate(kind), site, index, count, role.withSub ? g_PageSchedule.GetSub(index) : -1,
                              role.withCount ? g_PageSchedule.GetCount(index) : -1);
        page.landscape = IsLandscapePage(kind);
        page.prepare = PreparationOf(kind, entrySite);
        pages.push_back(std::move(page));
    }
    return pages;
}

// A page whose form is not in the program would come out blank; the document is not written.
bool ReportMissingForm(const std::vector<PdfPage>& pages) {
    // Stops at the first page whose form resource is empty, so only one message is shown even when
    // several forms are missing.
    for (const PdfPage& page : pages) {
        const UINT templateId = static_cast<UINT>(page.request.templateId);
        if (!FindRcData(templateId).empty()) continue;
        CString message;
        message.Format("A PDF dokumentum nem készült el: a(z) %u. számú nyomtatvány mintája hiányzik a programból.",
                       templateId);
        AfxMessageBox(message, MB_OK | MB_ICONERROR);
        return true;
    }
    return false;
}

int WriteDocument(CFormDataSource& source, const CString& path, const std::vector<PdfPage>& pages,
                  bool withProductInfo) {
    // Returns 1 without calling the writer when a form is missing. Otherwise it returns the
    // writer's result.
    if (ReportMissingForm(pages)) return 1;
    return WritePdfDocument(source, path, pages, withProductInfo);
}

// The lines of the stored report that the list prints: every line after its heading line.
int WriteSinglePage(PageKind kind, const CString& path) {
    COfferFormSource source;
    // Writes one page of the kind's template: site 0, page 0 of 1, without product information.
    return WriteDocument(source, path, {PageOf(GetPageTemplate(kind), 0, 0, 1)}, false);
}

}  // namespace

std::function<void()> PreparationOf(PageKind kind, int site) {
    switch (kind) {
    case PageKind::SolarSiteSheet2:
    case PageKind::SolarSiteSheet2Long:
    case PageKind::SiteSummary:
        // The site is captured by value, so the preparation runs later for the site it was made
        // for.
        return [site] { FillSolarRiskLines(site); };
    case PageKind::EquipmentList:
        // at() throws std::out_of_range for a site beyond the offer's site records.
        return [site] { g_Offer.Sites.at(static_cast<size_t>(site)).EquipmentTable.CollectPrintRows(CTblEber::kEquipmentListKind); };
    default:
        // An empty std::function means the page needs no preparation.
        return {};
    }
}

int BuildOfferPdf(const CString& path) {
    COfferFormSource source;
    // The flags are reset before scheduling so that none carry over from an earlier build.
    g_ClauseTexts.ResetFlags();
    {
        CPdfDocument measure;
        // The scratch document only measures and is destroyed at the closing brace. The schedule
        // it leaves in g_PageSchedule is what ScheduledPages reads.
        ScheduleOfferPages(measure, source);
    }
    // Only the full offer is written with the product information.
    return WriteDocument(source, path, ScheduledPages(Document::Offer), true);
}

int BuildCoverSheetPdf(const CString& path, int withCalculation) {
    COfferFormSource source;
    g_ClauseTexts.ResetFlags();
    g_CoverTrailerOnNextPage = 0;
    {
        CPdfDocument measure;
        ScheduleCoverSheetPages(measure, source, withCalculation);
    }
    return WriteDocument(source, path, ScheduledPages(Document::CoverSheet), false);
}

int BuildMissingDataPdf(const CString& path) {
    const CString& report = g_Offer.MissingDataText;
    // For example, a 9-character report returns 0. Nothing is written and the user is not told.
    if (report.GetLength() < kShortestMissingDataText) return 0;
    const int pageCount = CountMissingDataPages(report);
    // The schedule is rebuilt with one missing-data entry per page, so readers of g_PageSchedule
    // see the same page count as the PDF.
    g_PageSchedule.Reset();
    std::vector<PdfPage> pages;
    for (int page = 0; page < pageCount; ++page) {
        g_PageSchedule.Append(PageKind::MissingDataList);
        pages.push_back(PageOf(GetPageTemplate(PageKind::MissingDataList), 0, page, pageCount));
    }
    COfferFormSource source;
    return WriteDocument(source, path, pages, false);
}

int BuildDirectDebitPdf(const CString& path) { return WriteSinglePage(PageKind::DirectDebitMandate, path); }

int BuildPremiumCalcPdf(const CString& path) { return WriteSinglePage(PageKind::PremiumCalculation, path); }

int BuildSiteListPdf(const CString& path) {
    std::vector<PdfPage> pages;
    for (int site = 0; site < g_Offer.SitesInUse(); ++site) {
        const CTelephely& record = g_Offer.Sites[static_cast<size_t>(site)];
        if (!record.SeveralBuildings) continue;
        // Counts one row more than the buildings, rounded up to whole pages of 8. Seven buildings
        // give (7+1+7)/8 = 1 page, and eight give (8+1+7)/8 = 2.
        const int count = (record.BuildingCount + 1 + kBuildingsPerListPage - 1) / kBuildingsPerListPage;
        for (int page = 0; page < count; ++page) {
            // Here page is passed as both pageIndex and sub, so the index restarts at 0 for each
            // site.
            pages.push_back(PageOf(GetPageTemplate(PageKind::SiteBuildingList), site, page, count, page, count));
            pages.back().landscape = true;
        }
    }
    // When no site has several buildings, the user is told and 1 is returned.
    if (pages.empty()) {
        AfxMessageBox("Egyik telephely sem több épületes, épületlista nem készült.", MB_OK | MB_ICONINFORMATION);
        return 1;
    }
    COfferFormSource source;
    return WriteDocument(source, path, pages, false);
}
