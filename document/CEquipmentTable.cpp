/*
 * Row operations of the item tables, and the bitmask of site keys whose rows count. HasData
 * decides which rows compaction keeps and which rows get an owner key. Removing a building empties
 * its rows and renumbers the later ones, then compacts. CountingKeys takes the mask from the
 * innermost live RowValidityScope, or else works it out from the offer's sites.
 */
#include "document/CEquipmentTable.h"

#include <algorithm>
#include <utility>

#include "document/CTavrin.h"
#include "document/RecordProtocol.h"
#include "document/TextHelpers.h"
#include "engine/SiteSums.h"

bool EquipmentRow::HasData() const {
    // Summed in 64 bits so six ints cannot overflow; numbers that cancel, such as Pieces 3 and
    // Year -3, leave the row counted as empty.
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
    // Being stable, data rows keep their relative order.
    std::stable_partition(Rows.begin(), Rows.end(), [](const EquipmentRow& row) { return row.HasData(); });
}

namespace {

// The innermost live scope; each scope keeps the one it hides in m_outer.
const CEquipmentTable::RowValidityScope* g_innermostValidity = nullptr;

std::uint32_t KeysCounting(int CTelephely::*tableInUse) {
    // A site of several buildings keeps its buildings' rows in its tables while its own table
    // switches are off, so its rows count as those of a table in use.
    std::uint32_t keys = 0;
    for (int key = 0; key < g_Offer.SitesInUse(); ++key) {
        const CTelephely& site = SiteOf(std::as_const(g_Offer), key);
        // Key 3 sets bit 8 (1 << 3).
        if (site.*tableInUse != 0 || site.SeveralBuildings != 0) keys |= std::uint32_t{1} << key;
    }
    return keys;
}

}  // namespace

static_assert(CTavrin::kSiteSlots <= 32, "a site key is a bit of the counting keys");

CEquipmentTable::RowValidityScope::RowValidityScope()
    : m_equipmentKeys(KeysCounting(&CTelephely::EquipmentInTable)),
      m_computerKeys(KeysCounting(&CTelephely::ComputersInTable)),
      m_outer(g_innermostValidity) {
    // Scopes nest as a stack: this one hides the outer one, and the destructor restores it, so
    // scopes must end in the reverse order of their creation.
    g_innermostValidity = this;
}

CEquipmentTable::RowValidityScope::~RowValidityScope() { g_innermostValidity = m_outer; }

std::uint32_t CEquipmentTable::CountingKeys(int CTelephely::*tableInUse) {
    if (const RowValidityScope* scope = g_innermostValidity) {
        if (tableInUse == &CTelephely::EquipmentInTable) return scope->m_equipmentKeys;
        if (tableInUse == &CTelephely::ComputersInTable) return scope->m_computerKeys;
    }
    // Outside any scope, or for another member pointer, the mask is worked out anew from the
    // offer.
    return KeysCounting(tableInUse);
}
