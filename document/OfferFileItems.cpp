// The offer-level items of the offer file, in file order, each group with the first format version
// that carries it. Storing writes every group; reading takes the groups that the file's version
// carries, and the attachments of version 51 only under the save-stamp rule below.
#include "document/CTavrin.h"
#include "document/OfferFileSteps.h"
#include "document/RecordProtocol.h"
#include "document/ShellGlobals.h"
#include "platform/core/CLocaleScope.h"

namespace {

// Since 0, every version reads this group. The order of arguments to ExchangeAll is the order in
// the file, so any reordering misreads existing files.
void ExchangePartiesAndHistory(CArchive& ar, CTavrin& o) {
    record::ExchangeAll(ar, o.BrokerName, o.BrokerCode, o.OrgUnitName, o.HadPreviousClaims, o.NoPreviousClaims,
                        o.PartyName, o.InsuredVatEntitled, o.RepresentativeBirthDate, o.LoanEndDate, o.ClaimDate1,
                        o.ClaimDate2, o.PreviousExpiry1, o.PreviousExpiry2, o.InsuredTaxNumber, o.InsuredPostalCode);
    record::ExchangeAll(ar, o.PreviousInsurer1, o.PreviousInsurer2, o.InsuredName, o.InsuredPhone, o.InsuredStreet,
                        o.InsuredTown, o.InsuredRegistrationNumber, o.RepresentativePosition, o.RepresentativeName,
                        o.RepresentativeBirthPlace, o.RepresentativePhone, o.PreviousEndReason1,
                        o.PreviousEndReason2);
    record::ExchangeAll(ar, o.PartyPhone, o.PartyTown, o.PartyStreet, o.InsuredAccount3, o.InsuredAccount2,
                        o.InsuredAccount1, o.LenderName, o.LenderAddress, o.LegacyLoanAmountText,
                        o.LoanContractNumber, o.LenderAccount1, o.LenderAccount2, o.LenderAccount3, o.ClaimNature1,
                        o.ClaimNature2, o.LegacyClaimAmountText1, o.LegacyClaimAmountText2,
                        o.PreviousPolicyNumber1, o.PreviousPolicyNumber2);
    // SiteCount is read in the first group, ahead of any site data the file holds later.
    record::ExchangeAll(ar, o.MailingPostalCode, o.MailingName, o.MailingPhone, o.MailingStreet, o.MailingTown,
                        o.InsuredBankName, o.PartyPostalCode, o.LoyaltyPolicyNumber, o.OfferNumber,
                        o.RevisedPolicyNumber, o.SiteCount, o.HadPreviousInsurance, o.NoPreviousInsurance,
                        o.InsuredVatNotEntitled, o.ContractKind, o.PartyAddressIsSite1);
}

// Read only from version 2 on. In an older file these members keep the values they had before the
// read.
void ExchangeAmountsAndTicks(CArchive& ar, CTavrin& o) {
    record::ExchangeAll(ar, o.LoanAmount, o.ClaimAmount1, o.ClaimAmount2, o.OfferCheckDigit, o.InsuredTaxNumber2,
                        o.InsuredTaxNumber3, o.OfferClauseText, o.NoTurnover, o.CoverStartKnown, o.ApprovalFlagsA,
                        o.ActivityApprovalWaiver, o.BusinessPolicyDiscount, o.SiteSurveyChoice);
}

void ExchangeCoverStart(CArchive& ar, CTavrin& o) { record::Exchange(ar, o.CoverStartDate); }

void ExchangeRequestAndLetter(CArchive& ar, CTavrin& o) {
    record::ExchangeAll(ar, o.ApprovalJustification, o.RemarkText, o.CoverLetterRemark, o.AddresseeName,
                        o.RemarkFlags, o.ApprovalFlagsB, o.SavedByFlags, o.HeadOfficeFlagsA, o.HeadOfficeFlagsB,
                        o.RemarkDiscountChoice, o.SalutationTitle, o.AddresseeKind, o.OfferClausePage, o.KvxMode);
}

void ExchangeLetterTexts(CArchive& ar, CTavrin& o) {
    // SaveStamp is read at version 11, well before the attachments group.
    // Version51FileCarriesAttachments therefore sees the stamp of the file being read.
    record::ExchangeAll(ar, o.SalutationName, o.AddresseeFax, o.RequesterName, o.OfferReference, o.SaveStamp);
}

// The group must stay in place even though its values are legacy. Dropping it would shift every
// later item of the files that carry it.
void ExchangeLegacyInts(CArchive& ar, CTavrin& o) { record::ExchangeAll(ar, o.LegacyInt1, o.LegacyInt2); }

void ExchangePartyBankAndTax(CArchive& ar, CTavrin& o) {
    record::ExchangeAll(ar, o.PartyVatEntitled, o.PartyVatNotEntitled, o.PartyBankName, o.PartyAccount3,
                        o.PartyAccount2, o.PartyAccount1, o.PartyTaxNumber, o.PartyTaxNumber2, o.PartyTaxNumber3);
}

void ExchangeThirdClaim(CArchive& ar, CTavrin& o) {
    record::ExchangeAll(ar, o.ClaimAmount3, o.ClaimNature3, o.ClaimDate3);
}

void ExchangeInspectionSites(CArchive& ar, CTavrin& o) { record::Exchange(ar, o.InspectionSiteNumbers); }

void ExchangeLoanBeneficiaryTicks(CArchive& ar, CTavrin& o) {
    record::ExchangeAll(ar, o.HasLoanBeneficiary, o.NoLoanBeneficiary);
}

void ExchangeApprovalDate(CArchive& ar, CTavrin& o) { record::Exchange(ar, o.ApprovalDate); }

void ExchangeRequestDate(CArchive& ar, CTavrin& o) { record::Exchange(ar, o.RequestDate); }

void ExchangeApprovedCopies(CArchive& ar, CTavrin& o) { record::ExchangeAll(ar, o.ApprovedFlagsA, o.ApprovedFlagsB); }

void ExchangeMandateMirror(CArchive& ar, CTavrin& o) {
    record::ExchangeAll(ar, o.LegacyMandateInt, o.MandatePayerChoice, o.MandateStartDate, o.MandateHolderPostalCode,
                        o.MandateHolderName, o.MandateHolderTown, o.MandateHolderStreet, o.MandateBankName,
                        o.MandateBankAddress, o.MandateAccount1, o.MandateAccount2, o.MandateAccount3,
                        o.LegacyMandateText);
}

void ExchangePml(CArchive& ar, CTavrin& o) { record::Exchange(ar, o.PmlPercent); }

void ExchangeEmails(CArchive& ar, CTavrin& o) {
    record::ExchangeAll(ar, o.PartyEmail, o.InsuredEmail, o.RepresentativeEmail);
}

void ExchangeApprovers(CArchive& ar, CTavrin& o) {
    record::ExchangeAll(ar, o.ApproverName1, o.ApproverName2, o.ApproverPosition1, o.ApproverPosition2);
}

void ExchangeAdvertisingConsent(CArchive& ar, CTavrin& o) {
    record::ExchangeAll(ar, o.AdvertisingConsentYes, o.AdvertisingConsentNo);
}

void ExchangeAttachments(CArchive& ar, CTavrin& o) { record::ExchangeAll(ar, o.AttachmentPath1, o.AttachmentPath2); }

void ExchangeLoanStart(CArchive& ar, CTavrin& o) { record::Exchange(ar, o.LoanStartDate); }

// The build that began to write the attachments was released during version 51, on this day.
constexpr int kFirstAttachmentBuild = 20121221;

// Own files of version 51 carry the attachments when the program that saved them was built on or
// after that day. The save stamp ends in the build date in brackets: "<version>-(yyyymmdd)".
bool Version51FileCarriesAttachments(const CTavrin& o) {
    // Files of any other origin never take the attachments at version 51.
    if (g_FileOrigin != FileOrigin::OwnFile) return false;
    // Right(10) takes "(yyyymmdd)" with its brackets, and Mid(1, 8) drops the opening bracket. For
    // example, "…-(20130105)" gives "20130105", which AfxAtol turns into 20130105 ≥ 20121221, so
    // the file carries them. Text that does not start with digits converts to 0 and fails.
    const CString buildDate = o.SaveStamp.Right(10).Mid(1, 8);
    return AfxAtol(buildDate) >= kFirstAttachmentBuild;
}

// One entry per group, kept in kOfferItems in file order.
struct OfferItemGroup {
    int since;  // the first format version that carries the group
    // Stored and read with the same call, since the exchange goes either way with the archive.
    void (*exchange)(CArchive&, CTavrin&);
    // Whether a file older than since carries the group all the same; none when it never does.
    bool (*olderFileCarries)(int version, const CTavrin&) = nullptr;
};

// The table's order is the file's order, and since rises down the table. A new group goes at the
// end with the version that first writes it.
constexpr OfferItemGroup kOfferItems[] = {
    {0, ExchangePartiesAndHistory},
    {2, ExchangeAmountsAndTicks},
    {3, ExchangeCoverStart},
    {10, ExchangeRequestAndLetter},
    {11, ExchangeLetterTexts},
    {12, ExchangeLegacyInts},
    {16, ExchangePartyBankAndTax},
    {17, ExchangeThirdClaim},
    {18, ExchangeInspectionSites},
    {21, ExchangeLoanBeneficiaryTicks},
    {33, ExchangeApprovalDate},
    {34, ExchangeRequestDate},
    {35, ExchangeApprovedCopies},
    {36, ExchangeMandateMirror},
    {39, ExchangePml},
    {40, ExchangeEmails},
    {41, ExchangeApprovers},
    {49, ExchangeAdvertisingConsent},
    {52, ExchangeAttachments,
     [](int version, const CTavrin& o) { return version == 51 && Version51FileCarriesAttachments(o); }},
    {53, ExchangeLoanStart},
};

// For example, version 51 reads the attachments group only when olderFileCarries says so, and
// version 50 never does. A group with no predicate is skipped whenever version < since.
bool FileCarries(const OfferItemGroup& group, int version, const CTavrin& offer) {
    if (version >= group.since) return true;
    return group.olderFileCarries && group.olderFileCarries(version, offer);
}

}  // namespace

namespace offerfile {

void StoreOfferItems(CArchive& ar, CTavrin& offer) {
    // Storing ignores since and writes every group in table order.
    for (const OfferItemGroup& group : kOfferItems) group.exchange(ar, offer);
}

void ReadOfferItems(CArchive& ar, CTavrin& offer, int version) {
    // A skipped group leaves its members untouched, and the next group is read from where the last
    // one read ended.
    for (const OfferItemGroup& group : kOfferItems)
        if (FileCarries(group, version, offer)) group.exchange(ar, offer);
}

}  // namespace offerfile
