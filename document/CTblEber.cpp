/*
 * Computes sums insured and premiums for the electrical-equipment table and builds its printed
 * list. A row counts for a site through the keys that CountingKeys builds from the
 * EquipmentInTable member, and it must also pass the category test. ModifiedRate turns a
 * category's tariff into a row rate, and CalcRowPremium rounds each row's premium.
 * CollectPrintRows with kind 20 fills PrintRows, which the GetPrintRow, GetRowRate, GetRowPremium
 * and GetRowCategoryCode accessors then index as stored.
 */
#include "document/CTblEber.h"

#include <algorithm>

#include "document/CTavrin.h"
#include "document/Rounding.h"

std::uint32_t CTblEber::CountingEquipmentKeys() { return CountingKeys(&CTelephely::EquipmentInTable); }

bool CTblEber::PassesCategoryTest(const EquipmentRow& row) {
    // Category + 1 equal to the category count selects the last category, the own-rate one, which
    // needs an own rate as well as a sum.
    if (row.Category + 1 == CTavrin::GetEquipmentCategoryCount()) return row.SumInsured != 0 && row.OwnRate != 0;
    // Category 0 never passes, whatever its sum.
    return row.Category != 0 && row.SumInsured != 0;
}

ULONGLONG CTblEber::GetTotalSumInsured() const {
    const std::uint32_t keys = CountingEquipmentKeys();
    return SumInsuredWhere([keys](const EquipmentRow& row) { return IsListed(keys, row); });
}

ULONGLONG CTblEber::GetSumInsuredForBuilding(int number) const {
    return SumInsuredWhere(
        [number](const EquipmentRow& row) { return row.BuildingNumber == number && PassesCategoryTest(row); });
}

ULONGLONG CTblEber::GetSumInsuredForBuildings(std::span<const int> numbers) const {
    return SumInsuredOfBuildingsWhere(numbers, PassesCategoryTest);
}

double CTblEber::ModifiedRate(const EquipmentRow& row, double deductibleFactor, double factor) {
    // A negative own rate is passed as 0, so the conversion to ULONGLONG cannot wrap.
    const double rate = CTavrin::GetEquipmentRate(row.Category, static_cast<ULONGLONG>(std::max(0, row.OwnRate)));
    // The product is rounded once, to two decimals; for example, rate 1.234 with both factors 1
    // gives 1.23.
    return RoundDecimals(deductibleFactor * (rate * factor), 2);
}

double CTblEber::CalcRowRate(const EquipmentRow& row, int excluded, int deductibleChoice, double factor) {
    // An excluded or invalid row gets rate 0, so its premium is 0 as well.
    if (excluded != 0 || !IsValidRow(row, &CTelephely::EquipmentInTable)) return 0.0;
    return ModifiedRate(row, CTavrin::GetEquipmentDeductibleFactor(deductibleChoice), factor);
}

ULONGLONG CTblEber::CalcRowPremium(int sumInsured, double rate) {
    // The sum is widened before it is multiplied; for example, sum 1200 at rate 1.71 gives 2052.
    return static_cast<ULONGLONG>(RoundToInt64(static_cast<ULONGLONG>(sumInsured) * rate));
}

static ULONGLONG RowPremium(const EquipmentRow& row, double rate) { return CTblEber::CalcRowPremium(row.SumInsured, rate); }

// A row that does not count has rate 0, and a row without a sum premium 0 whatever its rate:
// neither adds anything.
ULONGLONG CTblEber::GetPremiumForBuilding(int number, int deductibleChoice, double factor) const {
    // The keys and the deductible factor are fetched once, outside the loop, rather than for each
    // row.
    const std::uint32_t keys = CountingEquipmentKeys();
    const double deductibleFactor = CTavrin::GetEquipmentDeductibleFactor(deductibleChoice);
    ULONGLONG premium = 0;
    for (const EquipmentRow& row : Rows)
        if (row.SumInsured != 0 && CountsForBuilding(keys, number, row))
            premium += RowPremium(row, ModifiedRate(row, deductibleFactor, factor));
    return premium;
}

std::vector<int> CTblEber::ListedRows() const {
    std::vector<int> listed;
    const std::uint32_t keys = CountingEquipmentKeys();
    for (int i = 0; i < kRowCount; ++i)
        if (IsListed(keys, Rows[static_cast<size_t>(i)])) listed.push_back(i);
    return listed;
}

int CTblEber::CollectPrintRows(int kind) {
    // Any other kind leaves PrintRows as it was, including the rows of an earlier collection.
    if (kind == kEquipmentListKind) PrintRows = ListedRows();
    return 0;
}

// Builds the list afresh rather than reading PrintRows, so it follows the rows as they are now.
int CTblEber::CountListedRows() const { return static_cast<int>(ListedRows().size()); }

// Counts what was last collected, which can differ from CountListedRows after the rows change.
int CTblEber::GetPrintRowCount() const { return static_cast<int>(PrintRows.size()); }

const EquipmentRow& CTblEber::GetPrintRow(int i) const {
    // The static default row gives a lasting reference to return for an out-of-range i.
    static const EquipmentRow kNoRow;
    if (i < 0 || i >= GetPrintRowCount()) return kNoRow;
    return Rows[static_cast<size_t>(PrintRows[static_cast<size_t>(i)])];
}

// Beyond the list the empty row answers rate 0: its category has no rate.
double CTblEber::GetRowRate(int i, int excluded, int deductibleChoice, double factor) const {
    return CalcRowRate(GetPrintRow(i), excluded, deductibleChoice, factor);
}

ULONGLONG CTblEber::GetRowPremium(int i, int excluded, int deductibleChoice, double factor) const {
    // The rate is looked up by list position again, so the premium and the rate come from the same
    // row.
    return RowPremium(GetPrintRow(i), GetRowRate(i, excluded, deductibleChoice, factor));
}

int CTblEber::GetRowCategoryCode(int i) const { return CTavrin::GetEquipmentCategoryCode(GetPrintRow(i).Category); }
