// The offer page's choice lists that depend on the approvals, and the enabling, showing and
// relabelling of its controls from the offer's data. The main window runs them after a load, after
// the approvals change and when the KVX mode is switched.
#include "app/pages/CDlgAjanlat.h"
#include "app/pages/OfferPageIds.h"
#include "document/CTavrin.h"
#include "document/FixedTerm.h"
#include "document/FlagSet.h"
#include "document/LoadChanges.h"
#include "document/OfferPageRules.h"
#include "engine/UnderwritingThresholds.h"
#include "platform/core/CommandLine.h"

using namespace offer_page;

namespace {

constexpr int kShortList = 3;  // the glass, priority-trade, loyalty and risk lists without approvals
constexpr int kBusinessPolicyRule = 39;
constexpr int kPrintingTickBit = 0;    // B
constexpr int kLoyaltyFifteenBit = 4;  // B: approval rule 40
constexpr int kRiskAboveTenBit = 6;    // B: approval rule 3
constexpr int kPriorityTradeBit = 28;  // A: approval rule 43
constexpr int kQuantityBlockedBit = 6; // A
constexpr int kQuantityRuleBit = 29;   // A: approval rule 42
constexpr int kLoyaltyChoices = 4;

bool Granted(int rule) { return g_OfferApprovals.GetApprovalGranted(rule) != 0; }
bool Listed(int rule) { return g_OfferApprovals.HasApproval(rule) != 0; }

// The list sizes of the three liability limits by the first approval that applies.
struct LimitLevel {
    int Rule;  // 0: none granted
    int Level;
    int Kind;
};
constexpr std::array<std::array<LimitLevel, 4>, 3> kLimitLevels{{
    {{{49, 2, 0}, {35, 1, 0}, {0, 0, 0}, {0, 0, 0}}},
    {{{50, 2, 1}, {36, 1, 1}, {0, 0, 1}, {0, 0, 1}}},
    {{{14, 2, 2}, {37, 1, 2}, {53, 4, 4}, {0, 0, 2}}},
}};

int LimitChoiceCount(size_t list) {
    for (const LimitLevel& level : kLimitLevels[list])
        if (level.Rule == 0 || Granted(level.Rule)) return CTavrin::GetLiabilityLimitChoiceCount(level.Level, level.Kind);
    return 0;
}

// Solar-plant interruption controls and the classic ones: only one of the two covers at a time.
constexpr std::array<int, 10> kSolarInterruptionControls{kSolarInterruptionPremiumCaption,
                                                         kSolarInterruptionPremium,
                                                         kSolarBaseCaption,
                                                         kSolarPeriodCaption,
                                                         kSolarCoverKindCaption,
                                                         kSolarInterruptionAmount,
                                                         kSolarBase,
                                                         kSolarPeriod,
                                                         kSolarCoverKind,
                                                         kSolarInterruptionAmountCaption};
constexpr std::array<int, 14> kInterruptionControls{
    kInterruptionPeriod,         kInterruptionBaseCaption, kInterruptionPeriodCaption,
    kInterruptionLimitCaption,   kFireClassCaption,        kInterruptionTariffRate,
    kInterruptionPremiumCaption, kInterruptionPremium,     kInterruptionTariffRateCaption,
    kInterruptionRate,           kInterruptionRateCaption, kFireClass,
    kInterruptionBase,           kInterruptionBaseInfo};

}  // namespace

// ---- Approval-dependent lists ----

void CDlgAjanlat::FillGlassLimitList() {
    CComboBox& list = m_Lists[0];
    if (Listed(9) || Listed(30)) {
        const int count = Listed(9) ? 9 : g_Offer.GetGlassLimitChoiceCount();
        list.ResetContent();
        for (int i = 0; i < count; ++i) list.AddString(CTavrin::GetGlassLimitText(i));
        m_GlassLimit = g_Offer.Header.GlassLimitChoice;
        list.SetCurSel(m_GlassLimit);
    } else if (list.GetCount() >= kShortList) {
        TrimList(list, kShortList);
        list.SetCurSel(0);
        m_GlassLimit = 0;
    }
}

void CDlgAjanlat::InitLiabilityLimitLists() {
    constexpr std::array<int, 3> kCounts{7, 3, 3};
    const std::array<int, 3> ids{kGeneralLimit, kEmployerLimit, kProductLimit};
    const std::array<int*, 3> fields{&m_GeneralLimit, &m_EmployerLimit, &m_ProductLimit};
    const std::array<int*, 3> stored{&g_Offer.Header.GeneralLiabilityLimitChoice, &g_Offer.Header.EmployerLiabilityLimitChoice,
                                     &g_Offer.Header.ProductLiabilityLimitChoice};
    for (size_t i = 0; i < ids.size(); ++i) {
        auto& list = *static_cast<CComboBox*>(GetDlgItem(ids[i]));
        list.ResetContent();
        for (int item = 0; item < kCounts[i]; ++item) list.AddString(CTavrin::GetLiabilityLimitText(item));
        list.SetCurSel(1);
        *fields[i] = 1;
        *stored[i] = 1;
    }
}

int CDlgAjanlat::FillLiabilityLimitLists() {
    const std::array<int, 3> ids{kGeneralLimit, kEmployerLimit, kProductLimit};
    const std::array<int*, 3> fields{&m_GeneralLimit, &m_EmployerLimit, &m_ProductLimit};
    for (size_t i = 0; i < ids.size(); ++i) {
        auto& list = *static_cast<CComboBox*>(GetDlgItem(ids[i]));
        const int count = LimitChoiceCount(i);
        if (list.GetCount() != count) {
            list.ResetContent();
            for (int item = 0; item < count; ++item) list.AddString(CTavrin::GetLiabilityLimitText(item));
        }
        if (*fields[i] >= list.GetCount()) *fields[i] = 0;
        list.SetCurSel(*fields[i]);
    }
    return 0;
}

void CDlgAjanlat::ApplyUserModeToLiabilityLists() {
    FillLiabilityLimitLists();
    if (!IsBitSet(g_ApprovalFlagsB, kPrintingTickBit) || !g_Offer.HasLiabilityLimitApproval()) return;
    const auto anyGranted = [](std::initializer_list<int> rules) {
        for (int rule : rules)
            if (Granted(rule)) return true;
        return false;
    };
    bool enable = false;
    if (CommandLine::HasSwitch("/szf") || CommandLine::HasSwitch("/kszf")) enable = !anyGranted({35, 36, 37});
    else if (CommandLine::HasSwitch("/adm")) enable = true;
    else enable = !anyGranted({49, 50, 14, 35, 36, 37});
    for (int id : {kGeneralLimit, kEmployerLimit, kProductLimit}) EnableControl(id, enable);
}

void CDlgAjanlat::TrimList(CComboBox& list, int keep) {
    for (int item = list.GetCount() - 1; item >= keep; --item) list.DeleteString(static_cast<UINT>(item));
}

// The items from index 3 on come with the approval's bit and go without it; the selection stays.
void CDlgAjanlat::ExtendOrTrimList(CComboBox& list, bool extend, int count, CString (*text)(int)) {
    if (!extend) {
        TrimList(list, kShortList);
        return;
    }
    for (int item = list.GetCount(); item < count; ++item) list.AddString(text(item));
}

void CDlgAjanlat::FillPriorityTradeDiscountList() {
    ExtendOrTrimList(*static_cast<CComboBox*>(GetDlgItem(kPriorityTradeList)), IsBitSet(g_ApprovalFlagsA, kPriorityTradeBit),
                     CTavrin::GetPriorityTradeChoiceCount(), &CTavrin::GetPriorityTradeDiscountText);
}

void CDlgAjanlat::FillLoyaltyDiscountList() {
    ExtendOrTrimList(*static_cast<CComboBox*>(GetDlgItem(kLoyaltyList)), IsBitSet(g_ApprovalFlagsB, kLoyaltyFifteenBit),
                     kLoyaltyChoices, &CTavrin::GetLoyaltyDiscountText);
}

void CDlgAjanlat::FillRiskDiscountList() {
    ExtendOrTrimList(*static_cast<CComboBox*>(GetDlgItem(kRiskList)), IsBitSet(g_ApprovalFlagsB, kRiskAboveTenBit),
                     CTavrin::GetRiskDiscountChoiceCount(), &CTavrin::GetRiskDiscountText);
}

void CDlgAjanlat::ShowModuleMultipliers() {
    const CAjanlat& h = g_Offer.Header;
    const std::array<double, 8> slots{h.GlassMultiplier,           h.CourierRobberyMultiplier,  h.InterruptionMultiplier,
                                      h.TransitMultiplier,         h.GeneralLiabilityMultiplier, h.EmployerLiabilityMultiplier,
                                      h.ProductLiabilityMultiplier, h.PupilLiabilityMultiplier};
    for (size_t slot : {4u, 5u, 6u, 7u, 3u, 2u, 1u, 0u}) SetMultiplierCaption(kMultiplierButtons[slot], slots[slot]);
}

// An offer carries either the classic interruption cover or its solar-plant form, never both.
void CDlgAjanlat::ApplySolarBusinessInterruption() {
    const bool solar = Granted(kSolarInterruptionRule);
    for (int id : kSolarInterruptionControls) EnableControl(id, solar);
    for (int id : kInterruptionControls) EnableControl(id, !solar);
    CAjanlat& h = g_Offer.Header;
    KeepOneBusinessInterruption(h, solar);
    if (solar) {
        m_InterruptionPeriod = h.InterruptionPeriodChoice;
        SelectListItem(kInterruptionPeriod, m_InterruptionPeriod);
        m_InterruptionBase = h.InterruptionBasis;
        m_AmountEdits[1].SetWindowText("");
    } else {
        m_SolarBase = h.SolarInterruption.Amount;
        m_SolarPeriod = h.SolarInterruption.PeriodIndex;
        m_SolarCoverKind = h.SolarInterruption.CoverKind;
        SelectListItem(kSolarPeriod, m_SolarPeriod);
        SelectListItem(kSolarCoverKind, m_SolarCoverKind);
        m_AmountEdits[8].SetWindowText("");
    }
}

// ---- Control states ----

void CDlgAjanlat::UpdateTermControls() {
    const bool fixed = IsFixedTerm(m_TermKind);
    EnableTermControls(fixed);
    EnableControl(kStartKnown, !fixed);
    ShowTermSummaryRows(fixed);
    UpdateData(TRUE);
}

// A fixed term has its own start and end; an open-ended one a payment frequency and rule.
void CDlgAjanlat::EnableTermControls(bool fixed) {
    for (int id : {kInsuranceStart, kInsuranceEnd, kInsuranceStartCaption, kInsuranceEndCaption}) EnableControl(id, fixed);
    for (int id : {kFrequencyList, kPaymentRuleList}) EnableControl(id, !fixed);
}

// A fixed term is paid in one sum and reduced by its short-term rate; an open-ended one has an
// instalment, the term discount and the frequency's surcharge.
void CDlgAjanlat::ShowTermSummaryRows(bool fixed) {
    ShowControl(kInstalmentCaption, !fixed);
    ShowControl(kInstalmentValue, !fixed);
    EnableControl(kTermDiscount, !fixed);
    EnableControl(kTermDiscountCaption, !fixed);
    if (fixed) {
        ShowText(kContractCaption, "Szerződés egy összegben fizetendő díja");
        CString caption;
        caption.Format("Határozott idejű biztosítás tartam engedménye (%d %%)",
                       static_cast<int>(CTavrin::GetShortTermReduction(m_ShortTermIndex) * 100));
        ShowText(kSurchargeCaption, caption);
    } else {
        ShowText(kContractCaption, "Szerződés éves díja összesen");
        ShowPaymentSurchargeLabel();
    }
}

void CDlgAjanlat::ShowPaymentSurchargeLabel() {
    CString caption;
    caption.Format("Díjfizetési ütem miatti módosítás (%.0f %%)", CTavrin::GetSurchargeRate(m_PaymentFrequency) * 100);
    ShowText(kSurchargeCaption, caption);
}

void CDlgAjanlat::UpdateGlassLimitState() {
    EnableGlassLimit(m_GlassScope != 0);
    UpdateData(TRUE);
}

// One first-loss limit for all sites is chosen from the list; itemised glass has none.
void CDlgAjanlat::EnableGlassLimit(bool firstLoss) {
    EnableControl(kGlassLimitList, firstLoss);
    EnableControl(kGlassLimitCaption, firstLoss);
}

void CDlgAjanlat::UpdateQuantityDiscount() {
    const bool large = AllowsQuantityDiscount(g_Offer.GetTotalAnnualPremium()) && !IsBitSet(g_ApprovalFlagsA, kQuantityBlockedBit);
    if (!large && !IsBitSet(g_ApprovalFlagsA, kQuantityRuleBit)) return;
    EnableControl(kQuantityList, true);
    m_QuantityDiscount = g_Offer.Header.QuantityDiscountChoice;
    SelectListItem(kQuantityList, m_QuantityDiscount);
    ShowText(kQuantityNote, GetQuantityDiscountNote(m_QuantityDiscount));
    UpdateData(TRUE);
}

CString CDlgAjanlat::GetQuantityDiscountNote(int level) {
    switch (level) {
    case 3: return "(ha a bruttó díj min. 100.000 Ft)";
    case 4: return "(ha a bruttó díj min. 500.000 Ft)";
    case 5: return "(ha a bruttó díj min. 1.000.000 Ft)";
    default: return CString();
    }
}

void CDlgAjanlat::UpdateKeyProfessionDiscount() {
    if (!g_Offer.AnySiteIsPriorityTradeAtStart()) return;
    EnableControl(kPriorityTradeList, true);
    m_PriorityTradeDiscount = g_Offer.Header.PriorityTradeDiscountChoice;
    SelectListItem(kPriorityTradeList, m_PriorityTradeDiscount);
    UpdateData(TRUE);
}

// An offer whose turnover cannot be determined is priced by the area it uses, at flat rates,
// without product/service liability; any other offer by its turnover, at rates per mille.
void CDlgAjanlat::UpdateTurnoverLabels() {
    const bool byArea = g_Offer.NoTurnover != 0;
    ShowText(kTurnoverCaption, byArea ? "Igénybe vett terület (m2)" : "Nettó éves forgalom (eFt)");
    ShowText(kGeneralRateCaption, byArea ? "Ft/m2" : "Díjtétel (‰)");
    ShowText(kProductRateCaption, byArea ? "Ft/m2" : "Díjtétel (‰)");
    m_NoTurnoverBox.SetCheck(byArea ? BST_CHECKED : BST_UNCHECKED);
    m_NoTurnover = byArea ? 1 : 0;
    if (!byArea) return;
    // Approval rule 38 lets such an offer have product liability: the box keeps the offer's tick.
    if (LocksProductLiability(g_Offer)) {
        EnableControl(kProductLimit, false);
        auto* box = static_cast<CButton*>(GetDlgItem(kNoProductLiability));
        box->SetCheck(BST_CHECKED);
        box->EnableWindow(FALSE);
        m_NoProductLiability = 1;
    }
    UpdateData(TRUE);
}

void CDlgAjanlat::UpdateStartDateKnown() {
    if (g_Offer.CoverStartKnown == 0) return;
    EnableControl(kCoverStart, true);
    UpdateData(TRUE);
}

void CDlgAjanlat::UpdateBusinessPolicyDiscount() {
    if (!Granted(kBusinessPolicyRule) && m_BusinessPolicyDiscount == 0) return;
    EnableControl(kBusinessPolicyList, true);
    for (int id : {kBusinessPolicyList, kBusinessPolicyCaption, kBusinessPolicyValue}) ShowControl(id, true);
}

// The direct-debit discount is chosen for an open-ended term paid by direct debit; a fixed term
// takes none, as its own rules at the load and the term's handler keep it.
void CDlgAjanlat::UpdateDirectDebitDiscountState() {
    const CAjanlat& h = g_Offer.Header;
    EnableControl(kDirectDebitList, h.PaymentMethod == 0 && !IsFixedTerm(h.TermKind));
}

void CDlgAjanlat::UpdateRiskDiscountState() { EnableControl(kRiskList, !IsFixedTerm(g_Offer.Header.TermKind)); }

void CDlgAjanlat::UpdateSpecialistDiscountState() { EnableControl(kSpecialistList, !IsFixedTerm(g_Offer.Header.TermKind)); }

// Monthly payment is collected by direct debit only; any other frequency leaves the method to the
// user, whatever the offer shown before was paid by.
void CDlgAjanlat::UpdatePaymentControls() {
    CAjanlat& h = g_Offer.Header;
    if (h.PaymentFrequency == 0) {
        TakeMonthlyPaymentByDirectDebit(h);
        m_PaymentMethod = h.PaymentMethod;
        SelectListItem(kMethodList, m_PaymentMethod);
    }
    EnableControl(kMethodList, h.PaymentFrequency != 0);
    EnableControl(kDirectDebitButton, h.PaymentMethod == 0);
}

// ---- Before a load copies the offer into the page ----

void CDlgAjanlat::UpdateProductLiability() {
    const bool locked = LocksProductLiability(g_Offer);
    int& declined = g_Offer.Header.NoProductLiability;
    if (locked && declined == 0) {
        declined = 1;
        if (LoadChanges* changes = LoadChanges::Current())
            changes->Add(0, FieldOn(kOfferTab, g_Offer.NoTurnover != 0
                                                   ? "Nem köt termék/szolgáltatói felelősség biztosítást: bejelölve "
                                                     "(forgalom nélkül nem köthető)"
                                                   : "Nem köt termék/szolgáltatói felelősség biztosítást: bejelölve "
                                                     "(csak irodai (0000) tevékenységnél bérbeadói záradék nélkül nem "
                                                     "köthető)"));
    }
    EnableControl(kNoProductLiability, !locked);
    EnableControl(kProductLimit, !locked);
}

// The page still holds a new page's fields here: the term and the payment method are the offer's.
void CDlgAjanlat::ApplyFixedTermDiscountRules() {
    const CAjanlat& h = g_Offer.Header;
    if (IsFixedTerm(h.TermKind)) {
        for (int id : {kSpecialistList, kRiskList, kDirectDebitList}) EnableControl(id, false);
    } else if (h.PaymentMethod != 0) {
        EnableControl(kDirectDebitList, false);
    }
}
