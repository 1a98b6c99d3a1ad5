/*
 * Prepares and checks offers whose numbers are damaged before a write and reload.
 * DamageEveryNumber overwrites numbers through offerfile::ListStoredItems and records each item's
 * value in that list's order. After the caller stores and loads the offer,
 * ExpectEveryValueTakenBackNamed lists the loaded offer the same way and compares the two lists
 * index by index. Both lists must therefore hold the same items in the same order, which its first
 * assertion checks by size. ValueOf, SameValue and Text read, compare and print a value by the
 * item's kind.
 */
#include "tests/offerfile/DamagedOffer.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "bench/LargestOffer.h"
#include "document/CBoraszat.h"

namespace damaged_offer {

using offerfile::ItemRule;
using offerfile::StoredItem;
using record::StoredKind;

// Only the first two damages reach whole numbers: converting not a number or 1e300 to int is
// undefined behaviour, so those two leave int items as they are.
const Damage kDamages[4] = {
    {"MinusOne", true, -1},
    {"TwoBillion", true, 2'000'000'000},
    {"NotANumber", false, std::numeric_limits<double>::quiet_NaN()},
    {"TenToThe300", false, 1e300},
};

// After FillLargestOffer the site count is cut to sites, and the first site's first base-data row
// becomes a default row holding only a name, a postal code and an own building amount of 100.
void FillLargestOfferOfSites(int sites) {
    FillLargestOffer();
    g_Offer.SiteCount = sites;
    BaseDataRow& row = g_Offer.Sites[0].BaseDataTable.Rows[0];
    row = BaseDataRow();
    row.Name = "Raktár";
    row.PostalCode = 9021;
    row.BuildingOwn = 100;
}

Value ValueOf(const StoredItem& item) {
    switch (item.kind) {
    case StoredKind::Int: return *static_cast<int*>(item.address);
    case StoredKind::Double: return *static_cast<double*>(item.address);
    case StoredKind::Text: return *static_cast<CString*>(item.address);
    default: return *static_cast<COleDateTime*>(item.address);
    }
}

// The alternative of a decides the comparison and b is read as that same alternative, so std::get
// throws std::bad_variant_access if they differ; NaN is unequal to itself under ==, hence the
// isnan test.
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

// Layout items are left alone so the file keeps a layout it can be read by; the value is taken
// after the damage, so with MinusOne an int item records -1 and a double -1.0.
std::vector<Value> DamageEveryNumber(CTavrin& offer, const Damage& damage) {
    std::vector<Value> written;
    for (const StoredItem& item : offerfile::ListStoredItems(offer)) {
        const bool damaged = item.rule != ItemRule::Layout;
        if (damaged && item.kind == StoredKind::Double) *static_cast<double*>(item.address) = damage.value;
        if (damaged && item.kind == StoredKind::Int && damage.wholeNumbers)
            *static_cast<int*>(item.address) = static_cast<int>(damage.value);
        written.push_back(ValueOf(item));
    }
    return written;
}

void ExpectEveryValueTakenBackNamed(const std::vector<Value>& written, CTavrin& loaded, const std::string& notice,
                                    const Damage& damage) {
    const std::vector<StoredItem> items = offerfile::ListStoredItems(loaded);
    ASSERT_EQ(items.size(), written.size()) << "the layout of the file";
    for (size_t index = 0; index < items.size(); ++index) {
        const StoredItem& item = items[index];
        const Value now = ValueOf(item);
        // 2 000 000 000 is outside the range of every whole number, and not a number outside every
        // double's: each that the list says the load keeps in range is taken back.
        const bool outsideEveryRange = item.kind == StoredKind::Double ? std::isnan(damage.value)
                                                                         : damage.value == 2'000'000'000;
        // Of the four damages, only TwoBillion on int items and NotANumber on double items make
        // outsideEveryRange true; 1e300 never does, and MinusOne on an int compares false too.
        if (outsideEveryRange && (item.rule == ItemRule::Named || item.rule == ItemRule::Unseen) &&
            SameValue(written[index], now))
            ADD_FAILURE() << item.name.GetString() << " keeps " << Text(now);
        if (SameValue(written[index], now)) continue;
        // The read keeps a winery's module for a winery only: a site whose activity the load took
        // back has none (its activity is named).
        if (item.site > 0 && item.name.Find(".Winery.") >= 0 &&
            !CBoraszat::IsWineryActivity(loaded.Sites[static_cast<size_t>(item.site - 1)].ActivityIndex))
            continue;
        const std::string change = std::string(item.name.GetString()) + ": " + Text(written[index]) + " -> " + Text(now);
        // The offer's own fields are named with where they stand.
        const std::string line = item.site == 0 ? "\n• " + std::string(item.field.GetString()) + ":"
                                                : "\n• Részletező_" + std::to_string(item.site) + " – " +
                                                      item.field.GetString() + ":";
        // A change counts as named only when notice holds the bullet line built above for this
        // field; an item with an empty field name is never named.
        const bool named = !item.field.IsEmpty() && notice.find(line) != std::string::npos;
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
        // Layout items and every other rule land here, so each of them must come back unchanged.
        default: ADD_FAILURE() << change << ": changed by the load without a rule";
        }
    }
}

}  // namespace damaged_offer
