// The program's own resource table, as the build compiles it from resources/corvalinde.rc.
#include <gtest/gtest.h>

#include "platform/core/CString.h"
#include "platform/core/Resources.h"
#include "platform/core/VirtualKeys.h"

TEST(ProgramResources, TitleAboutItemVersionAndBuildDate) {
    const std::pair<UINT, const char*> strings[] = {
        {57344, "Corvalinde"}, {650, "Az Corvalinde névjegye"}, {654, "1.37.1"}, {655, "20180222"}};
    // Each string must load and match exactly, so the table built from the program's script is
    // checked entry by entry.
    for (const auto& [id, expected] : strings) {
        CString text;
        EXPECT_TRUE(text.LoadString(id));
        EXPECT_EQ(text, expected);
    }
}

TEST(ProgramResources, AMissingEntryIsAnEmptyText) {
    CString text("előző");
    // LoadString clears the old text when the number is missing, and FindStringResource gives an
    // empty text for the highest 16-bit number.
    EXPECT_FALSE(text.LoadString(1));
    EXPECT_TRUE(text.IsEmpty());
    EXPECT_EQ(FindStringResource(65535), "");
}

TEST(ProgramResources, CtrlF12IsTheAboutBoxCommand) {
    const AcceleratorTable* table = FindAcceleratorTable(155);
    ASSERT_NE(table, nullptr);
    // Exactly one entry is expected, so any added shortcut shows up here.
    ASSERT_EQ(table->entries.size(), 1u);
    EXPECT_EQ(table->entries[0].flags, FVIRTKEY | FCONTROL);
    EXPECT_EQ(table->entries[0].key, VK_F12);
    EXPECT_EQ(table->entries[0].command, 16);
}
