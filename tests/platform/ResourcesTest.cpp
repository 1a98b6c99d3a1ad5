/*
 * Installs a small hand-built resource table and checks each look-up by number: strings, raw data
 * by kind, accelerator tables, and dialog templates with their controls.
 */
#include <gtest/gtest.h>

#include "platform/core/CString.h"
#include "platform/core/DialogTemplate.h"
#include "platform/core/Resources.h"

namespace {

constexpr std::string_view kItems[] = {"egy", "kettő"};
constexpr DialogControl kControls[] = {
    {WindowClass::ComboBox, "", 1001, WS_CHILD | WS_VISIBLE | CBS_DROPDOWNLIST, 0, 1, 2, 3, 4, kItems},
};
constexpr DialogTemplate kDialogs[] = {
    {5, 0, 0, 100, 50, WS_POPUP, 0, "Próba", "", 0, "", kControls},
    {9, 0, 0, 10, 10, WS_POPUP, 0, "", "", 0, "", {}},
};
constexpr StringResource kStrings[] = {{3, "három"}, {650, "Az Corvalinde névjegye"}};
constexpr BYTE kBytes[] = {1, 2, 3};
// Both data entries share number 7 but differ in kind. FindRcData and FindJpeg therefore each see
// their own size (3 and 2), and FindBitmap finds nothing.
constexpr DataResource kData[] = {{ResourceKind::RcData, 7, kBytes, 3}, {ResourceKind::Jpeg, 7, kBytes, 2}};
constexpr Accelerator kKeys[] = {{FVIRTKEY | FCONTROL, 0x7B, 16}};
constexpr AcceleratorTable kAccelerators[] = {{155, kKeys}};
constexpr ResourceTable kTable{kStrings, kData, kAccelerators, kDialogs};

}  // namespace

TEST(Resources, LooksUpAnInstalledTableByNumber) {
    ResourceTableOverride installed(kTable);

    CString text;
    EXPECT_TRUE(text.LoadString(650));
    EXPECT_EQ(text, "Az Corvalinde névjegye");
    // A failed LoadString empties the string instead of leaving the earlier text.
    EXPECT_FALSE(text.LoadString(651));
    EXPECT_EQ(text, "");

    EXPECT_EQ(FindRcData(7).size(), 3u);
    EXPECT_EQ(FindJpeg(7).size(), 2u);
    EXPECT_TRUE(FindBitmap(7).empty());

    ASSERT_NE(FindAcceleratorTable(155), nullptr);
    EXPECT_EQ(FindAcceleratorTable(155)->entries[0].command, 16);

    const DialogTemplate* dialog = FindDialogTemplate(5);
    ASSERT_NE(dialog, nullptr);
    ASSERT_NE(dialog->FindControl(1001), nullptr);
    EXPECT_EQ(dialog->FindControl(1001)->items[1], "kettő");
    // Number 6 lies between 5 and 9 but matches neither, so a look-up needs the exact number.
    EXPECT_EQ(FindDialogTemplate(6), nullptr);
}
