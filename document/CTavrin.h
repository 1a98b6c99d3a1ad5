// The whole offer as one object: the offer-level data (parties, intermediary, previous insurance
// and claims, loan beneficiary, approval-request and cover-letter texts, file bookkeeping), the
// offer header, sixteen site slots, the direct-debit mandate and the SME clause flags.
//
// The class is defined in several places: the document's members below, the premiums and
// underwriting queries in engine/, the field texts of the printed pages in output/. Each keeps to
// its own section of this header.
#pragma once

#include <array>

#include "document/CAjanlat.h"
#include "document/CInkasszo.h"
#include "document/CKKVZaradek.h"
#include "document/CTelephely.h"
#include "platform/core/COleDateTime.h"
#include "platform/core/CString.h"

class CTavrin {
public:
    // =========================================================================================
    // Offer document (document/CTavrin.cpp)
    // =========================================================================================

    static constexpr int kSiteSlots = 16;

    // Every member built, then the offer-level defaults.
    CTavrin();

    // Every offer-level field to its default, the mandate and the SME flags reset. The version,
    // the header, the sites and the approvals are left alone.
    void InitDefaults();
    // The whole offer back to a new offer; LoadVersion stays.
    void ResetAll();
    // This offer becomes a copy of source. Only the sites in use are copied; the slots above keep
    // what they held. The missing-data report is not copied.
    CTavrin& CopyFrom(const CTavrin& source);
    // Whether anything that is compared differs: every offer-level field except the offer
    // reference and the missing-data report, the header, the sites in use, the mandate and the
    // SME flags.
    bool DiffersFrom(const CTavrin& other) const;

    // Empties a site slot completely: the site's record, address, building characteristics, clause
    // record and tables, so that nothing of it reaches a site later put in that slot.
    void ClearSiteSlot(int index);
    // Deletes the site in use at index: the later sites move down one slot, the slot they leave is
    // cleared and SiteCount drops by one.
    void RemoveSite(int index);

    // ---- Approval request and e-mails ----
    CString ApproverName1;
    CString ApproverName2;
    CString ApproverPosition1;
    CString ApproverPosition2;
    CString RepresentativeEmail;
    CString InsuredEmail;
    CString PartyEmail;

    // The format version of the offer file last read; 0 for a new offer and after every store.
    int LoadVersion = 0;

    // ---- Member records ----
    CAjanlat Header;
    std::array<CTelephely, kSiteSlots> Sites;  // the first SiteCount are in use

    // ---- Offer-level fields ----
    CString BrokerName;
    CString BrokerCode;
    CString OrgUnitName;
    int HadPreviousClaims = 0;
    int NoPreviousClaims = 0;
    int HasLoanBeneficiary = 0;
    int NoLoanBeneficiary = 0;
    CString PartyName;
    int InsuredVatEntitled = 0;
    COleDateTime RepresentativeBirthDate;
    COleDateTime LoanEndDate;
    COleDateTime LoanStartDate;
    COleDateTime ClaimDate1;
    COleDateTime ClaimDate2;
    COleDateTime ClaimDate3;
    COleDateTime PreviousExpiry1;
    COleDateTime PreviousExpiry2;
    CString InsuredTaxNumber;
    int InsuredPostalCode = 0;
    CString PreviousInsurer1;
    CString PreviousInsurer2;
    CString InsuredName;
    CString InsuredPhone;
    CString InsuredStreet;
    CString InsuredTown;
    CString InsuredRegistrationNumber;
    CString RepresentativePosition;
    CString RepresentativeName;
    CString RepresentativeBirthPlace;
    CString RepresentativePhone;
    int PreviousEndReason1 = 0;
    int PreviousEndReason2 = 0;
    CString PartyPhone;
    CString PartyTown;
    CString PartyStreet;
    CString InsuredAccount3;
    CString InsuredAccount2;
    CString InsuredAccount1;
    CString LenderName;
    CString LenderAddress;
    CString LegacyLoanAmountText;  // loan amount of files of versions 0 and 1
    CString LoanContractNumber;
    CString LenderAccount1;
    CString LenderAccount2;
    CString LenderAccount3;
    CString ClaimNature1;
    CString ClaimNature2;
    CString ClaimNature3;
    CString LegacyClaimAmountText1;  // claim amounts of files of versions 0 and 1
    CString LegacyClaimAmountText2;
    CString PreviousPolicyNumber1;
    CString PreviousPolicyNumber2;
    int MailingPostalCode = 0;
    CString MailingName;
    CString MailingPhone;
    CString MailingStreet;
    CString MailingTown;
    CString InsuredBankName;
    int PartyPostalCode = 0;
    CString LoyaltyPolicyNumber;
    CString OfferNumber;  // the serial part, after the prefix "532"
    CString OfferCheckDigit;
    CString RevisedPolicyNumber;
    int SiteCount = 1;
    int HadPreviousInsurance = 0;
    int NoPreviousInsurance = 0;
    int InsuredVatNotEntitled = 0;
    int ContractKind = 0;  // 0 new contract, 1 revision
    int PartyAddressIsSite1 = 1;
    int LoanAmount = 0;    // thousand Ft
    int ClaimAmount1 = 0;
    int ClaimAmount2 = 0;
    int ClaimAmount3 = 0;
    CString InsuredTaxNumber2;
    CString InsuredTaxNumber3;
    CString OfferClauseText;
    int NoTurnover = 0;
    int CoverStartKnown = 0;
    int ApprovalFlagsA = 0;  // older approval bit sets
    int ApprovalFlagsB = 0;  // bit 0: the approval request's "Nyomtatható" tick
    int ApprovedFlagsA = 0;  // the sets as at the last store in head-office mode
    int ApprovedFlagsB = 0;
    int ActivityApprovalWaiver = 0;
    int BusinessPolicyDiscount = 0;  // whole percents
    int SiteSurveyChoice = 0;
    COleDateTime CoverStartDate;
    CString ApprovalJustification;
    CString AttachmentPath1;
    CString AttachmentPath2;
    CString RemarkText;
    CString InspectionSiteNumbers;
    CString CoverLetterRemark;
    CString AddresseeName;
    int RemarkFlags = 0;
    int SavedByFlags = 0;  // bit 0 any other user, bit 1 head office, bit 2 specialist
    int HeadOfficeFlagsA = 0;
    int HeadOfficeFlagsB = 0;
    int RemarkDiscountChoice = 0;
    int SalutationTitle = 0;
    int AddresseeKind = 0;
    int OfferClausePage = 0;
    int KvxMode = 0;
    CString AddresseeFax;
    CString SalutationName;
    CString RequesterName;
    CString RequestDate;
    CString ApprovalDate;
    CString OfferReference;  // "532", the offer number, its check digit and a Luhn digit
    CString SaveStamp;
    int LegacyInt2 = 0;
    int LegacyInt1 = 0;
    CString PartyBankName;
    CString PartyAccount3;
    CString PartyAccount2;
    CString PartyAccount1;
    int PartyVatEntitled = 0;
    int PartyVatNotEntitled = 0;
    CString PartyTaxNumber;
    CString PartyTaxNumber2;
    CString PartyTaxNumber3;
    int MissingDataCount = 0;  // not stored
    CString MissingDataText;   // not stored
    int LegacyMandateInt = 0;
    // The mandate's first members, kept in step with Mandate (older files carry only these).
    COleDateTime MandateStartDate;
    int MandatePayerChoice = 0;
    CString MandateHolderName;
    CString MandateHolderTown;
    CString MandateHolderStreet;
    int MandateHolderPostalCode = 0;
    CString MandateBankName;
    CString MandateBankAddress;
    CString MandateAccount1;
    CString MandateAccount2;
    CString MandateAccount3;
    CString LegacyMandateText;
    int PmlPercent = 100;
    int AdvertisingConsentYes = 0;
    int AdvertisingConsentNo = 0;

    // ---- Member records ----
    CInkasszo Mandate;
    CKKVZaradek SmeClauseFlags;

    // =========================================================================================
    // Offer file (document/)
    // =========================================================================================

    // =========================================================================================
    // Premiums, tariff look-ups and underwriting queries (engine/)
    // =========================================================================================

    // =========================================================================================
    // Field texts of the printed pages (output/)
    // =========================================================================================
};

// The current offer, which every page, dialog, calculation and document reads and writes, and the
// snapshot taken after every load and save.
extern CTavrin g_Offer;
extern CTavrin g_SavedOffer;

// Members of the current offer under the names the rest of the program uses.
extern int& g_ApprovalFlagsA;
extern int& g_ApprovalFlagsB;
extern int& g_KvxMode;
