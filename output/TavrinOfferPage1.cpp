// Field texts of offer page 1: the parties and their addresses, the intermediary, term and
// payment, the previous insurance, earlier claims and the loan beneficiary.
#include <algorithm>
#include <array>

#include "document/CTavrin.h"
#include "document/FixedTerm.h"
#include "document/TableAt.h"
#include "document/TextHelpers.h"
#include "engine/TariffTables.h"
#include "output/FieldTextFormats.h"

namespace {

// Pairs a field number with a pointer to a CString member of CTavrin. GetOfferPage1FieldText scans
// this table first and returns the member's text, so a field listed here never reaches the switch
// below.
struct MemberField {
    int field;
    CString CTavrin::*member;
};

// Fields that print an offer text as it stands.
constexpr std::array<MemberField, 24> kMemberFields = {{
    {1, &CTavrin::BrokerName},
    {3, &CTavrin::BrokerCode},
    {4, &CTavrin::OrgUnitName},
    {7, &CTavrin::PartyName},
    {8, &CTavrin::PartyPhone},
    {10, &CTavrin::PartyTown},
    {11, &CTavrin::PartyStreet},
    {12, &CTavrin::MailingName},
    {13, &CTavrin::MailingPhone},
    {15, &CTavrin::MailingTown},
    {16, &CTavrin::MailingStreet},
    {17, &CTavrin::RepresentativeName},
    {18, &CTavrin::RepresentativePhone},
    {20, &CTavrin::RepresentativeBirthPlace},
    {21, &CTavrin::RepresentativePosition},
    {22, &CTavrin::InsuredName},
    {23, &CTavrin::InsuredPhone},
    {25, &CTavrin::InsuredTown},
    {26, &CTavrin::InsuredStreet},
    {36, &CTavrin::InsuredBankName},
    {63, &CTavrin::PartyBankName},
    {71, &CTavrin::PartyEmail},
    {72, &CTavrin::InsuredEmail},
    {73, &CTavrin::RepresentativeEmail},
}};

// One earlier policy covers four consecutive fields from firstField. Each part is read through a
// member pointer, so the two policies differ only in their table entry.
struct PreviousPolicy {
    int firstField;  // insurer, policy number, expiry, reason
    CString CTavrin::*insurer;
    CString CTavrin::*policyNumber;
    COleDateTime CTavrin::*expiry;
    int CTavrin::*endReason;
};

// The first policy takes fields 38 to 41 and the second 42 to 45, the same numbers the IsOneOf
// list in GetOfferPage1FieldText routes here.
constexpr std::array<PreviousPolicy, 2> kPreviousPolicies = {{
    {38, &CTavrin::PreviousInsurer1, &CTavrin::PreviousPolicyNumber1, &CTavrin::PreviousExpiry1,
     &CTavrin::PreviousEndReason1},
    {42, &CTavrin::PreviousInsurer2, &CTavrin::PreviousPolicyNumber2, &CTavrin::PreviousExpiry2,
     &CTavrin::PreviousEndReason2},
}};

// One earlier claim covers three consecutive fields from firstField, each read through a member
// pointer.
struct Claim {
    int firstField;  // date, kind, amount
    COleDateTime CTavrin::*date;
    CString CTavrin::*kind;
    int CTavrin::*amount;
};

// Claims 1 and 2 fill the runs 47–49 and 50–52; claim 3 sits apart at 68–70.
constexpr std::array<Claim, 3> kClaims = {{
    {47, &CTavrin::ClaimDate1, &CTavrin::ClaimNature1, &CTavrin::ClaimAmount1},
    {50, &CTavrin::ClaimDate2, &CTavrin::ClaimNature2, &CTavrin::ClaimAmount2},
    {68, &CTavrin::ClaimDate3, &CTavrin::ClaimNature3, &CTavrin::ClaimAmount3},
}};

// Each field from 80 to 87 prints one character of the formatted cover start date. Field 80 gets
// character 0 and field 87 character 7.
constexpr int kCoverStartFirstField = 80;
constexpr int kCoverStartLastField = 87;

// A code of 0 leaves the field empty instead of printing "0".
CString PostalCodeText(int code) {
    CString text;
    if (code != 0) text.Format("%d", code);
    return text;
}

// Filled when one of the two marks is set, else the blank form with both choices.
CString VatStatusText(int entitled, int notEntitled) {
    // Entitled is tested first, so it is the text printed when both marks are set.
    if (entitled) return "ÁFA-visszatérítésre jogosult";
    if (notEntitled) return "ÁFA-visszatérítésre nem jogosult";
    return "O  ÁFA-visszatérítésre jogosult    O  ÁFA-visszatérítésre nem jogosult";
}

CString ClaimsHistoryText(const CTavrin& offer) {
    // NoPreviousClaims is tested first and wins when both marks are set.
    if (offer.NoPreviousClaims) return "korábbi kár: nem volt";
    if (offer.HadPreviousClaims) return "korábbi kár: volt";
    return "korábbi kár: O  volt         O  nem volt";
}

// The position is the field's offset within a policy's run. For field 44 the first policy gives 6
// and is skipped, and the second gives 2, the expiry. Without the previous-insurance mark every
// field is empty. With an empty insurer, the number, expiry and reason stay empty too.
CString PreviousPolicyText(const CTavrin& offer, int field) {
    for (const PreviousPolicy& policy : kPreviousPolicies) {
        const int position = field - policy.firstField;
        if (position < 0 || position > 3) continue;
        if (!offer.HadPreviousInsurance) return {};
        if (position == 0) return offer.*policy.insurer;
        if ((offer.*policy.insurer).IsEmpty()) return {};
        if (position == 1) return offer.*policy.policyNumber;
        if (position == 2) return FormatLongDate(offer.*policy.expiry);
        return TableAt(g_TerminationReasonTextTable, offer.*policy.endReason);
    }
    return {};
}

// For field 69 the third claim gives position 1, its kind. A claim prints only when the claims
// mark is set and its kind is not empty. An empty kind also blanks its date and amount.
CString ClaimText(const CTavrin& offer, int field) {
    for (const Claim& claim : kClaims) {
        const int position = field - claim.firstField;
        if (position < 0 || position > 2) continue;
        if (!offer.HadPreviousClaims || (offer.*claim.kind).IsEmpty()) return {};
        if (position == 0) return FormatLongDate(offer.*claim.date);
        if (position == 1) return offer.*claim.kind;
        return AmountText(offer.*claim.amount) + " Ft";
    }
    return {};
}

// Every loan field is empty unless HasLoanBeneficiary is set. Field 92, the start date, belongs
// here although it lies outside the run 53–58.
CString LoanText(const CTavrin& offer, int field) {
    if (!offer.HasLoanBeneficiary) return {};
    switch (field) {
    case 53: return offer.LenderName;
    case 54: return offer.LenderAddress;
    case 55: return JoinThreeParts(offer.LenderAccount1, offer.LenderAccount2, offer.LenderAccount3, " - ");
    case 56: return offer.LoanContractNumber;
    // A zero loan amount prints nothing rather than "0 eFt".
    case 57: return TextIf(offer.LoanAmount != 0, AmountText(offer.LoanAmount) + " eFt");
    case 58: return FormatLongDate(offer.LoanEndDate);
    case 92: return FormatLongDate(offer.LoanStartDate);
    default: return {};
    }
}

bool IsOneOf(int field, std::initializer_list<int> fields) {
    return std::find(fields.begin(), fields.end(), field) != fields.end();
}

}  // namespace

// The steps run in a fixed order: plain members, then the cover-start characters, then the grouped
// helpers, and last the switch. The site argument is not used.
CString CTavrin::GetOfferPage1FieldText(int /*site*/, int field) const {
    for (const MemberField& each : kMemberFields) {
        if (each.field == field) return this->*each.member;
    }
    if (field >= kCoverStartFirstField && field <= kCoverStartLastField) {
        return GetCharAt(FormatCoverStartDate(), field - kCoverStartFirstField);
    }
    // These lists must name every field the helper tables hold. A field left out would fall
    // through to the switch and print empty.
    if (IsOneOf(field, {38, 39, 40, 41, 42, 43, 44, 45})) return PreviousPolicyText(*this, field);
    if (IsOneOf(field, {47, 48, 49, 50, 51, 52, 68, 69, 70})) return ClaimText(*this, field);
    if (IsOneOf(field, {53, 54, 55, 56, 57, 58, 92})) return LoanText(*this, field);

    // Three facts, read fresh on each call: the term kind is fixed, ContractKind 1 marks a rework,
    // and a product group is found when FindProductGroup returns 0 or more.
    const bool fixedTerm = IsFixedTerm(Header.TermKind);
    const bool rework = ContractKind == 1;
    const bool productGroup = FindProductGroup() >= 0;
    switch (field) {
    case 2: return rework ? "átdolgozás, előző kötvényszám:" : "új szerződés";
    // The offer reference and the payer label (91) are blanked when a product group is found.
    // Field 90 then prints the group's title instead of the general heading.
    case 5: return TextIf(!productGroup, OfferReference);
    case 6: return FormatOfferNumber();
    case 9: return PostalCodeText(PartyPostalCode);
    case 14: return PostalCodeText(MailingPostalCode);
    case 19: return FormatDottedDate(RepresentativeBirthDate);
    case 24: return PostalCodeText(InsuredPostalCode);
    // A fixed term prints its end date; any other term prints "határozatlan".
    case 28: return fixedTerm ? FormatLongDate(Header.FixedTermEnd) : CString("határozatlan");
    // This prints only for an open term that has the term discount.
    case 30: return TextIf(!fixedTerm && Header.TermDiscount, "felmondási jog kizárása 3 évre");
    case 31: return TableAt(g_PaymentMethodTextTable, Header.PaymentMethod);
    case 32: return fixedTerm ? "egyszeri" : TableAt(g_PaymentFrequencyTextTable, Header.PaymentFrequency);
    case 33: return JoinThreeParts(InsuredTaxNumber, InsuredTaxNumber2, InsuredTaxNumber3, "-");
    case 37: return JoinThreeParts(InsuredAccount1, InsuredAccount2, InsuredAccount3, " - ");
    case 46: return ClaimsHistoryText(*this);
    case 59: return TextIf(fixedTerm, "0 óra");
    // The earlier policy number prints only for a rework.
    case 60: return TextIf(rework, RevisedPolicyNumber);
    case 61: return VatStatusText(PartyVatEntitled, PartyVatNotEntitled);
    case 64: return JoinThreeParts(PartyAccount1, PartyAccount2, PartyAccount3, " - ");
    case 65: return VatStatusText(InsuredVatEntitled, InsuredVatNotEntitled);
    case 67: return JoinThreeParts(PartyTaxNumber, PartyTaxNumber2, PartyTaxNumber3, "-");
    case 90: return productGroup ? GetProductGroupTitle() : CString("vállalkozói vagyon- és felelősségbiztosítási ajánlat");
    case 91: return TextIf(!productGroup, "befizetőazonosító:");
    default: return {};
    }
}
