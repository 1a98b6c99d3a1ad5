// The general-data page: its fields, their exchange with the controls and their transfer to and
// from the offer.
#include "app/pages/CDlgCimek.h"

#include "app/controls/NumericExchange.h"
#include "document/CTavrin.h"
#include "platform/gui/DataExchange.h"

namespace {

constexpr int kNoLimit = 0;

// A text edit, the page field it edits, the offer field that field mirrors, and its limit.
struct TextField {
    int id;
    CString GeneralData::*page;
    CString CTavrin::*offer;
    int limit;
};

constexpr TextField kTexts[] = {
    {1210, &GeneralData::BrokerCode, &CTavrin::BrokerCode, 8},
    {1102, &GeneralData::OrgUnitName, &CTavrin::OrgUnitName, 30},
    {1116, &GeneralData::OfferNumber, &CTavrin::OfferNumber, 5},
    {1125, &GeneralData::OfferCheckDigit, &CTavrin::OfferCheckDigit, 1},
    {1120, &GeneralData::RevisedPolicyNumber, &CTavrin::RevisedPolicyNumber, 54},
    {1068, &GeneralData::PartyPhone, &CTavrin::PartyPhone, 15},
    {1144, &GeneralData::PartyEmail, &CTavrin::PartyEmail, 50},
    {1112, &GeneralData::PartyTown, &CTavrin::PartyTown, kNoLimit},
    {1065, &GeneralData::PartyStreet, &CTavrin::PartyStreet, 60},
    {1101, &GeneralData::PartyTaxNumber, &CTavrin::PartyTaxNumber, 8},
    {1130, &GeneralData::PartyTaxNumber2, &CTavrin::PartyTaxNumber2, 1},
    {1131, &GeneralData::PartyTaxNumber3, &CTavrin::PartyTaxNumber3, 2},
    {1133, &GeneralData::PartyBankName, &CTavrin::PartyBankName, 60},
    {1134, &GeneralData::PartyAccount1, &CTavrin::PartyAccount1, 8},
    {1135, &GeneralData::PartyAccount2, &CTavrin::PartyAccount2, 8},
    {1136, &GeneralData::PartyAccount3, &CTavrin::PartyAccount3, 8},
    {1141, &GeneralData::LegacyMandateText, &CTavrin::LegacyMandateText, kNoLimit},
    {1072, &GeneralData::MailingName, &CTavrin::MailingName, 50},
    {1073, &GeneralData::MailingPhone, &CTavrin::MailingPhone, 15},
    {1071, &GeneralData::MailingTown, &CTavrin::MailingTown, 20},
    {1070, &GeneralData::MailingStreet, &CTavrin::MailingStreet, 50},
    {1077, &GeneralData::RepresentativeName, &CTavrin::RepresentativeName, 50},
    {1078, &GeneralData::RepresentativePhone, &CTavrin::RepresentativePhone, 15},
    {1142, &GeneralData::RepresentativeEmail, &CTavrin::RepresentativeEmail, 50},
    {1079, &GeneralData::RepresentativeBirthPlace, &CTavrin::RepresentativeBirthPlace, 20},
    {1075, &GeneralData::RepresentativePosition, &CTavrin::RepresentativePosition, 20},
    {1082, &GeneralData::InsuredName, &CTavrin::InsuredName, 50},
    {1083, &GeneralData::InsuredPhone, &CTavrin::InsuredPhone, 15},
    {1143, &GeneralData::InsuredEmail, &CTavrin::InsuredEmail, 50},
    {1081, &GeneralData::InsuredTown, &CTavrin::InsuredTown, 20},
    {1080, &GeneralData::InsuredStreet, &CTavrin::InsuredStreet, 50},
    {1085, &GeneralData::InsuredTaxNumber, &CTavrin::InsuredTaxNumber, 8},
    {1126, &GeneralData::InsuredTaxNumber2, &CTavrin::InsuredTaxNumber2, 1},
    {1127, &GeneralData::InsuredTaxNumber3, &CTavrin::InsuredTaxNumber3, 2},
    {1084, &GeneralData::InsuredRegistrationNumber, &CTavrin::InsuredRegistrationNumber, 20},
    {1086, &GeneralData::InsuredBankName, &CTavrin::InsuredBankName, 60},
    {1089, &GeneralData::InsuredAccount1, &CTavrin::InsuredAccount1, 8},
    {1087, &GeneralData::InsuredAccount2, &CTavrin::InsuredAccount2, 8},
    {1088, &GeneralData::InsuredAccount3, &CTavrin::InsuredAccount3, 8},
    {1090, &GeneralData::PreviousInsurer1, &CTavrin::PreviousInsurer1, 50},
    {1092, &GeneralData::PreviousInsurer2, &CTavrin::PreviousInsurer2, 50},
    {1091, &GeneralData::PreviousPolicyNumber1, &CTavrin::PreviousPolicyNumber1, 20},
    {1093, &GeneralData::PreviousPolicyNumber2, &CTavrin::PreviousPolicyNumber2, 20},
    {1094, &GeneralData::ClaimNature1, &CTavrin::ClaimNature1, 40},
    {1095, &GeneralData::ClaimNature2, &CTavrin::ClaimNature2, 40},
    {1137, &GeneralData::ClaimNature3, &CTavrin::ClaimNature3, 40},
    {1098, &GeneralData::LenderName, &CTavrin::LenderName, 60},
    {1099, &GeneralData::LenderAddress, &CTavrin::LenderAddress, 50},
    {1108, &GeneralData::LenderAccount1, &CTavrin::LenderAccount1, 8},
    {1103, &GeneralData::LenderAccount2, &CTavrin::LenderAccount2, 8},
    {1104, &GeneralData::LenderAccount3, &CTavrin::LenderAccount3, 8},
    {1109, &GeneralData::LoanContractNumber, &CTavrin::LoanContractNumber, 40},
};

// A control that holds a whole number (a tick, a list index, a postal code or an amount) and its
// fields.
struct IntField {
    int id;
    int GeneralData::*page;
    int CTavrin::*offer;
};

constexpr IntField kTicks[] = {
    {1122, &GeneralData::PartyAddressIsSite1, &CTavrin::PartyAddressIsSite1},
    {1128, &GeneralData::PartyVatEntitled, &CTavrin::PartyVatEntitled},
    {1129, &GeneralData::PartyVatNotEntitled, &CTavrin::PartyVatNotEntitled},
    {1145, &GeneralData::AdvertisingConsentYes, &CTavrin::AdvertisingConsentYes},
    {1146, &GeneralData::AdvertisingConsentNo, &CTavrin::AdvertisingConsentNo},
    {1107, &GeneralData::InsuredVatEntitled, &CTavrin::InsuredVatEntitled},
    {1117, &GeneralData::InsuredVatNotEntitled, &CTavrin::InsuredVatNotEntitled},
    {1123, &GeneralData::HadPreviousInsurance, &CTavrin::HadPreviousInsurance},
    {1124, &GeneralData::NoPreviousInsurance, &CTavrin::NoPreviousInsurance},
    {1105, &GeneralData::HadPreviousClaims, &CTavrin::HadPreviousClaims},
    {1106, &GeneralData::NoPreviousClaims, &CTavrin::NoPreviousClaims},
    {1139, &GeneralData::HasLoanBeneficiary, &CTavrin::HasLoanBeneficiary},
    {1140, &GeneralData::NoLoanBeneficiary, &CTavrin::NoLoanBeneficiary},
};

constexpr IntField kEndReasons[] = {
    {1114, &GeneralData::PreviousEndReason1, &CTavrin::PreviousEndReason1},
    {1115, &GeneralData::PreviousEndReason2, &CTavrin::PreviousEndReason2},
};

constexpr IntField kPostalCodes[] = {
    {1111, &GeneralData::PartyPostalCode, &CTavrin::PartyPostalCode},
    {1069, &GeneralData::MailingPostalCode, &CTavrin::MailingPostalCode},
    {1076, &GeneralData::InsuredPostalCode, &CTavrin::InsuredPostalCode},
};

constexpr IntField kAmounts[] = {
    {1096, &GeneralData::ClaimAmount1, &CTavrin::ClaimAmount1},
    {1097, &GeneralData::ClaimAmount2, &CTavrin::ClaimAmount2},
    {1138, &GeneralData::ClaimAmount3, &CTavrin::ClaimAmount3},
    {1110, &GeneralData::LoanAmount, &CTavrin::LoanAmount},
};

constexpr int kContractKindFirst = 1118;

struct DateField {
    int id;
    COleDateTime GeneralData::*page;
    COleDateTime CTavrin::*offer;
};

constexpr DateField kDates[] = {
    {1168, &GeneralData::RepresentativeBirthDate, &CTavrin::RepresentativeBirthDate},
    {1113, &GeneralData::PreviousExpiry1, &CTavrin::PreviousExpiry1},
    {1164, &GeneralData::PreviousExpiry2, &CTavrin::PreviousExpiry2},
    {1165, &GeneralData::ClaimDate1, &CTavrin::ClaimDate1},
    {1166, &GeneralData::ClaimDate2, &CTavrin::ClaimDate2},
    {1169, &GeneralData::ClaimDate3, &CTavrin::ClaimDate3},
    {1170, &GeneralData::LoanStartDate, &CTavrin::LoanStartDate},
    {1167, &GeneralData::LoanEndDate, &CTavrin::LoanEndDate},
};

constexpr int kBrokerNameId = 1100;
constexpr int kPartyNameId = 1067;
constexpr int kPartyPostalCodeId = 1111;
constexpr int kPartyTownId = 1112;
constexpr int kPartyStreetId = 1065;

template <class Field, size_t N>
void CopyToOffer(const Field (&fields)[N], const GeneralData& data) {
    for (const Field& f : fields) g_Offer.*f.offer = data.*f.page;
}

template <class Field, size_t N>
void CopyFromOffer(const Field (&fields)[N], GeneralData& data) {
    for (const Field& f : fields) data.*f.page = g_Offer.*f.offer;
}

}  // namespace

CDlgCimek::CDlgCimek() : COfferPage(IDD) {}

void CDlgCimek::DoDataExchange(CDataExchange* dx) {
    COfferPage::DoDataExchange(dx);
    DDX_Control(dx, 1278, m_brokerLabel);
    DDX_Control(dx, 1281, m_noteLabel);
    DDX_Control(dx, 1442, m_partyNameLabel);
    DDX_Control(dx, 1121, m_previousPolicyLabel);
    DDX_Control(dx, 1096, m_claimAmounts[0]);
    DDX_Control(dx, 1097, m_claimAmounts[1]);
    DDX_Control(dx, 1138, m_claimAmounts[2]);
    DDX_Control(dx, 1110, m_loanAmount);

    for (const TextField& f : kTexts) {
        DDX_Text(dx, f.id, m_data.*f.page);
        if (f.limit != kNoLimit) DDV_MaxChars(dx, m_data.*f.page, f.limit);
    }
    for (const IntField& f : kTicks) DDX_Check(dx, f.id, m_data.*f.page);
    DDX_Radio(dx, kContractKindFirst, m_data.ContractKind);
    for (const IntField& f : kEndReasons) DDX_CBIndex(dx, f.id, m_data.*f.page);
    for (const DateField& f : kDates) DDX_DateTimeCtrl(dx, f.id, m_data.*f.page);
    for (const IntField& f : kPostalCodes) ExchangeIntEditText(dx, f.id, m_data.*f.page);
    for (const IntField& f : kAmounts) ExchangeNumericEditValue(dx, f.id, static_cast<unsigned>(m_data.*f.page));

    // The two names are entered on the cover sheet; this page only shows them.
    ShowText(kBrokerNameId, g_Offer.BrokerName);
    ShowText(kPartyNameId, g_Offer.PartyName);
    ShowSite1Address();
}

void CDlgCimek::ShowSite1Address() {
    if (!m_data.PartyAddressIsSite1) return;
    const CCim& site1 = g_Offer.Sites[0].Address;
    m_data.PartyPostalCode = site1.PostalCode;
    m_data.PartyTown = site1.Town;
    m_data.PartyStreet = site1.Street;
    CString code;
    code.Format("%d", site1.PostalCode);
    ShowText(kPartyPostalCodeId, code);
    ShowText(kPartyTownId, site1.Town);
    ShowText(kPartyStreetId, site1.Street);
}

// The page re-reads itself on every keystroke: a control is written only when its text changes.
void CDlgCimek::ShowText(int id, const CString& text) {
    CWnd* control = GetDlgItem(id);
    if (control && control->GetWindowText() != text) control->SetWindowText(text);
}

void CDlgCimek::CopyToDocument(bool full) {
    if (!full) return;
    CopyToOffer(kTexts, m_data);
    CopyToOffer(kTicks, m_data);
    CopyToOffer(kEndReasons, m_data);
    CopyToOffer(kPostalCodes, m_data);
    CopyToOffer(kAmounts, m_data);
    CopyToOffer(kDates, m_data);
    g_Offer.ContractKind = m_data.ContractKind;
}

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
