#include "document/CEquipmentTable.h"

#include <algorithm>

#include "document/CTavrin.h"
#include "document/RecordProtocol.h"
#include "document/TextHelpers.h"

bool EquipmentRow::HasData() const {
    const LONGLONG words = LONGLONG{Category} + Pieces + Year + SumInsured + OwnRate + BuildingNumber;
    return !IsBlankText(Name) || !IsBlankText(SpareText) || words != 0;
}

void EquipmentRow::Exchange(CArchive& ar) {
    record::ExchangeAll(ar, Pieces, Category, Year, Name, SumInsured, OwnRate, SpareText, SiteKey, BuildingNumber);
}

void CEquipmentTable::SetSiteKey(int siteIndex) {
    for (EquipmentRow& row : Rows)
        if (row.HasData()) row.SiteKey = siteIndex;
}

void CEquipmentTable::ClearBuildingRows(int number) {
    for (EquipmentRow& row : Rows)
        if (row.BuildingNumber == number) row = EquipmentRow();
    CompactRows();
}

void CEquipmentTable::RemoveBuildingRows(int number) {
    for (EquipmentRow& row : Rows) {
        if (row.BuildingNumber == number)
            row = EquipmentRow();
        else if (row.BuildingNumber > number)
            --row.BuildingNumber;
    }
    CompactRows();
}

// Not the ranges form: Debian's own clang cannot compile the subrange it returns.
void CEquipmentTable::CompactRows() {
    std::stable_partition(Rows.begin(), Rows.end(), [](const EquipmentRow& row) { return row.HasData(); });
}

bool CEquipmentTable::IsValidRow(const EquipmentRow& row, int CTelephely::*tableInUse) {
    if (row.SiteKey < 0 || row.SiteKey >= g_Offer.SitesInUse()) return false;
    // A site of several buildings keeps its buildings' rows in its tables while its own table
    // switches are off, so its rows count as those of a table in use.
    const CTelephely& site = g_Offer.Sites[static_cast<size_t>(row.SiteKey)];
    return site.*tableInUse != 0 || site.SeveralBuildings != 0;
}
