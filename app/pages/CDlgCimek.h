// The general-data page ("Általános adatok"): the offer's data that the premium does not depend on
// (intermediary and offer number, the contracting party, the mailing address, the representative,
// the insured, the insurance and claim history, the lien holder). A modeless child page of the
// main window's tab control. Its working copy reaches the offer only with a full transfer (save,
// print, exit and the other commands of the main window), never on a change of tab.
#pragma once

#include <array>
#include <span>

#include "app/controls/CQVNCurrencyEdit.h"
#include "app/controls/ScrollForm.h"
#include "app/dialogs/PostalLookup.h"
#include "app/pages/COfferPage.h"
#include "app/pages/GeneralDataPageIds.h"
#include "platform/core/COleDateTime.h"
#include "platform/core/CString.h"
#include "platform/gui/CLabel.h"

// The page's working copy. Every field is named as the offer field it mirrors.
struct GeneralData {
    // Intermediary and offer
    CString BrokerCode;
    CString OrgUnitName;
    CString OfferNumber;
    CString OfferCheckDigit;
    int ContractKind = 0;  // 0 new contract, 1 rework
    CString RevisedPolicyNumber;
    // Contracting party
    CString PartyPhone;
    CString PartyEmail;
    int PartyPostalCode = 0;
    CString PartyTown;
    CString PartyStreet;
    int PartyAddressIsSite1 = 1;
    int PartyVatEntitled = 0;
    int PartyVatNotEntitled = 0;
    CString PartyTaxNumber;
    CString PartyTaxNumber2;
    CString PartyTaxNumber3;
    CString PartyBankName;
    CString PartyAccount1;
    CString PartyAccount2;
    CString PartyAccount3;
    CString LegacyMandateText;  // carried along, never shown
    int AdvertisingConsentYes = 0;
    int AdvertisingConsentNo = 0;
    // Mailing address
    CString MailingName;
    CString MailingPhone;
    int MailingPostalCode = 0;
    CString MailingTown;
    CString MailingStreet;
    // Representative
    CString RepresentativeName;
    CString RepresentativePhone;
    CString RepresentativeEmail;
    COleDateTime RepresentativeBirthDate = NoDate();
    CString RepresentativeBirthPlace;
    CString RepresentativePosition;
    // Insured
    CString InsuredName;
    CString InsuredPhone;
    CString InsuredEmail;
    int InsuredPostalCode = 0;
    CString InsuredTown;
    CString InsuredStreet;
    int InsuredVatEntitled = 0;
    int InsuredVatNotEntitled = 0;
    CString InsuredTaxNumber;
    CString InsuredTaxNumber2;
    CString InsuredTaxNumber3;
    CString InsuredRegistrationNumber;
    CString InsuredBankName;
    CString InsuredAccount1;
    CString InsuredAccount2;
    CString InsuredAccount3;
    // Insurance and claim history
    int HadPreviousInsurance = 0;
    int NoPreviousInsurance = 0;
    CString PreviousInsurer1;
    CString PreviousInsurer2;
    CString PreviousPolicyNumber1;
    CString PreviousPolicyNumber2;
    COleDateTime PreviousExpiry1 = NoDate();
    COleDateTime PreviousExpiry2 = NoDate();
    int PreviousEndReason1 = 0;
    int PreviousEndReason2 = 0;
    int HadPreviousClaims = 0;
    int NoPreviousClaims = 0;
    COleDateTime ClaimDate1 = NoDate();
    COleDateTime ClaimDate2 = NoDate();
    COleDateTime ClaimDate3 = NoDate();
    CString ClaimNature1;
    CString ClaimNature2;
    CString ClaimNature3;
    int ClaimAmount1 = 0;
    int ClaimAmount2 = 0;
    int ClaimAmount3 = 0;
    // Lien holder
    int HasLoanBeneficiary = 0;
    int NoLoanBeneficiary = 0;
    CString LenderName;
    CString LenderAddress;
    CString LenderAccount1;
    CString LenderAccount2;
    CString LenderAccount3;
    CString LoanContractNumber;
    int LoanAmount = 0;  // thousand Ft
    COleDateTime LoanStartDate = NoDate();
    COleDateTime LoanEndDate = NoDate();

    static COleDateTime NoDate() {
        COleDateTime date;
        date.SetStatus(COleDateTime::null);
        return date;
    }
};

class CDlgCimek : public COfferPage {
public:
    static constexpr UINT IDD = 104;

    CDlgCimek();

    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* dx) override;
    // Enter and Esc do nothing on the page.
    BOOL PreTranslateMessage(MSG* msg) override;

    // The general data travel only with a full transfer.
    void CopyToDocument(bool full) override;
    void CopyFromDocument(bool full) override;
    void UpdateControlStates() override;
    void ScrollToTop() override { ScrollFormToTop(*this, m_scrollForm); }

    // Enabling from the data; each ends by re-reading the page.
    void UpdateContractKindState();
    void UpdateClaimHistoryState();
    void UpdateInsuranceHistoryState();
    void UpdateAddressState();

    GeneralData m_data;
    ScrollForm m_scrollForm;

protected:
    const MessageMap* GetMessageMap() const override;

private:
    // Postal codes: typed anew arms the lookup; leaving the field runs it.
    void OnEnChangePartyPostalCode() { m_partyLookup.OnCodeChanged(*this); }
    void OnEnChangeMailingPostalCode() { m_mailingLookup.OnCodeChanged(*this); }
    void OnEnChangeInsuredPostalCode() { m_insuredLookup.OnCodeChanged(*this); }
    void OnKillFocusPartyPostalCode() { m_partyLookup.OnCodeLeft(*this); }
    void OnKillFocusMailingPostalCode() { m_mailingLookup.OnCodeLeft(*this); }
    void OnKillFocusInsuredPostalCode() { m_insuredLookup.OnCodeLeft(*this); }
    LRESULT OnPostalLookup(WPARAM codeId, LPARAM);
    // EN_UPDATE of the page's text edits.
    void OnEditUpdate(UINT id);

    void OnEnChangeLoanAmount();
    void OnEnChangeClaim1Amount();
    void OnEnChangeClaim2Amount();
    void OnEnChangeClaim3Amount();
    void StoreAmount(CQVNCurrencyEdit& edit, int& field);

    void OnBnClickedInsuredVatRefund() { UntickPartner(general_data_page::kInsuredVatNotEntitled); }
    void OnBnClickedInsuredNoVatRefund() { UntickPartner(general_data_page::kInsuredVatEntitled); }
    void OnBnClickedPartyVatRefund() { UntickPartner(general_data_page::kPartyVatNotEntitled); }
    void OnBnClickedPartyNoVatRefund() { UntickPartner(general_data_page::kPartyVatEntitled); }
    void OnBnClickedLienHolder() { UntickPartner(general_data_page::kNoLoanBeneficiary); }
    void OnBnClickedNoLienHolder() { UntickPartner(general_data_page::kHasLoanBeneficiary); }
    void OnBnClickedElectronicConsentYes() { UntickPartner(general_data_page::kAdvertisingConsentNo); }
    void OnBnClickedElectronicConsentNo() { UntickPartner(general_data_page::kAdvertisingConsentYes); }
    // A click on one box of a yes/no pair unticks its partner; both may stay unticked.
    void UntickPartner(int partner);

    void OnBnClickedPreviousInsurance();
    void OnBnClickedNoPreviousInsurance();
    void OnBnClickedPreviousClaims();
    void OnBnClickedNoPreviousClaims();
    void OnBnClickedContractKind();
    void OnBnClickedAddressAsSite1();

    BOOL OnMouseWheel(UINT flags, short delta, CPoint point);
    void OnVScroll(UINT code, UINT position, CScrollBar* bar);
    void OnSize(UINT type, int cx, int cy);

    void EnableControls(std::span<const int> ids, bool enable);
    // While the box is ticked, the party address shows the first site's address.
    void ShowSite1Address();
    void ShowText(int id, const CString& text);

    std::array<CQVNCurrencyEdit, 3> m_claimAmounts;
    CQVNCurrencyEdit m_loanAmount;
    CLabel m_brokerLabel;
    CLabel m_noteLabel;
    CLabel m_partyNameLabel;
    CLabel m_previousPolicyLabel;

    PostalLookup m_partyLookup{general_data_page::kPartyPostalCode, general_data_page::kPartyTown};
    PostalLookup m_mailingLookup{general_data_page::kMailingPostalCode, general_data_page::kMailingTown};
    PostalLookup m_insuredLookup{general_data_page::kInsuredPostalCode, general_data_page::kInsuredTown};
};
