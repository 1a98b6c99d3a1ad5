// A site sheet's working copy of a restaurant with every site cover: property, burglary, equipment,
// computers with a laptop's transport cover, and itemised glass.
#pragma once

#include "site/SiteSheetFields.h"
#include "tests/document/RecordFileSupport.h"

inline void FillRestaurant(SiteSheetFields& f) {
    f.ActivityIndex = ActivityRowOf("5530");
    f.HazardClass = {4, 1, 3};
    f.ClassRate = {0.94, 2.1, 0.55};
    f.BuildingOwn = 30'000;
    f.MachineryOwn = 6'000;
    f.StockOwn = 4'000;
    f.CashSum = 800;
    f.EquipmentCategory = {3, 0, 0, 0};
    f.EquipmentSum = {150, 0, 0, 0};
    f.ComputerSum = {1'010, 355, 0};
    f.ComputerKind = {2, 1, 0};
    f.ComputerTransport = {1, 0, 0};
    f.GlassKind = {1, 7, 0, 0};
    f.GlassArea = {12, 3, 0, 0};
    f.GlassUnitPrice = {17, 25, 0, 0};
}
