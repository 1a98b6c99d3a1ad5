// Which pages the full offer and the cover sheet print, and in which order.
#include <algorithm>
#include <optional>

#include "document/CTavrin.h"
#include "output/CPdfDocument.h"
#include "output/CPrintPage.h"
#include "output/ClauseBoxes.h"
#include "output/CoverageTablePdf.h"
#include "output/PdfDocumentBuilders.h"
#include "output/RenderTemplatePdf.h"

namespace {

constexpr int kCoverLetterTableField = 163;
constexpr int kGlassOrRecoveryRowsForLongPage = 3;

// The second page of a site: with a solar plant, its section and the site summary share one page
// unless the site also has a winery cover or many data-recovery or glass rows.
void ScheduleSecondSitePages(CTelephely& site, int index, CPrintPage& schedule) {
    if (site.Solar.GetAnnualPremium() == 0) {
        schedule.Append(PageKind::SiteSheet2, index);
    } else if (site.Winery.GetPremium() == 0 && site.DataRecovery.CountChosenRows() < kGlassOrRecoveryRowsForLongPage &&
               site.CountGlassRows() < kGlassOrRecoveryRowsForLongPage) {
        schedule.Append(PageKind::SolarSiteSheet2, index);
    } else {
        schedule.Append(PageKind::SolarSiteSheet2Long, index);
        schedule.Append(PageKind::SiteSummary, index);
    }
}

void AppendNumbered(CPrintPage& schedule, std::initializer_list<PageKind> kinds) {
    int copy = 0;
    for (PageKind kind : kinds) schedule.Append(kind, -1, ++copy);
}

void ScheduleSiteLists(CTavrin& offer, CPrintPage& schedule) {
    for (int site = 0; site < offer.SitesInUse(); ++site) {
        const int pages = offer.GetBuildingListPageCount(site);
        for (int page = 0; page < pages; ++page) schedule.Append(PageKind::SiteBuildingList, site, page, pages);
        // A table longer than its form continues on further pages of the same form.
        const int equipmentPages = offer.GetEquipmentListPageCount(site);
        for (int page = 0; page < equipmentPages; ++page) schedule.Append(PageKind::EquipmentList, site, page, equipmentPages);
        const int computerPages = offer.GetComputerListPageCount(site);
        for (int page = 0; page < computerPages; ++page) schedule.Append(PageKind::ComputerList, site, page, computerPages);
    }
}

// Does a clause box of an offer page already scheduled send the clauses to the clause sheet?
bool ScheduledBoxOverflows(CPdfDocument& measure, CFormDataSource& source) {
    for (int index = 0; index < g_PageSchedule.GetSize(); ++index) {
        const UINT templateId = GetPageTemplate(g_PageSchedule.GetKind(index));
        const int site = std::max(g_PageSchedule.GetSite(index), 0);
        if (ClauseBoxOverflows(measure, source, templateId, site)) return true;
    }
    return false;
}

// The clause sheet and as many continuation sheets (numbered from 2) as its clauses need; none
// when there is no clause to print, so that no sheet shows an empty box.
void ScheduleClauseSheets(CPdfDocument& measure, CFormDataSource& source) {
    const int sheets = static_cast<int>(ClauseSheetParts(measure, source).size());
    if (sheets == 0) return;
    g_PageSchedule.Append(PageKind::ClauseSheet);
    for (int sheet = 2; sheet <= sheets; ++sheet) g_PageSchedule.Append(PageKind::ClauseSheet2, -1, sheet);
}

}  // namespace

void ScheduleOfferFormPages(CTavrin& offer, CPrintPage& schedule) {
    schedule.Append(PageKind::OfferPage1);
    for (int site = 0; site < offer.SitesInUse(); ++site) {
        schedule.Append(PageKind::SiteSheet1, site);
        ScheduleSecondSitePages(offer.Sites[static_cast<size_t>(site)], site, schedule);
    }
    schedule.Append(PageKind::OfferPage2);
    schedule.Append(PageKind::OfferPage3);
    if (offer.HasWineryPremium()) schedule.Append(PageKind::WineryClause);
    schedule.Append(PageKind::Declaration);
    if (offer.HasDataBackupPremium()) {
        AppendNumbered(schedule, {PageKind::DataRecoveryConditions1, PageKind::DataRecoveryConditions2,
                                  PageKind::DataRecoveryConditions3});
    }
    if (offer.IsLoanBeneficiarySet()) schedule.Append(PageKind::PledgorDeclaration);
    if (offer.IsDirectDebitPayment() && offer.Mandate.PayerChoice != 0) {
        AppendNumbered(schedule, {PageKind::DirectDebitMandate, PageKind::DirectDebitMandate, PageKind::DirectDebitMandate});
    }
    ScheduleSiteLists(offer, schedule);
    if (offer.HasPrintableApprovals()) {
        // A long approval list goes on over further pages of the request; each knows its page.
        const int requestPages = offer.GetApprovalRequestPageCount();
        for (int page = 1; page <= requestPages; ++page) schedule.Append(PageKind::ApprovalRequest, -1, page);
    }
    if (offer.GetDataExchangeDeclaration()) schedule.Append(PageKind::DataExchangeInfo);
    if (offer.HasSolarPremium()) {
        for (PageKind kind : {PageKind::SolarConditions1, PageKind::SolarConditions2, PageKind::SolarConditions3,
                              PageKind::SolarConditions4, PageKind::SolarConditions5, PageKind::SolarConditions6}) {
            schedule.Append(kind);
        }
    }
}

void ScheduleOfferPages(CPdfDocument& measure, CFormDataSource& source) {
    g_PageSchedule.Reset();
    CTavrin::BuildDiscountTable();
    ScheduleOfferFormPages(g_Offer, g_PageSchedule);
    if (source.IsOfferClausePage() || ScheduledBoxOverflows(measure, source)) ScheduleClauseSheets(measure, source);
}

void ScheduleCoverSheetPages(CPdfDocument& measure, CFormDataSource& source, int withCalculation) {
    g_PageSchedule.Reset();
    CTavrin::BuildDiscountTable();
    g_PageSchedule.Append(PageKind::CoverLetter);
    std::optional<FieldBox> table = FindFieldBox(GetPageTemplate(PageKind::CoverLetter), kCoverLetterTableField);
    if (table && CoverTrailerNeedsOwnPage(measure, *table)) g_PageSchedule.Append(PageKind::CoverTrailer);
    if (g_Offer.HasWineryPremium()) g_PageSchedule.Append(PageKind::WineryClause);
    if (withCalculation) g_PageSchedule.Append(PageKind::PremiumCalculation);
    if (source.GetAllClauses().GetLength() > 10) {
        source.SetClausePageNeeded();
        ScheduleClauseSheets(measure, source);
    }
}
