// The approvals of an offer file: the block of the files that carry it, the granted entries that
// the old approval bits of older files become, and the product-liability approval that every read
// grants when the offer's limit needs it.
#include <algorithm>

#include "tests/offerfile/OfferFileFixture.h"
#include "tests/offerfile/RecordBlockWriter.h"

using testfile::FileContent;
using T = CTavrin;

namespace {

constexpr int Bit(int bit) { return static_cast<int>(1u << bit); }

ApprovalEntry Entry(int id, int granted) { return ApprovalEntry{.RuleId = id, .Granted = granted}; }

// The used entries of the current offer, in list order.
std::vector<ApprovalEntry> ReadEntries() {
    const ApprovalEntryList& entries = g_Offer.Approvals.GetEntries();
    return {entries.begin(), entries.begin() + g_Offer.Approvals.CountApprovals()};
}

// An offer in area mode with a product-liability premium.
FileContent ProductLiabilityOffer(int limitChoice) {
    return {.items = {{&T::NoTurnover, 1}, {&T::ApprovalFlagsA, 0}, {&T::ApprovalFlagsB, 0}},
            .header = {.turnover = 100, .productLimitChoice = limitChoice, .noProductLiability = 0}};
}

}  // namespace

TEST_F(OfferFileTest, FilesWithTheApprovalsBlockReadItsEntriesInPlace) {
    ApprovalEntry unknown = Entry(-1, 1);
    unknown.Reserved = {1, -2, 3, 4};
    unknown.ReservedValue = 2.5;
    const std::vector<ApprovalEntry> entries = {Entry(22, 1), Entry(9, 0), unknown};
    const int flagsA = Bit(0) | Bit(1) | Bit(2) | Bit(8) | Bit(25);
    for (int version : {48, 50, 53, 56, 66, 70}) {
        SCOPED_TRACE(version);
        g_Offer.ResetAll();
        testfile::ReadOffer(testfile::WholeFile(version, {.items = {{&T::ApprovalFlagsA, flagsA}},
                                                          .approvals = entries,
                                                          .mandateBankName = "Alfa Bank",
                                                          .firstSmeFlag = 1}));

        EXPECT_EQ(ReadEntries(), entries) << "no entries built from the bits";
        EXPECT_EQ(g_Offer.ApprovalFlagsA, Bit(8) | Bit(25)) << "bits 0 to 2 cleared";
        if (version >= 50) {
            EXPECT_EQ(g_Offer.Mandate.BankName, "Alfa Bank");
        }
        EXPECT_EQ(g_Offer.SmeClauseFlags.Flags[0], version >= 53 ? 1 : 0);
    }
}

// Files before the approvals block: every set bit is a granted rule, some decided by the offer.
TEST_F(OfferFileTest, OldApprovalBitsBecomeGrantedEntries) {
    struct Case {
        const char* name;
        int flagsA, flagsB;
        int glassCoverKind, glassLimitChoice;
        std::vector<int> rules;
        int flagsAAfter;
    } cases[] = {
        // First-loss glass with a limit above the agents' 150 eFt: the specialists' rule, and the
        // bit is cleared.
        {"glass 500 eFt", Bit(25), 0, 1, 6, {9}, 0},
        {"glass 1000 eFt", Bit(25), 0, 1, 8, {9}, 0},
        {"glass 150 eFt", Bit(25), 0, 1, 2, {}, Bit(25)},
        {"itemised glass", Bit(25), 0, 0, 8, {}, Bit(25)},
        {"bit without rule", Bit(5), 0, 0, 0, {-1}, Bit(5)},
        {"set A before set B", Bit(8), Bit(1) | Bit(5), 0, 0, {18, 39, 1}, Bit(8)},
        // Rules 14 and 37 grant one limit at two levels: the entries are then sorted by id.
        {"conflict sorts", Bit(8) | Bit(31), Bit(1) | Bit(9), 0, 0, {39, 37, 18, 14}, Bit(8) | Bit(31)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        g_Offer.ResetAll();
        testfile::ReadOffer(testfile::WholeFile(
            47, {.items = {{&T::ApprovalFlagsA, c.flagsA}, {&T::ApprovalFlagsB, c.flagsB}},
                 .header = {.glassCoverKind = c.glassCoverKind, .glassLimitChoice = c.glassLimitChoice}}));

        std::vector<ApprovalEntry> expected;
        for (int rule : c.rules) expected.push_back(Entry(rule, 1));
        EXPECT_EQ(ReadEntries(), expected);
        EXPECT_EQ(g_Offer.ApprovalFlagsA, c.flagsAAfter);
        EXPECT_EQ(g_Offer.ApprovalFlagsB, c.flagsB);
    }
}

// Every read grants rule 14 to an offer with the second product-liability limit and a premium for
// it, unless rule 14, 37 or 53 is granted already.
TEST_F(OfferFileTest, ReadGrantsTheProductLiabilityLimitApproval) {
    struct Case {
        const char* name;
        int version;
        FileContent content;
        std::vector<ApprovalEntry> entries;
    } cases[] = {
        {"old file", 47, ProductLiabilityOffer(2), {Entry(14, 1)}},
        {"old file, 37 from its bits", 47, ProductLiabilityOffer(2), {Entry(37, 1)}},
        {"new file", 70, ProductLiabilityOffer(2), {Entry(14, 1)}},
        {"53 granted", 70, ProductLiabilityOffer(2), {Entry(53, 1)}},
        {"53 listed, not granted", 70, ProductLiabilityOffer(2), {Entry(53, 0), Entry(14, 1)}},
        {"14 listed, not granted", 70, ProductLiabilityOffer(2), {Entry(14, 1)}},
        {"other limit", 70, ProductLiabilityOffer(1), {}},
        {"no product liability", 70, {.header = {.productLimitChoice = 2}}, {}},
    };
    cases[1].content.items[1] = {&T::ApprovalFlagsA, Bit(31)};
    cases[3].content.approvals = {Entry(53, 1)};
    cases[4].content.approvals = {Entry(53, 0)};
    cases[5].content.approvals = {Entry(14, 0)};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        g_Offer.ResetAll();
        testfile::ReadOffer(testfile::WholeFile(c.version, c.content));
        EXPECT_EQ(ReadEntries(), c.entries);
    }
    g_Offer.ResetAll();
    testfile::ReadOffer(testfile::WholeFile(70, ProductLiabilityOffer(2)));
    EXPECT_TRUE(g_Offer.HasProductLiabilityPremium()) << "the offer of the cases has the premium";
}
