// The general-data page: its fields, their exchange with the controls and their transfer to and
// from the offer.
#include "app/pages/CDlgCimek.h"
#include "app/pages/GeneralDataPageIds.h"

#include "app/controls/NumericExchange.h"
#include "document/CTavrin.h"
#include "document/GeneralDataRules.h"
#include "platform/gui/DataExchange.h"

namespace {

using namespace general_data_page;

// A limit of 0 marks a text edit whose length the exchange leaves unchecked: its DDV_MaxChars call
// is skipped. Only the party's town and the carried-along mandate text use it.
constexpr int kNoLimit = 0;

// A text edit, the page field it edits, the offer field that field mirrors, and its limit.
struct TextField {
    int id;
    // The field in the page's working copy (m_data) that the control's value goes to and comes
    // from.
    CString GeneralData::*page;
    // The field in the offer held in g_Offer that the page field mirrors; both copy templates
    // reach it only through this pointer.
    CString CTavrin::*offer;
    int limit;
};

// Each row drives three things: the text exchange with its length check, and the copies to and
// from the offer. A new text field needs a row here as well as members in GeneralData and CTavrin;
// without a row, the field is neither shown nor saved.
constexpr TextField kTexts[] = {
    {kBrokerCode, &GeneralData::BrokerCode, &CTavrin::BrokerCode, 8},
    {kOrgUnitName, &GeneralData::OrgUnitName, &CTavrin::OrgUnitName, 30},
    {kOfferNumber, &GeneralData::OfferNumber, &CTavrin::OfferNumber, 5},
    {kOfferCheckDigit, &GeneralData::OfferCheckDigit, &CTavrin::OfferCheckDigit, 1},
    {kRevisedPolicyNumber, &GeneralData::RevisedPolicyNumber, &CTavrin::RevisedPolicyNumber, 54},
    {kPartyPhone, &GeneralData::PartyPhone, &CTavrin::PartyPhone, 15},
    {kPartyEmail, &GeneralData::PartyEmail, &CTavrin::PartyEmail, 50},
    {kPartyTown, &GeneralData::PartyTown, &CTavrin::PartyTown, kNoLimit},
    {kPartyStreet, &GeneralData::PartyStreet, &CTavrin::PartyStreet, 60},
    {kPartyTaxNumber, &GeneralData::PartyTaxNumber, &CTavrin::PartyTaxNumber, 8},
    {kPartyTaxNumber2, &GeneralData::PartyTaxNumber2, &CTavrin::PartyTaxNumber2, 1},
    {kPartyTaxNumber3, &GeneralData::PartyTaxNumber3, &CTavrin::PartyTaxNumber3, 2},
    {kPartyBankName, &GeneralData::PartyBankName, &CTavrin::PartyBankName, 60},
    {kPartyAccount1, &GeneralData::PartyAccount1, &CTavrin::PartyAccount1, 8},
    {kPartyAccount2, &GeneralData::PartyAccount2, &CTavrin::PartyAccount2, 8},
    {kPartyAccount3, &GeneralData::PartyAccount3, &CTavrin::PartyAccount3, 8},
    {kLegacyMandateText, &GeneralData::LegacyMandateText, &CTavrin::LegacyMandateText, kNoLimit},
    {kMailingName, &GeneralData::MailingName, &CTavrin::MailingName, 50},
    {kMailingPhone, &GeneralData::MailingPhone, &CTavrin::MailingPhone, 15},
    {kMailingTown, &GeneralData::MailingTown, &CTavrin::MailingTown, 20},
    {kMailingStreet, &GeneralData::MailingStreet, &CTavrin::MailingStreet, 50},
    {kRepresentativeName, &GeneralData::RepresentativeName, &CTavrin::RepresentativeName, 50},
    {kRepresentativePhone, &GeneralData::RepresentativePhone, &CTavrin::RepresentativePhone, 15},
    {kRepresentativeEmail, &GeneralData::RepresentativeEmail, &CTavrin::RepresentativeEmail, 50},
    {kRepresentativeBirthPlace, &GeneralData::RepresentativeBirthPlace, &CTavrin::RepresentativeBirthPlace, 20},
    {kRepresentativePosition, &GeneralData::RepresentativePosition, &CTavrin::RepresentativePosition, 20},
    {kInsuredName, &GeneralData::InsuredName, &CTavrin::InsuredName, 50},
    {kInsuredPhone, &GeneralData::InsuredPhone, &CTavrin::InsuredPhone, 15},
    {kInsuredEmail, &GeneralData::InsuredEmail, &CTavrin::InsuredEmail, 50},
    {kInsuredTown, &GeneralData::InsuredTown, &CTavrin::InsuredTown, 20},
    {kInsuredStreet, &GeneralData::InsuredStreet, &CTavrin::InsuredStreet, 50},
    {kInsuredTaxNumber, &GeneralData::InsuredTaxNumber, &CTavrin::InsuredTaxNumber, 8},
    {kInsuredTaxNumber2, &GeneralData::InsuredTaxNumber2, &CTavrin::InsuredTaxNumber2, 1},
    {kInsuredTaxNumber3, &GeneralData::InsuredTaxNumber3, &CTavrin::InsuredTaxNumber3, 2},
    {kInsuredRegistrationNumber, &GeneralData::InsuredRegistrationNumber, &CTavrin::InsuredRegistrationNumber, 20},
    {kInsuredBankName, &GeneralData::InsuredBankName, &CTavrin::InsuredBankName, 60},
    {kInsuredAccount1, &GeneralData::InsuredAccount1, &CTavrin::InsuredAccount1, 8},
    {kInsuredAccount2, &GeneralData::InsuredAccount2, &CTavrin::InsuredAccount2, 8},
    {kInsuredAccount3, &GeneralData::InsuredAccount3, &CTavrin::InsuredAccount3, 8},
    {kPreviousInsurer1, &GeneralData::PreviousInsurer1, &CTavrin::PreviousInsurer1, 50},
    {kPreviousInsurer2, &GeneralData::PreviousInsurer2, &CTavrin::PreviousInsurer2, 50},
    {kPreviousPolicyNumber1, &GeneralData::PreviousPolicyNumber1, &CTavrin::PreviousPolicyNumber1, 20},
    {kPreviousPolicyNumber2, &GeneralData::PreviousPolicyNumber2, &CTavrin::PreviousPolicyNumber2, 20},
    {kClaimNature1, &GeneralData::ClaimNature1, &CTavrin::ClaimNature1, 40},
    {kClaimNature2, &GeneralData::ClaimNature2, &CTavrin::ClaimNature2, 40},
    {kClaimNature3, &GeneralData::ClaimNature3, &CTavrin::ClaimNature3, 40},
    {kLenderName, &GeneralData::LenderName, &CTavrin::LenderName, 60},
    {kLenderAddress, &GeneralData::LenderAddress, &CTavrin::LenderAddress, 50},
    {kLenderAccount1, &GeneralData::LenderAccount1, &CTavrin::LenderAccount1, 8},
    {kLenderAccount2, &GeneralData::LenderAccount2, &CTavrin::LenderAccount2, 8},
    {kLenderAccount3, &GeneralData::LenderAccount3, &CTavrin::LenderAccount3, 8},
    {kLoanContractNumber, &GeneralData::LoanContractNumber, &CTavrin::LoanContractNumber, 40},
};

// A control that holds a whole number (a tick, a list index, a postal code or an amount) and its
// fields.
struct IntField {
    int id;
    int GeneralData::*page;
    int CTavrin::*offer;
};

// Exchanged as check boxes. Each yes/no pair (VAT, advertising consent, previous insurance,
// claims, lien holder) is stored as two independent fields, because both boxes of a pair may be
// unticked. The click handlers only untick the partner.
constexpr IntField kTicks[] = {
    {kPartyAddressIsSite1, &GeneralData::PartyAddressIsSite1, &CTavrin::PartyAddressIsSite1},
    {kPartyVatEntitled, &GeneralData::PartyVatEntitled, &CTavrin::PartyVatEntitled},
    {kPartyVatNotEntitled, &GeneralData::PartyVatNotEntitled, &CTavrin::PartyVatNotEntitled},
    {kAdvertisingConsentYes, &GeneralData::AdvertisingConsentYes, &CTavrin::AdvertisingConsentYes},
    {kAdvertisingConsentNo, &GeneralData::AdvertisingConsentNo, &CTavrin::AdvertisingConsentNo},
    {kInsuredVatEntitled, &GeneralData::InsuredVatEntitled, &CTavrin::InsuredVatEntitled},
    {kInsuredVatNotEntitled, &GeneralData::InsuredVatNotEntitled, &CTavrin::InsuredVatNotEntitled},
    {kHadPreviousInsurance, &GeneralData::HadPreviousInsurance, &CTavrin::HadPreviousInsurance},
    {kNoPreviousInsurance, &GeneralData::NoPreviousInsurance, &CTavrin::NoPreviousInsurance},
    {kHadPreviousClaims, &GeneralData::HadPreviousClaims, &CTavrin::HadPreviousClaims},
    {kNoPreviousClaims, &GeneralData::NoPreviousClaims, &CTavrin::NoPreviousClaims},
    {kHasLoanBeneficiary, &GeneralData::HasLoanBeneficiary, &CTavrin::HasLoanBeneficiary},
    {kNoLoanBeneficiary, &GeneralData::NoLoanBeneficiary, &CTavrin::NoLoanBeneficiary},
};

// Exchanged as list indices by DDX_CBIndex, so the value is the position in the end-reason list,
// and -1 when nothing is selected.
constexpr IntField kEndReasons[] = {
    {kPreviousEndReason1, &GeneralData::PreviousEndReason1, &CTavrin::PreviousEndReason1},
    {kPreviousEndReason2, &GeneralData::PreviousEndReason2, &CTavrin::PreviousEndReason2},
};

// Postal codes are held as whole numbers and exchanged as edit text. The three PostalLookup
// members watch these same controls to fill in the town beside each one.
constexpr IntField kPostalCodes[] = {
    {kPartyPostalCode, &GeneralData::PartyPostalCode, &CTavrin::PartyPostalCode},
    {kMailingPostalCode, &GeneralData::MailingPostalCode, &CTavrin::MailingPostalCode},
    {kInsuredPostalCode, &GeneralData::InsuredPostalCode, &CTavrin::InsuredPostalCode},
};

// Claim amounts and the loan amount (the loan in thousand Ft) come from currency edits. Their
// change handlers store the value as well.
constexpr IntField kAmounts[] = {
    {kClaimAmount1, &GeneralData::ClaimAmount1, &CTavrin::ClaimAmount1},
    {kClaimAmount2, &GeneralData::ClaimAmount2, &CTavrin::ClaimAmount2},
    {kClaimAmount3, &GeneralData::ClaimAmount3, &CTavrin::ClaimAmount3},
    {kLoanAmount, &GeneralData::LoanAmount, &CTavrin::LoanAmount},
};


// A date picker, the page's date and the offer's date. The page's dates start as null
// (GeneralData::NoDate) until the offer or the user gives them.
struct DateField {
    int id;
    COleDateTime GeneralData::*page;
    COleDateTime CTavrin::*offer;
};

constexpr DateField kDates[] = {
    {kRepresentativeBirthDate, &GeneralData::RepresentativeBirthDate, &CTavrin::RepresentativeBirthDate},
    {kPreviousExpiry1, &GeneralData::PreviousExpiry1, &CTavrin::PreviousExpiry1},
    {kPreviousExpiry2, &GeneralData::PreviousExpiry2, &CTavrin::PreviousExpiry2},
    {kClaimDate1, &GeneralData::ClaimDate1, &CTavrin::ClaimDate1},
    {kClaimDate2, &GeneralData::ClaimDate2, &CTavrin::ClaimDate2},
    {kClaimDate3, &GeneralData::ClaimDate3, &CTavrin::ClaimDate3},
    {kLoanStartDate, &GeneralData::LoanStartDate, &CTavrin::LoanStartDate},
    {kLoanEndDate, &GeneralData::LoanEndDate, &CTavrin::LoanEndDate},
};


// Copies every row of one table from the working copy into g_Offer. N is deduced from the array,
// so the whole table is copied and each table needs only one call.
template <class Field, size_t N>
void CopyToOffer(const Field (&fields)[N], const GeneralData& data) {
    for (const Field& f : fields) g_Offer.*f.offer = data.*f.page;
}

// The reverse of CopyToOffer: every row of the table is copied from g_Offer into the working copy,
// overwriting whatever the page held.
template <class Field, size_t N>
void CopyFromOffer(const Field (&fields)[N], GeneralData& data) {
    for (const Field& f : fields) data.*f.page = g_Offer.*f.offer;
}

}  // namespace

CDlgCimek::CDlgCimek() : COfferPage(IDD) {}

// The controls are bound before any value is exchanged, so the currency edits and labels are
// attached to their windows before the table loops use them. In the saving direction, a text
// longer than its row's limit fails the exchange at DDV_MaxChars.
void CDlgCimek::DoDataExchange(CDataExchange* dx) {
    COfferPage::DoDataExchange(dx);
    DDX_Control(dx, kBrokerLabel, m_brokerLabel);
    DDX_Control(dx, kNoteLabel, m_noteLabel);
    DDX_Control(dx, kPartyNameLabel, m_partyNameLabel);
    DDX_Control(dx, kPreviousPolicyLabel, m_previousPolicyLabel);
    DDX_Control(dx, kClaimAmount1, m_claimAmounts[0]);
    DDX_Control(dx, kClaimAmount2, m_claimAmounts[1]);
    DDX_Control(dx, kClaimAmount3, m_claimAmounts[2]);
    DDX_Control(dx, kLoanAmount, m_loanAmount);

    for (const TextField& f : kTexts) {
        DDX_Text(dx, f.id, m_data.*f.page);
        if (f.limit != kNoLimit) DDV_MaxChars(dx, m_data.*f.page, f.limit);
    }
    for (const IntField& f : kTicks) DDX_Check(dx, f.id, m_data.*f.page);
    // ContractKind is the position of the ticked radio button in the group that starts at
    // kContractKindNew: 0 for the first button, 1 for the second.
    DDX_Radio(dx, kContractKindNew, m_data.ContractKind);
    for (const IntField& f : kEndReasons) DDX_CBIndex(dx, f.id, m_data.*f.page);
    for (const DateField& f : kDates) DDX_DateTimeCtrl(dx, f.id, m_data.*f.page);
    for (const IntField& f : kPostalCodes) ExchangeIntEditText(dx, f.id, m_data.*f.page);
    for (const IntField& f : kAmounts) ExchangeNumericEditValue(dx, f.id, static_cast<unsigned>(m_data.*f.page));

    // The two names are entered on the cover sheet; this page only shows them.
    ShowText(kBrokerName, g_Offer.BrokerName);
    ShowText(kPartyName, g_Offer.PartyName);
    // This runs last so that, while the box is ticked, site 1's address replaces the party address
    // the exchange has just written from m_data.
    ShowSite1Address();
}

// TakePartyAddressFromSite1 decides from the working copy whether the party address follows site
// 1. When it does not, the controls keep the page's own values. When it does, the code is
// formatted as a plain integer (1051 shows as "1051"), and the next saving exchange reads these
// shown values back into m_data.
void CDlgCimek::ShowSite1Address() {
    const CCim& site1 = g_Offer.Sites[0].Address;
    if (!TakePartyAddressFromSite1(m_data, site1)) return;
    CString code;
    code.Format("%d", site1.PostalCode);
    ShowText(kPartyPostalCode, code);
    ShowText(kPartyTown, site1.Town);
    ShowText(kPartyStreet, site1.Street);
}

// The page re-reads itself on every keystroke: a control is written only when its text changes.
void CDlgCimek::ShowText(int id, const CString& text) {
    // GetDlgItem may return null before the page's window and controls exist, so the write is
    // skipped then.
    CWnd* control = GetDlgItem(id);
    // Setting an edit's text makes it send its change notification. Writing unchanged text would
    // rerun handlers such as a postal code's, which arms its lookup, and would move the caret
    // while the user types.
    if (control && control->GetWindowText() != text) control->SetWindowText(text);
}

// A partial transfer, as on a change of tab, copies nothing. The working copy reaches the offer
// only on a full transfer.
void CDlgCimek::CopyToDocument(bool full) {
    if (!full) return;
    CopyToOffer(kTexts, m_data);
    CopyToOffer(kTicks, m_data);
    CopyToOffer(kEndReasons, m_data);
    CopyToOffer(kPostalCodes, m_data);
    CopyToOffer(kAmounts, m_data);
    CopyToOffer(kDates, m_data);
    // ContractKind is in no table because it comes from a radio group, so it is copied on its own.
    // The same is done in CopyFromDocument.
    g_Offer.ContractKind = m_data.ContractKind;
}

// With full set, every mirrored field is overwritten from the offer. An exchange towards the
// controls is still needed for the page to show the new values.
void CDlgCimek::CopyFromDocument(bool full) {
    if (!full) return;
    CopyFromOffer(kTexts, m_data);
    CopyFromOffer(kTicks, m_data);
    CopyFromOffer(kEndReasons, m_data);
    CopyFromOffer(kPostalCodes, m_data);
    CopyFromOffer(kAmounts, m_data);
    CopyFromOffer(kDates, m_data);
    m_data.ContractKind = g_Offer.ContractKind;
    // The codes now shown are the offer's, not typed: leaving their fields opens no picker.
    for (PostalLookup* lookup : {&m_partyLookup, &m_mailingLookup, &m_insuredLookup}) lookup->Disarm();
}
