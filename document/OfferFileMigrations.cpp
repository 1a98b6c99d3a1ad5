// What older offer files hold in another form or not at all, brought into the form the program
// uses, right after the part of the file that holds it has been read.
#include <cctype>

#include "document/CTavrin.h"
#include "document/FlagSet.h"
#include "document/OfferFileSteps.h"
#include "platform/core/CLocaleScope.h"

namespace {

// ---- Versions 0 and 1: amounts as texts, the offer number in one text ----

// The offer number was kept whole: the prefix "532", the five-digit serial, the check digit.
constexpr int kOfferNumberSerialStart = 3;
constexpr int kOfferNumberSerialLength = 5;

void ConvertVersion1Texts(CTavrin& o) {
    o.LoanAmount = AfxAtol(o.LegacyLoanAmountText);
    o.ClaimAmount1 = AfxAtol(o.LegacyClaimAmountText1);
    o.ClaimAmount2 = AfxAtol(o.LegacyClaimAmountText2);
    o.ClaimAmount3 = 0;
    if (o.OfferNumber.IsEmpty()) return;
    o.OfferCheckDigit = o.OfferNumber.Right(1);
    o.OfferNumber = o.OfferNumber.Mid(kOfferNumberSerialStart, kOfferNumberSerialLength);
}

// ---- Items that older files do not carry ----

void SetAbsentItems(CTavrin& o, int version) {
    if (version < 35) o.ApprovedFlagsA = o.ApprovedFlagsB = 0;
    if (version < 39) o.PmlPercent = CTavrin::kDefaultPmlPercent;
    if (version < 40)
        for (CString* text : {&o.PartyEmail, &o.InsuredEmail, &o.RepresentativeEmail}) text->Empty();
    if (version < 41)
        for (CString* text : {&o.ApproverName1, &o.ApproverName2, &o.ApproverPosition1, &o.ApproverPosition2})
            text->Empty();
    if (version < 53) {
        o.LoanStartDate = COleDateTime(0.0);
        o.LoanStartDate.SetStatus(COleDateTime::null);
    }
    if (version < 13) o.AddresseeKind = 2;
}

// ---- Versions up to 68: dates of a question answered "no" or not at all ----

struct DatedQuestion {
    int CTavrin::*negative;  // the "no" tick
    int CTavrin::*positive;  // the "yes" tick
    std::initializer_list<COleDateTime CTavrin::*> dates;
};

// Older programs kept the dates of a question that was answered "no" or left open as valid dates;
// they are shown without a date now.
void HideDatesOfUnansweredQuestions(CTavrin& o) {
    const DatedQuestion questions[] = {
        {&CTavrin::NoPreviousClaims, &CTavrin::HadPreviousClaims,
         {&CTavrin::ClaimDate1, &CTavrin::ClaimDate2, &CTavrin::ClaimDate3}},
        {&CTavrin::NoPreviousInsurance, &CTavrin::HadPreviousInsurance,
         {&CTavrin::PreviousExpiry1, &CTavrin::PreviousExpiry2}},
        {&CTavrin::NoLoanBeneficiary, &CTavrin::HasLoanBeneficiary, {&CTavrin::LoanStartDate, &CTavrin::LoanEndDate}},
    };
    for (const DatedQuestion& question : questions) {
        if (o.*question.negative == 0 && o.*question.positive != 0) continue;
        for (COleDateTime CTavrin::*date : question.dates)
            if ((o.*date).GetStatus() == COleDateTime::valid) (o.*date).SetStatus(COleDateTime::null);
    }
}

// ---- Every version: the insured's tax number typed whole ----

// The character at index as a one-character text when it is a decimal digit; empty otherwise.
CString DigitAt(const CString& text, int index) {
    const char32_t ch = text.GetAt(index);
    return ch >= U'0' && ch <= U'9' ? text.Mid(index, 1) : CString();
}

// A tax number typed whole, "12345678-1-23", is split into its three parts: eight digits, the
// digit at index 9 and the digits at indexes 11 and 12.
void SplitInsuredTaxNumber(CTavrin& o) {
    const CString whole = o.InsuredTaxNumber;
    const int length = whole.GetLength();
    if (length <= 8) return;
    if (length >= 10) o.InsuredTaxNumber2 = DigitAt(whole, 9);
    if (length >= 11) o.InsuredTaxNumber3 = DigitAt(whole, 11) + DigitAt(whole, 12);
    o.InsuredTaxNumber = whole.Left(8);
}

// ---- Versions before 7 and 11: flags kept elsewhere ----

// Files before version 7 kept the business-policy discount as three approval bits.
void ConvertDiscountBits(CTavrin& o) {
    if (IsBitSet(o.ApprovalFlagsA, 0))
        o.BusinessPolicyDiscount = 5;
    else if (IsBitSet(o.ApprovalFlagsA, 1))
        o.BusinessPolicyDiscount = 10;
    else if (IsBitSet(o.ApprovalFlagsA, 2))
        o.BusinessPolicyDiscount = 15;
}

// The offer clause of a revision: bit 2 of the header's clause flags, with its reason.
constexpr int kRevisionClauseBit = 2;

// Files before version 11 kept the revision flag and its reason in site 1's clause record.
void MoveRevisionFlagToHeader(CTavrin& o) {
    CZaradek& clauses = o.Sites[0].Clauses;
    if (!clauses.ColdStoreClause) return;
    SetBit(&o.Header.ClauseFlags, kRevisionClauseBit, true);
    o.Header.RevisionReason = clauses.ReservedClauseText;
    clauses.ColdStoreClause = 0;
    clauses.ReservedClauseText.Empty();
}

// ---- The product-liability limit approval ----

// The second product-liability limit needs the specialists' limit approval; rules 37 and 53 grant
// the same limit at a higher level.
constexpr int kProductLimitNeedingApproval = 2;
constexpr int kProductLimitRule = 14;
constexpr int kProductLimitRulesOfHigherLevels[] = {37, 53};

}  // namespace

namespace offerfile {

void ConvertOfferItems(CTavrin& offer, int version) {
    if (version <= 1) ConvertVersion1Texts(offer);
    SetAbsentItems(offer, version);
    if (version <= 68) HideDatesOfUnansweredQuestions(offer);
    SplitInsuredTaxNumber(offer);
}

void ConvertAfterSites(CTavrin& offer, int version) {
    if (version < 7) ConvertDiscountBits(offer);
    if (version < 11) MoveRevisionFlagToHeader(offer);
}

void FillMandateFromMirror(CTavrin& o) {
    CInkasszo& m = o.Mandate;
    m.PaymentStart = o.MandateStartDate;
    m.PayerChoice = o.MandatePayerChoice;
    m.BankName = o.MandateBankName;
    m.BankAddress = o.MandateBankAddress;
    m.Account1 = o.MandateAccount1;
    m.Account2 = o.MandateAccount2;
    m.Account3 = o.MandateAccount3;
    m.HolderName = o.MandateHolderName;
    m.HolderStreet = o.MandateHolderStreet;
    m.HolderTown = o.MandateHolderTown;
    m.HolderPostalCode = o.MandateHolderPostalCode;
}

// An entry of rule 14 already listed but not granted is granted in place, so that the offer does
// not carry it twice, once ungranted.
void GrantProductLiabilityApproval(CTavrin& o) {
    const CEngedelyezes& approvals = o.Approvals;
    if (o.Header.ProductLiabilityLimitChoice != kProductLimitNeedingApproval) return;
    if (approvals.GetApprovalGranted(kProductLimitRule)) return;
    for (int rule : kProductLimitRulesOfHigherLevels)
        if (approvals.GetApprovalGranted(rule)) return;
    if (o.HasProductLiabilityPremium()) o.Approvals.GrantApproval(kProductLimitRule);
}

}  // namespace offerfile
