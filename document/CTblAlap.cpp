/*
 * Tests whether a base-data row holds anything, moves a row through an archive in the file's word
 * order, and totals one of the eight sum columns over the table's rows. The kSumColumns table maps
 * a column number 0..7 to a member pointer, so HasData and SumColumn walk the same eight fields in
 * grid order.
 */
#include "document/CTblAlap.h"

#include <algorithm>

#include "document/RecordProtocol.h"
#include "document/TextHelpers.h"
#include "document/TableAt.h"

// The sum columns in the order of the grid.
static constexpr std::array<int BaseDataRow::*, 8> kSumColumns{
    &BaseDataRow::BuildingOwn,  &BaseDataRow::BuildingForeign, &BaseDataRow::MachineryOwn,
    &BaseDataRow::MachineryForeign, &BaseDataRow::StockOwn,    &BaseDataRow::StockForeign,
    &BaseDataRow::CashSum,      &BaseDataRow::AdditionalCosts,
};

bool BaseDataRow::HasData() const {
    if (!IsBlankText(Name) || !IsBlankText(Town) || !IsBlankText(Street) || !IsBlankText(ReservedText)) return true;
    if (PostalCode != 0 || ReservedInt != 0) return true;
    const auto nonZero = [this](int BaseDataRow::*column) { return this->*column != 0; };
    // The eight sums and the seven reserved words count as well, so a row whose only content is a
    // hidden reserved value still has data.
    return std::ranges::any_of(kSumColumns, nonZero) || std::ranges::any_of(ReservedInts, [](int v) { return v != 0; });
}

// The foreign sum of each pair stands before the own one; the reserved words 16..20 before 12..15.
void BaseDataRow::Exchange(CArchive& ar) {
    std::array<int, 7>& reserved = ReservedInts;  // words 14..20
    // The same call serves reading and writing, so this one argument list fixes the record order
    // both ways; reordering it changes the layout of every file.
    record::ExchangeAll(ar, Name, PostalCode, Town, Street, BuildingForeign, BuildingOwn, MachineryForeign,
                        MachineryOwn, StockForeign, StockOwn, CashSum, AdditionalCosts, reserved[2], reserved[3],
                        reserved[4], reserved[5], reserved[6], ReservedInt, ReservedText, reserved[0], reserved[1]);
}

LONGLONG CTblAlap::SumColumn(int column) const {
    // A column outside 0..7, such as 8, yields the null member pointer given as the default, and
    // the next line turns that into a total of 0.
    int BaseDataRow::*const sums = TableAt(kSumColumns, column, static_cast<int BaseDataRow::*>(nullptr));
    if (sums == nullptr) return 0;
    LONGLONG total = 0;
    // Each int is widened into the 64-bit total before it is added, so many large rows do not wrap
    // as an int sum would.
    for (const BaseDataRow& row : Rows) total += row.*sums;
    return total;
}
