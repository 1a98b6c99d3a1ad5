// The site sheet's cover rows on every exchange: the texts of site/SitePremiumTexts for the page's
// working copy written into the labels (a label only when its text or colour changes), the
// burglary share rule, the own rates of the tariff's equipment rows, and the contract premium in
// the main window's premium label while this page is the page of the selected tab.
#include <cstdint>

#include "app/shell/CTavTabCtrl.h"
#include "app/shell/MainWindowIds.h"
#include "document/CTavrin.h"
#include "platform/core/MessageBox.h"
#include "platform/gui/CLabel.h"
#include "site/CDlgTelephely.h"
#include "site/SiteSheetIds.h"

namespace {

using namespace site_sheet;

// Text and colour are set only when they differ, so unchanged labels are not rewritten. The colour
// is set only on a CLabel, and a missing control is skipped.
void WriteLabel(CWnd& parent, const CString& text, COLORREF colour, int id) {
    CWnd* control = parent.GetDlgItem(id);
    if (!control) return;
    if (control->GetWindowText() != text) control->SetWindowText(text);
    if (auto* label = dynamic_cast<CLabel*>(control); label && label->GetTextColor() != colour)
        label->SetTextColor(colour);
}

}  // namespace

// False when the parent is not a CTavTabCtrl, or when the page at the current tab index is a
// different page.
bool CDlgTelephely::IsSelectedPage() const {
    const auto* tabs = dynamic_cast<const CTavTabCtrl*>(GetParent());
    return tabs && tabs->GetPage(GetCurrentTabIndex()) == this;
}

// Writes the labels in the range [first, end), clipped to the number of labels, so an end past the
// list is harmless.
void CDlgTelephely::WriteCoverLabels(std::size_t first, std::size_t end) {
    const std::vector<SiteLabelText>& labels = m_ExchangeTexts->Labels;
    for (std::size_t i = first; i < end && i < labels.size(); ++i)
        WriteLabel(*this, labels[i].Text, labels[i].Colour, labels[i].Id);
}

void CDlgTelephely::ShowCoverRows() {
    // The texts are rebuilt on each exchange. The callback copies the page's working fields into a
    // site record, and the last argument says whether this page is the selected one.
    m_ExchangeTexts = BuildSitePremiumTexts(
        g_Offer, m_SiteIndex, [this](CTelephely& site) { m_Fields.CopyToSite(site, false); }, IsSelectedPage());
    const SitePremiumTexts& texts = *m_ExchangeTexts;
    if (texts.ShareLimitRefused) AfxMessageBox(kShareLimitMessage, MB_OK);
    // The share field and its list change only when the rule gives a different share.
    if (m_Fields.FirstRiskShare != texts.FirstRiskShare) {
        m_Fields.FirstRiskShare = texts.FirstRiskShare;
        if (CComboBox* list = List(kShareListId)) list->SetCurSel(texts.FirstRiskShare);
    }
    if (CWnd* list = GetDlgItem(kShareListId); list && (list->IsWindowEnabled() != 0) != texts.ShareListEnabled)
        list->EnableWindow(texts.ShareListEnabled ? TRUE : FALSE);
    // Only the labels before FirstEquipmentLabel are written here; ShowEquipmentRowsToSummary
    // writes the rest from the same texts. ShowContractPremium then drops them.
    WriteCoverLabels(0, texts.FirstEquipmentLabel);
}

void CDlgTelephely::ShowEquipmentRowsToSummary() {
    if (!m_ExchangeTexts) return;
    const SitePremiumTexts& texts = *m_ExchangeTexts;
    for (std::size_t row = 0; row < texts.EquipmentRateFields.size(); ++row) {
        const SitePremiumTexts::RateField& rate = texts.EquipmentRateFields[row];
        // Rows marked Keep, and rows whose field has no window, are left untouched.
        if (rate.Keep) continue;
        CQVNCurrencyEdit& field = Amount(kOwnRateIds[row]);
        if (!field.GetSafeHwnd()) continue;
        if (static_cast<std::int64_t>(field.GetValue()) != static_cast<std::int64_t>(rate.Value))
            field.SetValue(rate.Value, true);
    }
    WriteCoverLabels(texts.FirstEquipmentLabel, texts.Labels.size());
    if (CWnd* caption = GetDlgItem(kSummaryGlassCaptionId);
        caption && (caption->IsWindowEnabled() != 0) != texts.GlassEnabled)
        caption->EnableWindow(texts.GlassEnabled ? TRUE : FALSE);
}

void CDlgTelephely::ShowContractPremium() {
    if (m_ExchangeTexts && m_ExchangeTexts->HasContractLabel) {
        CWnd* window = this;
        while (CWnd* parent = window->GetParent()) window = parent;
        // A page with no parent has no main window to write to.
        if (window != this) {
            const PremiumLabelText& label = m_ExchangeTexts->ContractLabel;
            WriteLabel(*window, label.Text, label.Colour, main_window::kPremiumLabel);
        }
    }
    // The texts are dropped in every case, so ShowEquipmentRowsToSummary does nothing until
    // ShowCoverRows builds them again.
    m_ExchangeTexts.reset();
}
