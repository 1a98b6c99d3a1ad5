// The 50-row item table of a site, the form shared by its electrical-equipment table (CTblEber) and
// its computer table (CTblSzgep): the rows, their block of the offer file and the row operations of
// both.
#pragma once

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
    // site of several buildings.
    static bool IsValidRow(const EquipmentRow& row, int CTelephely::*tableInUse);
    // The sum insured over the rows for which counts(row) holds.
    UINT SumInsuredWhere(auto counts) const {
        UINT sum = 0;
        for (const EquipmentRow& row : Rows)
            if (counts(row)) sum += static_cast<UINT>(row.SumInsured);
        return sum;
    }
};
