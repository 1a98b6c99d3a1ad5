#include "document/SiteSheetRules.h"

#include <algorithm>
#include <cstdint>

#include "document/CTelephely.h"
#include "document/LoadChanges.h"
#include "engine/FirstRiskShare.h"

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

// The share list's own words: its caption and the chosen item's text.
void KeepAllowedFirstRiskShare(CTelephely& site, int siteNumber) {
    const FirstRiskShareChoice allowed = CheckFirstRiskShare(site);
    if (allowed.Share == site.FirstRiskShare) return;
    if (LoadChanges* changes = LoadChanges::Current())
        changes->AddValue(siteNumber, "Választott hányadrész (%)", g_FirstRiskPercentTexts[site.FirstRiskShare],
                          g_FirstRiskPercentTexts[allowed.Share],
                          allowed.LimitRefused ? "a kártérítési limit nem lehet kevesebb 2 MFt-nál"
                                               : "a betöréses lopásra biztosított gépek és készletek összege 5 000 eFt alatti");
    site.FirstRiskShare = allowed.Share;
}

}  // namespace

void TakeAsTheSheetShows(CTelephely& site, int siteNumber) {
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
    KeepAllowedFirstRiskShare(site, siteNumber);
}
