// Every item an offer file stores has its rule: the load's check keeps it in the range its control,
// its list or the tariff allows, or any value suits it, for a reason. A file with every number
// outside its range (-1, 2 000 000 000, not a number, 1e300), of one site and of fifteen, loads
// with every value the load takes back named in its notice, and the offer so loaded saves and
// loads again as it is.
#include <set>
#include <string>
#include <vector>

#include "document/LoadChanges.h"
#include "document/OfferFileSteps.h"
#include "tests/offerfile/DamagedOffer.h"
#include "tests/offerfile/OfferFileFixture.h"
#include "tests/offerfile/OfferFileWriter.h"

namespace {

using namespace damaged_offer;
using offerfile::ItemRule;
using offerfile::StoredItem;
using record::StoredKind;

const char* KindName(StoredKind kind) {
    switch (kind) {
    case StoredKind::Int: return "int";
    case StoredKind::Double: return "double";
    case StoredKind::Text: return "text";
    default: return "date";
    }
}

}  // namespace

TEST_F(OfferFileTest, EveryStoredItemHasItsRangeOrAReasonWhyAnyValueSuitsIt) {
    FillLargestOfferOfSites(15);
    const std::vector<StoredItem> items = offerfile::ListStoredItems(g_Offer);
    ASSERT_GT(items.size(), 15u * 150u * 8u) << "the buildings' sums of fifteen sites";
    std::set<std::string> names;
    for (const StoredItem& item : items) {
        if (item.rule == ItemRule::None)
            ADD_FAILURE() << KindName(item.kind) << " " << item.name.GetString() << ": neither a range nor a reason";
        if (item.rule == ItemRule::Named) {
            EXPECT_FALSE(item.field.IsEmpty()) << item.name.GetString();
        }
        if (item.rule == ItemRule::AnyValue) {
            EXPECT_NE(item.reason, nullptr) << item.name.GetString();
        }
        if (item.rule != ItemRule::None && item.kind != StoredKind::Text && item.kind != StoredKind::Date) {
            EXPECT_TRUE(names.insert(item.name.GetString()).second) << "stored twice: " << item.name.GetString();
        }
        // The largest offer is one a user can type: each of its numbers lies in the range given.
        if (item.rule == ItemRule::Named || item.rule == ItemRule::Tick || item.rule == ItemRule::Unseen) {
            const double value = item.kind == StoredKind::Int ? *static_cast<int*>(item.address)
                                                              : *static_cast<double*>(item.address);
            EXPECT_TRUE(item.lowest <= value && value <= item.highest)
                << item.name.GetString() << " = " << value << " outside " << item.lowest << ".." << item.highest;
        }
    }
}

class DamagedNumbers : public OfferFileTest, public ::testing::WithParamInterface<std::tuple<Damage, int>> {};

TEST_P(DamagedNumbers, LoadNamingEveryValueTakenBackAndSaveWhatLoadsAgainAsItIs) {
    const auto& [damage, sites] = GetParam();
    FillLargestOfferOfSites(sites);
    const std::vector<Value> written = DamageEveryNumber(g_Offer, damage);
    const std::vector<BYTE> file = StoreOffer();

    g_Offer.ResetAll();
    CString notice;
    {
        ScopedLoadChanges changes;
        testfile::ReadOffer(file);
        ASSERT_FALSE(changes.Changes().IsEmpty());
        notice = changes.Changes().Notice();
    }
    ExpectEveryValueTakenBackNamed(written, g_Offer, notice.GetString(), damage);

    // Saved as loaded, the offer loads again with nothing to take back and saves the same bytes.
    const std::vector<BYTE> saved = StoreOffer();
    g_Offer.ResetAll();
    ScopedLoadChanges again;
    testfile::ReadOffer(saved);
    EXPECT_TRUE(again.Changes().IsEmpty()) << again.Changes().Notice().GetString();
    EXPECT_TRUE(StoreOffer() == saved);
}

INSTANTIATE_TEST_SUITE_P(OfferFileTest, DamagedNumbers,
                         ::testing::Combine(::testing::ValuesIn(kDamages), ::testing::Values(1, 15)),
                         [](const ::testing::TestParamInfo<std::tuple<Damage, int>>& info) {
                             return std::string(std::get<0>(info.param).name) + "In" +
                                    std::to_string(std::get<1>(info.param)) + "Sites";
                         });
