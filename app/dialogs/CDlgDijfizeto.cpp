/*
 * Edits a payment mandate held in CInkasszo: LoadFrom copies it into the members before the dialog
 * is shown, DoDataExchange moves them to and from the controls, and StoreTo copies them back. Two
 * check boxes choose who pays and act as an exclusive pair; the payer fields are enabled only
 * while the other-payer box is ticked. OnOK rereads the boxes so the stored choice matches what is
 * shown. A registered message runs the postal-code lookup on this dialog.
 */
#include "app/dialogs/CDlgDijfizeto.h"

#include "app/controls/CheckBoxes.h"
#include "app/dialogs/MandateDialogIds.h"
#include "platform/gui/DataExchange.h"
#include "platform/gui/MessageMap.h"

using namespace mandate_dialog;

namespace {

// Maximum characters for each of the three account parts and for the upper limit.
constexpr int kTextLimit = 8;
constexpr const char* kDropMandateQuestion = "Az inkasszó adatai elvesznek. Kilép a módosítások mentése nélkül?";

}  // namespace

// The three dates start at the current time and keep it only when LoadFrom is not called.
CDlgDijfizeto::CDlgDijfizeto(CWnd* parent)
    : CDialog(IDD, parent),
      m_paymentStart(COleDateTime::GetCurrentTime()),
      m_paymentEnd(COleDateTime::GetCurrentTime()),
      m_signedOn(COleDateTime::GetCurrentTime()) {
    AskBeforeCancelDropsWork(kDropMandateQuestion);
}

void CDlgDijfizeto::DoDataExchange(CDataExchange* dx) {
    CDialog::DoDataExchange(dx);
    DDX_Text(dx, kHolderName, m_holderName);
    DDX_Text(dx, kAccount1, m_account1);
    // Each limit check follows its exchange, so it takes effect only when data is saved from the
    // controls.
    DDV_MaxChars(dx, m_account1, kTextLimit);
    DDX_Text(dx, kAccount2, m_account2);
    DDV_MaxChars(dx, m_account2, kTextLimit);
    DDX_Text(dx, kAccount3, m_account3);
    DDV_MaxChars(dx, m_account3, kTextLimit);
    DDX_Text(dx, kHolderStreet, m_holderStreet);
    DDX_Text(dx, kBankAddress, m_bankAddress);
    DDX_Text(dx, kBankName, m_bankName);
    DDX_Text(dx, kHolderPostalCode, m_holderPostalCode);
    DDX_Text(dx, kHolderTown, m_holderTown);
    DDX_DateTimeCtrl(dx, kPaymentStart, m_paymentStart);
    DDX_DateTimeCtrl(dx, kPaymentEnd, m_paymentEnd);
    DDX_DateTimeCtrl(dx, kSignedOn, m_signedOn);
    DDX_Text(dx, kSignedAt, m_signedAt);
    DDX_Text(dx, kUpperLimit, m_upperLimit);
    DDV_MaxChars(dx, m_upperLimit, kTextLimit);
    DDX_Check(dx, kThreeCopiesBox, m_printThreeCopies);
}

BOOL CDlgDijfizeto::OnInitDialog() {
    CDialog::OnInitDialog();
    // The boxes are ticked from the loaded choice before the fields are enabled. With no payer
    // chosen, neither box is ticked and the fields stay disabled.
    SetBoxTick(*this, kPartyPayerBox, m_payerChoice == kPartyPays);
    SetBoxTick(*this, kOtherPayerBox, m_payerChoice == kOtherPays);
    UpdatePayerFields();
    return TRUE;
}

void CDlgDijfizeto::UpdatePayerFields() {
    // Controls the template lacks are skipped.
    for (const int id : kPayerFields)
        if (CWnd* control = GetDlgItem(id)) control->EnableWindow(m_payerChoice == kOtherPays ? TRUE : FALSE);
}

int CDlgDijfizeto::PayerFromBoxes() const {
    // If both boxes were ticked, the party payer wins.
    if (IsBoxTicked(*this, kPartyPayerBox)) return kPartyPays;
    if (IsBoxTicked(*this, kOtherPayerBox)) return kOtherPays;
    return kNoPayer;
}

void CDlgDijfizeto::TakePayerFromBoxes(int otherBox) {
    // Clearing the other box first keeps at most one ticked. Unticking the clicked box therefore
    // leaves no payer, and the fields are disabled.
    SetBoxTick(*this, otherBox, false);
    // Pulls the current control values into the members before the choice changes.
    UpdateData(TRUE);
    m_payerChoice = PayerFromBoxes();
    UpdatePayerFields();
}

void CDlgDijfizeto::OnBnClickedPartyPayer() { TakePayerFromBoxes(kOtherPayerBox); }

void CDlgDijfizeto::OnBnClickedOtherPayer() { TakePayerFromBoxes(kPartyPayerBox); }

void CDlgDijfizeto::OnOK() {
    // Taken before the base OnOK runs its data exchange, because no exchange field holds the
    // choice.
    m_payerChoice = PayerFromBoxes();
    CDialog::OnOK();
}

LRESULT CDlgDijfizeto::OnPostalLookup(WPARAM, LPARAM) {
    m_postalLookup.Run(*this);
    return 0;
}

void CDlgDijfizeto::LoadFrom(const CInkasszo& mandate) {
    m_payerChoice = mandate.PayerChoice;
    m_holderName = mandate.HolderName;
    m_account1 = mandate.Account1;
    m_account2 = mandate.Account2;
    m_account3 = mandate.Account3;
    m_holderStreet = mandate.HolderStreet;
    m_bankAddress = mandate.BankAddress;
    m_bankName = mandate.BankName;
    // The members hold the postal code unsigned; StoreTo casts it back to int.
    m_holderPostalCode = static_cast<UINT>(mandate.HolderPostalCode);
    m_holderTown = mandate.HolderTown;
    m_paymentStart = mandate.PaymentStart;
    m_paymentEnd = mandate.PaymentEnd;
    m_signedOn = mandate.SignedOn;
    m_signedAt = mandate.SignedAt;
    m_upperLimit = mandate.UpperLimit;
    m_printThreeCopies = mandate.PrintThreeCopies;
}

void CDlgDijfizeto::StoreTo(CInkasszo& mandate) const {
    mandate.PayerChoice = m_payerChoice;
    mandate.HolderName = m_holderName;
    mandate.Account1 = m_account1;
    mandate.Account2 = m_account2;
    mandate.Account3 = m_account3;
    mandate.HolderStreet = m_holderStreet;
    mandate.BankAddress = m_bankAddress;
    mandate.BankName = m_bankName;
    mandate.HolderPostalCode = static_cast<int>(m_holderPostalCode);
    mandate.HolderTown = m_holderTown;
    mandate.PaymentStart = m_paymentStart;
    mandate.PaymentEnd = m_paymentEnd;
    mandate.SignedOn = m_signedOn;
    mandate.SignedAt = m_signedAt;
    mandate.UpperLimit = m_upperLimit;
    mandate.PrintThreeCopies = m_printThreeCopies;
}

const MessageMap* CDlgDijfizeto::GetMessageMap() const {
    // Built once on the first call and shared by every instance, chained to the base dialog's map.
    static const MessageMap map(CDialog::GetMessageMap(), {
        ON_BN_CLICKED(kPartyPayerBox, &CDlgDijfizeto::OnBnClickedPartyPayer),
        ON_BN_CLICKED(kOtherPayerBox, &CDlgDijfizeto::OnBnClickedOtherPayer),
        ON_EN_CHANGE(kHolderPostalCode, &CDlgDijfizeto::OnEnChangePostalCode),
        ON_EN_KILLFOCUS(kHolderPostalCode, &CDlgDijfizeto::OnKillFocusPostalCode),
        ON_MESSAGE(WM_POSTAL_LOOKUP, &CDlgDijfizeto::OnPostalLookup),
    });
    return &map;
}
