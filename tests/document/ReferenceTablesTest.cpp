/*
 * Pins down the fixed reference data the offers use: the activity table with its levels, code
 * forms and hazard classes, the head-office hazard lookup, and the mapping of older files'
 * activity indices. It also covers the postal-code directory with its lookup and flood zones, and
 * the option lists. Counts, end entries and sample rows are checked exactly, so any edit to a
 * table shows up here. Out-of-range indices and codes are checked as well, and each is expected to
 * answer 0, an empty text or -1.
 */
#include <gtest/gtest.h>

#include <regex>
#include <span>

#include "document/ActivityTable.h"
#include "document/OptionLists.h"
#include "document/PostalCodes.h"

TEST(ActivityTable, RowsFollowTheirLevel) {
    int byLevel[3] = {};
    int firstMode = 0;
    const std::regex section("[0-9]{2}"), division("[0-9]{2}\\.[0-9]"), activity("[0-9]{3,4}");
    for (const ActivityRow& row : g_ActivityTable) {
        // Checked before byLevel is indexed, so a level above 2 stops the test instead of counting
        // past the three counters.
        ASSERT_LE(row.Level, 2);
        ++byLevel[row.Level];
        // Mode bit 2 must be set on every row, while bit 1 is only counted and must total 227.
        EXPECT_TRUE(row.ModeMask & 2) << row.Code;
        firstMode += row.ModeMask & 1;
        EXPECT_TRUE(CString(row.Name).CanEncodeCp1250()) << row.Code;
        EXPECT_FALSE(CString(row.Name).IsEmpty()) << row.Code;
        // A row's level picks the form its code must match: level 2 a two-digit section such as
        // "01", level 1 a division such as "52.0", and any other level a three- or four-digit
        // activity such as "1593".
        const std::regex& form = row.Level == 2 ? section : row.Level == 1 ? division : activity;
        EXPECT_TRUE(std::regex_match(row.Code, form)) << row.Code;
        for (int kind = 0; kind < 3; ++kind) {
            const int c = row.HazardClass[kind];
            // The highest allowed class depends on the kind: 7 for fire, 4 for burglary and 5 for
            // the remaining kind.
            const int top = kind == HazardFire ? 7 : kind == HazardBurglary ? 4 : 5;
            // Only activity rows carry classes: section and division rows must hold 0 for all
            // three kinds, and activity rows may hold kHeadOfficeHazardClass in place of a class.
            if (row.Level != ActivityLevelActivity)
                EXPECT_EQ(c, 0) << row.Code;
            else
                EXPECT_TRUE((c >= 1 && c <= top) || c == kHeadOfficeHazardClass) << row.Code << " " << kind;
        }
    }
    // 38 + 139 + 346 = 523 rows, the count ActivityTableRowCount gives for version 55, which makes
    // 523 the first index out of range.
    EXPECT_EQ(byLevel[ActivityLevelSection], 38);
    EXPECT_EQ(byLevel[ActivityLevelDivision], 139);
    EXPECT_EQ(byLevel[ActivityLevelActivity], 346);
    EXPECT_EQ(firstMode, 227);
}

TEST(ActivityTable, NamedRows) {
    struct Case {
        int row;
        const char* code;
        const char* name;
    };
    // Code "3511" stands twice, at 318 and 522, and "Pláza" at 415 and 416 as a division and its
    // activity. Rows 520 to 522 close the table after "9303", and indices -1 and 523 answer an
    // empty code and name.
    const Case cases[] = {
        {0, "01", "MEZŐGAZDASÁG, VADGAZDÁLKODÁS"},
        {52, "1593", "Bortermelés"},
        {53, "1594", "Gyümölcsbor termelése"},
        {318, "3511", "Hajógyártás, -javítás"},
        {375, "5050", "Üzemanyag-kiskereskedelem"},
        {415, "52.0", "Pláza"},
        {416, "5200", "Pláza"},
        {428, "5231", "Gyógyszer-kiskereskedelem"},
        {429, "5232", "Gyógyászati termék kiskereskedelme"},
        {463, "6512", "Egyéb monetáris közvetítés"},
        {485, "7511", "Általános közigazgatás"},
        {519, "9303", "Temetkezés"},
        {520, "0000", "Iroda"},
        {521, "0001", "Kiállítás, vásár"},
        {522, "3511", "Naperőművek és napelemes energia-átalakító egységek(villamosenergia-termelés)"},
        {-1, "", ""},
        {523, "", ""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(GetActivityCode(c.row), c.code) << c.row;
        EXPECT_EQ(GetActivityName(c.row), c.name) << c.row;
    }
}

TEST(ActivityTable, HazardClasses) {
    struct Case {
        int kind, row, resolve, hazardClass;
    };
    // With resolve 1, "6512" takes fire class 1 from the head-office table, while "5050", for
    // which LookupZizHazardClass gives the marker, answers 0; with resolve 0 both answer 0.
    // Unknown kinds (3 and -1) and rows outside 0 to 522 answer 0.
    const Case cases[] = {
        {HazardBurglary, 375, 1, 0},  // "5050": head office, but not in its table
        {HazardFire, 463, 1, 1},      // "6512" from the head-office table
        {HazardBurglary, 375, 0, 0},
        {HazardFire, 463, 0, 0},
        {HazardLiability, 522, 1, 4},
        {HazardFire, 520, 1, 1},
        {HazardFire, 0, 1, 0},  // a section has no class
        {3, 520, 1, 0},
        {-1, 520, 1, 0},
        {HazardFire, -1, 1, 0},
        {HazardFire, 523, 1, 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(GetActivityHazardClass(c.kind, c.row, c.resolve), c.hazardClass) << c.kind << " " << c.row;
}

TEST(ActivityTable, HeadOfficeClasses) {
    EXPECT_EQ(LookupZizHazardClass("9252", HazardFire), 3);
    EXPECT_EQ(LookupZizHazardClass("9252", HazardBurglary), 2);
    EXPECT_EQ(LookupZizHazardClass("9252", HazardLiability), 1);
    // A code the head-office table doesn't hold answers kHeadOfficeHazardClass, the same value
    // activity rows may carry in place of a class.
    EXPECT_EQ(LookupZizHazardClass("5050", HazardBurglary), kHeadOfficeHazardClass);
    EXPECT_EQ(LookupZizHazardClass("2462", HazardFire), kHeadOfficeHazardClass);
    // Takes the code as a number: 2470 is special but 2471 is not, so neighbouring codes are
    // separate entries.
    EXPECT_EQ(IsSpecialRiskActivityCode(9252), 1);
    EXPECT_EQ(IsSpecialRiskActivityCode(2470), 1);
    EXPECT_EQ(IsSpecialRiskActivityCode(2471), 0);
}

TEST(ActivityTable, OlderFilesIndexTheListWithoutThePlazaRowsAndSolarPlants) {
    // Files before version 55 index a list of 520 rows, three fewer than the current table.
    EXPECT_EQ(ActivityTableRowCount(54), 520);
    EXPECT_EQ(ActivityTableRowCount(55), 523);
    struct Case {
        int index, version, row;
    };
    // Indices below 415 keep their row, and from 415 on they move up two, so old 519 is row 521.
    // Index 520 lies past the old list, and a version 55 index isn't converted at all; both give
    // -1, as does -1.
    const Case cases[] = {
        {0, 54, 0},       {414, 54, 414},  // "51.8"... up to the row before "52.0"
        {415, 54, 417},                    // the old "52.1"
        {519, 54, 521},   {318, 54, 318},  // "3511" finds the shipbuilding row
        {520, 54, -1},    {-1, 54, -1},    {3, 55, -1},
    };
    for (const Case& c : cases) EXPECT_EQ(ActivityRowFromLegacyIndex(c.index, c.version), c.row) << c.index;
}

TEST(PostalCodes, DirectoryIsAscendingFromBudapestToFelsoszolnok) {
    const int count = PostalCodeCount();
    // 3573 entries sorted by code, with equal neighbours allowed, since one code can serve several
    // settlements (7838 has eight).
    ASSERT_EQ(count, 3573);
    EXPECT_EQ(GetPostalCodeEntry(0).Code, 1007);
    EXPECT_STREQ(GetPostalCodeEntry(0).Settlement, "Budapest-Margitsziget");
    EXPECT_STREQ(GetPostalCodeEntry(1).Settlement, "Budapest");
    EXPECT_EQ(GetPostalCodeEntry(count - 1).Code, 9985);
    EXPECT_STREQ(GetPostalCodeEntry(count - 1).Settlement, "Felsőszölnök");
    for (int i = 1; i < count; ++i) ASSERT_LE(GetPostalCodeEntry(i - 1).Code, GetPostalCodeEntry(i).Code) << i;
    for (int i = 0; i < count; ++i) ASSERT_TRUE(CString(GetPostalCodeEntry(i).Settlement).CanEncodeCp1250()) << i;
    // Indices outside 0 to count-1 give an entry with code 0 and an empty settlement; the range
    // checks in the lookup test rely on this at both ends.
    EXPECT_EQ(GetPostalCodeEntry(-1).Code, 0);
    EXPECT_STREQ(GetPostalCodeEntry(count).Settlement, "");
}

TEST(PostalCodes, LookupCountsTheSettlementsOfACode) {
    struct Case {
        int code, count;
        const char* onlyName;
    };
    const Case cases[] = {
        {1007, 1, "Budapest-Margitsziget"}, {9985, 1, "Felsőszölnök"}, {7838, 8, nullptr},
        {1000, 0, ""},                      {0, 0, ""},                 {99999, 0, ""},
    };
    for (const Case& c : cases) {
        // Preset to -5 so a lookup that leaves count or first unwritten fails the checks.
        int count = -5, first = -5;
        const CString name = LookupPostalCode(c.code, count, first);
        EXPECT_EQ(count, c.count) << c.code;
        // For a code with several settlements (7838) the returned name isn't pinned; it is only
        // checked to be one of them.
        if (c.onlyName) {
            EXPECT_EQ(name, c.onlyName) << c.code;
        }
        if (count == 0) continue;
        EXPECT_EQ(GetPostalCodeEntry(first).Code, c.code);
        // The entries just before first and at first + count must hold other codes, so the code's
        // entries form one run. For 1007 at index 0 and 9985 at the last index, these checks read
        // the out-of-range entry with code 0.
        EXPECT_NE(GetPostalCodeEntry(first - 1).Code, c.code);
        EXPECT_NE(GetPostalCodeEntry(first + count).Code, c.code);
        // The name is that of one of the code's entries.
        bool listed = false;
        for (int i = first; i < first + count; ++i) listed |= name == GetPostalCodeEntry(i).Settlement;
        EXPECT_TRUE(listed) << c.code;
    }
}

TEST(PostalCodes, FloodZone) {
    // Answers 1 or 0; 6624 and 6625 show that neighbouring codes can differ.
    EXPECT_EQ(IsFloodZonePostalCode(1007), 1);
    EXPECT_EQ(IsFloodZonePostalCode(1011), 0);
    EXPECT_EQ(IsFloodZonePostalCode(6624), 1);
    EXPECT_EQ(IsFloodZonePostalCode(5703), 1);
    EXPECT_EQ(IsFloodZonePostalCode(6625), 0);
}

TEST(OptionLists, LengthsAndEnds) {
    struct Case {
        std::span<const char* const> list;
        size_t size;
        const char* first;
        const char* last;
    };
    const Case cases[] = {
        {g_WallMaterialNames, 18, "-", "szabadban tárolt (nincs épület)"},
        {g_YesNoTexts, 3, "-", "nem"},
        {g_SiteGridHeaders, 13, "", "Mellékköltség"},
        {g_EquipmentGridHeaders, 10, "", "TelephelyID"},
        {g_ComputerGridHeaders, 6, "", "TelephelyID"},
        {g_SpecialPackageNames, 12, "", "borászatok részére"},
        {g_NumberWordUnits, 10, "", "kilenc"},
        {g_NumberWordTens, 10, "", "kilencven"},
        {g_NumberWordTensPrefix, 10, "", "kilencven"},
    };
    for (const Case& c : cases) {
        // Each list is seen through a span, so size() checks its full defined length; ASSERT stops
        // before front() and back() read a list of the wrong length.
        ASSERT_EQ(c.list.size(), c.size) << c.last;
        EXPECT_STREQ(c.list.front(), c.first);
        EXPECT_STREQ(c.list.back(), c.last);
        for (const char* text : c.list) EXPECT_TRUE(CString(text).CanEncodeCp1250()) << text;
    }
    // "Díj" is the column just before the last one, "TelephelyID".
    EXPECT_STREQ(g_EquipmentGridHeaders[8], "Díj");
    // Index 0 of each number-word table is empty, so a digit indexes its own word; the tens differ
    // from their prefix form at 1 ("tíz" against "tizen") and end with the same word.
    EXPECT_STREQ(g_NumberWordTensPrefix[1], "tizen");
    EXPECT_STREQ(g_NumberWordTens[1], "tíz");
}

