// The offer page's premium summary and the main window's premium label: the engine prices the
// offer with the page's values standing in for the offer's, and the page shows what it answers.

#include "app/pages/CDlgAjanlat.h"
#include "app/pages/OfferPageIds.h"
#include "app/shell/MainWindowIds.h"
#include "document/CEquipmentTable.h"
#include "document/CTavrin.h"
#include "engine/PageValues.h"
#include "engine/PagePremiums.h"
#include "engine/SiteSums.h"

using namespace offer_page;

OfferPagePremiums CDlgAjanlat::PriceWithPageValues() {
    CTavrin& offer = g_Offer;
    OfferLevelValues values{offer.Header, m_NoTurnover, m_BusinessPolicyDiscount};
    CopyFieldsTo(values.Header, false);
    return AskWithOfferValues(offer, values, [this, &offer] { return PriceOffer(offer); });
}

OfferPagePremiums CDlgAjanlat::PriceOffer(CTavrin& offer) {
    // One answer: the sums of all sites that band the site premiums, and which sites' table rows
    // count, are worked out once for all its questions (none of them changes a site's sums).
    const BandingSumsScope bandingSums(offer);
    const CEquipmentTable::RowValidityScope tableRows;
    OfferPagePremiums p;
    p.Property = offer.SumSitePropertyPremiums();
    p.Burglary = offer.SumSiteBurglaryPremiums();
    p.Equipment = offer.GetEquipmentPremium();
    p.HasComputerPremium = offer.GetComputerPremium() != 0;
    p.DataBackup = offer.SumSiteDataBackupPremiums();
    p.Glass = offer.GetGlassPremium(m_GlassScope, m_GlassLimit);
    p.Winery = offer.SumSiteWineryPremiums();
    p.Solar = offer.SumSiteSolarPremiums();
    p.Courier = offer.CalcCourierRobberyPremium(static_cast<unsigned>(m_CourierSum));
    p.Interruption = offer.GetInterruptionPremium();
    p.SolarInterruption = offer.GetSolarInterruptionPremium();
    p.Transit = offer.GetTransitPremium();
    p.LiabilityCovers = offer.GetLiabilityFigures();
    p.General = p.LiabilityCovers.General.Premium;
    p.Employer = p.LiabilityCovers.Employer.Premium;
    p.Product = p.LiabilityCovers.Product.Premium;
    p.ProductIfTaken = GetProductPremiumIfTaken(offer);
    p.Pupils = p.LiabilityCovers.PupilPremium;
    p.Liability = p.LiabilityCovers.Total;
    p.PropertyWithMinimum = CTavrin::ApplyBasicMinimum(p.Property);
    p.EquipmentWithMinimum = CTavrin::ApplyElectricalMinimum(p.Equipment);
    p.LiabilityWithMinimum = CTavrin::ApplyLiabilityMinimum(p.Liability, m_GeneralLimit);
    p.ComputerMinimumApplied = offer.IsComputerMinimumPremiumApplied() != 0;

    p.PropertySum = offer.SumSitePropertySums();
    p.BurglaryFirstRisk = offer.SumSiteBurglaryFirstRisk();
    p.EquipmentSum = offer.SumSiteEquipmentSums();
    p.GlassLimit = offer.GetGlassLimit(m_GlassScope, m_GlassLimit);
    p.SolarSum = offer.GetTotalSolarSum();
    p.CourierSum = static_cast<unsigned>(m_CourierSum);
    p.OtherCovers = offer.GetOfferCoverFigures();
    p.TransitSum = p.OtherCovers.TransitSum;
    p.InterruptionLimit = CTavrin::GetInterruptionLimit(static_cast<unsigned>(m_InterruptionBase), m_InterruptionPeriod);
    p.SolarInterruptionAmount =
        p.SolarInterruption != 0 ? CNaperomuUzemszunet::CalcPeriodAmount(static_cast<unsigned>(m_SolarBase), m_SolarPeriod)
                                 : 0u;

    p.ComputerCoverState = offer.GetOfferComputerCoverState();
    p.BasicCoverOnly = offer.IsBasicCoverOnly() != 0;
    p.WineryShown = GetCountedWineryPremium(offer) != 0 || offer.HasWineryApprovalTick() != 0;
    if (p.WineryShown) p.WineryClass = offer.GetWineryClassText();
    p.DiscountPercent = offer.GetTariffDiscountPercent();
    p.Totals = GetOfferSummaryFigures(offer);

    // The clause text names the covers the page's values give.
    HeaderOf(offer).BuildOfferClauseText();
    m_InterruptionLimit = p.InterruptionLimit;
    m_SolarInterruptionAmount = p.SolarInterruptionAmount;
    return p;
}

void CDlgAjanlat::ShowSummary(const OfferPagePremiums& premiums) {
    const OfferSummaryChoices choices{m_GlassScope,    m_InterruptionPeriod, m_SolarPeriod, m_TransitLoading,
                                      m_TransitTheft,  m_GeneralLimit,       m_EmployerLimit, m_ProductLimit,
                                      m_TermKind,      m_ShortTermIndex};
    for (const SummaryLabel& label : BuildSummaryValues(premiums, choices)) ShowColoured(label.Id, label.Text, label.Red);
    ShowText(kClauseBox, g_Offer.OfferClauseText);
    for (const SummaryLabel& label : BuildSummaryCaptions(premiums, choices)) ShowText(label.Id, label.Text);
}

// The label belongs to the window that holds the tab control the page sits in.
void CDlgAjanlat::ShowMainWindowPremium(const OfferPagePremiums& premiums) {
    CWnd* window = this;
    while (CWnd* parent = window->GetParent()) window = parent;
    auto* label = window != this ? dynamic_cast<CLabel*>(window->GetDlgItem(main_window::kPremiumLabel)) : nullptr;
    if (!label) return;
    const SummaryLabel text = BuildMainWindowPremium(premiums);
    if (label->GetWindowText() != text.Text) label->SetWindowText(text.Text);
    SetLabelColour(*label, text.Red ? kRaisedPremiumColour : RGB(0, 0, 0));
}
