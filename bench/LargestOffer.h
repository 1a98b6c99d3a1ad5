// The largest offer the program takes, for the benchmarks: fifteen sites, each with 150 further
// buildings, full equipment and computer tables and every site cover, and every offer-level cover
// (the business interruption in its classic form: the solar plant's form takes an approval and
// excludes it).
#pragma once

#include "document/ActivityTable.h"
#include "document/CTavrin.h"

inline int ActivityRowOfCode(const char* code) {
    for (int row = 0; row < kActivityRowCount; ++row)
        if (CString(GetActivityCode(row)) == code) return row;
    return -1;
}

inline void FillLargestOffer() {
    g_Offer.ResetAll();
    g_Offer.SiteCount = 15;
    const int winery = ActivityRowOfCode("1593");
    for (int index = 0; index < g_Offer.SiteCount; ++index) {
        CTelephely& site = g_Offer.Sites[static_cast<size_t>(index)];
        site.ActivityIndex = winery;
        site.BuildingOwn = 20'000 + index;
        site.MachineryOwn = 5'000;
        site.StockOwn = 3'000;
        site.CashSum = 500;
        site.HazardClass = {4, 1, 3};
        site.ClassRate = {0.94, 2.1, 0.65};
        site.ComputerSum = {300, 200, 100};
        site.ComputerTransport = {1, 0, 0};
        site.EquipmentCategory = {3, 16, 0, 7};
        site.EquipmentSum = {100, 50, 0, 20};
        site.EquipmentOwnRate = {0, 20, 0, 0};
        site.GlassKind = {1, 2, 0, 0};
        site.GlassArea = {2, 3, 0, 0};
        site.GlassUnitPrice = {10, 20, 0, 0};
        site.EquipmentInTable = site.ComputersInTable = 1;
        site.BuildingCount = CTelephely::kMaxBuildings;
        site.Buildings.resize(CTelephely::kMaxBuildings);
        for (int n = 1; n <= CTelephely::kMaxBuildings; ++n) {
            site.Buildings[static_cast<size_t>(n - 1)].Number = n;
            site.Buildings[static_cast<size_t>(n - 1)].BuildingOwn = 100;
        }
        for (int row = 0; row < CEquipmentTable::kRowCount; ++row) {
            site.EquipmentTable.Rows[static_cast<size_t>(row)] = {
                .Category = 1 + row % 15, .SumInsured = 10, .SiteKey = index, .BuildingNumber = row + 1};
            site.ComputerTable.Rows[static_cast<size_t>(row)] = {
                .SumInsured = 100, .SiteKey = index, .BuildingNumber = row + 1};
        }
        site.DataRecovery.RowCover = {1, 2, 1, 2};
        site.DataRecovery.RowPieces = {2, 1, 3, 1};
        site.Winery.Amount = 8'000;
        site.Winery.LimitIndex = 3;
        site.Solar.SumInsured = 6'000;  // the automatic minimum raises its factor
        site.Solar.NamedPerilsModule = 1;
        site.Solar.FixedDeductibleChoice = 3;
        site.Solar.Answers = {1, 0, 1, 0, 1, 0, 1};
        site.Solar.Limits = {1, 2, 1, 2, 1, 2};
    }
    CAjanlat& header = g_Offer.Header;
    header.Turnover = 250'000;
    header.EmployeeCount = 80;
    header.PupilCount = 120;
    header.NoProductLiability = 0;
    header.InterruptionBasis = 50'000;
    header.CourierRobberySum = 1'500;
    header.TransitValue1 = header.TransitValue2 = header.TransitValue3 = 2'000;
    header.LoyaltyDiscountChoice = 2;
    header.PaymentFrequency = 0;
    header.PaymentMethod = 0;  // monthly payment is collected by direct debit only
    // The winery's and the solar plant's factors as their automatic minimums set them whenever the
    // modules are priced, as a saved offer holds them.
    for (int index = 0; index < g_Offer.SiteCount; ++index) {
        CTelephely& site = g_Offer.Sites[static_cast<size_t>(index)];
        site.Winery.GetPremium();
        site.Solar.GetAnnualPremium();
    }
}

// Every solar module back to factor 1.0, so that the automatic minimum has to find its factor again.
inline void ResetSolarFactors() {
    for (int index = 0; index < g_Offer.SiteCount; ++index) g_Offer.Sites[static_cast<size_t>(index)].Solar.PremiumFactor = 1.0;
}
