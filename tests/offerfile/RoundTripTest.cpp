// Offers with random values in every stored member, stored and read back: the read offer equals
// the stored one, but for what every read changes.
#include <memory>

#include "document/DateHelpers.h"
#include "tests/offerfile/OfferFileFixture.h"
#include "tests/offerfile/OfferFileWriter.h"
#include "tests/offerfile/RandomOffer.h"

namespace {

// Names the parts of two offers that differ, for the failure message.
std::string DescribeDifferences(const CTavrin& read, const CTavrin& stored) {
    std::string parts;
    const auto& items = testfile::OfferItems();
    for (size_t position = 0; position < items.size(); ++position) {
        auto one = std::make_unique<CTavrin>();
        auto other = std::make_unique<CTavrin>();
        std::visit([&](auto member) { one.get()->*member = read.*member, other.get()->*member = stored.*member; },
                   items[position].member);
        if (one->DiffersFrom(*other)) parts += " item " + std::to_string(position);
    }
    if (read.Header.CountDifferences(stored.Header)) parts += " header";
    for (int index = 0; index < read.SitesInUse(); ++index)
        if (read.Sites[index].CountDifferences(stored.Sites[index])) parts += " site " + std::to_string(index);
    if (read.Approvals.CountDifferences(stored.Approvals)) parts += " approvals";
    if (read.Mandate.CountDifferences(stored.Mandate)) parts += " mandate";
    if (read.SmeClauseFlags.CountDifferences(stored.SmeClauseFlags)) parts += " SME flags";
    return parts;
}

}  // namespace

// Forty seeds in eight runs of five, so that the runs can go side by side.
class RandomOfferRoundTrip : public OfferFileTest, public ::testing::WithParamInterface<std::uint32_t> {};

TEST_P(RandomOfferRoundTrip, ReadsBackAsStored) {
    const std::uint32_t first = GetParam();
    for (std::uint32_t seed = first; seed < first + 5; ++seed) {
        SCOPED_TRACE(::testing::Message() << "seed " << seed);
        testfile::RandomOffer random(seed);
        g_Offer.ResetAll();
        random.Fill(g_Offer, seed % 8 == 0 ? CTavrin::kSiteSlots : 1 + seed % 4);

        const std::vector<BYTE> bytes = StoreOffer();
        auto expected = std::make_unique<CTavrin>();
        expected->CopyFrom(g_Offer);  // as the store leaves it
        expected->LoadVersion = 70;
        CAjanlat& header = expected->Header;
        header.SpecialistDiscountChoice = 0;
        if (header.TermKind != 0) header.ShortTermChoice = FixedTermIndex(header.FixedTermStart, header.FixedTermEnd);
        const CEngedelyezes& approvals = expected->Approvals;
        if (header.ProductLiabilityLimitChoice == 2 && expected->HasProductLiabilityPremium() &&
            !approvals.GetApprovalGranted(14) && !approvals.GetApprovalGranted(37) && !approvals.GetApprovalGranted(53))
            expected->Approvals.GrantApproval(14);

        g_Offer.ResetAll();
        testfile::ReadOffer(bytes);

        EXPECT_FALSE(g_Offer.DiffersFrom(*expected)) << "differs in" << DescribeDifferences(g_Offer, *expected);
    }
}

INSTANTIATE_TEST_SUITE_P(Seeds, RandomOfferRoundTrip, ::testing::Values(1u, 6u, 11u, 16u, 21u, 26u, 31u, 36u));
