// The electrical-equipment table of a site: 50 rows used instead of the site's four equipment rows
// while the site's EquipmentInTable flag is set, with their sums and premiums per site and per
// further building, and the rows of the printed equipment list.
#pragma once

#include <vector>

#include "document/CEquipmentTable.h"

class CTblEber : public CEquipmentTable {
public:
    // The table as the user knows it, from the table editor's caption.
    static constexpr const char* kTitle = "Elektromos berendezések";
    // The print kind of the equipment list.
    static constexpr int kEquipmentListKind = 20;

    // The rows a premium counts: valid, of a category 1..15 with a sum, or of the own-rate
    // category with both a sum and an own rate.
    static bool PassesCategoryTest(const EquipmentRow& row);

    ULONGLONG GetTotalSumInsured() const;
    // Over the rows of the building that pass the category test, whichever site they name.
    ULONGLONG GetSumInsuredForBuilding(int number) const;
    // The same added over the buildings numbered (a building's rows once for each time its number
    // stands there).
    ULONGLONG GetSumInsuredForBuildings(std::span<const int> numbers) const;
    // The modified rate of a row (per mille), 0 when excluded or not valid.
    static double CalcRowRate(const EquipmentRow& row, int excluded, int deductibleChoice, double factor);
    // The premium of a row's sum insured (eFt) at its modified rate, rounded as every row is.
    static ULONGLONG CalcRowPremium(int sumInsured, double rate);
    // With number 0 over every row, else over the rows of that building.
    ULONGLONG GetPremiumForBuilding(int number, int deductibleChoice, double factor) const;

    // The rows the printed equipment list holds, as indexes into Rows: the valid rows that pass the
    // category test, in row order.
    std::vector<int> ListedRows() const;
    // Kind 20 takes the rows the list holds now into PrintRows; other kinds change nothing. Always 0.
    int CollectPrintRows(int kind);
    // The number of rows kind 20 lists, without collecting them.
    int CountListedRows() const;
    int GetPrintRowCount() const;
    // Entry i of the printed list; an empty row beyond the list.
    const EquipmentRow& GetPrintRow(int i) const;
    double GetRowRate(int i, int excluded, int deductibleChoice, double factor) const;
    ULONGLONG GetRowPremium(int i, int excluded, int deductibleChoice, double factor) const;
    int GetRowCategoryCode(int i) const;  // the own-rate category as 99

    // The rows of the printed list as indexes into Rows, so that a copied table keeps valid entries.
    std::vector<int> PrintRows;

private:
    static std::uint32_t CountingEquipmentKeys();
    static bool IsListed(std::uint32_t countingKeys, const EquipmentRow& row) {
        return Counts(countingKeys, row) && PassesCategoryTest(row);
    }
    // The rate of a row that counts: its category's rate by the deductible's factor and the
    // site's multiplier, to two decimals.
    static double ModifiedRate(const EquipmentRow& row, double deductibleFactor, double factor);
};
