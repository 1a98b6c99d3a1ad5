// The resource compiler's output for tests/resources/sample/sample.rc, read through the
// program's look-ups with the sample table installed.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <vector>

#include "platform/core/CString.h"
#include "platform/core/DialogTemplate.h"
#include "platform/core/Resources.h"
#include "platform/core/VirtualKeys.h"

// Defined outside this file; the fixture installs it for each test.
extern const ResourceTable g_SampleResources;

namespace {

class CompiledScript : public ::testing::Test {
    // Every test runs with the sample table installed through this member in place of the
    // program's own table.
    ResourceTableOverride m_sample{g_SampleResources};
};

// Reads a sample file whole as bytes, to compare with what was embedded. A missing file gives an
// empty vector.
std::vector<BYTE> FileBytes(const char* name) {
    std::ifstream in(std::string(CORVA_TEST_DATA_DIR) + "/sample/" + name, std::ios::binary);
    return std::vector<BYTE>(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// Style bits most controls carry; a control without WS_VISIBLE lists WS_CHILD alone.
constexpr DWORD kChild = WS_CHILD | WS_VISIBLE;

}  // namespace

TEST_F(CompiledScript, StringsKeepHungarianLettersAndDecodeEscapes) {
    EXPECT_EQ(FindStringResource(1), "Árvíztűrő tükörfúrógép");
    // Escape sequences in the script's text arrive decoded into tab, newline, quote and backslash.
    EXPECT_EQ(FindStringResource(2), "Sor\tTab\nÚj sor \"idézet\" és \"kettős\" \\ vége");
    EXPECT_EQ(FindStringResource(3), "Összefűzött szöveg");
    EXPECT_EQ(FindStringResource(650), "Az Corvalinde névjegye");   // from an included fragment

    CString text("régi");
    // LoadString of a missing number empties the text that was there.
    EXPECT_FALSE(text.LoadString(4));
    EXPECT_EQ(text, "");
    EXPECT_TRUE(text.LoadString(1));
    // Length 22 for 22 letters: each accented letter counts once, so GetLength counts characters,
    // not UTF-8 bytes.
    EXPECT_EQ(text.GetLength(), 22);
}

TEST_F(CompiledScript, DialogFrame) {
    const DialogTemplate* dialog = FindDialogTemplate(102);
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->caption, "Próba ablak");
    EXPECT_EQ(std::vector<int>({dialog->x, dialog->y, dialog->cx, dialog->cy}), std::vector<int>({10, 20, 300, 200}));
    EXPECT_EQ(dialog->style, DS_MODALFRAME | WS_POPUP | WS_SYSMENU | WS_CAPTION | DS_SETFONT);
    EXPECT_EQ(dialog->exStyle, WS_EX_APPWINDOW);
    EXPECT_EQ(dialog->fontName, "MS Shell Dlg");
    EXPECT_EQ(dialog->fontSize, 8);
    // There are 20 controls, which the next test lists one by one.
    EXPECT_EQ(dialog->controls.size(), 20u);

    // Without STYLE a dialog is a popup with border and system menu.
    const DialogTemplate* plain = FindDialogTemplate(103);
    ASSERT_NE(plain, nullptr);
    EXPECT_EQ(plain->style, WS_POPUP | WS_BORDER | WS_SYSMENU | WS_CAPTION);
    EXPECT_TRUE(plain->controls.empty());
    // A missing dialog number gives nullptr rather than some default template.
    EXPECT_EQ(FindDialogTemplate(104), nullptr);
}

TEST_F(CompiledScript, ControlsGetTheirClassesDefaultStylesAndRectangles) {
    struct Expected {
        int id;
        std::string_view className, text;
        DWORD style;
    };
    // Each row gives the class and the full style the control received, defaults included. The
    // rows are in script order because the loop below compares by index.
    const Expected expected[] = {
        {1116, WindowClass::Static, "Static", kChild | SS_CENTER | WS_GROUP},
        {1017, WindowClass::Button, "Sú&gó", kChild | BS_PUSHBUTTON | WS_TABSTOP},
        {1171, WindowClass::Button, "ZIZ", kChild | BS_PUSHBUTTON | WS_TABSTOP | WS_DISABLED},
        {1212, WindowClass::Button, "KVX", WS_CHILD | BS_AUTOCHECKBOX | BS_PUSHLIKE | WS_DISABLED | WS_TABSTOP},
        {2, WindowClass::Button, "&Kilépés", kChild | BS_DEFPUSHBUTTON | WS_TABSTOP},
        {1003, WindowClass::Static, "PrintLabel", WS_CHILD | SS_LEFT | WS_GROUP},
        {1001, WindowClass::TabControl, "", kChild},
        {0x4B0, WindowClass::ComboBox, "", kChild | CBS_DROPDOWNLIST | WS_VSCROLL | WS_TABSTOP},
        {1100, WindowClass::Edit, "", kChild | ES_RIGHT | ES_NUMBER | WS_BORDER},
        {1101, WindowClass::Button, "Nyomtatható", kChild | BS_AUTOCHECKBOX | WS_TABSTOP},
        {1102, WindowClass::Button, "város", kChild | BS_AUTORADIOBUTTON | WS_TABSTOP | WS_GROUP},
        {-1, WindowClass::Button, "Engedmények", kChild | BS_GROUPBOX},
        {1103, WindowClass::ListBox, "", kChild | LBS_NOTIFY | LBS_SORT | WS_BORDER | WS_VSCROLL},
        {-1, WindowClass::Static, "#128", kChild | SS_ICON},
        {1104, WindowClass::DateTimePicker, "", kChild | DTS_RIGHTALIGN | WS_TABSTOP},
        {1105, WindowClass::RichEdit, "", kChild | ES_MULTILINE | ES_READONLY | WS_VSCROLL},
        {1106, WindowClass::ListView, "", kChild | LVS_REPORT | LVS_SINGLESEL | WS_BORDER},
        {1107, WindowClass::TreeView, "", kChild | TVS_HASBUTTONS | TVS_HASLINES | TVS_LINESATROOT},
        {1108, WindowClass::ScrollBar, "", kChild | SBS_VERT},
        {1, WindowClass::Button, "Ok", kChild | BS_PUSHBUTTON},
    };
    const DialogTemplate* dialog = FindDialogTemplate(102);
    ASSERT_NE(dialog, nullptr);
    // The sizes must agree before indexing, or the loop would read past the expected rows.
    ASSERT_EQ(dialog->controls.size(), std::size(expected));
    for (size_t i = 0; i < std::size(expected); ++i) {
        const DialogControl& control = dialog->controls[i];
        SCOPED_TRACE(expected[i].text);
        EXPECT_EQ(control.id, expected[i].id);
        EXPECT_EQ(control.className, expected[i].className);
        EXPECT_EQ(control.text, expected[i].text);
        EXPECT_EQ(control.style, expected[i].style);
    }
    // Control 1212 has WS_CHILD without WS_VISIBLE, so IsVisible reads false while WS_DISABLED
    // makes IsDisabled true.
    const DialogControl* kvx = dialog->FindControl(1212);
    EXPECT_FALSE(kvx->IsVisible());
    EXPECT_TRUE(kvx->IsDisabled());
    EXPECT_EQ(std::vector<int>({kvx->x, kvx->y, kvx->cx, kvx->cy}), std::vector<int>({409, 7, 16, 13}));
    // Extended styles are kept apart from style, here on the rich edit control.
    EXPECT_EQ(dialog->FindControl(1105)->exStyle, WS_EX_CLIENTEDGE);
}

TEST_F(CompiledScript, DialogInitFillsListsInOrderFromBothForms) {
    const DialogTemplate* dialog = FindDialogTemplate(102);
    ASSERT_NE(dialog, nullptr);
    // 0x4B0 is control 1200. Its three items come from the dialog's init data in two forms and
    // keep the order given.
    const auto items = dialog->FindControl(0x4B0)->items;
    ASSERT_EQ(items.size(), 3u);
    EXPECT_EQ(items[0], "első");
    EXPECT_EQ(items[1], "fűző");   // Windows-1250 bytes of the classic form
    EXPECT_EQ(items[2], "harmadik, \"idézett\"");
    // The list box gets its one item, while edit control 1100 gets none.
    ASSERT_EQ(dialog->FindControl(1103)->items.size(), 1u);
    EXPECT_EQ(dialog->FindControl(1103)->items[0], "lista");
    EXPECT_TRUE(dialog->FindControl(1100)->items.empty());
}

TEST_F(CompiledScript, Accelerators) {
    const AcceleratorTable* table = FindAcceleratorTable(155);
    ASSERT_NE(table, nullptr);
    ASSERT_EQ(table->entries.size(), 3u);
    EXPECT_EQ(table->entries[0].flags, FVIRTKEY | FCONTROL);
    EXPECT_EQ(table->entries[0].key, VK_F12);
    EXPECT_EQ(table->entries[0].command, 16);
    // An entry without VIRTKEY has no flags, and its key is the character code.
    EXPECT_EQ(table->entries[1].flags, 0);
    EXPECT_EQ(table->entries[1].key, 19);   // ^S: the control character
    EXPECT_EQ(table->entries[2].flags, FVIRTKEY | FSHIFT | FALT);
    EXPECT_EQ(table->entries[2].key, 'P');
    EXPECT_EQ(FindAcceleratorTable(156), nullptr);
}

TEST_F(CompiledScript, NamedFilesAreEmbeddedByteForByte) {
    const std::vector<BYTE> expected = FileBytes("blob.bin");
    ASSERT_EQ(expected.size(), 15u);
    const auto rcdata = FindRcData(174);
    // The embedded data is compared with the file itself byte by byte, so any change in the
    // embedding shows.
    EXPECT_EQ(std::vector<BYTE>(rcdata.begin(), rcdata.end()), expected);
    // The same file is also embedded as a JPEG under 174, so the sizes match; no bitmap exists
    // under that number.
    EXPECT_EQ(FindJpeg(174).size(), expected.size());
    EXPECT_TRUE(FindBitmap(174).empty());
    // Number 175 is not defined, so the result is empty.
    EXPECT_TRUE(FindRcData(175).empty());
}
