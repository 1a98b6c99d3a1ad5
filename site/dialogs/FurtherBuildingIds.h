// The controls of the further buildings' list and of the dialog that edits one building.
#pragma once

// The list of a site's further buildings.
namespace building_list {

inline constexpr int kListId = 1210;
// "Terület összesen: … nm", the floor area of all buildings.
inline constexpr int kTotalAreaLabelId = 1255;
inline constexpr int kAddButtonId = 1045;
inline constexpr int kDeleteButtonId = 1102;

}  // namespace building_list

// One building: its data, its sums insured and its electrical equipment and computers.
namespace building_editor {

inline constexpr int kNumberId = 1245;
inline constexpr int kNameId = 168;
inline constexpr int kPostalCodeId = 1064;
inline constexpr int kTownId = 1066;
inline constexpr int kStreetId = 1065;

inline constexpr int kFloorAreaId = 1242;
inline constexpr int kFloorsId = 1243;
inline constexpr int kYearId = 1244;
inline constexpr int kOccupiedListId = 1052;
inline constexpr int kStructureListId = 1051;

// The sums insured, own and foreign, first to last.
inline constexpr int kBuildingOwnId = 1232;
inline constexpr int kMachineryOwnId = 1233;
inline constexpr int kStockOwnId = 1234;
inline constexpr int kCashId = 1235;
inline constexpr int kAdditionalCostsId = 1236;
inline constexpr int kBuildingForeignId = 1237;
inline constexpr int kMachineryForeignId = 1238;
inline constexpr int kStockForeignId = 1239;
inline constexpr int kFirstSumId = kBuildingOwnId;
inline constexpr int kLastSumId = kStockForeignId;

// The totals: each asset group, own, foreign, and all.
inline constexpr int kBuildingTotalLabelId = 1458;
inline constexpr int kMachineryTotalLabelId = 1459;
inline constexpr int kStockTotalLabelId = 1460;
inline constexpr int kCashTotalLabelId = 1461;
inline constexpr int kAdditionalCostsTotalLabelId = 1462;
inline constexpr int kOwnTotalLabelId = 1464;
inline constexpr int kForeignTotalLabelId = 1457;
inline constexpr int kSumTotalLabelId = 1463;

// The value provisions of buildings and machinery, and the sums they apply to.
inline constexpr int kBuildingProvisionListId = 1534;
inline constexpr int kMachineryProvisionListId = 1535;
inline constexpr int kBuildingProvisionLabelId = 1465;
inline constexpr int kMachineryProvisionLabelId = 1466;

// The electrical equipment and computer tables of the building: button, sum and premium.
inline constexpr int kEquipmentButtonId = 1241;
inline constexpr int kEquipmentSumLabelId = 1468;
inline constexpr int kEquipmentPremiumLabelId = 1469;
inline constexpr int kComputerButtonId = 1240;
inline constexpr int kComputerSumLabelId = 1470;
inline constexpr int kComputerPremiumLabelId = 1472;

}  // namespace building_editor
