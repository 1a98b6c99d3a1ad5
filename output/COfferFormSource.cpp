/*
 * Answers the renderer's questions by forwarding each one to the program's globals: the current
 * offer, its clause texts, the cover-sheet settings and the title and version. The only state of
 * its own is the web host used for the data-protection link. DrawOfferField draws graphics for two
 * templates only. The two setters send flags back to the clause texts.
 */
#include "output/COfferFormSource.h"

#include "document/CFedlap.h"
#include "document/CTavrin.h"
#include "document/CZaradekAjanlat.h"
#include "document/ShellGlobals.h"
#include "output/CoverageTablePdf.h"
#include "output/TemplateFieldProviders.h"

namespace {

constexpr int kCoverLetter = 129;
constexpr int kCoverTrailer = 130;
constexpr double kTrailerFontSize = 10;

}  // namespace

COfferFormSource::COfferFormSource(CString webHost) : m_webHost(std::move(webHost)) {}

FieldText COfferFormSource::GetFieldText(const FieldQuery& query) { return GetTemplateFieldText(g_Offer, query); }

// The renderer asks for the fields in its text pass, so the table is drawn, not only laid out.
void COfferFormSource::DrawOfferField(CPdfDocument& document, HPDF_Page page, const FieldQuery& query,
                                      const FieldBox& box) {
    if (query.templateId == kCoverLetter) {
        DrawCoverageTablePdf(document, page, 1, box);
    } else if (query.templateId == kCoverTrailer) {
        // The trailer is drawn at 10 points from the box's top-left corner, with a width of right
        // minus left. Any other template draws nothing here.
        DrawCoverTrailerPdf(false, document, page, kTrailerFontSize, box.left, box.top, box.right - box.left);
    }
}

CString COfferFormSource::GetContractingPartyName() { return g_Offer.PartyName; }
CString COfferFormSource::GetAppTitle() { return g_AppTitle; }
CString COfferFormSource::GetAppVersion() { return g_AppVersion; }
CString COfferFormSource::GetDataProtectionUrl() {
    // The path is appended directly, so the host must be given without a trailing slash.
    return m_webHost + "/download/Adatvedelmi_adatbiztonsagi_szabalyzat.pdf";
}
int COfferFormSource::GetPaymentRule() { return g_Offer.Header.PaymentRule; }

bool COfferFormSource::HasBuildingRow(int site, int rowOnPage, int listPage) {
    const CTelephely* record = g_Offer.SiteAt(site);
    // A site with no record has no rows, so the answer is false rather than a lookup through a
    // null pointer.
    return record && record->HasBuildingRow(rowOnPage, listPage);
}

bool COfferFormSource::HasProductGroup() { return g_Offer.HasProductGroup() != 0; }
UINT COfferFormSource::GetProductGroupPicture() { return static_cast<UINT>(g_Offer.GetProductGroupPicture()); }
double COfferFormSource::GetProductGroupValue(int kind) { return g_Offer.GetProductGroupValue(kind); }

CString COfferFormSource::GetOfferLevelClauses() { return g_ClauseTexts.GetOfferLevelClauses(1); }
CString COfferFormSource::GetSmeQuestionsText() { return g_ClauseTexts.GetSmeQuestionsText(); }
CString COfferFormSource::GetSiteClauses(int site) { return g_ClauseTexts.GetSiteClauses(site, 1); }
CString COfferFormSource::GetExcludedGroupsText(int site) { return g_ClauseTexts.GetExcludedGroupsText(site); }
CString COfferFormSource::GetAllClauses() { return g_ClauseTexts.GetAllClauses(); }
bool COfferFormSource::IsOfferClausePage() { return g_Offer.OfferClausePage != 0; }
// These calls only set flags to 1 on g_ClauseTexts for its own later use; nothing here ever clears
// them.
void COfferFormSource::SetClausePageNeeded() { g_ClauseTexts.ClausePageNeeded = 1; }
void COfferFormSource::SetMultiPart() { g_ClauseTexts.MultiPart = 1; }

COLORREF COfferFormSource::GetPrintTint(int index) {
    // The index is 1-based. With three colours, index 3 reads PrintColours[2], while 0 or 4 gives
    // white.
    if (index < 1 || index > static_cast<int>(g_CoverSheetSettings.PrintColours.size())) return RGB(255, 255, 255);
    return g_CoverSheetSettings.PrintColours[static_cast<size_t>(index - 1)];
}
