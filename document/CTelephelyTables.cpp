// The site's further buildings, item tables and cover modules: their part of the site's record
// protocol and block, the building-list sums, and the hazard classes that reading an offer file
// repairs with the tariff's class rates.
#include <algorithm>

#include "document/ActivityTable.h"
#include "document/CTavrin.h"
#include "document/CTelephely.h"
#include "document/RecordProtocol.h"
#include "document/ShellGlobals.h"
#include "document/TableAt.h"
#include "platform/core/CException.h"

namespace {

// These are the file versions from which a record carries the building blocks, the data-recovery
// module, the winery module and the item tables; kBuildingsPerPage is the number of building rows
// on one form page.
constexpr int kBuildingsVersion = 21;
constexpr int kDataRecoveryVersion = 58;
constexpr int kWineryVersion = 66;
constexpr int kTablesVersion = 22;
constexpr int kBuildingsPerPage = 8;

}  // namespace

int CTelephely::CountTableDifferences(const CTelephely& other) const {
    using C = CTelephely;
    // The modules and tables count one each when they differ. After that, each building slot below
    // BuildingCount counts once when only one side has it or the two differ.
    int differences = record::CountDifferences(*this, other, &C::DataRecovery, &C::Winery, &C::EquipmentTable,
                                               &C::ComputerTable, &C::BaseDataTable);
    for (int i = 0; i < BuildingCount; ++i) {
        const auto slot = static_cast<size_t>(i);
        const bool here = slot < Buildings.size();
        const bool there = slot < other.Buildings.size();
        if (here != there || (here && record::Differs(Buildings[slot], other.Buildings[slot]))) ++differences;
    }
    return differences;
}

// BuildingCount travels earlier in the block; exactly that many building blocks follow it.
void CTelephely::ExchangeBuildings(CArchive& ar) {
    if (ar.IsStoring()) {
        // Storing writes exactly BuildingCount blocks, so the vector is padded with default
        // buildings or cut to that count; a negative count writes none.
        Buildings.resize(static_cast<size_t>(std::max(BuildingCount, 0)));
        for (CKiterjesztett& building : Buildings) building.Serialize(ar);
        return;
    }
    Buildings.clear();
    if (!record::Carries(ar, kBuildingsVersion)) {
        BuildingCount = 0;  // such a file has no building records
        return;
    }
    // A count outside 0..kMaxBuildings rejects the file before the vector is sized.
    if (BuildingCount < 0 || BuildingCount > kMaxBuildings) throw CArchiveException(CArchiveException::genericException);
    Buildings.resize(static_cast<size_t>(BuildingCount));
    for (CKiterjesztett& building : Buildings) building.Serialize(ar);
}

void CTelephely::ExchangeModules(CArchive& ar) {
    if (record::Carries(ar, kDataRecoveryVersion)) record::Exchange(ar, DataRecovery);
    // The fields follow in file order: data recovery from version 58, then the winery from 66. An
    // older file stops here.
    if (!record::Carries(ar, kWineryVersion)) return;
    record::Exchange(ar, Winery);
    // A loaded winery module is dropped when the file is of predecessor origin or the site's
    // activity is not a winery activity.
    if (ar.IsLoading() && (g_FileOrigin == FileOrigin::PredecessorFile || !CBoraszat::IsWineryActivity(ActivityIndex)))
        Winery.Reset();
}

void CTelephely::ExchangeTables(CArchive& ar) {
    // From version 22 the three tables follow in this order, each with its own title.
    if (!record::Carries(ar, kTablesVersion)) return;
    EquipmentTable.Serialize(ar, CTblEber::kTitle);
    ComputerTable.Serialize(ar, CTblSzgep::kTitle);
    BaseDataTable.Serialize(ar, CTblAlap::kTitle);
}

void CTelephely::MigrateHazardClassesAfterRead(int version) {
    const int code = GetActivityCodeNumber(ActivityIndex);
    // Older files left the classes open that the activity table leaves open.
    for (const int kind : {HazardBurglary, HazardLiability}) {
        // A class is stored only when FillOpenHazardClass changes it, and its rate is then re-read
        // so that class and rate stay in step.
        const int filled = FillOpenHazardClass(code, kind, HazardClass[kind]);
        if (filled == HazardClass[kind]) continue;
        HazardClass[kind] = filled;
        ClassRate[kind] = CTavrin::GetClassRate(kind, filled);
    }
    // The activity is remapped only for a file older than the current activity table whose index
    // lies within that version's table.
    if (version >= kActivityTableVersion || ActivityIndex < 0 || ActivityIndex >= ActivityTableRowCount(version)) return;
    ActivityIndex = ActivityRowFromLegacyIndex(ActivityIndex, version);
    // A negative row means the old activity has no counterpart, and the classes filled above then
    // stay.
    if (ActivityIndex < 0) return;
    for (int kind = HazardFire; kind <= HazardLiability; ++kind) {
        // Every hazard kind from fire to liability takes its class from the new activity row, and
        // its rate follows.
        HazardClass[kind] = GetActivityHazardClass(kind, ActivityIndex, 1);
        ClassRate[kind] = CTavrin::GetClassRate(kind, HazardClass[kind]);
    }
}

// ---- Building-list sums ----

LONGLONG CTelephely::SumOverBuildings(int column) const {
    LONGLONG sum = 0;
    for (const CKiterjesztett& b : ListedBuildings()) {
        const LONGLONG equipment = EquipmentTable.GetSumInsuredForBuilding(b.Number);
        const LONGLONG computers = ComputerTable.GetSumInsuredForBuilding(b.Number);
        // The first operand is widened so that the five fields add in 64 bits.
        const LONGLONG own = LONGLONG{b.BuildingOwn} + b.MachineryOwn + b.StockOwn + b.CashSum + b.AdditionalCosts;
        // Column 0 gives nothing, 1 to 8 give single fields, 9 and 10 give the tables' sums for
        // this building's number, 11 gives everything the building insures and 12 its foreign
        // sums. Building own 100, machinery 50, cash 10, equipment 20 and computers 5 give 185 in
        // column 11.
        const LONGLONG columns[] = {0,
                                    b.BuildingOwn,
                                    b.MachineryOwn,
                                    b.StockOwn,
                                    b.CashSum,
                                    b.AdditionalCosts,
                                    b.BuildingForeign,
                                    b.MachineryForeign,
                                    b.StockForeign,
                                    equipment,
                                    computers,
                                    own + equipment + computers,
                                    LONGLONG{b.BuildingForeign} + b.MachineryForeign + b.StockForeign};
        sum += TableAt(columns, column);
    }
    return sum;
}

UINT CTelephely::GetBuildingsFloorArea() const {
    UINT area = 0;
    for (const CKiterjesztett& building : ListedBuildings()) area += static_cast<UINT>(building.Building.FloorArea);
    return area;
}

// Row row of page page exists when BuildingCount reaches row plus eight per page, so row 3 of page
// 1 needs at least 11 buildings.
bool CTelephely::HasBuildingRow(int row, int page) const { return BuildingCount >= row + kBuildingsPerPage * page; }

void CTelephely::SetTableSiteKey(int siteIndex) {
    EquipmentTable.SetSiteKey(siteIndex);
    ComputerTable.SetSiteKey(siteIndex);
}
