/*
 * The approvals button snapshots the offer's approval state and the lengths of its
 * approval-dependent choice lists, copies the pages into the document and runs the administration
 * sheet. When the approvals changed, the offer drops choices its shortened or changed lists no
 * longer hold and clears what lost its approval. Then every page rebuilds its lists and shows the
 * offer again, site pages first and the offer page last.
 */
#include "app/shell/MainWindowApprovals.h"

#include "app/dialogs/CDlgAdmin.h"
#include "app/pages/OfferPageIds.h"
#include "app/shell/CTavrinDlg.h"
#include "app/shell/PageTransfer.h"
#include "document/ActivityTable.h"
#include "document/CTavrin.h"
#include "document/FlagSet.h"
#include "site/CDlgTelephely.h"

namespace {

constexpr int kOrdinaryChoices = 3;
constexpr int kAllGlassLimits = 9;
constexpr int kLoyaltyFifteenBit = 4;       // approval 40, in set B
constexpr int kRiskTwentyBit = 6;           // approval 3, in set B
constexpr int kExtensionClauseBit = 15;
constexpr int kActivityWithBurglaryClass4 = 5050;
constexpr int kActivityWithLiabilityClass1 = 7511;
constexpr int kBusinessPolicyApproval = 39;

// A row of the off-tariff category that may no longer have it starts again as an empty row.
void ClearOffTariffRows(CTelephely& site) {
    // The off-tariff category is the list's last index: with N categories, index N - 1.
    const int offTariff = CTavrin::GetEquipmentCategoryCount() - 1;
    for (size_t row = 0; row < site.EquipmentCategory.size(); ++row) {
        if (site.EquipmentCategory[row] != offTariff) continue;
        site.EquipmentCategory[row] = 0;
        site.EquipmentSum[row] = 0;
        site.EquipmentOwnRate[row] = 0;
        site.EquipmentPiecesText[row].Empty();
        site.EquipmentName[row].Empty();
        site.EquipmentYear[row].Empty();
    }
    // With several buildings the table rows lose only the category; their other columns stay.
    if (!site.SeveralBuildings) return;
    for (EquipmentRow& row : site.EquipmentTable.Rows)
        if (row.Category == offTariff) row.Category = 0;
}

void TakeActivityClasses(CTelephely& site) {
    // A negative index means no activity: classes and rates are left as they are.
    if (site.ActivityIndex < 0) return;
    const int code = GetActivityCodeNumber(site.ActivityIndex);
    int& burglary = site.HazardClass[HazardBurglary];
    int& liability = site.HazardClass[HazardLiability];
    burglary = GetActivityHazardClass(HazardBurglary, site.ActivityIndex, 1);
    liability = GetActivityHazardClass(HazardLiability, site.ActivityIndex, 1);
    // When the table gives class 0, activity 5050 takes burglary class 4 and 7511 liability class
    // 1.
    if (code == kActivityWithBurglaryClass4 && burglary == 0) burglary = 4;
    if (code == kActivityWithLiabilityClass1 && liability == 0) liability = 1;
    // Rates follow the final classes, fallbacks included; the fire class is not touched.
    site.ClassRate[HazardBurglary] = CTavrin::GetClassRate(HazardBurglary, burglary);
    site.ClassRate[HazardLiability] = CTavrin::GetClassRate(HazardLiability, liability);
}

// Without its approval the business-policy discount is no longer offered: its caption, list and
// value go out of sight (the offer has already dropped the discount).
void HideBusinessPolicyDiscount(CWnd& offerPage) {
    using namespace offer_page;
    for (const int id : {kBusinessPolicyCaption, kBusinessPolicyList, kBusinessPolicyValue})
        if (CWnd* control = offerPage.GetDlgItem(id)) control->ShowWindow(SW_HIDE);
}

// The pages take the aligned offer: each rebuilds its approval lists and shows its fields; the
// offer page also its controls that follow the approvals and the SME clause values.
void BringPagesInLine(CTavTabCtrl& tabs) {
    for (int site = 1; site <= tabs.GetSiteCount(); ++site) {
        // Lists are rebuilt before the page drops a category it no longer offers and before the
        // document is copied in; the rows are redrawn after the copy so they show the cleared
        // categories.
        ApplyApprovalsToPage(tabs, site);
        auto* page = dynamic_cast<CDlgTelephely*>(tabs.GetPage(site));
        const bool categoryRemoved = page && page->RemoveOffTariffCategory();
        CopyDocumentToPage(tabs, site, true);
        if (categoryRemoved) page->RefreshEquipmentCategoryRows();
    }
    ApplyApprovalsToPage(tabs, 0);
    CopyDocumentToPage(tabs, 0, true);
    UpdatePageControlStates(tabs, 0);
    if (!g_OfferApprovals.GetApprovalGranted(kBusinessPolicyApproval)) HideBusinessPolicyDiscount(*tabs.GetPage(0));
    ActivatePage(tabs, 0);
}

}  // namespace

ApprovalState ApprovalState::Of(const CTavrin& offer) {
    return ApprovalState{offer.ApprovalFlagsA, offer.ApprovalFlagsB, offer.Approvals.GetEntries()};
}

ApprovalChoiceLengths ApprovalChoiceLengths::Current() {
    const CEngedelyezes& approvals = g_OfferApprovals;
    const bool offTariff = CDlgTelephely::IsOffTariffCategoryOffered();
    ApprovalChoiceLengths lengths;
    lengths.EquipmentCategories = CTavrin::GetEquipmentCategoryCount() - (offTariff ? 0 : 1);
    lengths.PropertyDeductibles = CTelephely::GetPropertyDeductibleCount();
    lengths.BurglaryDeductibles = CTelephely::GetBurglaryDeductibleCount();
    // Approval 9 opens all nine glass limits; otherwise the offer's own count holds.
    lengths.GlassLimits = approvals.HasApproval(9) ? kAllGlassLimits : g_Offer.GetGlassLimitChoiceCount();
    lengths.PriorityTrades = CTavrin::GetPriorityTradeChoiceCount();
    // Three choices, four when bit 4 of flag set B is on.
    lengths.LoyaltyDiscounts = kOrdinaryChoices + (IsBitSet(g_ApprovalFlagsB, kLoyaltyFifteenBit) ? 1 : 0);
    lengths.RiskDiscounts = IsBitSet(g_ApprovalFlagsB, kRiskTwentyBit) ? CTavrin::GetRiskDiscountChoiceCount() : kOrdinaryChoices;
    return lengths;
}

void AlignSiteWithApprovals(CTelephely& site, const ApprovalChoiceLengths& before, const ApprovalChoiceLengths& after) {
    TakeActivityClasses(site);
    // Only a shortened list resets its choice, and it resets to 0 even when the chosen index still
    // fits.
    if (after.EquipmentCategories < before.EquipmentCategories) ClearOffTariffRows(site);
    if (after.PropertyDeductibles < before.PropertyDeductibles) site.PropertyDeductible = 0;
    if (after.BurglaryDeductibles < before.BurglaryDeductibles) site.BurglaryDeductible = 0;
}

void AlignOfferWithApprovals(CTavrin& offer, const ApprovalChoiceLengths& before) {
    const ApprovalChoiceLengths after = ApprovalChoiceLengths::Current();
    for (int site = 0; site < offer.SitesInUse(); ++site) AlignSiteWithApprovals(offer.Sites[static_cast<size_t>(site)], before, after);

    CAjanlat& header = offer.Header;
    if (after.GlassLimits < before.GlassLimits) header.GlassLimitChoice = 0;
    if (after.PriorityTrades < before.PriorityTrades) header.PriorityTradeDiscountChoice = 0;
    // Loyalty and risk choices reset on any change of length, growth included.
    if (after.LoyaltyDiscounts != before.LoyaltyDiscounts) header.LoyaltyDiscountChoice = 0;
    if (after.RiskDiscounts != before.RiskDiscounts) header.RiskDiscountChoice = 0;
    // Without approval 45 the extension clause's bit 15 and its two texts are cleared.
    if (!offer.Approvals.HasApproval(45)) {
        header.ClauseFlags &= ~(1 << kExtensionClauseBit);
        header.ExtensionCover.Empty();
        header.ExtensionTerritory.Empty();
    }
    if (!offer.Approvals.GetApprovalGranted(kBusinessPolicyApproval)) offer.BusinessPolicyDiscount = 0;
}

void CTavrinDlg::OnBnClickedApprovals() {
    const ApprovalState before = ApprovalState::Of(g_Offer);
    // Taken before the sheet runs, since Current reads the approvals as they stand.
    const ApprovalChoiceLengths lengths = ApprovalChoiceLengths::Current();
    CDlgAdmin sheet;
    // The sheet and the alignment work on what the pages show, not on older document values.
    CopyAllPagesToDocument(m_TabCtrl);
    sheet.m_Printable = g_ApprovalFlagsB & 1;
    sheet.DoModal();
    // Only bit 0 of flag set B is written back from the sheet's printable choice.
    g_ApprovalFlagsB = (g_ApprovalFlagsB & ~1) | (sheet.m_Printable ? 1 : 0);
    // When the approval state is unchanged, the offer and the pages are left as they are.
    if (ApprovalState::Of(g_Offer) == before) return;
    AlignOfferWithApprovals(g_Offer, lengths);
    BringPagesInLine(m_TabCtrl);
}
