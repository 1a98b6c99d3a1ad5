// The general-data page: its start, its input handlers, the enabling of its dependent rows and its
// scrolling.
#include "app/pages/CDlgCimek.h"
#include "app/pages/GeneralDataPageIds.h"

#include <algorithm>
#include <iterator>

#include "app/controls/SwallowEnterEsc.h"
#include "app/controls/CheckBoxes.h"
#include "platform/gui/MessageMap.h"

namespace {

using namespace general_data_page;

// The previous policy number with its caption, enabled for a rework.
constexpr int kPreviousPolicyControls[] = {kRevisedPolicyNumber, kPreviousPolicyLabel};
// The party's postal code, settlement and street, which follow the first site while the box says so.
constexpr int kPartyAddressControls[] = {kPartyPostalCode, kPartyTown, kPartyStreet};
// The rows of the insurance history and of the earlier claims, enabled by their "volt" box.
constexpr int kHistoryControls[] = {kPreviousInsurer1, kPreviousInsurer2, kPreviousPolicyNumber1, kPreviousPolicyNumber2,
                                    kPreviousExpiry1,  kPreviousExpiry2,  kPreviousEndReason1,    kPreviousEndReason2};
constexpr int kClaimControls[] = {kClaimDate1,   kClaimDate2,   kClaimDate3,   kClaimNature1, kClaimNature2,
                                  kClaimNature3, kClaimAmount1, kClaimAmount2, kClaimAmount3};

}  // namespace

// The base call comes first, so the controls below are already attached to their windows before
// the scroll form is set up and the labels are made bold.
BOOL CDlgCimek::OnInitDialog() {
    COfferPage::OnInitDialog();
    m_scrollForm.Init(*this);
    m_brokerLabel.SetFontBold(TRUE);
    m_noteLabel.SetFontBold(TRUE);
    m_partyNameLabel.SetFontBold(TRUE);
    // Both the claim amounts and the loan amount start at zero, whatever the working copy holds at
    // this point.
    for (CQVNCurrencyEdit& amount : m_claimAmounts) amount.SetValue(0);
    m_loanAmount.SetValue(0);
    return TRUE;
}

// The page's key filtering is whatever SwallowEnterEsc decides, and its result says whether the
// message is handled here.
BOOL CDlgCimek::PreTranslateMessage(MSG* msg) { return SwallowEnterEsc(*this, msg); }

// ---- Boxes ----

void CDlgCimek::EnableControls(std::span<const int> ids, bool enable) {
    // An id with no control window on the page is skipped instead of being dereferenced; the bool
    // becomes the BOOL that EnableWindow takes.
    for (const int id : ids)
        if (CWnd* control = GetDlgItem(id)) control->EnableWindow(enable ? TRUE : FALSE);
}

// Clears the tick of the box whose id is given, then reads the page back into the working copy.
void CDlgCimek::UntickPartner(int partner) {
    SetBoxTick(*this, partner, false);
    OnFieldChanged();
}

// The two history boxes exclude each other. The rows follow the clicked box's own tick, so a
// second click that unticks it disables the rows again, leaving neither box ticked.
void CDlgCimek::OnBnClickedPreviousInsurance() {
    SetBoxTick(*this, kNoPreviousInsurance, false);
    EnableControls(kHistoryControls, IsBoxTicked(*this, kHadPreviousInsurance));
    OnFieldChanged();
}

// Ticking "no" always disables the history rows, whatever the rows already hold.
void CDlgCimek::OnBnClickedNoPreviousInsurance() {
    SetBoxTick(*this, kHadPreviousInsurance, false);
    EnableControls(kHistoryControls, false);
    OnFieldChanged();
}

// Works the same way as the insurance pair, for the nine claim controls.
void CDlgCimek::OnBnClickedPreviousClaims() {
    SetBoxTick(*this, kNoPreviousClaims, false);
    EnableControls(kClaimControls, IsBoxTicked(*this, kHadPreviousClaims));
    OnFieldChanged();
}

void CDlgCimek::OnBnClickedNoPreviousClaims() {
    SetBoxTick(*this, kHadPreviousClaims, false);
    EnableControls(kClaimControls, false);
    OnFieldChanged();
}

// Both radios of the contract kind come here. Only the "new" radio is tested, so the previous
// policy number is enabled exactly when "new" is not ticked.
void CDlgCimek::OnBnClickedContractKind() {
    EnableControls(kPreviousPolicyControls, !IsBoxTicked(*this, kContractKindNew));
    OnFieldChanged();
}

// The party address stays editable only while the box is unticked; while it is ticked, the address
// follows the first site.
void CDlgCimek::OnBnClickedAddressAsSite1() {
    EnableControls(kPartyAddressControls, !IsBoxTicked(*this, kPartyAddressIsSite1));
    OnFieldChanged();
}

// ---- Enabling from the data ----

void CDlgCimek::UpdateControlStates() {
    // Each step tests m_data and then re-reads the page through OnFieldChanged, so from the second
    // step on, the tested member holds what the controls showed, not what the caller set.
    UpdateContractKindState();
    UpdateClaimHistoryState();
    UpdateInsuranceHistoryState();
    UpdateAddressState();
}

void CDlgCimek::UpdateContractKindState() {
    // Only the value 1 enables the previous policy number; 0 and any other value disable it.
    EnableControls(kPreviousPolicyControls, m_data.ContractKind == 1);
    OnFieldChanged();
}

void CDlgCimek::UpdateClaimHistoryState() {
    // Any non-zero value counts as having had claims.
    EnableControls(kClaimControls, m_data.HadPreviousClaims != 0);
    OnFieldChanged();
}

void CDlgCimek::UpdateInsuranceHistoryState() {
    EnableControls(kHistoryControls, m_data.HadPreviousInsurance != 0);
    OnFieldChanged();
}

void CDlgCimek::UpdateAddressState() {
    // The address rows are enabled only when the flag is exactly 0.
    EnableControls(kPartyAddressControls, m_data.PartyAddressIsSite1 == 0);
    OnFieldChanged();
}

// ---- Amounts and postal codes ----

void CDlgCimek::OnEnChangeLoanAmount() { StoreAmount(m_loanAmount, m_data.LoanAmount); }
// The edits at indexes 0, 1 and 2 store into ClaimAmount1, ClaimAmount2 and ClaimAmount3 in that
// order.
void CDlgCimek::OnEnChangeClaim1Amount() { StoreAmount(m_claimAmounts[0], m_data.ClaimAmount1); }
void CDlgCimek::OnEnChangeClaim2Amount() { StoreAmount(m_claimAmounts[1], m_data.ClaimAmount2); }
void CDlgCimek::OnEnChangeClaim3Amount() { StoreAmount(m_claimAmounts[2], m_data.ClaimAmount3); }

// The exchange never reads an amount: its edit's change stores it, cut toward zero, and the page is
// shown again. The page is read first, so that showing it cannot put back an older value over
// what was typed in a field that is not re-read on every keystroke (a postal code, a typed date).
void CDlgCimek::StoreAmount(CQVNCurrencyEdit& edit, int& field) {
    // A change notice that arrives while the edit has no window leaves both the page and the field
    // untouched.
    if (!edit.GetSafeHwnd()) return;
    UpdateData(TRUE);
    field = static_cast<int>(edit.GetValue());
    UpdateData(FALSE);
}

// The WPARAM carries the id of a postal-code control; only the lookup whose code id matches it
// runs, an id that matches none is ignored, and the result is always 0.
LRESULT CDlgCimek::OnPostalLookup(WPARAM codeId, LPARAM) {
    for (PostalLookup* lookup : {&m_partyLookup, &m_mailingLookup, &m_insuredLookup})
        if (static_cast<WPARAM>(lookup->CodeId()) == codeId) lookup->Run(*this);
    return 0;
}

// ---- Scrolling ----

BOOL CDlgCimek::OnMouseWheel(UINT flags, short delta, CPoint point) {
    // Scrolling works on m_scrollForm, which OnInitDialog set up.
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
constexpr UINT kFirstEdit = kPartyStreet;
// The range runs from 1065 to 1210, the lowest and highest edit ids. Ticks, lists and pickers
// inside it send no EN_UPDATE, so only edits reach OnEditUpdate.
constexpr UINT kLastEdit = kBrokerCode;
// All seven ids lie inside 1065..1210, for example kClaimAmount1 at 1096 and kPartyPostalCode at
// 1111, so without this list their typing would also re-read the page.
constexpr int kNotRereadEdits[] = {kPartyPostalCode, kMailingPostalCode, kInsuredPostalCode, kClaimAmount1,
                                   kClaimAmount2,    kClaimAmount3,      kLoanAmount};

}  // namespace

// A linear search over the seven excluded ids. An edit not among them re-reads the whole page on
// each update.
void CDlgCimek::OnEditUpdate(UINT id) {
    if (std::find(std::begin(kNotRereadEdits), std::end(kNotRereadEdits), static_cast<int>(id)) == std::end(kNotRereadEdits))
        OnFieldChanged();
}

const MessageMap* CDlgCimek::GetMessageMap() const {
    // Built once on the first call and chained to the base page's map, so the base entries still
    // apply. Each of the eight date pickers sends both its calendar close-up and its typed date to
    // OnDateNotify.
    static const MessageMap map(COfferPage::GetMessageMap(), {
        ON_EN_CHANGE(kPartyPostalCode, &CDlgCimek::OnEnChangePartyPostalCode),
        ON_EN_CHANGE(kMailingPostalCode, &CDlgCimek::OnEnChangeMailingPostalCode),
        ON_EN_CHANGE(kInsuredPostalCode, &CDlgCimek::OnEnChangeInsuredPostalCode),
        ON_EN_KILLFOCUS(kPartyPostalCode, &CDlgCimek::OnKillFocusPartyPostalCode),
        ON_EN_KILLFOCUS(kMailingPostalCode, &CDlgCimek::OnKillFocusMailingPostalCode),
        ON_EN_KILLFOCUS(kInsuredPostalCode, &CDlgCimek::OnKillFocusInsuredPostalCode),
        ON_MESSAGE(WM_POSTAL_LOOKUP, &CDlgCimek::OnPostalLookup),
        ON_EN_CHANGE(kLoanAmount, &CDlgCimek::OnEnChangeLoanAmount),
        ON_EN_CHANGE(kClaimAmount1, &CDlgCimek::OnEnChangeClaim1Amount),
        ON_EN_CHANGE(kClaimAmount2, &CDlgCimek::OnEnChangeClaim2Amount),
        ON_EN_CHANGE(kClaimAmount3, &CDlgCimek::OnEnChangeClaim3Amount),
        ON_BN_CLICKED(kInsuredVatEntitled, &CDlgCimek::OnBnClickedInsuredVatRefund),
        ON_BN_CLICKED(kInsuredVatNotEntitled, &CDlgCimek::OnBnClickedInsuredNoVatRefund),
        ON_BN_CLICKED(kPartyVatEntitled, &CDlgCimek::OnBnClickedPartyVatRefund),
        ON_BN_CLICKED(kPartyVatNotEntitled, &CDlgCimek::OnBnClickedPartyNoVatRefund),
        ON_BN_CLICKED(kHasLoanBeneficiary, &CDlgCimek::OnBnClickedLienHolder),
        ON_BN_CLICKED(kNoLoanBeneficiary, &CDlgCimek::OnBnClickedNoLienHolder),
        ON_BN_CLICKED(kAdvertisingConsentYes, &CDlgCimek::OnBnClickedElectronicConsentYes),
        ON_BN_CLICKED(kAdvertisingConsentNo, &CDlgCimek::OnBnClickedElectronicConsentNo),
        ON_BN_CLICKED(kHadPreviousInsurance, &CDlgCimek::OnBnClickedPreviousInsurance),
        ON_BN_CLICKED(kNoPreviousInsurance, &CDlgCimek::OnBnClickedNoPreviousInsurance),
        ON_BN_CLICKED(kHadPreviousClaims, &CDlgCimek::OnBnClickedPreviousClaims),
        ON_BN_CLICKED(kNoPreviousClaims, &CDlgCimek::OnBnClickedNoPreviousClaims),
        ON_BN_CLICKED(kContractKindNew, &CDlgCimek::OnBnClickedContractKind),
        ON_BN_CLICKED(kContractKindRework, &CDlgCimek::OnBnClickedContractKind),
        ON_BN_CLICKED(kPartyAddressIsSite1, &CDlgCimek::OnBnClickedAddressAsSite1),
        ON_CBN_SELCHANGE(kPreviousEndReason1, &CDlgCimek::OnFieldChanged),
        ON_CBN_SELCHANGE(kPreviousEndReason2, &CDlgCimek::OnFieldChanged),
        ON_CONTROL_RANGE(EN_UPDATE, kFirstEdit, kLastEdit, &CDlgCimek::OnEditUpdate),
        ON_NOTIFY(DTN_CLOSEUP, kPreviousExpiry1, &CDlgCimek::OnDateNotify),
        ON_NOTIFY(DTN_USERSTRING, kPreviousExpiry1, &CDlgCimek::OnDateNotify),
        ON_NOTIFY(DTN_CLOSEUP, kPreviousExpiry2, &CDlgCimek::OnDateNotify),
        ON_NOTIFY(DTN_USERSTRING, kPreviousExpiry2, &CDlgCimek::OnDateNotify),
        ON_NOTIFY(DTN_CLOSEUP, kClaimDate1, &CDlgCimek::OnDateNotify),
        ON_NOTIFY(DTN_USERSTRING, kClaimDate1, &CDlgCimek::OnDateNotify),
        ON_NOTIFY(DTN_CLOSEUP, kClaimDate2, &CDlgCimek::OnDateNotify),
        ON_NOTIFY(DTN_USERSTRING, kClaimDate2, &CDlgCimek::OnDateNotify),
        ON_NOTIFY(DTN_CLOSEUP, kLoanEndDate, &CDlgCimek::OnDateNotify),
        ON_NOTIFY(DTN_USERSTRING, kLoanEndDate, &CDlgCimek::OnDateNotify),
        ON_NOTIFY(DTN_CLOSEUP, kRepresentativeBirthDate, &CDlgCimek::OnDateNotify),
        ON_NOTIFY(DTN_USERSTRING, kRepresentativeBirthDate, &CDlgCimek::OnDateNotify),
        ON_NOTIFY(DTN_CLOSEUP, kClaimDate3, &CDlgCimek::OnDateNotify),
        ON_NOTIFY(DTN_USERSTRING, kClaimDate3, &CDlgCimek::OnDateNotify),
        ON_NOTIFY(DTN_CLOSEUP, kLoanStartDate, &CDlgCimek::OnDateNotify),
        ON_NOTIFY(DTN_USERSTRING, kLoanStartDate, &CDlgCimek::OnDateNotify),
        ON_WM_MOUSEWHEEL(&CDlgCimek::OnMouseWheel),
        ON_WM_VSCROLL(&CDlgCimek::OnVScroll),
        ON_WM_SIZE(&CDlgCimek::OnSize),
    });
    // The map is a function-local static, so the returned pointer stays valid for the rest of the
    // program.
    return &map;
}
