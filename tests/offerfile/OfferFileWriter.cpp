/*
 * Builds the offer-level part of an offer file for any file version and checks what a read leaves
 * in the offer. One table gives each offer field and the first version that carries it, in file
 * order. WriteOfferItems walks that table, skips fields newer than the version, and writes a value
 * derived from the field's position in the table. ExpectOfferItems derives the same value again to
 * compare it with the read offer. With lets a test write its own value for chosen fields, and
 * ReadOffer reads bytes into the current offer and requires that nothing is left over.
 */
#include "tests/offerfile/OfferFileWriter.h"

#include <gtest/gtest.h>

#include "platform/core/Clock.h"

namespace testfile {

using T = CTavrin;

// The order of entries is the order in the file, and each entry's index is its position for the
// value helpers. An entry with since 0 is written for every version. An entry is written only when
// its since is at most the file's version.
const std::vector<OfferItem>& OfferItems() {
    static const std::vector<OfferItem> items = {
        // Every version.
        {0, &T::BrokerName}, {0, &T::BrokerCode}, {0, &T::OrgUnitName}, {0, &T::HadPreviousClaims},
        {0, &T::NoPreviousClaims}, {0, &T::PartyName}, {0, &T::InsuredVatEntitled},
        {0, &T::RepresentativeBirthDate}, {0, &T::LoanEndDate}, {0, &T::ClaimDate1}, {0, &T::ClaimDate2},
        {0, &T::PreviousExpiry1}, {0, &T::PreviousExpiry2}, {0, &T::InsuredTaxNumber}, {0, &T::InsuredPostalCode},
        {0, &T::PreviousInsurer1}, {0, &T::PreviousInsurer2}, {0, &T::InsuredName}, {0, &T::InsuredPhone},
        {0, &T::InsuredStreet}, {0, &T::InsuredTown}, {0, &T::InsuredRegistrationNumber},
        {0, &T::RepresentativePosition}, {0, &T::RepresentativeName}, {0, &T::RepresentativeBirthPlace},
        {0, &T::RepresentativePhone}, {0, &T::PreviousEndReason1}, {0, &T::PreviousEndReason2},
        {0, &T::PartyPhone}, {0, &T::PartyTown}, {0, &T::PartyStreet}, {0, &T::InsuredAccount3},
        {0, &T::InsuredAccount2}, {0, &T::InsuredAccount1}, {0, &T::LenderName}, {0, &T::LenderAddress},
        {0, &T::LegacyLoanAmountText}, {0, &T::LoanContractNumber}, {0, &T::LenderAccount1},
        {0, &T::LenderAccount2}, {0, &T::LenderAccount3}, {0, &T::ClaimNature1}, {0, &T::ClaimNature2},
        {0, &T::LegacyClaimAmountText1}, {0, &T::LegacyClaimAmountText2}, {0, &T::PreviousPolicyNumber1},
        {0, &T::PreviousPolicyNumber2}, {0, &T::MailingPostalCode}, {0, &T::MailingName}, {0, &T::MailingPhone},
        {0, &T::MailingStreet}, {0, &T::MailingTown}, {0, &T::InsuredBankName}, {0, &T::PartyPostalCode},
        {0, &T::LoyaltyPolicyNumber}, {0, &T::OfferNumber}, {0, &T::RevisedPolicyNumber}, {0, &T::SiteCount},
        {0, &T::HadPreviousInsurance}, {0, &T::NoPreviousInsurance}, {0, &T::InsuredVatNotEntitled},
        {0, &T::ContractKind}, {0, &T::PartyAddressIsSite1},
        // Version 2.
        {2, &T::LoanAmount}, {2, &T::ClaimAmount1}, {2, &T::ClaimAmount2}, {2, &T::OfferCheckDigit},
        {2, &T::InsuredTaxNumber2}, {2, &T::InsuredTaxNumber3}, {2, &T::OfferClauseText}, {2, &T::NoTurnover},
        {2, &T::CoverStartKnown}, {2, &T::ApprovalFlagsA}, {2, &T::ActivityApprovalWaiver},
        {2, &T::BusinessPolicyDiscount}, {2, &T::SiteSurveyChoice},
        {3, &T::CoverStartDate},
        // Version 10.
        {10, &T::ApprovalJustification}, {10, &T::RemarkText}, {10, &T::CoverLetterRemark},
        {10, &T::AddresseeName}, {10, &T::RemarkFlags}, {10, &T::ApprovalFlagsB}, {10, &T::SavedByFlags},
        {10, &T::HeadOfficeFlagsA}, {10, &T::HeadOfficeFlagsB}, {10, &T::RemarkDiscountChoice},
        {10, &T::SalutationTitle}, {10, &T::AddresseeKind}, {10, &T::OfferClausePage}, {10, &T::KvxMode},
        // Version 11.
        {11, &T::SalutationName}, {11, &T::AddresseeFax}, {11, &T::RequesterName}, {11, &T::OfferReference},
        {11, &T::SaveStamp},
        {12, &T::LegacyInt1}, {12, &T::LegacyInt2},
        // Version 16.
        {16, &T::PartyVatEntitled}, {16, &T::PartyVatNotEntitled}, {16, &T::PartyBankName},
        {16, &T::PartyAccount3}, {16, &T::PartyAccount2}, {16, &T::PartyAccount1}, {16, &T::PartyTaxNumber},
        {16, &T::PartyTaxNumber2}, {16, &T::PartyTaxNumber3},
        {17, &T::ClaimAmount3}, {17, &T::ClaimNature3}, {17, &T::ClaimDate3},
        {18, &T::InspectionSiteNumbers},
        {21, &T::HasLoanBeneficiary}, {21, &T::NoLoanBeneficiary},
        {33, &T::ApprovalDate},
        {34, &T::RequestDate},
        {35, &T::ApprovedFlagsA}, {35, &T::ApprovedFlagsB},
        // Version 36: the mandate's older mirror.
        {36, &T::LegacyMandateInt}, {36, &T::MandatePayerChoice}, {36, &T::MandateStartDate},
        {36, &T::MandateHolderPostalCode}, {36, &T::MandateHolderName}, {36, &T::MandateHolderTown},
        {36, &T::MandateHolderStreet}, {36, &T::MandateBankName}, {36, &T::MandateBankAddress},
        {36, &T::MandateAccount1}, {36, &T::MandateAccount2}, {36, &T::MandateAccount3}, {36, &T::LegacyMandateText},
        {39, &T::PmlPercent},
        {40, &T::PartyEmail}, {40, &T::InsuredEmail}, {40, &T::RepresentativeEmail},
        {41, &T::ApproverName1}, {41, &T::ApproverName2}, {41, &T::ApproverPosition1}, {41, &T::ApproverPosition2},
        {49, &T::AdvertisingConsentYes}, {49, &T::AdvertisingConsentNo},
        {52, &T::AttachmentPath1}, {52, &T::AttachmentPath2},
        {53, &T::LoanStartDate},
    };
    return items;
}

// A distinct text per position, so a text read into the wrong field shows: position 0 gives "t0",
// position 12 gives "t12".
CString TextValue(int position) {
    CString text;
    text.Format("t%d", position);
    return text;
}

// Callers pass only items that hold an int member, since both check the variant before calling.
// Yes/no pairs get fixed 1/0 answers, and choices get values inside their lists. Every other
// number is 1000 plus the position, so position 70 gives 1070.
int IntValue(const OfferItem& item, int position) {
    const auto* number = std::get_if<int T::*>(&item.member);
    if (*number == &T::NoPreviousClaims || *number == &T::NoPreviousInsurance || *number == &T::NoLoanBeneficiary)
        return 0;
    if (*number == &T::HadPreviousClaims || *number == &T::HadPreviousInsurance || *number == &T::HasLoanBeneficiary)
        return 1;
    if (*number == &T::SiteCount) return 1;
    // Choices inside their lists, other than their first items.
    if (*number == &T::ContractKind || *number == &T::SalutationTitle || *number == &T::PreviousEndReason1 ||
        *number == &T::AddresseeKind)
        return 1;
    if (*number == &T::PreviousEndReason2 || *number == &T::RemarkDiscountChoice) return 2;
    if (*number == &T::SiteSurveyChoice || *number == &T::MandatePayerChoice) return 3;
    if (*number == &T::BusinessPolicyDiscount) return 10;
    if (*number == &T::PmlPercent) return 50;  // a share of at most 100
    return 1000 + position;
}

// The position is added as whole days to 40000.0, so position 9 gives 40009.0.
COleDateTime DateValue(int position) { return COleDateTime(40000.0 + position); }

// Positions count the whole table, not only the written items, so a field gets the same value in
// files of every version.
void WriteOfferItems(OfferFileWriter& writer, int version, const ItemOverride& override) {
    const auto& items = OfferItems();
    for (int position = 0; position < static_cast<int>(items.size()); ++position) {
        const OfferItem& item = items[position];
        if (item.since > version) continue;
        // An override that returns true has written this item itself, and the default value is
        // then skipped. One that returns false leaves the item to the default value.
        if (override && override(item.member, writer)) continue;
        if (std::holds_alternative<CString T::*>(item.member))
            writer.Text(TextValue(position));
        else if (std::holds_alternative<int T::*>(item.member))
            writer.Int(IntValue(item, position));
        else
            writer.Date(DateValue(position));
    }
}

// The given values are moved into the returned callable, which owns them. When a member is listed
// twice, only its first value is written.
ItemOverride With(std::vector<GivenItem> given) {
    return [given = std::move(given)](const OfferMember& member, OfferFileWriter& writer) {
        for (const GivenItem& item : given) {
            if (item.member != member) continue;
            std::visit([&writer](const auto& value) { writer.Value(value); }, item.value);
            return true;
        }
        return false;
    };
}

// The bytes hold a header of the given version followed only by the offer-level items, so a read
// of them ends early at the first site.
std::vector<BYTE> OfferItemsOfVersion(int version, const ItemOverride& override) {
    OfferFileWriter writer;
    writer.Header(version);
    WriteOfferItems(writer, version, override);
    return writer.Finish();
}

// This must follow a read of bytes from OfferItemsOfVersion with no override, because overridden
// items are checked against their default values. Items newer than the version are not checked at
// all.
void ExpectOfferItems(const CTavrin& offer, int version) {
    const auto& items = OfferItems();
    for (int position = 0; position < static_cast<int>(items.size()); ++position) {
        const OfferItem& item = items[position];
        if (item.since > version) continue;
        SCOPED_TRACE(::testing::Message() << "item " << position << " of version " << item.since);
        if (const auto* text = std::get_if<CString T::*>(&item.member))
            EXPECT_EQ(offer.*(*text), TextValue(position));
        else if (const auto* number = std::get_if<int T::*>(&item.member))
            EXPECT_EQ(offer.*(*number), IntValue(item, position));
        else  // the value only: older files hide the dates of unanswered questions
            EXPECT_EQ((offer.*std::get<COleDateTime T::*>(item.member)).m_dt, DateValue(position).m_dt);
    }
}

// This reads into the global offer and does not reset it first, so any field the file does not
// carry keeps its earlier value.
void ReadOffer(const std::vector<BYTE>& bytes) {
    CMemFile file(bytes.data(), static_cast<UINT>(bytes.size()));
    CArchive ar(&file, CArchive::load);
    g_Offer.Serialize(ar);
    BYTE extra = 0;
    // A read of one byte that returns a nonzero count means the file had bytes after the offer
    // that the read did not consume.
    EXPECT_EQ(ar.Read(&extra, 1), 0u) << "the offer ends before the file does";
}

}  // namespace testfile
