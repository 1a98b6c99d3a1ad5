// Offers with random values in every stored member, stored and read back: the read offer equals
// the stored one, but for what every read changes.
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "document/DateHelpers.h"
#include "document/OfferFileSteps.h"
#include "tests/offerfile/DamagedOffer.h"
#include "tests/offerfile/OfferFileFixture.h"
#include "tests/offerfile/OfferFileWriter.h"
#include "tests/offerfile/RandomOffer.h"

namespace {

// An item's name with every index left empty: "Sites[].Buildings[].Number".
std::string WithoutIndexes(const char* name) {
    std::string without;
    bool inIndex = false;
    for (const char* c = name; *c; ++c) {
        if (*c == ']') inIndex = false;
        if (!inIndex) without += *c;
        if (*c == '[') inIndex = true;
    }
    return without;
}

// Names the stored items whose values differ between two offers, for the failure message.
std::string DescribeDifferences(CTavrin& read, CTavrin& stored) {
    const std::vector<offerfile::StoredItem> readItems = offerfile::ListStoredItems(read);
    const std::vector<offerfile::StoredItem> storedItems = offerfile::ListStoredItems(stored);
    if (readItems.size() != storedItems.size())
        return " the count of items: " + std::to_string(readItems.size()) + " against " + std::to_string(storedItems.size());
    std::string items;
    for (size_t index = 0; index < readItems.size(); ++index) {
        const damaged_offer::Value now = damaged_offer::ValueOf(readItems[index]);
        const damaged_offer::Value was = damaged_offer::ValueOf(storedItems[index]);
        if (!damaged_offer::SameValue(now, was))
            items += "\n  " + std::string(readItems[index].name.GetString()) + ": " +
                     damaged_offer::Text(was).substr(0, 40) + " read as " + damaged_offer::Text(now).substr(0, 40);
    }
    return items.empty() ? " no stored item" : items;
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

// The random offers reach every item the file stores: over a few seeds, each item but the counts
// of the records takes more than one value. The items of every building, row or slot of one kind
// count as one, a text or date by its place after the item named before it.
TEST_F(OfferFileTest, RandomOffersVaryEveryStoredItemButTheLayout) {
    struct Seen {
        damaged_offer::Value first;
        bool varies = false;
    };
    std::map<std::string, Seen> items;
    for (std::uint32_t seed = 1; seed <= 12; ++seed) {
        g_Offer.ResetAll();
        testfile::RandomOffer(seed).Fill(g_Offer, 1 + static_cast<int>(seed % 3));
        std::string previous;
        int place = 0;
        for (const offerfile::StoredItem& item : offerfile::ListStoredItems(g_Offer)) {
            if (item.rule == offerfile::ItemRule::Layout) continue;
            const std::string name = WithoutIndexes(item.name.GetString());
            place = name == previous ? place + 1 : 0;
            previous = name;
            const damaged_offer::Value value = damaged_offer::ValueOf(item);
            const auto [seen, first] = items.try_emplace(name + " #" + std::to_string(place), Seen{value});
            if (!first && !damaged_offer::SameValue(seen->second.first, value)) seen->second.varies = true;
        }
    }
    ASSERT_FALSE(items.empty());
    // What the random offers hold as the program ties it (RandomOffer::KeepTies): the offer's area
    // is always ticked, and the SME clause flags that follow the sites follow activities that few
    // offers have.
    std::set<std::string> held{"NoTurnover #0"};
    for (int flag : {CKKVZaradek::kLaptopFlag, CKKVZaradek::kPrescriptionFlag, CKKVZaradek::kShoppingCentreFlag})
        held.insert("SmeClauseFlags.Flags[] #" + std::to_string(flag));
    for (const auto& [name, seen] : items)
        if (!seen.varies && !held.contains(name)) ADD_FAILURE() << name << " always " << damaged_offer::Text(seen.first);
}
