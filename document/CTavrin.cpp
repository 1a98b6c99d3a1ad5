/*
 * Resets, copies and compares the offer-level fields of an offer together with its Header, site
 * slots, Approvals, Mandate and SmeClauseFlags. The three member-pointer lists let InitDefaults,
 * CopyFrom and DiffersFrom handle the plain fields in one loop each, so a new plain field has to
 * be added to the right list to be reset, copied and compared. ResetAll goes further than
 * InitDefaults by also resetting the header, every site slot and the approvals. Copying and
 * comparing of sites stop at SitesInUse().
 */
#include "document/CTavrin.h"

#include <algorithm>

#include "document/RecordProtocol.h"
#include "platform/core/Clock.h"
#include "engine/SiteSums.h"

// The offer-level fields that are copied, compared and reset alike. LoadVersion, the offer
// reference and the missing-data report follow rules of their own.
static constexpr CString CTavrin::* kTextFields[] = {
    &CTavrin::ApproverName1, &CTavrin::ApproverName2, &CTavrin::ApproverPosition1, &CTavrin::ApproverPosition2,
    &CTavrin::RepresentativeEmail, &CTavrin::InsuredEmail, &CTavrin::PartyEmail, &CTavrin::BrokerName,
    &CTavrin::BrokerCode, &CTavrin::OrgUnitName, &CTavrin::PartyName, &CTavrin::InsuredTaxNumber,
    &CTavrin::PreviousInsurer1, &CTavrin::PreviousInsurer2, &CTavrin::InsuredName, &CTavrin::InsuredPhone,
    &CTavrin::InsuredStreet, &CTavrin::InsuredTown, &CTavrin::InsuredRegistrationNumber,
    &CTavrin::RepresentativePosition, &CTavrin::RepresentativeName, &CTavrin::RepresentativeBirthPlace,
    &CTavrin::RepresentativePhone, &CTavrin::PartyPhone, &CTavrin::PartyTown, &CTavrin::PartyStreet,
    &CTavrin::InsuredAccount3, &CTavrin::InsuredAccount2, &CTavrin::InsuredAccount1, &CTavrin::LenderName,
    &CTavrin::LenderAddress, &CTavrin::LegacyLoanAmountText, &CTavrin::LoanContractNumber,
    &CTavrin::LenderAccount1, &CTavrin::LenderAccount2, &CTavrin::LenderAccount3, &CTavrin::ClaimNature1,
    &CTavrin::ClaimNature2, &CTavrin::ClaimNature3, &CTavrin::LegacyClaimAmountText1,
    &CTavrin::LegacyClaimAmountText2, &CTavrin::PreviousPolicyNumber1, &CTavrin::PreviousPolicyNumber2,
    &CTavrin::MailingName, &CTavrin::MailingPhone, &CTavrin::MailingStreet, &CTavrin::MailingTown,
    &CTavrin::InsuredBankName, &CTavrin::LoyaltyPolicyNumber, &CTavrin::OfferNumber, &CTavrin::OfferCheckDigit,
    &CTavrin::RevisedPolicyNumber, &CTavrin::InsuredTaxNumber2, &CTavrin::InsuredTaxNumber3,
    &CTavrin::OfferClauseText, &CTavrin::ApprovalJustification, &CTavrin::AttachmentPath1,
    &CTavrin::AttachmentPath2, &CTavrin::RemarkText, &CTavrin::InspectionSiteNumbers, &CTavrin::CoverLetterRemark,
    &CTavrin::AddresseeName, &CTavrin::AddresseeFax, &CTavrin::SalutationName, &CTavrin::RequesterName,
    &CTavrin::RequestDate, &CTavrin::ApprovalDate, &CTavrin::SaveStamp, &CTavrin::PartyBankName,
    &CTavrin::PartyAccount3, &CTavrin::PartyAccount2, &CTavrin::PartyAccount1, &CTavrin::PartyTaxNumber,
    &CTavrin::PartyTaxNumber2, &CTavrin::PartyTaxNumber3, &CTavrin::MandateHolderName, &CTavrin::MandateHolderTown,
    &CTavrin::MandateHolderStreet, &CTavrin::MandateBankName, &CTavrin::MandateBankAddress,
    &CTavrin::MandateAccount1, &CTavrin::MandateAccount2, &CTavrin::MandateAccount3, &CTavrin::LegacyMandateText,
};
// InitDefaults zeroes each of these before it sets the few non-zero defaults. DiffersFrom compares
// them as plain numbers, apart from ApprovalFlagsA.
static constexpr int CTavrin::* kIntFields[] = {
    &CTavrin::HadPreviousClaims, &CTavrin::NoPreviousClaims, &CTavrin::HasLoanBeneficiary,
    &CTavrin::NoLoanBeneficiary, &CTavrin::InsuredVatEntitled, &CTavrin::InsuredPostalCode,
    &CTavrin::PreviousEndReason1, &CTavrin::PreviousEndReason2, &CTavrin::MailingPostalCode,
    &CTavrin::PartyPostalCode, &CTavrin::SiteCount, &CTavrin::HadPreviousInsurance, &CTavrin::NoPreviousInsurance,
    &CTavrin::InsuredVatNotEntitled, &CTavrin::ContractKind, &CTavrin::PartyAddressIsSite1, &CTavrin::LoanAmount,
    &CTavrin::ClaimAmount1, &CTavrin::ClaimAmount2, &CTavrin::ClaimAmount3, &CTavrin::NoTurnover,
    &CTavrin::CoverStartKnown, &CTavrin::ApprovalFlagsA, &CTavrin::ApprovalFlagsB, &CTavrin::ApprovedFlagsA,
    &CTavrin::ApprovedFlagsB, &CTavrin::ActivityApprovalWaiver, &CTavrin::BusinessPolicyDiscount,
    &CTavrin::SiteSurveyChoice, &CTavrin::RemarkFlags, &CTavrin::SavedByFlags, &CTavrin::HeadOfficeFlagsA,
    &CTavrin::HeadOfficeFlagsB, &CTavrin::RemarkDiscountChoice, &CTavrin::SalutationTitle, &CTavrin::AddresseeKind,
    &CTavrin::OfferClausePage, &CTavrin::KvxMode, &CTavrin::LegacyInt2, &CTavrin::LegacyInt1,
    &CTavrin::PartyVatEntitled, &CTavrin::PartyVatNotEntitled, &CTavrin::LegacyMandateInt,
    &CTavrin::MandatePayerChoice, &CTavrin::MandateHolderPostalCode, &CTavrin::PmlPercent,
    &CTavrin::AdvertisingConsentYes, &CTavrin::AdvertisingConsentNo,
};
// These dates are copied and compared through this list but not reset by it. InitDefaults sets the
// first eight through kUnsetDates and the last two by name.
static constexpr COleDateTime CTavrin::* kDateFields[] = {
    &CTavrin::RepresentativeBirthDate, &CTavrin::LoanEndDate, &CTavrin::LoanStartDate, &CTavrin::ClaimDate1,
    &CTavrin::ClaimDate2, &CTavrin::ClaimDate3, &CTavrin::PreviousExpiry1, &CTavrin::PreviousExpiry2,
    &CTavrin::CoverStartDate, &CTavrin::MandateStartDate,
};
// The dates that a new offer shows without a date: today, status invalid.
static constexpr COleDateTime CTavrin::* kUnsetDates[] = {
    &CTavrin::RepresentativeBirthDate, &CTavrin::LoanEndDate, &CTavrin::LoanStartDate, &CTavrin::ClaimDate1,
    &CTavrin::ClaimDate2, &CTavrin::ClaimDate3, &CTavrin::PreviousExpiry1, &CTavrin::PreviousExpiry2,
};

// Only the plain fields, Mandate and SmeClauseFlags are set here. Header, Sites and Approvals keep
// the state of their own construction.
CTavrin::CTavrin() { InitDefaults(); }

void CTavrin::InitDefaults() {
    const COleDateTime today = Clock::Today();
    // The missing-data report is reset here, but CopyFrom does not copy it and DiffersFrom does
    // not compare it.
    MissingDataCount = 0;
    MissingDataText.Empty();
    OfferReference.Empty();
    for (CString CTavrin::*text : kTextFields) (this->*text).Empty();
    for (int CTavrin::*number : kIntFields) this->*number = 0;
    // These three overrides must come after the loop that zeroes every int field, because the list
    // includes them.
    SiteCount = 1;
    PartyAddressIsSite1 = 1;
    PmlPercent = kDefaultPmlPercent;
    for (COleDateTime CTavrin::*date : kUnsetDates) {
        // Each unset date holds today's value with invalid status. CoverStartDate below stays
        // valid, and MandateStartDate gets null status instead.
        this->*date = today;
        (this->*date).SetStatus(COleDateTime::invalid);
    }
    CoverStartDate = today;
    MandateStartDate = today;
    MandateStartDate.SetStatus(COleDateTime::null);
    Mandate.Reset();
    SmeClauseFlags.Reset();
}

void CTavrin::ResetAll() {
    InitDefaults();
    Header.SetDefaults();
    for (int index = 0; index < kSiteSlots; ++index) ClearSiteSlot(index);
    Approvals.ClearApprovals();
}


const CTelephely* CTavrin::SiteAt(int index) const {
    // The bound is the number of slots, not the number of sites in use, so an unused slot within
    // range is returned too.
    return index >= 0 && index < kSiteSlots ? &SiteOf(*this, index) : nullptr;
}

CTavrin& CTavrin::CopyFrom(const CTavrin& source) {
    for (CString CTavrin::*text : kTextFields) this->*text = source.*text;
    for (int CTavrin::*number : kIntFields) this->*number = source.*number;
    // The int fields, SiteCount among them, are copied before the sites. The site loop copies only
    // the slots below SitesInUse(), and later slots keep what they held.
    for (COleDateTime CTavrin::*date : kDateFields) this->*date = source.*date;
    OfferReference = source.OfferReference;
    // LoadVersion is copied here, although InitDefaults never resets it.
    LoadVersion = source.LoadVersion;
    Header.CopyFrom(source.Header);
    for (int index = 0; index < SitesInUse(); ++index) Sites[index].CopyFrom(source.Sites[index]);
    Approvals.CopyFrom(source.Approvals);
    Mandate.CopyFrom(source.Mandate);
    SmeClauseFlags.CopyFrom(source.SmeClauseFlags);
    return *this;
}

bool CTavrin::DiffersFrom(const CTavrin& other) const {
    // A different LoadVersion on its own is enough to make the offers differ.
    int differences = record::Differs(LoadVersion, other.LoadVersion);
    for (CString CTavrin::*text : kTextFields) differences += record::Differs(this->*text, other.*text);
    const auto compared = [](const CTavrin& offer, int CTavrin::*number) {
        // When an offer's KvxMode is set, its ApprovalFlagsA is compared with kKvxApprovalBits set
        // in it. Two such offers that differ only in those bits therefore count as equal.
        return number == &CTavrin::ApprovalFlagsA && offer.KvxMode ? offer.ApprovalFlagsA | kKvxApprovalBits
                                                                   : offer.*number;
    };
    for (int CTavrin::*number : kIntFields) differences += record::Differs(compared(*this, number), compared(other, number));
    for (COleDateTime CTavrin::*date : kDateFields) differences += record::Differs(this->*date, other.*date);
    differences += record::Differs(Header, other.Header);
    // Only the slots below SitesInUse() are compared.
    for (int index = 0; index < SitesInUse(); ++index)
        differences += record::Differs(Sites[index], other.Sites[index]);
    // Approvals are compared only by their grants, through GrantsDifferFrom.
    differences += Approvals.GrantsDifferFrom(other.Approvals) ? 1 : 0;
    differences += record::Differs(Mandate, other.Mandate);
    differences += record::Differs(SmeClauseFlags, other.SmeClauseFlags);
    // Each part adds to the count, and the method returns only whether the total is above zero.
    return differences > 0;
}

void CTavrin::ClearSiteSlot(int index) {
    // Every load clears all sixteen slots: a new site, made once, is assigned, so that the slot's
    // texts and building list keep their storage for the site read into it next.
    static const CTelephely kNewSite;
    Sites[index] = kNewSite;
}

void CTavrin::RemoveSite(int index) {
    const int inUse = SitesInUse();
    // An index outside the sites in use leaves everything unchanged.
    if (index < 0 || index >= inUse) return;
    for (int slot = index; slot + 1 < inUse; ++slot) {
        // Each later site moves one slot down and takes the table key of its new slot. For
        // example, removing site 0 of 3 copies slot 1 into 0 and slot 2 into 1, clears slot 2 and
        // sets SiteCount to 2.
        Sites[slot].CopyFrom(Sites[slot + 1]);
        Sites[slot].SetTableSiteKey(slot);
    }
    ClearSiteSlot(inUse - 1);
    SiteCount = inUse - 1;
}
