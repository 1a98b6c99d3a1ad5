// The places of the controls the site sheet makes at run time, worked out from made-up places of
// their reference controls.
#include <gtest/gtest.h>

#include <map>

#include "site/SiteSheetIds.h"
#include "site/SiteSheetRuntimeControls.h"

namespace {

using namespace site_sheet;

// Reference controls at made-up places (client pixels).
const std::map<int, CRect> kReferences{
    {kSiteDataSectionId, CRect(8, 8, 659, 182)},
    {kEquipmentHeadingId, CRect(16, 985, 650, 1008)},
    {kComputerHeadingId, CRect(16, 1162, 650, 1191)},
    {kOwnColumnHeadingId, CRect(240, 305, 315, 331)},
    {kLaptopHeadingId, CRect(468, 1196, 540, 1222)},
    {kComputerSumIds[0], CRect(380, 1230, 456, 1250)},
    {kComputerSumIds[1], CRect(380, 1252, 456, 1272)},
    {kComputerSumIds[2], CRect(380, 1274, 456, 1294)},
    {kSummaryNameHeadingId, CRect(16, 1794, 364, 1807)},
    {kSummarySumHeadingId, CRect(370, 1794, 505, 1807)},
    {kSummaryPropertyPremiumId, CRect(511, 1812, 649, 1832)},
    {kSummaryBurglaryPremiumId, CRect(511, 1835, 649, 1855)},
    {kSummaryEquipmentPremiumId, CRect(511, 1858, 649, 1878)},
    {kSummaryGlassPremiumId, CRect(511, 1881, 649, 1901)},
    {kSummaryWineryPremiumId, CRect(511, 1904, 649, 1924)},
    {kSummarySolarPremiumId, CRect(511, 1927, 649, 1947)},
    {kGlassSumHeadingId, CRect(387, 1537, 471, 1563)},
    {kGlassRateHeadingId, CRect(477, 1537, 546, 1563)},
    {kGlassPremiumHeadingId, CRect(552, 1537, 649, 1563)},
    {kGlassPriceIds[0], CRect(312, 1566, 378, 1586)},
    {kGlassPriceIds[1], CRect(312, 1589, 378, 1609)},
    {kGlassPriceIds[2], CRect(312, 1612, 378, 1632)},
    {kGlassPriceIds[3], CRect(312, 1635, 378, 1655)},
    {kBasicCoverSectionId, CRect(8, 484, 659, 655)},
    {kBurglarySectionId, CRect(8, 660, 659, 957)},
    {kGlassSectionId, CRect(8, 1514, 659, 1685)},
    {kWinerySectionId, CRect(8, 1690, 659, 1766)},
    {kSolarSectionId, CRect(8, 1456, 659, 1510)},
};

// Looks up the made-up place for an id. A missing id records a non-fatal failure and returns an
// empty CRect, so the layout still runs and the failure names the id.
CRect Reference(int id) {
    const auto it = kReferences.find(id);
    EXPECT_NE(it, kReferences.end()) << "no reference " << id;
    return it == kReferences.end() ? CRect() : it->second;
}

// Returns the first control with the given Id by a linear scan. On a miss it adds a failure and
// returns a static default control, so callers can still read Rect, Caption or Kind without a
// dangling reference.
const RuntimeControl& Find(const std::vector<RuntimeControl>& controls, int id) {
    static const RuntimeControl kNone;
    for (const RuntimeControl& c : controls)
        if (c.Id == id) return c;
    ADD_FAILURE() << "no control " << id;
    return kNone;
}

TEST(SiteSheetRuntimeLayout, FortySixControlsInTheOrderTheyAreMade) {
    // The empty second argument gives the layout at the base units the next test calls 6 × 13,
    // where the pixel offsets apply unscaled.
    const std::vector<RuntimeControl> controls = LayOutRuntimeControls(Reference, {});
    std::vector<int> ids;
    for (const RuntimeControl& c : controls) ids.push_back(c.Id);
    // Listed in making order: the buttons and boxes of the tables, then each laptop row's list and
    // transport box, then the summary captions, the summary sums and limits, the glass rows, the
    // multiplier buttons, and the building list last.
    const std::vector<int> expected{
        kBuildingCharacteristicsButtonId, kEquipmentTableButtonId, kEquipmentTableBoxId, kComputerTableButtonId,
        kComputerTableBoxId, kBaseDataTableButtonId, kLaptopListIds[0], kTransportBoxIds[0], kLaptopListIds[1],
        kTransportBoxIds[1], kLaptopListIds[2], kTransportBoxIds[2], kComputerInfoButtonId,
        kSummaryPropertyCaptionId, kSummaryBurglaryCaptionId, kSummaryEquipmentCaptionId, kSummaryGlassCaptionId,
        kSummaryWineryCaptionId, kSummarySolarCaptionId, kSummaryPropertySumId, kSummaryBurglaryLimitId,
        kSummaryEquipmentSumId, kSummaryGlassSumId, kSummaryWineryLimitId, kSummarySolarSumId, kGlassSumLabelIds[0],
        kGlassRateLabelIds[0], kGlassPremiumLabelIds[0], kGlassSumLabelIds[1], kGlassRateLabelIds[1],
        kGlassPremiumLabelIds[1], kGlassSumLabelIds[2], kGlassRateLabelIds[2], kGlassPremiumLabelIds[2],
        kGlassSumLabelIds[3], kGlassRateLabelIds[3], kGlassPremiumLabelIds[3], kBasicMultiplierButtonId,
        kBurglaryMultiplierButtonId, kElectricalMultiplierButtonId, kGlassMultiplierButtonId,
        kComputerMultiplierButtonId, kWineryMultiplierButtonId, kSolarMultiplierButtonId, kBuildingListButtonId,
        kSeveralBuildingsBoxId};
    // Comparing whole vectors checks the count and the order together, so any control added,
    // dropped or moved fails here.
    EXPECT_EQ(ids, expected);
    // The caption is wrapped in CString so both sides compare as text.
    EXPECT_EQ(CString(Find(controls, kSummaryEquipmentCaptionId).Caption),
              CString("Elektromos berendezések és számítógépek biztosítása"));
    EXPECT_EQ(CString(Find(controls, kTransportBoxIds[0]).Caption), CString("szállítási fedezet"));
    EXPECT_EQ(Find(controls, kSeveralBuildingsBoxId).Kind, RuntimeControlKind::CheckBox);
    EXPECT_EQ(Find(controls, kComputerInfoButtonId).Kind, RuntimeControlKind::InfoButton);
}

// Each expected rect is its reference control's rect moved by a fixed offset and given a fixed
// size. The offsets are worked in the trailing comments for the default units.
TEST(SiteSheetRuntimeLayout, EachBesideItsReference) {
    struct Case {
        int id;
        CRect rect;
    };
    // Base units of 6 × 13: the offsets stand as they are.
    const Case atSix[] = {
        {kBuildingCharacteristicsButtonId, CRect(14, 155, 654, 177)},  // frame left + 6, bottom − 27, 640 × 22
        {kEquipmentTableButtonId, CRect(36, 989, 96, 1009)},           // heading left + 20, top + 4, 60 × 20
        {kEquipmentTableBoxId, CRect(20, 993, 33, 1005)},  // button left − 16, top + 4, 13 wide, bottom − 4
        {kComputerTableButtonId, CRect(46, 1166, 106, 1186)},
        {kBaseDataTableButtonId, CRect(240, 285, 300, 305)},  // above the own sums' heading
        {kLaptopListIds[1], CRect(468, 1252, 540, 1362)},     // under "Laptop", on row 2, 110 high
        {kTransportBoxIds[1], CRect(542, 1252, 657, 1272)},   // 1.6 × 72 = 115.2 wide, truncated
        {kComputerInfoButtonId, CRect(476, 1170, 516, 1190)},
        {kSummaryGlassCaptionId, CRect(16, 1881, 364, 1901)},  // name column, glass premium's row
        {kSummaryGlassSumId, CRect(370, 1881, 505, 1901)},
        {kGlassRateLabelIds[2], CRect(477, 1612, 546, 1632)},   // rate column, glass row 3
        {kBasicMultiplierButtonId, CRect(547, 484, 659, 504)},  // frame right − 112
        {kBurglaryMultiplierButtonId, CRect(603, 660, 659, 680)},
        {kElectricalMultiplierButtonId, CRect(594, 986, 650, 1006)},  // centred on the heading: 985 + (23 − 20) / 2
        {kComputerMultiplierButtonId, CRect(594, 1166, 650, 1186)},   // 1162 + (29 − 20) / 2
        {kBuildingListButtonId, CRect(547, 8, 659, 28)},
        {kSeveralBuildingsBoxId, CRect(531, 12, 544, 24)},
    };
    // One layout serves every case; each lookup goes through Find, so a missing control fails with
    // its id.
    const std::vector<RuntimeControl> controls = LayOutRuntimeControls(Reference, {});
    for (const Case& c : atSix) EXPECT_EQ(Find(controls, c.id).Rect, c.rect) << c.id;

    // Base units of 9 × 19: the pixel offsets grow by 1.5 across and 19/13 down.
    const std::vector<RuntimeControl> scaled = LayOutRuntimeControls(Reference, {{9, 19}});
    // Horizontal offsets scale by 9/6 and vertical ones by 19/13, truncated. 27 × 19/13 = 39.46
    // gives 39, so the top is 182 − 39 = 143. The left is 8 + 9 = 17, the right 17 + 960 = 977,
    // and the bottom 143 + 32 = 175, since 22 × 19/13 = 32.15 truncates to 32.
    EXPECT_EQ(Find(scaled, kBuildingCharacteristicsButtonId).Rect,
              CRect(17, 143, 977, 175));  // 6 → 9, 27 → 39, 640 → 960, 22 → 32
    // The 56-wide button becomes 84 wide, so its left is 659 − 84 = 575. Its height is 20 × 19/13
    // = 29.2, truncated to 29, so it spans 660 to 689.
    EXPECT_EQ(Find(scaled, kBurglaryMultiplierButtonId).Rect, CRect(575, 660, 659, 689));  // 56 → 84, 20 → 29
    // The left is the laptop heading's right edge, 540, plus 3. The width stays 115, since it is
    // 1.6 × 72 taken from the heading and not scaled. The right is 543 + 115 = 658, and the height
    // is the scaled 29.
    EXPECT_EQ(Find(scaled, kTransportBoxIds[1]).Rect,
              CRect(543, 1252, 658, 1281));  // + 2 → 3, width from the laptop heading itself
}

}  // namespace
