// The table editor and the further-building dialogs as the user meets them: opening the editor on
// a full table (the equipment table with a drop-down cell and three computed cells per row, the
// base data with its thirteen columns), opening the building list of a site with 150 buildings,
// and a keystroke in one of a building's sums with its totals shown anew. Opening should stay well
// under 100 ms; a keystroke well under a frame (16 ms).
#include <benchmark/benchmark.h>

#include <iterator>

#include "bench/DialogBench.h"
#include "document/CTavrin.h"
#include "platform/core/Service.h"
#include "site/dialogs/CDlgKiterjesztettL.h"
#include "site/dialogs/CDlgKiterjesztettR.h"
#include "site/dialogs/CDlgTablazat.h"
#include "site/dialogs/FurtherBuildingIds.h"

namespace {

// Site 0 with every row of its three tables in use and 150 further buildings; the off-tariff
// category offered, so the category cells list all 17 categories.
void FillSite() {
    g_Offer.ResetAll();
    g_Offer.SiteCount = 1;
    g_OfferApprovals.AddGrantedApproval(48);
    CTelephely& site = g_Offer.Sites[0];
    site.EquipmentInTable = site.ComputersInTable = 1;
    for (int row = 0; row < CEquipmentTable::kRowCount; ++row) {
        EquipmentRow& equipment = site.EquipmentTable.Rows[static_cast<size_t>(row)];
        equipment.Category = 1 + row % 16;
        equipment.Pieces = 2;
        equipment.Year = 2015;
        equipment.SumInsured = 100 + row;
        equipment.OwnRate = equipment.Category == 16 ? 12 : 0;
        equipment.Name.Format("Berendezés %d", row + 1);
        site.ComputerTable.Rows[static_cast<size_t>(row)] = equipment;
        BaseDataRow& base = site.BaseDataTable.Rows[static_cast<size_t>(row)];
        base.Name.Format("Épület %d", row + 1);
        base.PostalCode = 7914;
        base.Town = "Rózsafa";
        base.Street = "Fő utca 1.";
        base.BuildingOwn = base.MachineryOwn = base.StockOwn = 1000 + row;
    }
    site.BuildingCount = CTelephely::kMaxBuildings;
    site.Buildings.resize(CTelephely::kMaxBuildings);
    for (int n = 1; n <= CTelephely::kMaxBuildings; ++n) {
        CKiterjesztett& building = site.Buildings[static_cast<size_t>(n - 1)];
        building.Number = n;
        building.Address.Name.Format("Épület %d", n);
        building.Building.FloorArea = 200;
        building.BuildingOwn = 10'000 + n;
        building.MachineryOwn = 2'000;
        building.StockForeign = 500;
    }
}

void OpenEditor(benchmark::State& state, int kind) {
    SetUpGui();
    FillSite();
    CloseAtOnce loop;
    ScopedService<ModalLoopService> installed(loop);
    for (auto _ : state) {
        {
            CDlgTablazat editor(0, kind, 0, 1, 0);
            benchmark::DoNotOptimize(editor.DoModal());
        }
        FreeClosedWindowsUntimed(state);
    }
    g_OfferApprovals.ClearApprovals();
}

}  // namespace

static void OpenEquipmentEditorOnAFullTable(benchmark::State& state) { OpenEditor(state, CDlgTablazat::kEquipment); }
BENCHMARK(OpenEquipmentEditorOnAFullTable)->Unit(benchmark::kMillisecond);

static void OpenBaseDataEditorOnAFullTable(benchmark::State& state) { OpenEditor(state, CDlgTablazat::kBaseData); }
BENCHMARK(OpenBaseDataEditorOnAFullTable)->Unit(benchmark::kMillisecond);

static void OpenBuildingListWith150Buildings(benchmark::State& state) {
    SetUpGui();
    FillSite();
    CloseAtOnce loop;
    ScopedService<ModalLoopService> installed(loop);
    for (auto _ : state) {
        {
            CDlgKiterjesztettL list;
            list.m_siteIndex = 0;
            list.m_buildingCount = CTelephely::kMaxBuildings;
            benchmark::DoNotOptimize(list.DoModal());
        }
        FreeClosedWindowsUntimed(state);
    }
    g_OfferApprovals.ClearApprovals();
}
BENCHMARK(OpenBuildingListWith150Buildings)->Unit(benchmark::kMillisecond);

// The building's own building sum typed anew, digit by digit: each keystroke stores the sum and
// shows the ten totals.
static void KeystrokeInABuildingSum(benchmark::State& state) {
    SetUpGui();
    FillSite();
    CDlgKiterjesztettR dialog;
    dialog.m_siteIndex = 0;
    dialog.m_mode = 1;
    dialog.m_building.CopyFrom(g_Offer.Sites[0].Buildings[0]);
    dialog.Create(119);
    const char* const typed[] = {"1", "12", "123", "1234", "12345"};
    size_t next = 0;
    for (auto _ : state) {
        dialog.GetDlgItem(building_editor::kBuildingOwnId)->SetWindowText(typed[next]);
        next = (next + 1) % std::size(typed);
    }
    if (dialog.m_building.BuildingOwn == g_Offer.Sites[0].Buildings[0].BuildingOwn)
        state.SkipWithError("the sum did not reach the building");
    g_OfferApprovals.ClearApprovals();
}
BENCHMARK(KeystrokeInABuildingSum)->Unit(benchmark::kMillisecond);
