/*
 * One page of the offer form, holding the cover, liability, discount, term and payment choices.
 * CopyFromDocument fills the members from g_Offer and CopyToDocument writes them back; when full
 * is false, the transit vehicle names and plates and the cover start are skipped in both
 * directions. ApplyApprovals refills the lists that depend on approvals and the user mode, and
 * UpdateControlStates sets which controls are enabled and what labels show. The small helpers skip
 * any control that does not exist, and the scrolling work goes to the shared form-scroll functions
 * through m_Scroll.
 */
#include "app/pages/CDlgAjanlat.h"

#include "app/controls/SwallowEnterEsc.h"
#include "app/pages/OfferPageIds.h"
#include "document/CTavrin.h"
#include "document/ProgramGlobals.h"
#include "platform/canvas/CDC.h"
#include "platform/core/DialogTemplate.h"

using namespace offer_page;

// m_Background is the brush that OnCtlColor hands to captions and buttons.
CDlgAjanlat::CDlgAjanlat() : COfferPage(IDD), m_Background(g_DialogColours[1]) {}

CDlgAjanlat::~CDlgAjanlat() = default;

BOOL CDlgAjanlat::PreTranslateMessage(MSG* msg) { return SwallowEnterEsc(*this, msg); }

// The captions, check boxes and radio buttons that have no colours of their own are drawn on the
// page's light blue.
HBRUSH CDlgAjanlat::OnCtlColor(CDC* dc, CWnd* control, UINT kind) {
    if (kind == CTLCOLOR_STATIC || kind == CTLCOLOR_BTN) {
        // The text background matches the brush so text cells do not show a different colour.
        dc->SetBkColor(m_Background.Colour());
        return &m_Background;
    }
    // Edits and lists keep the base page's colours.
    return COfferPage::OnCtlColor(dc, control, kind);
}

// ---- Transfer to and from the offer ----

void CDlgAjanlat::CopyFieldsTo(CAjanlat& h, bool full) const {
    h.GlassCoverKind = m_GlassScope;
    h.GlassLimitChoice = m_GlassLimit;
    h.CourierRobberySum = m_CourierSum;
    h.InterruptionBasis = m_InterruptionBase;
    h.InterruptionPeriodChoice = m_InterruptionPeriod;
    h.SolarInterruption.Amount = m_SolarBase;
    h.SolarInterruption.PeriodIndex = m_SolarPeriod;
    h.SolarInterruption.CoverKind = m_SolarCoverKind;
    h.TransitLoading = m_TransitLoading;
    h.TransitTheft = m_TransitTheft;
    h.TransitValue1 = m_VehicleValues[0];
    h.TransitValue2 = m_VehicleValues[1];
    h.TransitValue3 = m_VehicleValues[2];
    h.Turnover = m_Turnover;
    h.EmployeeCount = m_Employees;
    h.PupilCount = m_Pupils;
    h.LiabilityDeductibleChoice = m_LiabilityDeductible;
    h.GeneralLiabilityLimitChoice = m_GeneralLimit;
    h.EmployerLiabilityLimitChoice = m_EmployerLimit;
    h.ProductLiabilityLimitChoice = m_ProductLimit;
    h.NoProductLiability = m_NoProductLiability;
    h.TermDiscount = m_TermDiscount;
    h.StartUpDiscount = m_StartUpDiscount;
    h.LoyaltyDiscountChoice = m_LoyaltyDiscount;
    h.QuantityDiscountChoice = m_QuantityDiscount;
    h.PriorityTradeDiscountChoice = m_PriorityTradeDiscount;
    h.SpecialistDiscountChoice = m_SpecialistDiscount;
    h.RiskDiscountChoice = m_RiskDiscount;
    h.DirectDebitDiscountChoice = m_DirectDebitDiscount;
    h.AgentDiscountChoice = m_AgentDiscount;
    h.TermKind = m_TermKind;
    h.FixedTermStart = m_InsuranceStart;
    h.FixedTermEnd = m_InsuranceEnd;
    h.ShortTermChoice = m_ShortTermIndex;
    h.PaymentFrequency = m_PaymentFrequency;
    h.PaymentMethod = m_PaymentMethod;
    h.PaymentRule = m_PaymentRule;
    // A partial copy stops here, leaving the offer's vehicle names and plates unchanged.
    if (!full) return;
    h.TransitVehicleName1 = m_VehicleNames[0];
    h.TransitVehicleName2 = m_VehicleNames[1];
    h.TransitVehicleName3 = m_VehicleNames[2];
    h.TransitVehiclePlate1 = m_VehiclePlates[0];
    h.TransitVehiclePlate2 = m_VehiclePlates[1];
    h.TransitVehiclePlate3 = m_VehiclePlates[2];
}

void CDlgAjanlat::CopyFieldsTo(CTavrin& offer, bool full) const {
    // The header fields first, then the fields kept on the offer itself.
    CopyFieldsTo(offer.Header, full);
    offer.NoTurnover = m_NoTurnover;
    offer.LoyaltyPolicyNumber = m_LoyaltyPolicyNumber;
    // A partial copy leaves the offer's cover start unchanged.
    if (!full) return;
    offer.CoverStartKnown = m_CoverStartKnown;
    offer.CoverStartDate = m_CoverStart;
}

void CDlgAjanlat::CopyToDocument(bool full) { CopyFieldsTo(g_Offer, full); }

void CDlgAjanlat::CopyFromDocument(bool full) {
    const CAjanlat& h = g_Offer.Header;
    m_GlassScope = h.GlassCoverKind;
    m_GlassLimit = h.GlassLimitChoice;
    m_CourierSum = h.CourierRobberySum;
    m_InterruptionBase = h.InterruptionBasis;
    m_InterruptionPeriod = h.InterruptionPeriodChoice;
    m_SolarBase = h.SolarInterruption.Amount;
    m_SolarPeriod = h.SolarInterruption.PeriodIndex;
    m_SolarCoverKind = h.SolarInterruption.CoverKind;
    m_TransitLoading = h.TransitLoading;
    m_TransitTheft = h.TransitTheft;
    m_VehicleValues = {h.TransitValue1, h.TransitValue2, h.TransitValue3};
    m_Turnover = h.Turnover;
    m_Employees = h.EmployeeCount;
    m_Pupils = h.PupilCount;
    m_LiabilityDeductible = h.LiabilityDeductibleChoice;
    m_GeneralLimit = h.GeneralLiabilityLimitChoice;
    m_EmployerLimit = h.EmployerLiabilityLimitChoice;
    m_ProductLimit = h.ProductLiabilityLimitChoice;
    m_NoProductLiability = h.NoProductLiability;
    m_TermDiscount = h.TermDiscount;
    m_StartUpDiscount = h.StartUpDiscount;
    m_LoyaltyDiscount = h.LoyaltyDiscountChoice;
    m_QuantityDiscount = h.QuantityDiscountChoice;
    m_PriorityTradeDiscount = h.PriorityTradeDiscountChoice;
    m_SpecialistDiscount = h.SpecialistDiscountChoice;
    m_RiskDiscount = h.RiskDiscountChoice;
    m_DirectDebitDiscount = h.DirectDebitDiscountChoice;
    m_AgentDiscount = h.AgentDiscountChoice;
    m_TermKind = h.TermKind;
    m_InsuranceStart = h.FixedTermStart;
    m_InsuranceEnd = h.FixedTermEnd;
    m_ShortTermIndex = h.ShortTermChoice;
    m_PaymentFrequency = h.PaymentFrequency;
    m_PaymentMethod = h.PaymentMethod;
    m_PaymentRule = h.PaymentRule;
    m_NoTurnover = g_Offer.NoTurnover;
    m_LoyaltyPolicyNumber = g_Offer.LoyaltyPolicyNumber;
    // Read from the offer but never written back by CopyFieldsTo.
    m_BusinessPolicyDiscount = g_Offer.GetBusinessPolicyDiscount();
    // Each liability list is grown to hold the stored choice so the exchange can select it.
    ShowLimitInList(kGeneralLimit, m_GeneralLimit);
    ShowLimitInList(kEmployerLimit, m_EmployerLimit);
    ShowLimitInList(kProductLimit, m_ProductLimit);
    // A partial copy keeps the members' vehicle data and cover start as they were.
    if (!full) return;
    m_VehicleNames = {h.TransitVehicleName1, h.TransitVehicleName2, h.TransitVehicleName3};
    m_VehiclePlates = {h.TransitVehiclePlate1, h.TransitVehiclePlate2, h.TransitVehiclePlate3};
    m_CoverStartKnown = g_Offer.CoverStartKnown;
    m_CoverStart = g_Offer.CoverStartDate;
}

void CDlgAjanlat::ShowLimitInList(int id, int limit) {
    auto* list = static_cast<CComboBox*>(GetDlgItem(id));
    if (!list) return;
    // Adds only the missing items, e.g. a list with 3 items and limit 5 gets the texts for 3, 4
    // and 5; a limit below the count adds nothing.
    for (int item = list->GetCount(); item <= limit; ++item) list->AddString(CTavrin::GetLiabilityLimitText(item));
}

void CDlgAjanlat::ApplyApprovals() {
    FillGlassLimitList();
    ApplyUserModeToLiabilityLists();
    FillPriorityTradeDiscountList();
    FillLoyaltyDiscountList();
    FillRiskDiscountList();
    ShowModuleMultipliers();
    ApplySolarBusinessInterruption();
}

void CDlgAjanlat::UpdateControlStates() {
    UpdateTermControls();
    UpdateGlassLimitState();
    UpdateQuantityDiscount();
    UpdateKeyProfessionDiscount();
    UpdateTurnoverLabels();
    UpdateStartDateKnown();
    UpdateBusinessPolicyDiscount();
    UpdateDirectDebitDiscountState();
    UpdateRiskDiscountState();
    UpdateSpecialistDiscountState();
    UpdatePaymentControls();
}

// ---- Labels and controls ----

CLabel* CDlgAjanlat::LabelFor(int id) {
    const auto found = m_Labels.find(id);
    // Null when the id has no label or its window does not exist yet, so callers skip the
    // colouring.
    return found != m_Labels.end() && found->second.GetSafeHwnd() ? &found->second : nullptr;
}

void CDlgAjanlat::ShowText(int id, const CString& text) {
    CWnd* control = GetDlgItem(id);
    // Unchanged text is not set again, which avoids a repaint and, on an edit, a change
    // notification.
    if (control && control->GetWindowText() != text) control->SetWindowText(text);
}

// Setting the same colour again would cost a repaint.
void CDlgAjanlat::SetLabelColour(CLabel& label, COLORREF colour) {
    if (label.GetTextColor() != colour) label.SetTextColor(colour);
}

void CDlgAjanlat::ShowColoured(int id, const CString& text, bool red) {
    ShowText(id, text);
    // A red value uses kRaisedPremiumColour; any other value is black. Ids without a label only
    // get their text.
    if (CLabel* label = LabelFor(id)) SetLabelColour(*label, red ? kRaisedPremiumColour : RGB(0, 0, 0));
}

void CDlgAjanlat::SelectListItem(int id, int index) {
    // A missing list is ignored.
    if (auto* list = static_cast<CComboBox*>(GetDlgItem(id))) list->SetCurSel(index);
}

void CDlgAjanlat::EnableControl(int id, bool enable) {
    if (CWnd* control = GetDlgItem(id)) control->EnableWindow(enable ? TRUE : FALSE);
}

void CDlgAjanlat::ShowControl(int id, bool show) {
    if (CWnd* control = GetDlgItem(id)) control->ShowWindow(show ? SW_SHOW : SW_HIDE);
}

bool CDlgAjanlat::IsControlEnabled(int id) const {
    const CWnd* control = GetDlgItem(id);
    // A missing control counts as disabled.
    return control && control->IsWindowEnabled();
}

// ---- Scrolling ----

void CDlgAjanlat::OnVScroll(UINT code, UINT position, CScrollBar* bar) { ScrollFormByBar(*this, m_Scroll, code, position, bar); }

BOOL CDlgAjanlat::OnMouseWheel(UINT flags, short delta, CPoint point) {
    // The result comes from the shared wheel handler.
    return ScrollFormByWheel(*this, m_Scroll, flags, delta, point);
}

void CDlgAjanlat::OnSize(UINT type, int width, int height) { ResizeScrollForm(*this, m_Scroll, type, width, height); }

void CDlgAjanlat::OnDestroy() {
    // The base runs first, then each deductible caption whose window still exists is destroyed.
    // Every pointer is reset, whether or not it had a window.
    CWnd::OnDestroy();
    for (auto& caption : m_DeductibleCaptions) {
        if (caption && caption->GetSafeHwnd()) caption->DestroyWindow();
        caption.reset();
    }
}
