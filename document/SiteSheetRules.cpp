#include "document/SiteSheetRules.h"

#include <algorithm>
#include <cstdint>

#include "document/CTelephely.h"

// The building dialog and the load keep every sum's total within the largest sum a site holds, so
// each total fits the site's sum as it is.
std::array<int, 8> BuildingListSums(const CTelephely& site) {
    std::array<int, 8> sums{};
    for (size_t i = 0; i < sums.size(); ++i) sums[i] = static_cast<int>(site.SumOverBuildings(static_cast<int>(i) + 1));
    return sums;
}

namespace {

void ClearEquipmentRows(CTelephely& site) {
    site.EquipmentCategory.fill(0);
    site.EquipmentSum.fill(0);
    for (auto* texts : {&site.EquipmentPiecesText, &site.EquipmentName, &site.EquipmentYear})
        for (CString& text : *texts) text.Empty();
}

void ClearComputerRows(CTelephely& site) {
    site.ComputerSum.fill(0);
    for (auto* texts : {&site.ComputerPiecesText, &site.ComputerName, &site.ComputerYear})
        for (CString& text : *texts) text.Empty();
}

}  // namespace

void TakeAsTheSheetShows(CTelephely& site) {
    if (site.SeveralBuildings) {
        int* sums[] = {&site.BuildingOwn,     &site.MachineryOwn,     &site.StockOwn,
                       &site.CashSum,         &site.AdditionalCosts,  &site.BuildingForeign,
                       &site.MachineryForeign, &site.StockForeign};
        const std::array<int, 8> listed = BuildingListSums(site);
        for (size_t i = 0; i < listed.size(); ++i) *sums[i] = listed[i];
        site.ComputersInTable = site.EquipmentInTable = 0;
        ClearComputerRows(site);
        ClearEquipmentRows(site);
    }
    site.BuildSiteClauseText();
}
