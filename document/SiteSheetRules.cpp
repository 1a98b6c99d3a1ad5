#include "document/SiteSheetRules.h"

#include <algorithm>
#include <cstdint>
#include <vector>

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

// With several buildings the further buildings give the site's sums and its equipment and computers
// are kept in the tables: its own rows give way. The page clears them when several buildings are
// chosen, so only a file written elsewhere holds both; its rows were typed, so the load names them.
constexpr const char* kRowsGiveWay = kSeveralBuildingsGiveTheSums;

template <size_t Rows>
void NameClearedRows(int siteNumber, const char* list, const std::array<bool, Rows>& filled) {
    std::vector<int> rows;
    for (size_t row = 0; row < Rows; ++row)
        if (filled[row]) rows.push_back(static_cast<int>(row) + 1);
    LoadChanges* changes = LoadChanges::Current();
    if (!changes || rows.empty()) return;
    CString what;
    what.Format("%s %s sora: törölve (%s)", list, NumberRanges(rows).GetString(), kRowsGiveWay);
    changes->Add(siteNumber, what);
}

bool AnyText(const auto& columns, size_t row) {
    return std::ranges::any_of(columns, [row](const auto* texts) { return !(*texts)[row].IsEmpty(); });
}

void ClearEquipmentRows(CTelephely& site, int siteNumber) {
    const std::array texts{&site.EquipmentPiecesText, &site.EquipmentName, &site.EquipmentYear};
    std::array<bool, 4> filled{};
    for (size_t row = 0; row < filled.size(); ++row)
        filled[row] = site.EquipmentCategory[row] != 0 || site.EquipmentSum[row] != 0 || AnyText(texts, row);
    NameClearedRows(siteNumber, "Elektromos berendezések", filled);
    site.EquipmentCategory.fill(0);
    site.EquipmentSum.fill(0);
    for (auto* column : texts)
        for (CString& text : *column) text.Empty();
}

void ClearComputerRows(CTelephely& site, int siteNumber) {
    const std::array texts{&site.ComputerPiecesText, &site.ComputerName, &site.ComputerYear};
    std::array<bool, 3> filled{};
    for (size_t row = 0; row < filled.size(); ++row) filled[row] = site.ComputerSum[row] != 0 || AnyText(texts, row);
    NameClearedRows(siteNumber, "Számítógépek", filled);
    site.ComputerSum.fill(0);
    for (auto* column : texts)
        for (CString& text : *column) text.Empty();
}

// The boxes beside the tables' buttons: a site of several buildings keeps its equipment and
// computers in the tables by building, without them.
void ClearTableTick(int& tick, const char* field, int siteNumber) {
    if (tick == 0) return;
    tick = 0;
    if (LoadChanges* changes = LoadChanges::Current())
        changes->Add(siteNumber, CString(field) + ": a jelölés törölve (" + kRowsGiveWay + ")");
}

// The share list's own words: its caption and the chosen item's text.
void KeepAllowedFirstRiskShare(CTelephely& site, int siteNumber) {
    const FirstRiskShareChoice allowed = CheckFirstRiskShare(site);
    if (allowed.Share == site.FirstRiskShare) return;
    if (LoadChanges* changes = LoadChanges::Current())
        changes->AddValue(siteNumber, "Választott hányadrész (%)", g_FirstRiskPercentTexts[site.FirstRiskShare],
                          g_FirstRiskPercentTexts[allowed.Share],
                          allowed.LimitRefused ? "a kártérítési limit nem lehet kevesebb 2 MFt-nál"
                                               : "a betöréses lopásra biztosított gépek és készletek összege 5 000 eFt alatti",
                          &site.FirstRiskShare);
    site.FirstRiskShare = allowed.Share;
}

}  // namespace

void TakeSeveralBuildingsAsTheSheetShows(CTelephely& site, int siteNumber) {
    if (!site.SeveralBuildings) return;
    int* sums[] = {&site.BuildingOwn,     &site.MachineryOwn,     &site.StockOwn,
                   &site.CashSum,         &site.AdditionalCosts,  &site.BuildingForeign,
                   &site.MachineryForeign, &site.StockForeign};
    const std::array<int, 8> listed = BuildingListSums(site);
    for (size_t i = 0; i < listed.size(); ++i) *sums[i] = listed[i];
    ClearTableTick(site.EquipmentInTable, kEquipmentTableTick, siteNumber);
    ClearTableTick(site.ComputersInTable, kComputerTableTick, siteNumber);
    ClearEquipmentRows(site, siteNumber);
    ClearComputerRows(site, siteNumber);
}

void TakeAsTheSheetShows(CTelephely& site, int siteNumber) {
    TakeSeveralBuildingsAsTheSheetShows(site, siteNumber);
    site.BuildSiteClauseText();
    KeepAllowedFirstRiskShare(site, siteNumber);
}
