// The offer page's message map and its reactions to the user's edits, lists, boxes and pickers. A
// changed list or box re-reads the page (which prices it anew); a changed amount is stored (the
// exchange never reads the amount edits) and the page shown again. The buttons that open dialogs
// are in OfferPageDialogHandlers.cpp.
#include <cmath>

#include "app/pages/CDlgAjanlat.h"
#include "app/pages/OfferPageIds.h"
#include "document/CTavrin.h"
#include "document/FixedTerm.h"
#include "engine/UnderwritingThresholds.h"
#include "platform/core/MessageBox.h"
#include "platform/gui/Notifications.h"

using namespace offer_page;

namespace {

constexpr const char* kFixedTermDirectDebit = "Határozott tartamú szerződés esetén inkasszó fizetési mód nem alkalmazható";
constexpr const char* kEmployerAboveGeneral =
    "A munkáltatói felelősség kártérítési limite nem lehet magasabb, mint az általános felelősség kártérítési limite.";
constexpr const char* kProductAboveGeneral =
    "A termék/szolgáltatói felelősség kártérítési limite nem lehet magasabb, mint az általános felelősség kártérítési "
    "limite.";
constexpr const char* kFuneralLimitWarning =
    "10 millió Ft-nál magasabb árbevétel esetén a kártérítési limit nem lehet kisebb az 5/15-ös limitpárnál.";
constexpr UINT kSolarLiabilityExclusion = 702;
constexpr int kDirectDebit = 0;                     // "Inkasszó" in the method list
constexpr int kMonthly = 0;                         // "Havi" in the frequency list
constexpr int kFirstPremium = 1;                    // "Első díj" in the payment-rule list

}  // namespace

const MessageMap* CDlgAjanlat::GetMessageMap() const {
    using T = CDlgAjanlat;
    static const MessageMap map(COfferPage::GetMessageMap(), {
        // Internal multipliers and information
        ON_BN_CLICKED(kGlassMultiplierButton, &T::OnBnClickedGlassMultiplier),
        ON_BN_CLICKED(kCourierMultiplierButton, &T::OnBnClickedCourierRobberyMultiplier),
        ON_BN_CLICKED(kInterruptionMultiplierButton, &T::OnBnClickedInterruptionMultiplier),
        ON_BN_CLICKED(kTransitMultiplierButton, &T::OnBnClickedTransitMultiplier),
        ON_BN_CLICKED(kGeneralMultiplierButton, &T::OnBnClickedGeneralLiabilityMultiplier),
        ON_BN_CLICKED(kEmployerMultiplierButton, &T::OnBnClickedEmployerLiabilityMultiplier),
        ON_BN_CLICKED(kProductMultiplierButton, &T::OnBnClickedProductLiabilityMultiplier),
        ON_BN_CLICKED(kPupilMultiplierButton, &T::OnBnClickedStudentLiabilityMultiplier),
        ON_BN_CLICKED(kDiscountInfo, &T::OnBnClickedDiscountInfo),
        ON_BN_CLICKED(kPriorityTradeInfo, &T::OnBnClickedPriorityTradeInfo),
        ON_BN_CLICKED(kInterruptionBaseInfo, &T::OnBnClickedInterruptionBaseInfo),
        // Amounts
        ON_EN_CHANGE(kCourierSum, &T::OnEnChangeCourierRobberySum),
        ON_EN_CHANGE(kInterruptionBase, &T::OnEnChangeInterruptionBase),
        ON_EN_CHANGE(kVehicleValues[0], &T::OnEnChangeVehicle1Value),
        ON_EN_CHANGE(kVehicleValues[1], &T::OnEnChangeVehicle2Value),
        ON_EN_CHANGE(kVehicleValues[2], &T::OnEnChangeVehicle3Value),
        ON_EN_CHANGE(kEmployees, &T::OnEnChangeEmployees),
        ON_EN_CHANGE(kPupils, &T::OnEnChangeStudents),
        ON_EN_CHANGE(kSolarBase, &T::OnEnChangeSolarInterruptionBase),
        ON_EN_CHANGE(kTurnover, &T::OnEnChangeTurnover),
        // Interruption and its solar-plant form
        ON_CBN_SELCHANGE(kSolarPeriod, &T::OnCbnSelchangeSolarInterruptionPeriod),
        ON_CBN_SELCHANGE(kSolarCoverKind, &T::OnCbnSelchangeSolarInterruptionModule),
        ON_CBN_SELCHANGE(kInterruptionPeriod, &T::OnCbnSelchangeInterruptionPeriod),
        // Discounts
        ON_BN_CLICKED(kTermDiscount, &T::OnBnClickedTermDiscount),
        ON_BN_CLICKED(kStartUpDiscount, &T::OnBnClickedStartupDiscount),
        ON_CBN_SELCHANGE(kLoyaltyList, &T::OnCbnSelchangeLoyaltyDiscount),
        ON_CBN_SELCHANGE(kAgentList, &T::OnCbnSelchangeRepresentativeDiscount),
        ON_CBN_SELCHANGE(kSpecialistList, &T::OnCbnSelchangeSpecialistDiscount),
        ON_CBN_SELCHANGE(kRiskList, &T::OnCbnSelchangeRiskDiscount),
        ON_CBN_SELCHANGE(kDirectDebitList, &T::OnCbnSelchangeDirectDebitDiscount),
        ON_CBN_SELCHANGE(kQuantityList, &T::OnCbnSelchangeQuantityDiscount),
        ON_CBN_SELCHANGE(kBusinessPolicyList, &T::OnCbnSelchangeBusinessPolicyDiscount),
        ON_CBN_SELCHANGE(kPriorityTradeList, &T::OnFieldChanged),
        // Liability
        ON_CBN_SELCHANGE(kGeneralLimit, &T::OnCbnSelchangeGeneralLiabilityLimit),
        ON_CBN_SELCHANGE(kEmployerLimit, &T::OnCbnSelchangeEmployerLiabilityLimit),
        ON_CBN_SELCHANGE(kProductLimit, &T::OnCbnSelchangeProductLiabilityLimit),
        ON_CBN_SELCHANGE(kLiabilityDeductible, &T::OnFieldChanged),
        ON_BN_CLICKED(kNoProductLiability, &T::OnFieldChanged),
        // Glass, goods in transit
        ON_BN_CLICKED(kGlassItemised, &T::OnBnClickedGlassScope),
        ON_BN_CLICKED(kGlassFirstLoss, &T::OnBnClickedGlassScope),
        ON_CBN_SELCHANGE(kGlassLimitList, &T::OnFieldChanged),
        ON_BN_CLICKED(kTransitLoading, &T::OnFieldChanged),
        ON_BN_CLICKED(kTransitTheft, &T::OnFieldChanged),
        ON_EN_UPDATE(kVehicleNames[0], &T::OnFieldChanged),
        ON_EN_UPDATE(kVehicleNames[1], &T::OnFieldChanged),
        ON_EN_UPDATE(kVehicleNames[2], &T::OnFieldChanged),
        ON_EN_UPDATE(kVehiclePlates[0], &T::OnFieldChanged),
        ON_EN_UPDATE(kVehiclePlates[1], &T::OnFieldChanged),
        ON_EN_UPDATE(kVehiclePlates[2], &T::OnFieldChanged),
        ON_EN_UPDATE(kLoyaltyPolicyNumber, &T::OnFieldChanged),
        // Term and payment
        ON_BN_CLICKED(kTermIndefinite, &T::OnBnClickedTermKind),
        ON_BN_CLICKED(kTermFixed, &T::OnBnClickedTermKind),
        ON_CBN_SELCHANGE(kMethodList, &T::OnCbnSelchangePaymentMethod),
        ON_CBN_SELCHANGE(kFrequencyList, &T::OnCbnSelchangePaymentFrequency),
        ON_BN_CLICKED(kStartKnown, &T::OnBnClickedStartDateKnown),
        ON_NOTIFY(DTN_CLOSEUP, kInsuranceStart, &T::OnDtnCloseupStartDate),
        ON_NOTIFY(DTN_USERSTRING, kInsuranceStart, &T::OnDateNotify),
        ON_NOTIFY(NM_KILLFOCUS, kInsuranceStart, &T::OnDateNotify),
        ON_NOTIFY(DTN_CLOSEUP, kCoverStart, &T::OnDateNotify),
        ON_NOTIFY(DTN_USERSTRING, kCoverStart, &T::OnDateNotify),
        ON_NOTIFY(DTN_CLOSEUP, kInsuranceEnd, &T::OnDateNotify),
        ON_NOTIFY(DTN_USERSTRING, kInsuranceEnd, &T::OnDateNotify),
        ON_NOTIFY(NM_KILLFOCUS, kInsuranceEnd, &T::OnDateNotify),
        // Mandate and clauses
        ON_BN_CLICKED(kDirectDebitButton, &T::OnBnClickedDirectDebit),
        ON_BN_CLICKED(kSmeClausesButton, &T::OnBnClickedSmeClauses),
        ON_BN_CLICKED(kClausesButton, &T::OnBnClickedClauses),
        // The page itself
        ON_WM_CTLCOLOR(&T::OnCtlColor),
        ON_WM_VSCROLL(&T::OnVScroll),
        ON_WM_MOUSEWHEEL(&T::OnMouseWheel),
        ON_WM_SIZE(&T::OnSize),
        ON_WM_DESTROY(&T::OnDestroy),
    });
    return &map;
}

// ---- Amounts ----

int* CDlgAjanlat::AmountField(int id) {
    const std::array<int*, 9> fields{&m_CourierSum,       &m_InterruptionBase, &m_VehicleValues[0],
                                     &m_VehicleValues[1], &m_VehicleValues[2], &m_Turnover,
                                     &m_Employees,        &m_Pupils,           &m_SolarBase};
    for (size_t i = 0; i < kAmountEdits.size(); ++i)
        if (kAmountEdits[i] == id) return fields[i];
    return nullptr;
}

// The edit's value cut toward zero; the edit holds at most nine digits.
bool CDlgAjanlat::StoreAmount(int id) {
    if (!m_Initialised) return false;
    int* field = AmountField(id);
    auto* edit = dynamic_cast<CQVNEdit::NumericBehavior*>(GetDlgItem(id));
    if (!field || !edit) return false;
    *field = static_cast<int>(std::trunc(edit->GetValue()));
    return true;
}

void CDlgAjanlat::OnAmountChanged(UINT id) {
    if (StoreAmount(static_cast<int>(id))) UpdateData(FALSE);
}

void CDlgAjanlat::OnEnChangeCourierRobberySum() { OnAmountChanged(kCourierSum); }
void CDlgAjanlat::OnEnChangeInterruptionBase() { OnAmountChanged(kInterruptionBase); }
void CDlgAjanlat::OnEnChangeVehicle1Value() { OnAmountChanged(kVehicleValues[0]); }
void CDlgAjanlat::OnEnChangeVehicle2Value() { OnAmountChanged(kVehicleValues[1]); }
void CDlgAjanlat::OnEnChangeVehicle3Value() { OnAmountChanged(kVehicleValues[2]); }
void CDlgAjanlat::OnEnChangeEmployees() { OnAmountChanged(kEmployees); }
void CDlgAjanlat::OnEnChangeStudents() { OnAmountChanged(kPupils); }
void CDlgAjanlat::OnEnChangeSolarInterruptionBase() { OnAmountChanged(kSolarBase); }

int CDlgAjanlat::FindClauseMarker() const {
    const CWnd* box = GetDlgItem(kClauseBox);
    if (!box) return 0;
    CString marker;
    marker.LoadString(kSolarLiabilityExclusion);
    return box->GetWindowText().Find(marker) + 1;
}

// The solar plants' liability exclusion stands in the clause text exactly while the offer has a
// general liability premium: the turnover decides that premium, so the text follows it at once.
void CDlgAjanlat::OnEnChangeTurnover() {
    if (!StoreAmount(kTurnover)) return;
    if (g_Offer.HasSolarPremium()) {
        CAjanlat& h = g_Offer.Header;
        h.Turnover = m_Turnover;
        h.LiabilityDeductibleChoice = m_LiabilityDeductible;
        h.GeneralLiabilityLimitChoice = m_GeneralLimit;
        const bool liability = g_Offer.HasGeneralLiabilityPremium() != 0;
        if (liability == (FindClauseMarker() == 0)) {
            h.BuildOfferClauseText();
            ShowText(kClauseBox, g_Offer.OfferClauseText);
        }
    }
    UpdateData(FALSE);
}

// ---- Lists ----

void CDlgAjanlat::OnCbnSelchangeInterruptionPeriod() { OnFieldChanged(); }
void CDlgAjanlat::OnBnClickedTermDiscount() { OnFieldChanged(); }
void CDlgAjanlat::OnBnClickedStartupDiscount() { OnFieldChanged(); }
void CDlgAjanlat::OnCbnSelchangeLoyaltyDiscount() { OnFieldChanged(); }
void CDlgAjanlat::OnCbnSelchangeRepresentativeDiscount() { OnFieldChanged(); }
void CDlgAjanlat::OnCbnSelchangeSpecialistDiscount() { OnFieldChanged(); }
void CDlgAjanlat::OnCbnSelchangeRiskDiscount() { OnFieldChanged(); }
void CDlgAjanlat::OnCbnSelchangeDirectDebitDiscount() { OnFieldChanged(); }
void CDlgAjanlat::OnDtnCloseupStartDate(NMHDR* header, LRESULT* result) { OnDateNotify(header, result); }

void CDlgAjanlat::OnCbnSelchangeSolarInterruptionPeriod() {
    m_SolarPeriod = m_PlainLists[1].GetCurSel();
    UpdateData(FALSE);
}

void CDlgAjanlat::OnCbnSelchangeSolarInterruptionModule() {
    m_SolarCoverKind = m_PlainLists[2].GetCurSel();
    UpdateData(FALSE);
}

void CDlgAjanlat::OnCbnSelchangeQuantityDiscount() {
    ShowText(kQuantityNote, GetQuantityDiscountNote(static_cast<CComboBox*>(GetDlgItem(kQuantityList))->GetCurSel()));
    UpdateData(TRUE);
}

// Only this list writes the offer's business-policy discount.
void CDlgAjanlat::OnCbnSelchangeBusinessPolicyDiscount() {
    g_Offer.BusinessPolicyDiscount = static_cast<CComboBox*>(GetDlgItem(kBusinessPolicyList))->GetCurSel();
    UpdateData(TRUE);
}

// ---- Liability limits, compared by their index in the lists ----

// A lower general limit brings the employer's and the product/service limit down with it; an
// index the shorter list does not hold falls back to its first item.
void CDlgAjanlat::OnCbnSelchangeGeneralLiabilityLimit() {
    CAjanlat& h = g_Offer.Header;
    const int general = static_cast<CComboBox*>(GetDlgItem(kGeneralLimit))->GetCurSel();
    m_GeneralLimit = h.GeneralLiabilityLimitChoice = general;
    const auto cap = [this, general](int id, int& field, int& stored) {
        auto& list = *static_cast<CComboBox*>(GetDlgItem(id));
        if (field <= general) return;
        field = general < list.GetCount() ? general : 0;
        list.SetCurSel(field);
        stored = field;
    };
    cap(kEmployerLimit, m_EmployerLimit, h.EmployerLiabilityLimitChoice);
    cap(kProductLimit, m_ProductLimit, h.ProductLiabilityLimitChoice);
    UpdateData(TRUE);
}

bool CDlgAjanlat::AcceptLimitBelowGeneral(int id, int& field, int& stored, const char* refusal) {
    auto& list = *static_cast<CComboBox*>(GetDlgItem(id));
    const int previous = field;
    field = stored = list.GetCurSel();
    if (field <= m_GeneralLimit) return true;
    field = stored = previous;
    list.SetCurSel(previous);
    AfxMessageBox(refusal, MB_OK);
    return false;
}

void CDlgAjanlat::OnCbnSelchangeEmployerLiabilityLimit() {
    AcceptLimitBelowGeneral(kEmployerLimit, m_EmployerLimit, g_Offer.Header.EmployerLiabilityLimitChoice, kEmployerAboveGeneral);
    UpdateData(TRUE);
}

// Funeral services with a turnover above 10 million forints should keep at least the 5/15 limit
// pair: the user is told, the choice stays.
void CDlgAjanlat::OnCbnSelchangeProductLiabilityLimit() {
    if (AcceptLimitBelowGeneral(kProductLimit, m_ProductLimit, g_Offer.Header.ProductLiabilityLimitChoice, kProductAboveGeneral) &&
        IsFuneralProductLimitTooLow(g_Offer, m_Turnover, m_ProductLimit))
        AfxMessageBox(kFuneralLimitWarning, MB_OK);
    UpdateData(TRUE);
}

// ---- Glass, term and payment ----

// The first-loss limit is chosen only for the glass of all sites.
void CDlgAjanlat::OnBnClickedGlassScope() {
    const bool itemised = static_cast<CButton*>(GetDlgItem(kGlassItemised))->GetCheck() == BST_CHECKED;
    EnableGlassLimit(!itemised);
    UpdateData(TRUE);
}

// A fixed-term contract has its own start and end, is paid in one sum by the first premium, and
// takes neither the term discount nor the specialist's, risk and direct-debit discounts. Direct
// debit chosen before is only pointed out: the payment method stays.
void CDlgAjanlat::OnBnClickedTermKind() {
    const bool fixed = static_cast<CButton*>(GetDlgItem(kTermIndefinite))->GetCheck() != BST_CHECKED;
    EnableTermControls(fixed);
    if (fixed) {
        SelectListItem(kPaymentRuleList, kFirstPremium);
        m_PaymentRule = kFirstPremium;
    }
    EnableControl(kStartKnown, !fixed);
    if (!fixed && m_StartKnownBox.GetCheck() == BST_CHECKED) {
        EnableControl(kCoverStart, true);
    } else {
        EnableControl(kCoverStart, false);
        m_StartKnownBox.SetCheck(BST_UNCHECKED);
        m_CoverStartKnown = 0;
    }
    ShowTermSummaryRows(fixed);
    if (fixed) {
        static_cast<CButton*>(GetDlgItem(kTermDiscount))->SetCheck(BST_UNCHECKED);
        m_SpecialistDiscount = m_RiskDiscount = m_DirectDebitDiscount = 0;
        for (int id : {kSpecialistList, kRiskList, kDirectDebitList}) {
            SelectListItem(id, 0);
            EnableControl(id, false);
        }
        if (m_PaymentMethod == kDirectDebit) AfxMessageBox(kFixedTermDirectDebit, MB_OK);
    } else {
        EnableControl(kSpecialistList, true);
        EnableControl(kRiskList, true);
        EnableControl(kDirectDebitList, m_PaymentMethod == kDirectDebit);
    }
    UpdateData(TRUE);
}

// Only direct debit takes the direct-debit discount and the mandate; choosing it asks for the
// mandate in three copies.
void CDlgAjanlat::OnCbnSelchangePaymentMethod() {
    if (static_cast<CComboBox*>(GetDlgItem(kMethodList))->GetCurSel() != kDirectDebit) {
        m_DirectDebitDiscount = 0;
        SelectListItem(kDirectDebitList, 0);
        EnableControl(kDirectDebitList, false);
        EnableControl(kDirectDebitButton, false);
    } else {
        if (!IsFixedTerm(m_TermKind)) EnableControl(kDirectDebitList, true);
        else AfxMessageBox(kFixedTermDirectDebit, MB_OK);
        EnableControl(kDirectDebitButton, true);
        g_Offer.Mandate.PrintThreeCopies = 1;
    }
    UpdateData(TRUE);
}

// Monthly payment is collected by direct debit only.
void CDlgAjanlat::OnCbnSelchangePaymentFrequency() {
    if (static_cast<CComboBox*>(GetDlgItem(kFrequencyList))->GetCurSel() == kMonthly) {
        SelectListItem(kMethodList, kDirectDebit);
        EnableControl(kMethodList, false);
        if (!IsControlEnabled(kDirectDebitList)) EnableControl(kDirectDebitList, true);
    } else if (!IsControlEnabled(kMethodList)) {
        EnableControl(kMethodList, true);
    }
    UpdateData(TRUE);
    ShowPaymentSurchargeLabel();
}

void CDlgAjanlat::OnBnClickedStartDateKnown() {
    m_CoverStartKnown = m_StartKnownBox.GetCheck() == BST_CHECKED ? 1 : 0;
    EnableControl(kCoverStart, m_CoverStartKnown != 0);
    UpdateData(TRUE);
}
