// What the site sheet's module and activity buttons decide without a window: which module a
// multiplier button opens, the classes and rates that come with an activity, the winery factor
// that the automatic minimum leaves, and the solar settings that only head office may work on.
#pragma once

#include <array>

class CNaperomu;

// The row of the module table that a multiplier button (600 to 606) opens: 600 to 604 their own
// row, 605 the winery (13) and 606 the solar plant (14); -1 for another id.
int ModuleOfMultiplierButton(int id);

// The hazard classes (fire, burglary, third kind) of an activity row, head-office classes resolved,
// with their base rates; 0 and 0.0 for no row (-1).
struct ActivityClasses {
    std::array<int, 3> HazardClass{};
    std::array<double, 3> ClassRate{};
};
ActivityClasses ActivityClassesOf(int row);

// Whether the solar plant's deductible choices are ones that only head office may work on: the
// named-perils module with the fixed deductible 1 or 2, or the electrical-equipment module with
// the percentage deductible 1.
bool SolarDeductiblesNeedHeadOffice(const CNaperomu& solar);

// Activity codes that the site sheet's activity button treats on their own.
namespace activity_code {
inline constexpr int kElectricityProduction = 3511;
inline constexpr int kWineryFirst = 1593;
inline constexpr int kWinerySecond = 1594;
inline constexpr int kPharmacy = 5231;
inline constexpr int kMedicalGoodsRetail = 5232;
}  // namespace activity_code
