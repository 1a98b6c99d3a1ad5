// The places of the controls the site sheet makes at run time, worked out from made-up places of
// their reference controls.
#include <gtest/gtest.h>

#include <map>

#include "site/SiteSheetRuntimeControls.h"

namespace {

// Reference controls at made-up places (client pixels).
const std::map<int, CRect> kReferences{
    {1436, CRect(8, 8, 659, 182)},      {1504, CRect(16, 985, 650, 1008)}, {1515, CRect(16, 1162, 650, 1191)},
    {1444, CRect(240, 305, 315, 331)},  {1509, CRect(468, 1196, 540, 1222)},
    {1175, CRect(380, 1230, 456, 1250)}, {1176, CRect(380, 1252, 456, 1272)}, {1177, CRect(380, 1274, 456, 1294)},
    {1547, CRect(16, 1794, 364, 1807)}, {1548, CRect(370, 1794, 505, 1807)},
    {1555, CRect(511, 1812, 649, 1832)}, {1557, CRect(511, 1835, 649, 1855)}, {1563, CRect(511, 1858, 649, 1878)},
    {1565, CRect(511, 1881, 649, 1901)}, {1570, CRect(511, 1904, 649, 1924)}, {1948, CRect(511, 1927, 649, 1947)},
    {1525, CRect(387, 1537, 471, 1563)}, {1526, CRect(477, 1537, 546, 1563)}, {1527, CRect(552, 1537, 649, 1563)},
    {1190, CRect(312, 1566, 378, 1586)}, {1195, CRect(312, 1589, 378, 1609)}, {1196, CRect(312, 1612, 378, 1632)},
    {1197, CRect(312, 1635, 378, 1655)},
    {1467, CRect(8, 484, 659, 655)},    {1468, CRect(8, 660, 659, 957)},   {1523, CRect(8, 1514, 659, 1685)},
    {1553, CRect(8, 1690, 659, 1766)},  {1572, CRect(8, 1456, 659, 1510)},
};

CRect Reference(int id) {
    const auto it = kReferences.find(id);
    EXPECT_NE(it, kReferences.end()) << "no reference " << id;
    return it == kReferences.end() ? CRect() : it->second;
}

const RuntimeControl& Find(const std::vector<RuntimeControl>& controls, int id) {
    static const RuntimeControl kNone;
    for (const RuntimeControl& c : controls)
        if (c.Id == id) return c;
    ADD_FAILURE() << "no control " << id;
    return kNone;
}

TEST(SiteSheetRuntimeLayout, FortySixControlsInTheOrderTheyAreMade) {
    const std::vector<RuntimeControl> controls = LayOutRuntimeControls(Reference, {});
    std::vector<int> ids;
    for (const RuntimeControl& c : controls) ids.push_back(c.Id);
    const std::vector<int> expected{1580, 1581, 1586, 1582, 1587, 1583, 1594, 1591, 1595, 1592, 1596, 1593,
                                    1939, 1935, 1936, 1937, 1938, 1944, 1946, 1554, 1556, 1562, 1564, 1571,
                                    1947, 1528, 1537, 1541, 1530, 1538, 1542, 1531, 1539, 1543, 1532, 1540,
                                    1544, 600,  601,  602,  603,  604,  605,  606,  1584, 1585};
    EXPECT_EQ(ids, expected);
    EXPECT_EQ(CString(Find(controls, 1937).Caption), CString("Elektromos berendezések és számítógépek biztosítása"));
    EXPECT_EQ(CString(Find(controls, 1591).Caption), CString("szállítási fedezet"));
    EXPECT_EQ(Find(controls, 1585).Kind, RuntimeControlKind::CheckBox);
    EXPECT_EQ(Find(controls, 1939).Kind, RuntimeControlKind::InfoButton);
}

TEST(SiteSheetRuntimeLayout, EachBesideItsReference) {
    struct Case {
        int id;
        CRect rect;
    };
    // Base units of 6 × 13: the offsets stand as they are.
    const Case atSix[] = {
        {1580, CRect(14, 155, 654, 177)},    // frame left + 6, bottom − 27, 640 × 22
        {1581, CRect(36, 989, 96, 1009)},    // heading left + 20, top + 4, 60 × 20
        {1586, CRect(20, 993, 33, 1005)},    // button left − 16, top + 4, 13 wide, bottom − 4
        {1582, CRect(46, 1166, 106, 1186)},
        {1583, CRect(240, 285, 300, 305)},   // above the own sums' heading
        {1595, CRect(468, 1252, 540, 1362)}, // under "Laptop", on row 2, 110 high
        {1592, CRect(542, 1252, 657, 1272)}, // 1.6 × 72 = 115.2 wide, truncated
        {1939, CRect(476, 1170, 516, 1190)},
        {1938, CRect(16, 1881, 364, 1901)},  // name column, glass premium's row
        {1564, CRect(370, 1881, 505, 1901)},
        {1539, CRect(477, 1612, 546, 1632)}, // rate column, glass row 3
        {600, CRect(547, 484, 659, 504)},    // frame right − 112
        {601, CRect(603, 660, 659, 680)},
        {602, CRect(594, 986, 650, 1006)},   // centred on the heading: 985 + (23 − 20) / 2
        {604, CRect(594, 1166, 650, 1186)},  // 1162 + (29 − 20) / 2
        {1584, CRect(547, 8, 659, 28)},
        {1585, CRect(531, 12, 544, 24)},
    };
    const std::vector<RuntimeControl> controls = LayOutRuntimeControls(Reference, {});
    for (const Case& c : atSix) EXPECT_EQ(Find(controls, c.id).Rect, c.rect) << c.id;

    // Base units of 9 × 19: the pixel offsets grow by 1.5 across and 19/13 down.
    const std::vector<RuntimeControl> scaled = LayOutRuntimeControls(Reference, {{9, 19}});
    EXPECT_EQ(Find(scaled, 1580).Rect, CRect(17, 143, 977, 175));  // 6 → 9, 27 → 39, 640 → 960, 22 → 32
    EXPECT_EQ(Find(scaled, 601).Rect, CRect(575, 660, 659, 689));  // 56 → 84, 20 → 29
    EXPECT_EQ(Find(scaled, 1592).Rect, CRect(543, 1252, 658, 1281)); // + 2 → 3, width from 1509 itself
}

}  // namespace
