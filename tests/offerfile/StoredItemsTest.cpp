// Every item an offer file stores has its rule: the load's check keeps it in the range its control,
// its list or the tariff allows, or any value suits it, for a reason. A file with every number
// outside its range (-1, 2 000 000 000, not a number, 1e300), of one site and of fifteen, loads
// with every value the load takes back named in its notice, and the offer so loaded saves and
// loads again as it is.
#include <cmath>
#include <limits>
#include <set>
#include <string>
#include <variant>
#include <vector>

#include "bench/LargestOffer.h"
#include "document/CBoraszat.h"
#include "document/LoadChanges.h"
#include "document/OfferFileSteps.h"
#include "tests/offerfile/OfferFileFixture.h"
#include "tests/offerfile/OfferFileWriter.h"

namespace {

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

// The largest offer, its first sites in use.
void FillLargestOfferOfSites(int sites) {
    FillLargestOffer();
    g_Offer.SiteCount = sites;
    g_Offer.Sites[0].BaseDataTable.Rows[0] = {.Name = "Raktár", .PostalCode = 9021, .BuildingOwn = 100};
}

using Value = std::variant<int, double, CString, COleDateTime>;

Value ValueOf(const StoredItem& item) {
    switch (item.kind) {
    case StoredKind::Int: return *static_cast<int*>(item.address);
    case StoredKind::Double: return *static_cast<double*>(item.address);
    case StoredKind::Text: return *static_cast<CString*>(item.address);
    default: return *static_cast<COleDateTime*>(item.address);
    }
}

bool SameValue(const Value& a, const Value& b) {
    if (const auto* number = std::get_if<double>(&a)) {
        const double other = std::get<double>(b);
        return *number == other || (std::isnan(*number) && std::isnan(other));
    }
    if (const auto* date = std::get_if<COleDateTime>(&a)) return !record::DatesDiffer(*date, std::get<COleDateTime>(b));
    return a == b;
}

std::string Text(const Value& value) {
    return std::visit(
        [](const auto& v) -> std::string {
            using V = std::decay_t<decltype(v)>;
            if constexpr (std::is_same_v<V, CString>) return v.GetString();
            else if constexpr (std::is_same_v<V, COleDateTime>) return std::to_string(v.m_dt);
            else return std::to_string(v);
        },
        value);
}

// The values of a file: every number set to one value outside its range, but the counts of the
// records that follow, which make the file's layout.
struct Damage {
    const char* name;
    bool wholeNumbers;  // the whole numbers too, or the doubles alone
    double value;
};

const Damage kDamages[] = {
    {"MinusOne", true, -1},
    {"TwoBillion", true, 2'000'000'000},
    {"NotANumber", false, std::numeric_limits<double>::quiet_NaN()},
    {"TenToThe300", false, 1e300},
};

}  // namespace

TEST_F(OfferFileTest, EveryStoredItemHasItsRangeOrAReasonWhyAnyValueSuitsIt) {
    FillLargestOfferOfSites(15);
    const std::vector<StoredItem> items = offerfile::ListStoredItems(g_Offer);
    ASSERT_GT(items.size(), 15u * 150u * 8u) << "the buildings' sums of fifteen sites";
    std::set<std::string> names;
    for (const StoredItem& item : items) {
        if (item.rule == ItemRule::None)
            ADD_FAILURE() << KindName(item.kind) << " " << item.name.GetString() << ": neither a range nor a reason";
        if (item.rule == ItemRule::Named) EXPECT_FALSE(item.field.IsEmpty()) << item.name.GetString();
        if (item.rule == ItemRule::AnyValue) EXPECT_NE(item.reason, nullptr) << item.name.GetString();
        if (item.rule != ItemRule::None && item.kind != StoredKind::Text && item.kind != StoredKind::Date)
            EXPECT_TRUE(names.insert(item.name.GetString()).second) << "stored twice: " << item.name.GetString();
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
    std::vector<Value> written;
    for (const StoredItem& item : offerfile::ListStoredItems(g_Offer)) {
        const bool damaged = item.rule != ItemRule::Layout;
        if (damaged && item.kind == StoredKind::Double) *static_cast<double*>(item.address) = damage.value;
        if (damaged && item.kind == StoredKind::Int && damage.wholeNumbers)
            *static_cast<int*>(item.address) = static_cast<int>(damage.value);
        written.push_back(ValueOf(item));
    }
    const std::vector<BYTE> file = StoreOffer();

    g_Offer.ResetAll();
    CString notice;
    {
        ScopedLoadChanges changes;
        testfile::ReadOffer(file);
        ASSERT_FALSE(changes.Changes().IsEmpty());
        notice = changes.Changes().Notice();
    }
    const std::string noticeText = notice.GetString();
    const std::vector<StoredItem> loaded = offerfile::ListStoredItems(g_Offer);
    ASSERT_EQ(loaded.size(), written.size()) << "the layout of the file";
    for (size_t index = 0; index < loaded.size(); ++index) {
        const StoredItem& item = loaded[index];
        const Value now = ValueOf(item);
        // 2 000 000 000 is outside the range of every whole number, and not a number outside every
        // double's: each that the list says the load keeps in range is taken back.
        const bool outsideEveryRange = item.kind == StoredKind::Double ? std::isnan(damage.value)
                                                                         : damage.value == 2'000'000'000;
        if (outsideEveryRange && (item.rule == ItemRule::Named || item.rule == ItemRule::Unseen) &&
            SameValue(written[index], now))
            ADD_FAILURE() << item.name.GetString() << " keeps " << Text(now);
        if (SameValue(written[index], now)) continue;
        // The read keeps a winery's module for a winery only: a site whose activity the load took
        // back has none (its activity is named).
        if (item.site > 0 && item.name.Find(".Winery.") >= 0 &&
            !CBoraszat::IsWineryActivity(g_Offer.Sites[static_cast<size_t>(item.site - 1)].ActivityIndex))
            continue;
        const std::string change = std::string(item.name.GetString()) + ": " + Text(written[index]) + " -> " + Text(now);
        const std::string line = item.site == 0 ? "\n• Ajánlat – " + std::string(item.field.GetString()) + ":"
                                                : "\n• Részletező_" + std::to_string(item.site) + " – " +
                                                      item.field.GetString() + ":";
        const bool named = !item.field.IsEmpty() && noticeText.find(line) != std::string::npos;
        switch (item.rule) {
        case ItemRule::Tick:  // ticked as 1, or cleared by another rule, which names it
            EXPECT_TRUE((std::get<int>(written[index]) != 0 && std::get<int>(now) == 1) || named) << change;
            break;
        case ItemRule::Named:
            EXPECT_TRUE(named) << change << " is not named";
            break;
        case ItemRule::Unseen:
        case ItemRule::AnyValue:  // kept or rebuilt by the load, which names no value the user typed
            break;
        default: ADD_FAILURE() << change << ": changed by the load without a rule";
        }
    }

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
