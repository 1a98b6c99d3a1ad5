// The general-data page: its start, its input handlers, the enabling of its dependent rows and its
// scrolling.
#include "app/pages/CDlgCimek.h"

#include <algorithm>
#include <iterator>

#include "app/controls/SwallowEnterEsc.h"
#include "app/controls/CheckBoxes.h"
#include "platform/gui/MessageMap.h"

namespace {

constexpr int kContractKindNew = 1118;
constexpr int kContractKindRework = 1119;
constexpr int kAddressAsSite1 = 1122;
constexpr int kPreviousInsurance = 1123;
constexpr int kNoPreviousInsurance = 1124;
constexpr int kPreviousClaims = 1105;
constexpr int kNoPreviousClaims = 1106;

// The previous policy number with its caption, enabled for a rework.
constexpr int kPreviousPolicyControls[] = {1120, 1121};
// The party's postal code, settlement and street, which follow the first site while the box says so.
constexpr int kPartyAddressControls[] = {1111, 1112, 1065};
// The rows of the insurance history and of the earlier claims, enabled by their "volt" box.
constexpr int kHistoryControls[] = {1090, 1092, 1091, 1093, 1113, 1164, 1114, 1115};
constexpr int kClaimControls[] = {1165, 1166, 1169, 1094, 1095, 1137, 1096, 1097, 1138};

}  // namespace

BOOL CDlgCimek::OnInitDialog() {
    COfferPage::OnInitDialog();
    m_scrollForm.Init(*this);
    m_brokerLabel.SetFontBold(TRUE);
    m_noteLabel.SetFontBold(TRUE);
    m_partyNameLabel.SetFontBold(TRUE);
    for (CQVNCurrencyEdit& amount : m_claimAmounts) amount.SetValue(0);
    m_loanAmount.SetValue(0);
    return TRUE;
}

BOOL CDlgCimek::PreTranslateMessage(MSG* msg) { return SwallowEnterEsc(*this, msg); }

// ---- Boxes ----

void CDlgCimek::EnableControls(std::span<const int> ids, bool enable) {
    for (const int id : ids)
        if (CWnd* control = GetDlgItem(id)) control->EnableWindow(enable ? TRUE : FALSE);
}

void CDlgCimek::UntickPartner(int partner) {
    SetBoxTick(*this, partner, false);
    OnFieldChanged();
}

void CDlgCimek::OnBnClickedPreviousInsurance() {
    SetBoxTick(*this, kNoPreviousInsurance, false);
    EnableControls(kHistoryControls, IsBoxTicked(*this, kPreviousInsurance));
    OnFieldChanged();
}

void CDlgCimek::OnBnClickedNoPreviousInsurance() {
    SetBoxTick(*this, kPreviousInsurance, false);
    EnableControls(kHistoryControls, false);
    OnFieldChanged();
}

void CDlgCimek::OnBnClickedPreviousClaims() {
    SetBoxTick(*this, kNoPreviousClaims, false);
    EnableControls(kClaimControls, IsBoxTicked(*this, kPreviousClaims));
    OnFieldChanged();
}

void CDlgCimek::OnBnClickedNoPreviousClaims() {
    SetBoxTick(*this, kPreviousClaims, false);
    EnableControls(kClaimControls, false);
    OnFieldChanged();
}

void CDlgCimek::OnBnClickedContractKind() {
    EnableControls(kPreviousPolicyControls, !IsBoxTicked(*this, kContractKindNew));
    OnFieldChanged();
}

void CDlgCimek::OnBnClickedAddressAsSite1() {
    EnableControls(kPartyAddressControls, !IsBoxTicked(*this, kAddressAsSite1));
    OnFieldChanged();
}

// ---- Enabling from the data ----

void CDlgCimek::UpdateControlStates() {
    UpdateContractKindState();
    UpdateClaimHistoryState();
    UpdateInsuranceHistoryState();
    UpdateAddressState();
}

void CDlgCimek::UpdateContractKindState() {
    EnableControls(kPreviousPolicyControls, m_data.ContractKind == 1);
    OnFieldChanged();
}

void CDlgCimek::UpdateClaimHistoryState() {
    EnableControls(kClaimControls, m_data.HadPreviousClaims != 0);
    OnFieldChanged();
}

void CDlgCimek::UpdateInsuranceHistoryState() {
    EnableControls(kHistoryControls, m_data.HadPreviousInsurance != 0);
    OnFieldChanged();
}

void CDlgCimek::UpdateAddressState() {
    EnableControls(kPartyAddressControls, m_data.PartyAddressIsSite1 == 0);
    OnFieldChanged();
}

// ---- Amounts and postal codes ----

void CDlgCimek::OnEnChangeLoanAmount() { StoreAmount(m_loanAmount, m_data.LoanAmount); }
void CDlgCimek::OnEnChangeClaim1Amount() { StoreAmount(m_claimAmounts[0], m_data.ClaimAmount1); }
void CDlgCimek::OnEnChangeClaim2Amount() { StoreAmount(m_claimAmounts[1], m_data.ClaimAmount2); }
void CDlgCimek::OnEnChangeClaim3Amount() { StoreAmount(m_claimAmounts[2], m_data.ClaimAmount3); }

// The exchange never reads an amount: its edit's change stores it, cut toward zero, and the page is
// shown again. The page is read first, so that showing it cannot put back an older value over
// what was typed in a field that is not re-read on every keystroke (a postal code, a typed date).
void CDlgCimek::StoreAmount(CQVNCurrencyEdit& edit, int& field) {
    if (!edit.GetSafeHwnd()) return;
    UpdateData(TRUE);
    field = static_cast<int>(edit.GetValue());
    UpdateData(FALSE);
}

LRESULT CDlgCimek::OnPostalLookup(WPARAM codeId, LPARAM) {
    for (PostalLookup* lookup : {&m_partyLookup, &m_mailingLookup, &m_insuredLookup})
        if (static_cast<WPARAM>(lookup->CodeId()) == codeId) lookup->Run(*this);
    return 0;
}

// ---- Scrolling ----

BOOL CDlgCimek::OnMouseWheel(UINT flags, short delta, CPoint point) {
    return ScrollFormByWheel(*this, m_scrollForm, flags, delta, point);
}

void CDlgCimek::OnVScroll(UINT code, UINT position, CScrollBar* bar) {
    ScrollFormByBar(*this, m_scrollForm, code, position, bar);
}

void CDlgCimek::OnSize(UINT type, int cx, int cy) { ResizeScrollForm(*this, m_scrollForm, type, cx, cy); }

// ---- Message map ----

namespace {

// The page's text edits lie in this range. Each of them re-reads the page as it changes, but the
// postal codes (their change arms the lookup) and the amounts (their change stores the amount).
constexpr UINT kFirstEdit = 1065;
constexpr UINT kLastEdit = 1210;
constexpr int kNotRereadEdits[] = {1111, 1069, 1076, 1096, 1097, 1138, 1110};

}  // namespace

void CDlgCimek::OnEditUpdate(UINT id) {
    if (std::find(std::begin(kNotRereadEdits), std::end(kNotRereadEdits), static_cast<int>(id)) == std::end(kNotRereadEdits))
        OnFieldChanged();
}

const MessageMap* CDlgCimek::GetMessageMap() const {
    static const MessageMap map(COfferPage::GetMessageMap(), {
        ON_EN_CHANGE(1111, &CDlgCimek::OnEnChangePartyPostalCode),
        ON_EN_CHANGE(1069, &CDlgCimek::OnEnChangeMailingPostalCode),
        ON_EN_CHANGE(1076, &CDlgCimek::OnEnChangeInsuredPostalCode),
        ON_EN_KILLFOCUS(1111, &CDlgCimek::OnKillFocusPartyPostalCode),
        ON_EN_KILLFOCUS(1069, &CDlgCimek::OnKillFocusMailingPostalCode),
        ON_EN_KILLFOCUS(1076, &CDlgCimek::OnKillFocusInsuredPostalCode),
        ON_MESSAGE(WM_POSTAL_LOOKUP, &CDlgCimek::OnPostalLookup),
        ON_EN_CHANGE(1110, &CDlgCimek::OnEnChangeLoanAmount),
        ON_EN_CHANGE(1096, &CDlgCimek::OnEnChangeClaim1Amount),
        ON_EN_CHANGE(1097, &CDlgCimek::OnEnChangeClaim2Amount),
        ON_EN_CHANGE(1138, &CDlgCimek::OnEnChangeClaim3Amount),
        ON_BN_CLICKED(1107, &CDlgCimek::OnBnClickedInsuredVatRefund),
        ON_BN_CLICKED(1117, &CDlgCimek::OnBnClickedInsuredNoVatRefund),
        ON_BN_CLICKED(1128, &CDlgCimek::OnBnClickedPartyVatRefund),
        ON_BN_CLICKED(1129, &CDlgCimek::OnBnClickedPartyNoVatRefund),
        ON_BN_CLICKED(1139, &CDlgCimek::OnBnClickedLienHolder),
        ON_BN_CLICKED(1140, &CDlgCimek::OnBnClickedNoLienHolder),
        ON_BN_CLICKED(1145, &CDlgCimek::OnBnClickedElectronicConsentYes),
        ON_BN_CLICKED(1146, &CDlgCimek::OnBnClickedElectronicConsentNo),
        ON_BN_CLICKED(kPreviousInsurance, &CDlgCimek::OnBnClickedPreviousInsurance),
        ON_BN_CLICKED(kNoPreviousInsurance, &CDlgCimek::OnBnClickedNoPreviousInsurance),
        ON_BN_CLICKED(kPreviousClaims, &CDlgCimek::OnBnClickedPreviousClaims),
        ON_BN_CLICKED(kNoPreviousClaims, &CDlgCimek::OnBnClickedNoPreviousClaims),
        ON_BN_CLICKED(kContractKindNew, &CDlgCimek::OnBnClickedContractKind),
        ON_BN_CLICKED(kContractKindRework, &CDlgCimek::OnBnClickedContractKind),
        ON_BN_CLICKED(kAddressAsSite1, &CDlgCimek::OnBnClickedAddressAsSite1),
        ON_CBN_SELCHANGE(1114, &CDlgCimek::OnFieldChanged),
        ON_CBN_SELCHANGE(1115, &CDlgCimek::OnFieldChanged),
        ON_CONTROL_RANGE(EN_UPDATE, kFirstEdit, kLastEdit, &CDlgCimek::OnEditUpdate),
        ON_NOTIFY(DTN_CLOSEUP, 1113, &CDlgCimek::OnDateNotify),
        ON_NOTIFY(DTN_USERSTRING, 1113, &CDlgCimek::OnDateNotify),
        ON_NOTIFY(DTN_CLOSEUP, 1164, &CDlgCimek::OnDateNotify),
        ON_NOTIFY(DTN_USERSTRING, 1164, &CDlgCimek::OnDateNotify),
        ON_NOTIFY(DTN_CLOSEUP, 1165, &CDlgCimek::OnDateNotify),
        ON_NOTIFY(DTN_USERSTRING, 1165, &CDlgCimek::OnDateNotify),
        ON_NOTIFY(DTN_CLOSEUP, 1166, &CDlgCimek::OnDateNotify),
        ON_NOTIFY(DTN_USERSTRING, 1166, &CDlgCimek::OnDateNotify),
        ON_NOTIFY(DTN_CLOSEUP, 1167, &CDlgCimek::OnDateNotify),
        ON_NOTIFY(DTN_USERSTRING, 1167, &CDlgCimek::OnDateNotify),
        ON_NOTIFY(DTN_CLOSEUP, 1168, &CDlgCimek::OnDateNotify),
        ON_NOTIFY(DTN_USERSTRING, 1168, &CDlgCimek::OnDateNotify),
        ON_NOTIFY(DTN_CLOSEUP, 1169, &CDlgCimek::OnDateNotify),
        ON_NOTIFY(DTN_USERSTRING, 1169, &CDlgCimek::OnDateNotify),
        ON_NOTIFY(DTN_CLOSEUP, 1170, &CDlgCimek::OnDateNotify),
        ON_NOTIFY(DTN_USERSTRING, 1170, &CDlgCimek::OnDateNotify),
        ON_WM_MOUSEWHEEL(&CDlgCimek::OnMouseWheel),
        ON_WM_VSCROLL(&CDlgCimek::OnVScroll),
        ON_WM_SIZE(&CDlgCimek::OnSize),
    });
    return &map;
}
