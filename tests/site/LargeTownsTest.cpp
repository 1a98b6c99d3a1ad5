// The larger towns of the burglary risk location: the rule by postal code and settlement, and every
// town of the tables spelt as the postal-code directory spells it.
#include <gtest/gtest.h>

#include <string>

#include "document/PostalCodes.h"
#include "site/LargeTowns.h"

namespace {

bool DirectoryHas(int code, const std::string& town) {
    int count = 0;
    int first = -1;
    LookupPostalCode(code, count, first);
    for (int i = first; count > 0 && i < first + count; ++i)
        if (town == GetPostalCodeEntry(i).Settlement) return true;
    return false;
}

}  // namespace

TEST(LargeTowns, TheSettlementMustBeTheTownOfTheCode) {
    struct Case {
        int code;
        const char* settlement;
        int location;
    };
    const Case cases[] = {
        {1052, "Budapest", 0},
        {1052, "Budapest V. kerület", 1},  // a district added
        {1052, "budapest", 1},
        {2000, "Szentendre", 0},
        {2001, "Szentendre", 1},
        {7200, "Dombóvár", 0},
        {7200, "Dombovár", 1},
        {4400, "Nyíregyháza", 0},            // in a range and in the table
        {4551, "Nyíregyháza", 0},
        {4552, "Nyíregyháza", 1},
        {9030, "Győr", 0},
        {9700, "Szombathely", 0},
        {3300, "Miskolc", 1},
        {0, "", 1},
    };
    for (const Case& each : cases)
        EXPECT_EQ(BurglaryLocationOfTown(each.code, each.settlement), each.location)
            << each.code << " " << each.settlement;
}

TEST(LargeTowns, EveryTownStandsInThePostalCodeDirectory) {
    for (size_t i = 0; i < g_LargeTownPostalCodeTable.size(); ++i)
        EXPECT_TRUE(DirectoryHas(g_LargeTownPostalCodeTable[i], g_LargeTownNameTable[i]))
            << g_LargeTownPostalCodeTable[i] << " " << g_LargeTownNameTable[i];
    for (const LargeTownRange& range : g_LargeTownRanges) {
        bool found = false;
        for (int code = range.first; code <= range.last && !found; ++code) found = DirectoryHas(code, range.town);
        EXPECT_TRUE(found) << range.town;
    }
}
