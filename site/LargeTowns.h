// The larger towns, where a site's burglary risk lies in a town ("város") rather than in the
// country ("vidék"): seven towns by a range of postal codes, then single postal codes with their
// town. The spellings are those of the postal-code directory.
#pragma once

#include <array>

#include "platform/core/CString.h"

struct LargeTownRange {
    int first;
    int last;
    const char* town;
};

extern const std::array<LargeTownRange, 7> g_LargeTownRanges;
extern const std::array<int, 53> g_LargeTownPostalCodeTable;
extern const std::array<const char*, 53> g_LargeTownNameTable;

// 0 ("város") when the settlement is exactly the town that the tables give for the postal code,
// otherwise 1 ("vidék").
int BurglaryLocationOfTown(int postalCode, const CString& settlement);
