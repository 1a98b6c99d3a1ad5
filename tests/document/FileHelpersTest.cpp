/*
 * Checks writing an embedded data resource to a file and opening it through the shell, with an
 * optional confirming message box. It also checks extension forcing, the wait cursor, the version
 * stamp built from the string table, and the application data colours and folder. The fixture
 * installs a resource table holding one data resource, number 156, and two strings, for the
 * lifetime of each test. Message boxes, the shell and the busy cursor are test doubles, so each
 * test checks what was shown, opened or begun instead of touching the desktop.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include "document/CAppData.h"
#include "document/FileHelpers.h"
#include "document/VersionStamp.h"
#include "platform/core/Resources.h"
#include "platform/testing/TestServices.h"

namespace {

// The zero and 0xFF bytes mean the file matches only if it is written byte for byte in binary.
constexpr BYTE kPdf[] = {'%', 'P', 'D', 'F', 0, 0xFF, '\n'};
constexpr DataResource kData[] = {{ResourceKind::RcData, 156, kPdf, sizeof kPdf}};
constexpr StringResource kStrings[] = {{654, "1.37.1"}, {655, "20180222"}};
constexpr ResourceTable kTable{kStrings, kData, {}, {}};

class WriteResourceFileTest : public ::testing::Test {
protected:
    // The target is deleted first, so a FileExists check shows the file was written by this test.
    void SetUp() override {
        std::filesystem::create_directories(m_folder);
        std::filesystem::remove(m_folder / "info.pdf");
    }

    // CString of the path's narrow string, used both as the argument and as the expected shell
    // path.
    CString Target() const { return CString((m_folder / "info.pdf").string()); }
    std::vector<char> WrittenBytes() const {
        std::ifstream in(m_folder / "info.pdf", std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }

    ResourceTableOverride m_resources{kTable};
    // A folder per test: the tests run side by side.
    std::filesystem::path m_folder = std::filesystem::path(CORVA_TEST_OUTPUT_DIR) / "document-files" /
                                     ::testing::UnitTest::GetInstance()->current_test_info()->name();
};

}  // namespace

TEST_F(WriteResourceFileTest, WritesTheBytesAndOpensWithoutAsking) {
    // Return 0 is success. With the last argument false, no box is shown and the shell opens the
    // file once.
    EXPECT_EQ(WriteResourceFile(Target(), 156, true, false), 0);
    EXPECT_EQ(WrittenBytes(), std::vector<char>(std::begin(kPdf), std::end(kPdf)));
    ASSERT_EQ(doubles::Shell().Opened().size(), 1u);
    EXPECT_EQ(doubles::Shell().Opened()[0], Target());
    EXPECT_TRUE(FileExists(Target()));
}

TEST_F(WriteResourceFileTest, AsksBeforeOpening) {
    // ExpectExactly answers the next box with the given button and requires exactly that text.
    doubles::MessageBoxes().ExpectExactly(IDNO, "A letöltés elkészült.\n Megnyitja a PDF file-t?");
    WriteResourceFile(Target(), 156, true, true);
    EXPECT_TRUE(doubles::Shell().Opened().empty());
    // The question box is a yes/no box with the question icon.
    EXPECT_EQ(doubles::MessageBoxes().Shown().at(0).type, MB_YESNO | MB_ICONQUESTION);
    doubles::MessageBoxes().ExpectExactly(IDYES, "A letöltés elkészült.\n Megnyitja a PDF file-t?");
    WriteResourceFile(Target(), 156, true, true);
    EXPECT_EQ(doubles::Shell().Opened().size(), 1u);
}

TEST_F(WriteResourceFileTest, NoResourceWritesNothing) {
    // An id missing from the table returns 0 as well, creates no file and shows no box.
    EXPECT_EQ(WriteResourceFile(Target(), 157, true, true), 0);
    EXPECT_FALSE(FileExists(Target()));
    // The buffer starts non-empty so the test can show that a failed load clears it.
    std::vector<BYTE> buffer{1};
    EXPECT_FALSE(LoadResourceToBuffer(buffer, 157));
    EXPECT_TRUE(buffer.empty());
}

TEST_F(WriteResourceFileTest, AFileThatCannotBeCreatedIsReportedAndNeitherAskedNorOpened) {
    const CString path = CString((m_folder / "missing-folder" / "info.pdf").string());
    // The only box allowed is the write error with the path, so the open question is never asked.
    doubles::MessageBoxes().ExpectExactly(IDOK, "A fájl írása nem sikerült:\n" + path);
    EXPECT_EQ(WriteResourceFile(path, 156, true, true), -1);
    EXPECT_TRUE(doubles::Shell().Opened().empty());
    EXPECT_FALSE(FileExists(path));
}

TEST(FileHelpers, ForceFileExtension) {
    struct Case {
        const char* path;
        const char* forced;
    };
    // Surrounding spaces are trimmed and the last extension is replaced. An extension that already
    // matches regardless of case is kept, a bare trailing dot takes the extension, and an empty
    // path becomes just ".tvd".
    const Case cases[] = {
        {"  x.pdf ", "x.tvd"},
        {"a.pdf", "a.tvd"},
        {"a.TVD", "a.TVD"},
        {"a", "a.tvd"},
        {"a.", "a.tvd"},
        {"Kovács Bt.pdf", "Kovács Bt.tvd"},
        {"/home/k.v/ajánlat", "/home/k.v/ajánlat.tvd"},  // a dot in a folder name is no extension
        {"/home/k.v/ajánlat.dmv", "/home/k.v/ajánlat.tvd"},
        {"", ".tvd"},
    };
    for (const Case& c : cases) {
        CString path(c.path);
        ForceFileExtension(path, "tvd");
        EXPECT_EQ(path, c.forced) << c.path;
    }
}

TEST(FileHelpers, WaitCursorOnAndOff) {
    // Turning the cursor on twice does not nest: depth stays 1 and the busy cursor is begun once.
    ShowWaitCursor(true);
    ShowWaitCursor(true);
    EXPECT_EQ(doubles::BusyCursor().Depth(), 1);
    ShowWaitCursor(false);
    ShowWaitCursor(false);
    EXPECT_EQ(doubles::BusyCursor().Depth(), 0);
    EXPECT_EQ(doubles::BusyCursor().Begun(), 1);
}

TEST(FileHelpers, VersionStampFromTheStringTable) {
    CString stamp("old");
    {
        ResourceTableOverride resources(kTable);
        // The stamp is string 654, then "-(", then string 655, then ")". The old text is replaced,
        // not appended to.
        FormatVersionStamp(stamp);
        EXPECT_EQ(stamp, "1.37.1-(20180222)");
    }
    constexpr ResourceTable empty{};
    ResourceTableOverride resources(empty);
    FormatVersionStamp(stamp);
    // With no strings, both parts are empty and only the separators remain.
    EXPECT_EQ(stamp, "-()");
}

TEST(CAppData, ColoursMaskAndProgramFolder) {
    EXPECT_EQ(g_AppData.GetColour(AppColourBlack), RGB(0, 0, 0));
    // Ids 101 to 104 have fixed colours, and 105 gives black.
    EXPECT_EQ(g_AppData.GetColour(101), RGB(242, 238, 227));
    EXPECT_EQ(g_AppData.GetColour(102), RGB(230, 170, 90));
    EXPECT_EQ(g_AppData.GetColour(103), RGB(0, 0, 255));
    EXPECT_EQ(g_AppData.GetColour(104), RGB(150, 10, 10));
    EXPECT_EQ(g_AppData.GetColour(105), RGB(0, 0, 0));
    EXPECT_EQ(g_AppData.GetMaskedText(), "****");
    const std::filesystem::path folder(g_AppData.GetProgramFolder().Utf8());
    EXPECT_TRUE(folder.is_absolute());
    EXPECT_TRUE(std::filesystem::exists(folder / "test_document"));
}
