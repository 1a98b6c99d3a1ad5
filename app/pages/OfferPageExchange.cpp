// The offer page's data exchange: the fields to and from their controls, then, in either direction,
// every rate, factor and premium label of the page and the premium summary worked out anew.
#include <cstdint>

#include "app/controls/NumericExchange.h"
#include "app/pages/CDlgAjanlat.h"
#include "app/pages/OfferPageIds.h"
#include "document/CTavrin.h"
#include "document/DateHelpers.h"
#include "document/FixedTerm.h"
#include "document/FlagSet.h"
#include "document/MoneyText.h"
#include "engine/UnderwritingThresholds.h"
#include "platform/core/DialogTemplate.h"

using namespace offer_page;

namespace {

constexpr int kCourierRobberyBit = 15;   // A: a courier-robbery sum above 2 MFt is approved
constexpr int kTransitBit = 17;          // A: a transit sum above 5 MFt a vehicle is approved
constexpr int kPriorityTradeBitA = 23;
constexpr int kPriorityTradeRuleBit = 28;
constexpr double kApprovedMaximum = 1'000'000;
constexpr double kCourierMaximum = 2'000;
constexpr double kTransitMaximum = 5'000;

// The labels that are plain statics of the page, without a member object.
constexpr std::array<int, 6> kUnboundStatics{kCourierTariffRate, kInterruptionTariffRate, kInterruptionRate,
                                           kFireClass,         kSolarInterruptionAmount, kKvxBaseNote};

bool IsGroupBox(const DialogControl& control) {
    return control.className == WindowClass::Button && (control.style & BS_TYPEMASK) == BS_GROUPBOX;
}

bool IsUnboundStatic(int id) {
    for (int unbound : kUnboundStatics)
        if (unbound == id) return true;
    return false;
}

// A stored maximum that the approval's state contradicts is replaced; an agreeing one stays.
void AdjustRange(CQVNEdit::NumericBehavior& edit, bool approved, double ordinaryMaximum) {
    double minimum = 0;
    double maximum = 0;
    edit.GetRange(&minimum, &maximum);
    if (approved && maximum < kApprovedMaximum) edit.SetRange(0, kApprovedMaximum);
    else if (!approved && maximum > ordinaryMaximum) edit.SetRange(0, ordinaryMaximum);
}

// The discount components with their page fields and value labels, in the order the labels are
// written; the agent's discount has no label.
struct DiscountComponent {
    unsigned Component;
    int CDlgAjanlat::* Field;
    int Label;
};
constexpr std::array<DiscountComponent, 10> kDiscountComponents{{
    {0, &CDlgAjanlat::m_TermDiscount, kTermDiscountValue},
    {1, &CDlgAjanlat::m_StartUpDiscount, kStartUpDiscountValue},
    {2, &CDlgAjanlat::m_QuantityDiscount, kQuantityDiscountValue},
    {5, &CDlgAjanlat::m_PriorityTradeDiscount, kPriorityTradeDiscountValue},
    {3, &CDlgAjanlat::m_LoyaltyDiscount, kLoyaltyDiscountValue},
    {7, &CDlgAjanlat::m_SpecialistDiscount, kSpecialistValue},
    {8, &CDlgAjanlat::m_RiskDiscount, kRiskDiscountValue},
    {9, &CDlgAjanlat::m_DirectDebitDiscount, kDirectDebitDiscountValue},
    {4, &CDlgAjanlat::m_AgentDiscount, 0},
    {6, &CDlgAjanlat::m_BusinessPolicyDiscount, kBusinessPolicyValue},
}};

}  // namespace

void CDlgAjanlat::DoDataExchange(CDataExchange* dx) {
    COfferPage::DoDataExchange(dx);
    BindControls(dx);
    if (!m_Initialised) return;
    ExchangeFields(dx);
    ShowAmounts(dx);

    // What the exchange decides on the page's own fields comes first; the premiums follow them.
    UpdateCourierRange();
    UpdateTransitRanges();
    LockProductLiability();
    UpdatePriorityTradeList();
    UpdateShortTermIndex();

    const OfferPagePremiums premiums = PriceWithPageValues();
    ShowPremiums(premiums);
    ShowSummary(premiums);
    ApplyKvxClauseBits(premiums.ProductIfTaken);
    ShowMainWindowPremium(premiums);
}

void CDlgAjanlat::BindControls(CDataExchange* dx) {
    for (size_t i = 0; i < kAmountEdits.size(); ++i) DDX_Control(dx, kAmountEdits[i], m_AmountEdits[i]);
    for (size_t i = 0; i < kLists.size(); ++i) DDX_Control(dx, kLists[i], m_Lists[i]);
    for (size_t i = 0; i < kPlainLists.size(); ++i) DDX_Control(dx, kPlainLists[i], m_PlainLists[i]);
    for (size_t i = 0; i < kPickers.size(); ++i) DDX_Control(dx, kPickers[i], m_Pickers[i]);
    DDX_Control(dx, kDiscountInfo, m_InfoButtons[0]);
    DDX_Control(dx, kPriorityTradeInfo, m_InfoButtons[1]);
    DDX_Control(dx, kInterruptionBaseInfo, m_InfoButtons[2]);
    for (size_t i = 0; i < kMultiplierButtons.size(); ++i) DDX_Control(dx, kMultiplierButtons[i], m_MultiplierButtons[i]);
    DDX_Control(dx, kNoTurnover, m_NoTurnoverBox);
    DDX_Control(dx, kStartKnown, m_StartKnownBox);
    DDX_Control(dx, kClausesButton, m_ClausesButton);
    DDX_Control(dx, kKvxBaseNote, m_KvxBaseNote);
    if (!m_Labels.empty()) return;
    // Every captioned frame and every caption or value label of the template, by its id.
    const DialogTemplate* page = FindDialogTemplate(IDD);
    for (const DialogControl& control : page->controls) {
        if (control.id < 0) continue;
        if (IsGroupBox(control)) DDX_Control(dx, control.id, m_Groups[control.id]);
        else if (control.className == WindowClass::Static && !IsUnboundStatic(control.id))
            DDX_Control(dx, control.id, m_Labels[control.id]);
    }
}

// A list that shows no selection (a stored index beyond a list that a load built shorter) leaves
// its field as it is.
void CDlgAjanlat::ExchangeListIndex(CDataExchange* dx, int id, int& index) {
    int shown = index;
    DDX_CBIndex(dx, id, shown);
    if (dx->m_bSaveAndValidate && shown >= 0) index = shown;
}

void CDlgAjanlat::ExchangeFields(CDataExchange* dx) {
    DDX_Radio(dx, kGlassItemised, m_GlassScope);
    ExchangeListIndex(dx, kGlassLimitList, m_GlassLimit);
    ExchangeListIndex(dx, kInterruptionPeriod, m_InterruptionPeriod);
    DDX_Check(dx, kTransitLoading, m_TransitLoading);
    DDX_Check(dx, kTransitTheft, m_TransitTheft);
    ExchangeListIndex(dx, kLiabilityDeductible, m_LiabilityDeductible);
    ExchangeListIndex(dx, kGeneralLimit, m_GeneralLimit);
    DDX_Check(dx, kTermDiscount, m_TermDiscount);
    DDX_Check(dx, kStartUpDiscount, m_StartUpDiscount);
    ExchangeListIndex(dx, kLoyaltyList, m_LoyaltyDiscount);
    ExchangeListIndex(dx, kAgentList, m_AgentDiscount);
    DDX_Radio(dx, kTermIndefinite, m_TermKind);
    DDX_DateTimeCtrl(dx, kInsuranceStart, m_InsuranceStart);
    ExchangeListIndex(dx, kMethodList, m_PaymentMethod);
    ExchangeListIndex(dx, kFrequencyList, m_PaymentFrequency);
    ExchangeListIndex(dx, kEmployerLimit, m_EmployerLimit);
    ExchangeListIndex(dx, kProductLimit, m_ProductLimit);
    DDX_Check(dx, kNoProductLiability, m_NoProductLiability);
    DDX_Text(dx, kLoyaltyPolicyNumber, m_LoyaltyPolicyNumber);
    for (size_t i = 0; i < kVehiclePlates.size(); ++i) DDX_Text(dx, kVehiclePlates[i], m_VehiclePlates[i]);
    for (size_t i = 0; i < kVehicleNames.size(); ++i) DDX_Text(dx, kVehicleNames[i], m_VehicleNames[i]);
    DDX_Check(dx, kNoTurnover, m_NoTurnover);
    DDX_Check(dx, kStartKnown, m_CoverStartKnown);
    DDX_DateTimeCtrl(dx, kCoverStart, m_CoverStart);
    ExchangeListIndex(dx, kBusinessPolicyList, m_BusinessPolicyDiscount);
    ExchangeListIndex(dx, kPriorityTradeList, m_PriorityTradeDiscount);
    ExchangeListIndex(dx, kQuantityList, m_QuantityDiscount);
    DDX_DateTimeCtrl(dx, kInsuranceEnd, m_InsuranceEnd);
    ExchangeListIndex(dx, kSpecialistList, m_SpecialistDiscount);
    ExchangeListIndex(dx, kRiskList, m_RiskDiscount);
    ExchangeListIndex(dx, kDirectDebitList, m_DirectDebitDiscount);
    ExchangeListIndex(dx, kPaymentRuleList, m_PaymentRule);
    ExchangeListIndex(dx, kSolarCoverKind, m_SolarCoverKind);
    ExchangeListIndex(dx, kSolarPeriod, m_SolarPeriod);
}

void CDlgAjanlat::ShowAmounts(CDataExchange* dx) {
    const auto show = [dx](int id, int value) { ExchangeNumericEditValue(dx, id, static_cast<unsigned>(value)); };
    show(kPupils, m_Pupils);
    show(kEmployees, m_Employees);
    show(kTurnover, m_Turnover);
    for (int i = 2; i >= 0; --i) show(kVehicleValues[static_cast<size_t>(i)], m_VehicleValues[static_cast<size_t>(i)]);
    show(kInterruptionBase, m_InterruptionBase);
    show(kCourierSum, m_CourierSum);
    show(kSolarBase, m_SolarBase);
}

void CDlgAjanlat::UpdateCourierRange() {
    AdjustRange(m_AmountEdits[0], IsBitSet(g_ApprovalFlagsA, kCourierRobberyBit), kCourierMaximum);
}

void CDlgAjanlat::UpdateTransitRanges() {
    for (size_t i = 2; i <= 4; ++i) AdjustRange(m_AmountEdits[i], IsBitSet(g_ApprovalFlagsA, kTransitBit), kTransitMaximum);
}

bool LocksProductLiability(const CTavrin& offer) {
    if (IsBitSet(offer.ApprovalFlagsB, kProductWithoutTurnoverBit)) return false;
    return offer.NoTurnover != 0 ||
           (offer.AllActivitiesAre0000() != 0 && !IsBitSet(offer.Header.ClauseFlags, kLessorClauseBit));
}

// Product/service liability: box 1099 is locked, ticked, while the offer cannot have the cover.
// The page ticks the box as it locks it and unticks it as it unlocks it, once, when the offer
// changes (the activities, the lessor's clause, approval rule 38), and the offer takes that at
// once, so that no later showing of the offer brings the old tick back; in between the box keeps
// whatever tick the offer or the user gave it.
void CDlgAjanlat::LockProductLiability() {
    auto* box = static_cast<CButton*>(GetDlgItem(kNoProductLiability));
    // Ticked and greyed, the box says the offer holds no product liability: its limit stays greyed.
    const auto lockedTicked = [box] { return !box->IsWindowEnabled() && box->GetCheck() == BST_CHECKED; };
    if (!HasFuneralActivity(g_Offer) && !IsControlEnabled(kProductLimit) && !lockedTicked())
        EnableControl(kProductLimit, true);
    if (CWnd* note = GetDlgItem(kOfficeNote)) {
        int activity = 0;
        const bool show = g_Offer.IsProductLiabilityBlockedFor0000(&activity) != 0;
        // The note's own state, not whether it is seen: the page is hidden while a load shows it.
        if (((note->GetStyle() & WS_VISIBLE) != 0) != show) note->ShowWindow(show ? SW_SHOW : SW_HIDE);
    }
    const bool locked = LocksProductLiability(g_Offer);
    if (locked == (box->IsWindowEnabled() != FALSE)) {
        box->SetCheck(locked ? BST_CHECKED : BST_UNCHECKED);
        box->EnableWindow(locked ? FALSE : TRUE);
        m_NoProductLiability = g_Offer.Header.NoProductLiability = locked ? 1 : 0;
        EnableControl(kProductLimit, !locked);
    }
    if (lockedTicked() && IsControlEnabled(kProductLimit)) EnableControl(kProductLimit, false);
}

void CDlgAjanlat::UpdatePriorityTradeList() {
    const bool enabled = IsControlEnabled(kPriorityTradeList);
    if (g_Offer.AnySiteIsPriorityTrade(m_TermKind, m_CoverStartKnown, m_CoverStart, m_InsuranceStart)) {
        if (!enabled) {
            EnableControl(kPriorityTradeList, true);
            SelectListItem(kPriorityTradeList, 0);
            m_PriorityTradeDiscount = 0;
        }
    } else if (IsBitSet(g_ApprovalFlagsA, kPriorityTradeBitA) || IsBitSet(g_ApprovalFlagsA, kPriorityTradeRuleBit)) {
        if (!enabled) EnableControl(kPriorityTradeList, true);
    } else if (enabled) {
        SelectListItem(kPriorityTradeList, 0);
        EnableControl(kPriorityTradeList, false);
        m_PriorityTradeDiscount = 0;
    }
}

void CDlgAjanlat::UpdateShortTermIndex() {
    if (IsFixedTerm(m_TermKind)) m_ShortTermIndex = FixedTermIndex(m_InsuranceStart, m_InsuranceEnd);
}

// The rates, factors and premiums of the offer-level covers and the discount components, as the
// engine gave them for the page's values.
void CDlgAjanlat::ShowPremiums(const OfferPagePremiums& p) {
    const OfferCoverFigures& covers = p.OtherCovers;
    ShowAmount(kFirstLossGlassPremium, p.FirstLossGlass);

    ShowFixed(kCourierTariffRate, covers.CourierTariffRate, 2);
    ShowAmount(kCourierPremium, p.Courier);

    ShowAmount(kInterruptionLimit, p.InterruptionLimit);
    ShowText(kFireClass, IntToString(covers.FireClass));
    ShowFixed(kInterruptionTariffRate, covers.InterruptionTariffRate, 2);
    ShowFixed(kInterruptionRate, covers.InterruptionRate, 2);
    ShowAmount(kInterruptionPremium, p.Interruption);

    ShowAmount(kSolarInterruptionAmount, p.SolarInterruptionAmount);
    ShowAmount(kSolarInterruptionPremium, p.SolarInterruption);

    for (size_t i = 0; i < covers.TransitTariffRates.size(); ++i) ShowFixed(kTransitRates[i], covers.TransitTariffRates[i], 2);
    ShowFixed(kTransitTotalRate, covers.TransitRate, 2);
    ShowAmount(kTransitSum, p.TransitSum);
    ShowAmount(kTransitPremium, p.Transit);

    const LiabilityFigures& l = p.LiabilityCovers;
    // General liability
    ShowFixed(kDegression, l.Degression, 2);
    ShowFixed(kLiabilityDeductibleFactor, l.DeductibleFactor, 2);
    ShowFixed(kGeneralLimitFactor, l.General.LimitFactor, 2);
    ShowText(kLiabilityClass, IntToString(l.Class));
    ShowFixed(kGeneralTariffRate, l.General.TariffRate, 2);
    ShowFixed(kGeneralModifier, l.General.Modifier, 4);
    ShowFixed(kGeneralRate, l.General.Rate, 2);
    ShowAmount(kGeneralPremium, p.General);

    // Employer's liability
    ShowFixed(kEmployerLimitFactor, l.Employer.LimitFactor, 2);
    ShowText(kEmployerTariffRate, IntToString(l.Employer.TariffRate));
    ShowFixed(kHeadcountFactor, l.Employer.HeadcountFactor, 4);
    ShowFixed(kEmployerModifier, l.Employer.Modifier, 4);
    ShowText(kEmployerRate, IntToString(l.Employer.Rate));
    ShowAmount(kEmployerPremium, p.Employer);

    // Product/service liability
    ShowFixed(kProductLimitFactor, l.Product.LimitFactor, 2);
    ShowFixed(kProductTariffRate, l.Product.TariffRate, 2);
    ShowFixed(kProductModifier, l.Product.Modifier, 4);
    ShowFixed(kProductRate, l.Product.Rate, 2);
    ShowAmount(kProductPremium, p.Product);

    // Pupils' liability and the liability total
    ShowText(kPupilRate, IntToString(l.PupilTariffRate));
    ShowAmount(kPupilPremium, p.Pupils);
    ShowColoured(kLiabilityTotal, FormatAmountCached(p.LiabilityWithMinimum), p.LiabilityRaised);

    for (const DiscountComponent& d : kDiscountComponents)
        if (d.Label != 0) ShowFixed(d.Label, CTavrin::GetDiscountComponent(d.Component, this->*d.Field), 2);
    ShowFixed(kDiscountTotal, p.DiscountPercent, 2);
}

// KVX offers carry three clauses of their own: underinsurance (7), chemical products with a
// product/service premium (8) and lightning when the first site has the extended cover (13).
void CDlgAjanlat::ApplyKvxClauseBits(ULONGLONG productPremium) {
    const bool kvx = g_Offer.IsKvxOffer(0) != 0;
    const std::array<std::pair<int, bool>, 3> required{{{7, kvx},
                                                        {8, kvx && productPremium != 0},
                                                        {13, kvx && g_Offer.Sites[0].ExtendedCover != 0}}};
    CAjanlat& header = g_Offer.Header;
    for (const auto& [bit, on] : required) {
        if ((IsBitSet(header.ClauseFlags, bit) != 0) == on) continue;
        SetBit(&header.ClauseFlags, bit, on);
        header.BuildSpecialAgreementText();
        ShowText(kClauseBox, header.SpecialAgreementText);
    }
}

void CDlgAjanlat::ShowAmount(int id, ULONGLONG amount) { ShowText(id, FormatAmountCached(amount)); }

void CDlgAjanlat::ShowFixed(int id, double value, int decimals) { ShowText(id, FormatFixed(value, decimals)); }
