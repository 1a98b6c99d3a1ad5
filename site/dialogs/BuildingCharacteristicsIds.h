// The controls of the site building's characteristics dialog.
#pragma once

namespace building_characteristics {

inline constexpr int kFloorAreaId = 1102;
inline constexpr int kFloorCountId = 1100;
inline constexpr int kConstructionYearId = 1268;
// "Állandóan lakott-e az épület" and "Épületszerkezet".
inline constexpr int kOccupiedListId = 1052;
inline constexpr int kStructureListId = 1051;

}  // namespace building_characteristics
