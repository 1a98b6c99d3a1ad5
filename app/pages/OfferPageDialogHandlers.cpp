// The offer page's buttons that open dialogs: the internal multipliers of the offer-level covers,
// the information viewers, the direct-debit mandate, the SME clauses and the offer clauses.
#include "app/dialogs/CDlgDijfizeto.h"
#include "app/dialogs/CDlgInfoEngedely.h"
#include "app/pages/CDlgAjanlat.h"
#include "app/pages/OfferPageIds.h"
#include "app/shell/UserLevel.h"
#include "document/CTavrin.h"
#include "engine/TariffTables.h"
#include "platform/core/MessageBox.h"
#include "site/dialogs/CDlgExtra.h"
#include "site/dialogs/CDlgZaradekAjanlat.h"
#include "site/dialogs/CDlgZaradekKKV.h"

using namespace offer_page;

namespace {

constexpr int kFirstOfferModule = 5;  // the glass; the eight buttons' modules follow in slot order

// The older payer fields of the offer follow the mandate (files of earlier versions carry only
// those).
void MirrorMandate(CTavrin& offer) {
    const CInkasszo& m = offer.Mandate;
    offer.MandateStartDate = m.PaymentStart;
    offer.MandatePayerChoice = m.PayerChoice;
    offer.MandateHolderName = m.HolderName;
    offer.MandateHolderStreet = m.HolderStreet;
    offer.MandateHolderPostalCode = m.HolderPostalCode;
    offer.MandateHolderTown = m.HolderTown;
    offer.MandateAccount1 = m.Account1;
    offer.MandateAccount2 = m.Account2;
    offer.MandateAccount3 = m.Account3;
    offer.MandateBankName = m.BankName;
    offer.MandateBankAddress = m.BankAddress;
}

}  // namespace

// ---- Internal multipliers ----

int CDlgAjanlat::EditModuleMultiplier(int module) {
    if (!CommandLineAllowsMultipliers()) return 0;
    CAjanlat& h = g_Offer.Header;
    CDlgExtra dialog(this);
    dialog.m_Caption = g_ModuleTable.at(static_cast<size_t>(module)).Name;
    dialog.m_Module = module;
    dialog.m_ActivityCode = -1;
    for (size_t i = 0; i < CAjanlat::Multipliers.size(); ++i) dialog.m_Multipliers[i] = h.*CAjanlat::Multipliers[i];
    if (dialog.DoModal() != IDOK) return 0;
    for (size_t i = 0; i < CAjanlat::Multipliers.size(); ++i) h.*CAjanlat::Multipliers[i] = dialog.m_Multipliers[i];
    return 1;
}

// The button shows its slot's multiplier; the page is priced with it at once.
void CDlgAjanlat::OnMultiplierClicked(size_t slot) {
    if (!EditModuleMultiplier(kFirstOfferModule + static_cast<int>(slot))) return;
    SetMultiplierCaption(kMultiplierButtons[slot], g_Offer.Header.*CAjanlat::Multipliers[slot]);
    UpdateData(TRUE);
}

void CDlgAjanlat::OnBnClickedGlassMultiplier() { OnMultiplierClicked(0); }
void CDlgAjanlat::OnBnClickedCourierRobberyMultiplier() { OnMultiplierClicked(1); }
void CDlgAjanlat::OnBnClickedInterruptionMultiplier() { OnMultiplierClicked(2); }
void CDlgAjanlat::OnBnClickedTransitMultiplier() { OnMultiplierClicked(3); }
void CDlgAjanlat::OnBnClickedGeneralLiabilityMultiplier() { OnMultiplierClicked(4); }
void CDlgAjanlat::OnBnClickedEmployerLiabilityMultiplier() { OnMultiplierClicked(5); }
void CDlgAjanlat::OnBnClickedProductLiabilityMultiplier() { OnMultiplierClicked(6); }
void CDlgAjanlat::OnBnClickedStudentLiabilityMultiplier() { OnMultiplierClicked(7); }

// ---- Information ----

void CDlgAjanlat::OnBnClickedDiscountInfo() { ShowInfoViewer(this, "Információk az engedményekről", kDiscountsText); }

void CDlgAjanlat::OnBnClickedPriorityTradeInfo() { ShowInfoViewer(this, "Kiemelt szakmák listája", kPriorityTradesText); }

void CDlgAjanlat::OnBnClickedInterruptionBaseInfo() {
    AfxMessageBox("éves nyereség + folyamatos éves üzemi költségek", MB_OK | MB_ICONINFORMATION);
}

// ---- Mandate and clauses ----

void CDlgAjanlat::OnBnClickedDirectDebit() {
    CDlgDijfizeto dialog(this);
    dialog.LoadFrom(g_Offer.Mandate);
    if (dialog.DoModal() != IDOK) return;
    dialog.StoreTo(g_Offer.Mandate);
    MirrorMandate(g_Offer);
}

// The dialog stores its own choices on OK.
void CDlgAjanlat::OnBnClickedSmeClauses() {
    UpdateData(TRUE);
    CDlgZaradekKKV dialog(this);
    dialog.m_smePage.LoadFromOffer(g_Offer);
    dialog.DoModal();
}

// The dialog stores the clause choices and texts on OK; the page then rebuilds the clause text
// from them.
void CDlgAjanlat::OnBnClickedClauses() {
    UpdateData(TRUE);
    g_Offer.Header.NoProductLiability = m_NoProductLiability;
    CDlgZaradekAjanlat dialog(this);
    dialog.m_offerPage.LoadFromOffer(g_Offer);
    dialog.m_SeparatePage = g_Offer.OfferClausePage;
    if (dialog.DoModal() != IDOK) return;
    g_Offer.OfferClausePage = dialog.m_SeparatePage;
    g_Offer.OfferClauseText = g_Offer.Header.BuildChosenClausesText();
    UpdateData(TRUE);
    ShowText(kClauseBox, g_Offer.OfferClauseText);
}
