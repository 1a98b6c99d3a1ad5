/*
 * Turns the site sheet's button ids, activity rows and solar settings into plain decisions. Each
 * function reads only its argument and the shared activity and offer tables, and it keeps no
 * state.
 */
#include "site/SiteHandlerRules.h"

#include "document/ActivityTable.h"
#include "document/CNaperomu.h"
#include "document/CTavrin.h"
#include "site/SiteSheetIds.h"

namespace {

using namespace site_sheet;

constexpr int kWineryModule = 13;
constexpr int kSolarModule = 14;

}  // namespace

int ModuleOfMultiplierButton(int id) {
    // Ids of the contiguous block map to their offset from the first button, so
    // kBasicMultiplierButtonId + 2 gives row 2.
    if (id >= kBasicMultiplierButtonId && id <= kComputerMultiplierButtonId) return id - kBasicMultiplierButtonId;
    if (id == kWineryMultiplierButtonId) return kWineryModule;
    if (id == kSolarMultiplierButtonId) return kSolarModule;
    return -1;
}

ActivityClasses ActivityClassesOf(int row) {
    ActivityClasses result;
    const int code = GetActivityCodeNumber(row);
    for (const int kind : {HazardFire, HazardBurglary, HazardLiability}) {
        int& hazardClass = result.HazardClass[static_cast<size_t>(kind)];
        hazardClass = GetActivityHazardClass(kind, row, 1);
        // The fill-in step runs only for a real row; for -1 the class stays whatever the lookup
        // returned.
        if (row >= 0) hazardClass = FillOpenHazardClass(code, kind, hazardClass);
        // The rate is looked up from the class after the fill-in, so a resolved class gets its own
        // rate.
        result.ClassRate[static_cast<size_t>(kind)] = CTavrin::GetClassRate(kind, hazardClass);
    }
    return result;
}

bool SolarDeductiblesNeedHeadOffice(const CNaperomu& solar) {
    // The fixed choice counts only while its module is on: the named-perils module at 0 with
    // choice 2 gives false.
    const bool fixed = solar.NamedPerilsModule != 0 &&
                       (solar.FixedDeductibleChoice == 1 || solar.FixedDeductibleChoice == 2);
    const bool percentage = solar.ElectricalModule != 0 && solar.PctDeductibleChoice == 1;
    return fixed || percentage;
}
