// The 50-row item table of a site, the form shared by its electrical-equipment table (CTblEber) and
// its computer table (CTblSzgep): the rows, their block of the offer file and the row operations of
// both.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "document/CRowTable.h"
#include "platform/core/AfxTypes.h"
#include "platform/core/CArchive.h"
#include "platform/core/CString.h"

class CTelephely;

// One row of an item table, its nine words in stored order.
struct EquipmentRow {
    int Category = 0;        // electrical-equipment tariff category 0..16; 0 in the computer table
    int Pieces = 0;
    int Year = 0;            // of manufacture
    int SumInsured = 0;      // eFt
    CString Name{};
    int OwnRate = 0;         // per mille, for category 16
    CString SpareText{};     // stored, copied and compared, never shown
    int SiteKey = 0;         // index of the site whose table holds the row
    int BuildingNumber = 0;  // the further building the row belongs to; 0 for the site as a whole

    bool operator==(const EquipmentRow&) const = default;
    // Whether the row carries anything: a text that is not blank, or numbers that do not add up to 0
    // (the owning site's key does not count).
    bool HasData() const;
    void Exchange(CArchive& ar);
};

class CEquipmentTable : public CRowTable<EquipmentRow> {
public:
    // Which sites' rows count in the tables is the same for every question of one answer that
    // prices the whole offer: while such a scope lives it is worked out once, when the answer
    // begins, and dropped when the answer is given; nothing outlives the answer.
    class RowValidityScope {
    public:
        RowValidityScope();
        ~RowValidityScope();
        RowValidityScope(const RowValidityScope&) = delete;
        RowValidityScope& operator=(const RowValidityScope&) = delete;

    private:
        friend class CEquipmentTable;
        const std::uint32_t m_equipmentKeys;
        const std::uint32_t m_computerKeys;
        const RowValidityScope* m_outer;
    };

    // Names siteIndex as the owner of every row that carries data; the offer calls it when its
    // sites move to other slots, so that rows are never tested against another site's flags.
    void SetSiteKey(int siteIndex);
    // The rows of a building emptied; the table compacted.
    void ClearBuildingRows(int number);
    // The building with that number deleted from the building list: its rows emptied, the rows of
    // the later buildings renumbered as the list renumbers them, the table compacted.
    void RemoveBuildingRows(int number);
    // Rows that carry data first, in their order, then the empty ones.
    void CompactRows();

protected:
    // A row counts when the site its key names is in use and keeps this kind of table, or is a
    // site of several buildings. The keys whose rows count, bit k for key k, are found once for a
    // table (or once for an answer, under a RowValidityScope); each row is then a bit to test.
    static std::uint32_t CountingKeys(int CTelephely::*tableInUse);
    static bool Counts(std::uint32_t countingKeys, const EquipmentRow& row) {
        return row.SiteKey >= 0 && row.SiteKey < 32 && (countingKeys >> row.SiteKey & 1u) != 0;
    }
    // Whether the row counts in the premium of a building: for building 0, the site as a whole,
    // every row of a site whose rows count; for a further building, its own rows, which belong to
    // the site's building list whether or not the site is set to several buildings yet (the sheet
    // takes its tick into the site only when the page is read).
    static bool CountsForBuilding(std::uint32_t countingKeys, int number, const EquipmentRow& row) {
        return number == 0 ? Counts(countingKeys, row) : row.BuildingNumber == number;
    }
    static bool IsValidRow(const EquipmentRow& row, int CTelephely::*tableInUse) {
        return Counts(CountingKeys(tableInUse), row);
    }
    // The sum insured of the rows of buildings numbered as in buildingNumbers (a row once for each
    // time its building's number stands there) for which counts(row) holds: one pass over the rows.
    ULONGLONG SumInsuredOfBuildingsWhere(std::span<const int> buildingNumbers, auto counts) const {
        constexpr int kLargestNumber = 0xFFFF;
        std::vector<ULONGLONG> times;
        for (int number : buildingNumbers) {
            if (number < 0 || number > kLargestNumber) {  // not a building's number: row by row
                ULONGLONG sum = 0;
                for (int each : buildingNumbers)
                    sum += SumInsuredWhere([each, &counts](const EquipmentRow& row) { return row.BuildingNumber == each && counts(row); });
                return sum;
            }
            if (static_cast<size_t>(number) >= times.size()) times.resize(static_cast<size_t>(number) + 1);
            ++times[static_cast<size_t>(number)];
        }
        ULONGLONG sum = 0;
        for (const EquipmentRow& row : Rows) {
            const auto number = static_cast<size_t>(row.BuildingNumber);
            if (row.BuildingNumber >= 0 && number < times.size() && times[number] != 0 && counts(row))
                sum += static_cast<ULONGLONG>(row.SumInsured) * times[number];
        }
        return sum;
    }
    // The sum insured over the rows for which counts(row) holds.
    ULONGLONG SumInsuredWhere(auto counts) const {
        ULONGLONG sum = 0;
        for (const EquipmentRow& row : Rows)
            if (counts(row)) sum += static_cast<ULONGLONG>(row.SumInsured);
        return sum;
    }
};
