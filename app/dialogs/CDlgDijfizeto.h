// The data of the group direct-debit mandate form ("Csoportos beszedési megbízás"): who pays the
// premium, the account holder and the bank, the period of payment, the upper limit of one
// collection, the place and date of signing and the three copies. The offer page's caller fills
// the fields from the offer's mandate, runs the dialog and takes them back only after OK.
#pragma once

#include "app/dialogs/MandateDialogIds.h"
#include "app/dialogs/PostalLookup.h"
#include "document/CInkasszo.h"
#include "platform/core/COleDateTime.h"
#include "platform/core/CString.h"
#include "platform/gui/CDialog.h"

class CDlgDijfizeto : public CDialog {
public:
    static constexpr UINT IDD = 167;
    // The payer choices; 2 belongs to neither box and shows as neither.
    static constexpr int kNoPayer = 0;
    static constexpr int kPartyPays = 1;
    static constexpr int kOtherPays = 3;

    explicit CDlgDijfizeto(CWnd* parent = nullptr);

    void DoDataExchange(CDataExchange* dx) override;
    BOOL OnInitDialog() override;
    void OnOK() override;

    // The holder's and the bank's controls are editable only for another payer; their texts stay.
    void UpdatePayerFields();

    // Every field but the lookup flag, from the mandate and back.
    void LoadFrom(const CInkasszo& mandate);
    void StoreTo(CInkasszo& mandate) const;

    int m_payerChoice = kNoPayer;
    CString m_holderName;
    CString m_account1;
    CString m_account2;
    CString m_account3;
    CString m_holderStreet;
    CString m_bankAddress;
    CString m_bankName;
    UINT m_holderPostalCode = 0;
    CString m_holderTown;
    COleDateTime m_paymentStart;
    COleDateTime m_paymentEnd;
    COleDateTime m_signedOn;
    CString m_signedAt;
    CString m_upperLimit;
    int m_printThreeCopies = 1;

protected:
    const MessageMap* GetMessageMap() const override;

private:
    void OnBnClickedPartyPayer();
    void OnBnClickedOtherPayer();
    void OnEnChangePostalCode() { m_postalLookup.OnCodeChanged(*this); }
    void OnKillFocusPostalCode() { m_postalLookup.OnCodeLeft(*this); }
    LRESULT OnPostalLookup(WPARAM, LPARAM);
    // The choice the two boxes show: 1, 3, or 0 for neither.
    int PayerFromBoxes() const;
    // A click on one box unticks the other; the dialog is re-read and the choice follows the boxes.
    void TakePayerFromBoxes(int otherBox);

    PostalLookup m_postalLookup{mandate_dialog::kHolderPostalCode, mandate_dialog::kHolderTown};
};
