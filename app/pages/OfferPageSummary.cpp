// The offer page's premium summary and the main window's premium label: the engine prices the
// offer with the page's values standing in for the offer's, and the page shows what it answers.

#include "app/pages/CDlgAjanlat.h"
#include "app/pages/OfferPageIds.h"
#include "app/shell/MainWindowIds.h"
#include "document/CTavrin.h"
#include "engine/OfferPagePremiums.h"
#include "engine/PagePremiums.h"
#include "engine/PageValues.h"

using namespace offer_page;

OfferPagePremiums CDlgAjanlat::PriceWithPageValues() {
    CTavrin& offer = g_Offer;
    OfferLevelValues values{offer.Header, m_NoTurnover, m_BusinessPolicyDiscount};
    CopyFieldsTo(values.Header, false);
    return AskWithOfferValues(offer, values, [this, &offer] { return PriceOffer(offer); });
}

OfferPagePremiums CDlgAjanlat::PriceOffer(CTavrin& offer) {
    const OfferPagePremiums p = GetOfferPagePremiums(offer);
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
    const PremiumLabelText text = BuildMainWindowPremium(premiums);
    if (label->GetWindowText() != text.Text) label->SetWindowText(text.Text);
    SetLabelColour(*label, text.Colour);
}
