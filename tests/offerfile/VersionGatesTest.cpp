// Every version gate of the offer-level items and of the blocks after the sites, read from a file of
// the version just before the gate and from one of the gate's own version: the older file gets
// the conversion or the default, the newer one keeps what it holds. The header's and the site's
// own gates are in the document tests of those blocks.
#include <functional>
#include <string>

#include "tests/offerfile/OfferFileFixture.h"
#include "tests/offerfile/RecordBlockWriter.h"

using testfile::FileContent;
using T = CTavrin;

namespace {

// One row of the gate table: the version written into the file, a label for failure traces, what
// the file holds, a reader that turns one field of g_Offer into a string, and the string that
// field must read as. Rows come in pairs, the version just before a gate and the gate's own
// version, with the same or similar content.
struct Gate {
    int version;
    const char* what;
    FileContent content;
    std::function<std::string()> read;  // what the offer holds after the read
    std::string expected;
};

// Text and Number let every reader return std::string, so each row's result and expectation
// compare as one type in EXPECT_EQ.
std::string Text(const CString& text) { return text.GetString(); }
std::string Number(int value) { return std::to_string(value); }

// Entries whose RuleId is 0 are skipped; each other entry adds its id and "+ " if granted or "- "
// if not. So the granted rule 22 reads "22+ ", and an offer with no such entries reads "".
std::string UsedApprovalIds() {
    std::string ids;
    for (const ApprovalEntry& entry : g_Offer.Approvals.GetEntries())
        if (entry.RuleId != 0) ids += std::to_string(entry.RuleId) + (entry.Granted ? "+ " : "- ");
    return ids;
}

// Any status other than valid or null, such as invalid, reads "invalid", so a row can tell a
// cleared date from a broken one.
std::string DateStatus(const COleDateTime& date) {
    return date.GetStatus() == COleDateTime::valid ? "valid" : date.GetStatus() == COleDateTime::null ? "null" : "invalid";
}

// What the offer holds before every read, where an older file must not leave it.
void Stale() {
    // Each value here differs from what the older-version rows expect, e.g. PmlPercent 80 against
    // the default 100, ApprovedFlagsA 9 against 0, the 2012 loan date against a null date. A
    // reader that merely skipped a gated field would leave this value and fail the row.
    g_Offer.ApprovedFlagsA = 9;
    g_Offer.PmlPercent = 80;
    g_Offer.PartyEmail = "regi@pelda.hu";
    g_Offer.ApproverName1 = "Régi Jóváhagyó";
    g_Offer.LoanStartDate = COleDateTime(2012, 5, 6, 0, 0, 0);
    g_Offer.AddresseeKind = 1;
    g_Offer.ApprovalFlagsB = 1;
    g_Offer.SmeClauseFlags.Flags[0] = 1;
}

// Items fills only the item list; the blocks after the sites keep their defaults from the
// designated initializer.
FileContent Items(std::vector<testfile::GivenItem> items) { return {.items = std::move(items)}; }

}  // namespace

TEST_F(OfferFileTest, EveryVersionGateOnBothSides) {
    const COleDateTime loanStart(2024, 3, 1, 0, 0, 0);
    const ApprovalEntry granted22{.RuleId = 22, .Granted = 1};
    // The readers capture nothing and read g_Offer when called, so each sees the offer as the
    // loop's read left it.
    const auto discount = [] { return Number(g_Offer.BusinessPolicyDiscount); };
    const auto printTick = [] { return Number(g_Offer.GetPrintApproval()); };
    const auto remark = [] { return Text(g_Offer.CoverLetterRemark); };
    const auto requester = [] { return Text(g_Offer.RequesterName); };
    const auto legacy = [] { return Number(g_Offer.LegacyInt1); };
    const auto addressee = [] { return Number(g_Offer.AddresseeKind); };
    const auto approved = [] { return Number(g_Offer.ApprovedFlagsA); };
    const auto pml = [] { return Number(g_Offer.PmlPercent); };
    const auto email = [] { return Text(g_Offer.PartyEmail); };
    const auto approver = [] { return Text(g_Offer.ApproverName1); };
    // Status and year together make the version-52 row expect "null -1": the stale 2012 date must
    // be replaced by a null date, not kept.
    const auto loan = [] { return DateStatus(g_Offer.LoanStartDate) + " " + Number(g_Offer.LoanStartDate.GetYear()); };
    const auto claimDate = [] { return DateStatus(g_Offer.ClaimDate1); };
    // Joining the number and check digit with "/" checks both fields in one string: the version-1
    // file holds only the whole number and must come out split as "12345/6", while version 2 keeps
    // "532123456" and its stored digit.
    const auto offerNumber = [] { return Text(g_Offer.OfferNumber) + "/" + Text(g_Offer.OfferCheckDigit); };
    const auto bank = [] { return Text(g_Offer.Mandate.BankName); };
    const auto sme = [] { return Number(g_Offer.SmeClauseFlags.Flags[0]); };
    // A claim question answered "no" with a claim date all the same.
    const std::vector<testfile::GivenItem> claimAnsweredNo = {
        {&T::NoPreviousClaims, 1}, {&T::HadPreviousClaims, 0}, {&T::ClaimDate1, COleDateTime(2015, 1, 2, 0, 0, 0)}};

    // Rows are grouped by field, not sorted by version. In the discount pair, approval bit 1 (0x2)
    // with a stored 3 reads 10 at version 6 and 3 at version 7. The last six rows use the blocks
    // after the sites: at version 47 the approvals block is ignored and the zero old flag words
    // give no approvals, and at 49 the bank name comes from the offer's mirror item, not the
    // block's "Alfa Bank".
    const Gate gates[] = {
        {1, "the offer number kept whole is split", Items({{&T::OfferNumber, "532123456"}}), offerNumber, "12345/6"},
        {2, "the offer number is kept", Items({{&T::OfferNumber, "532123456"}, {&T::OfferCheckDigit, "7"}}), offerNumber,
         "532123456/7"},
        {6, "business-policy discount from approval bit 1", Items({{&T::ApprovalFlagsA, 0x2}, {&T::BusinessPolicyDiscount, 3}}),
         discount, "10"},
        {7, "business-policy discount as stored", Items({{&T::ApprovalFlagsA, 0x2}, {&T::BusinessPolicyDiscount, 3}}),
         discount, "3"},
        {9, "no print tick before it was kept", Items({}), printTick, "0"},
        {10, "the print tick", Items({{&T::ApprovalFlagsB, 1}}), printTick, "1"},
        {9, "no cover-letter remark", Items({}), remark, ""},
        {10, "cover-letter remark as stored", Items({{&T::CoverLetterRemark, "Megjegyzés"}}), remark, "Megjegyzés"},
        {10, "no requester", Items({}), requester, ""},
        {11, "requester as stored", Items({{&T::RequesterName, "Kovács Béla"}}), requester, "Kovács Béla"},
        {11, "no legacy numbers", Items({}), legacy, "0"},
        {12, "legacy numbers as stored", Items({{&T::LegacyInt1, 5}}), legacy, "5"},
        {12, "the letter addressed the second way", Items({{&T::AddresseeKind, 1}}), addressee, "2"},
        {13, "the letter's addressee as stored", Items({{&T::AddresseeKind, 1}}), addressee, "1"},
        {34, "no approved copies", Items({}), approved, "0"},
        {35, "approved copies as stored", Items({{&T::ApprovedFlagsA, 7}}), approved, "7"},
        {38, "PML at 100 %", Items({}), pml, "100"},
        {39, "PML as stored", Items({{&T::PmlPercent, 60}}), pml, "60"},
        {39, "no e-mail addresses", Items({}), email, ""},
        {40, "e-mail address as stored", Items({{&T::PartyEmail, "uj@pelda.hu"}}), email, "uj@pelda.hu"},
        {40, "no approvers", Items({}), approver, ""},
        {41, "approver as stored", Items({{&T::ApproverName1, "Kiss Anna"}}), approver, "Kiss Anna"},
        {52, "no loan start", Items({}), loan, "null -1"},
        {53, "loan start as stored", Items({{&T::LoanStartDate, loanStart}}), loan, "valid 2024"},
        {68, "the date of a question answered no is hidden", Items(claimAnsweredNo), claimDate, "null"},
        {69, "the date of a question answered no is kept", Items(claimAnsweredNo), claimDate, "valid"},
        {47, "approvals from the old bits (none set)",
         {.items = {{&T::ApprovalFlagsA, 0}, {&T::ApprovalFlagsB, 0}}, .approvals = {granted22}}, UsedApprovalIds, ""},
        {48, "approvals block", {.items = {{&T::ApprovalFlagsA, 0}, {&T::ApprovalFlagsB, 0}}, .approvals = {granted22}},
         UsedApprovalIds, "22+ "},
        {49, "mandate from the offer's mirror", {.items = {{&T::MandateBankName, "Tükör Bank"}}, .mandateBankName = "Alfa Bank"},
         bank, "Tükör Bank"},
        {50, "mandate block", {.items = {{&T::MandateBankName, "Tükör Bank"}}, .mandateBankName = "Alfa Bank"}, bank,
         "Alfa Bank"},
        {52, "SME clause flags cleared", {.firstSmeFlag = 1}, sme, "0"},
        {53, "SME clause flags block", {.firstSmeFlag = 1}, sme, "1"},
    };
    for (const Gate& gate : gates) {
        // All rows run in one test, so the trace names the version and gate of any failing row.
        SCOPED_TRACE(testing::Message() << "version " << gate.version << ": " << gate.what);
        // Resetting and then staling each time makes every row start from the same offer, whatever
        // the previous row's read left behind.
        g_Offer.ResetAll();
        Stale();
        testfile::ReadOffer(testfile::WholeFile(gate.version, gate.content));
        EXPECT_EQ(gate.read(), gate.expected);
    }
}
