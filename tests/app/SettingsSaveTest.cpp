// The one settings write behind both "Mentés" buttons: the cover-sheet and approver texts go to
// their files beside the program, and a write that fails says so and keeps the old file.
#include "ShellFixture.h"

#include <sys/resource.h>

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "document/CFedlap.h"
#include "document/CKonfig.h"
#include "platform/core/CommandLine.h"
#include "platform/testing/TestServices.h"

namespace {

using namespace shell_test;


class SettingsSave : public ::testing::Test {
protected:
    void SetUp() override {
        folder = FreshTestFolder("settings_save");
        CommandLine::Set((folder / "corvalinde").string().c_str(), "");
    }
    fs::path folder;
};

}  // namespace

TEST_F(SettingsSave, TheTextsComeBackAndALongTextCarriesItsWideLength) {
    CFedlap written;
    written.LeftSignatoryName = "Szabó Ödön";
    written.Email = CString(std::string(300, 'x'));
    ASSERT_TRUE(written.SaveToFile());
    CFedlap read;
    read.LoadFromFile();
    EXPECT_EQ(read.LeftSignatoryName, "Szabó Ödön");
    EXPECT_EQ(read.Email.GetLength(), 300);
    // Texts 1, 2 and 4 are empty (one length byte each) and text 3 holds 10 bytes in Windows-1250:
    // the fifth text's length starts at offset 14, as 0xFF and 300 in 16 bits.
    const std::string bytes = ReadFileBytes(folder / "Corvalinde.fd");
    ASSERT_GT(bytes.size(), 18u);
    EXPECT_EQ(static_cast<unsigned char>(bytes[14]), 0xFF);
    EXPECT_EQ(static_cast<unsigned char>(bytes[15]), 300 & 0xFF);
    EXPECT_EQ(static_cast<unsigned char>(bytes[16]), 300 >> 8);
    EXPECT_EQ(bytes.size(), 2 + 11 + 1 + 303 + 3u);
}

// A file that states a text far longer than itself is damaged: the object is cleared, nothing is
// read past the file's end.
TEST_F(SettingsSave, AStatedLengthBeyondTheFileClearsTheSettings) {
    std::ofstream(folder / "Corvalinde.cfg", std::ios::binary) << std::string("\x03" "abc" "\xFF\xFF\xFF\xF0\xFF\xFF\x7F" "xyz", 11);
    CKonfig read;
    read.ApproverName2 = "előző";
    read.LoadFromFile();
    EXPECT_EQ(read.ApproverName1, "");
    EXPECT_EQ(read.ApproverName2, "");
}

// The write runs in a child process whose files may not grow past a few bytes.
TEST_F(SettingsSave, AFailedWriteIsToldAndKeepsTheOldFile) {
    CKonfig old;
    old.ApproverName1 = "Régi Név";
    ASSERT_TRUE(old.SaveToFile());
    const std::string before = ReadFileBytes(folder / "Corvalinde.cfg");
    const std::string path = (folder / "Corvalinde.cfg").string();

    const auto saveWithLimit = [&path] {
        std::signal(SIGXFSZ, SIG_IGN);
        const rlimit limit{8, 8};
        setrlimit(RLIMIT_FSIZE, &limit);
        doubles::MessageBoxes().Expect(IDOK);
        CKonfig changed;
        changed.ApproverName1 = "Új Név, aki hosszabb";
        const bool saved = changed.SaveToFile();
        const auto& shown = doubles::MessageBoxes().Shown();
        const bool told = shown.size() == 1 && shown[0].text == CString("A beállítások mentése nem sikerült:\n") + path.c_str() +
                                                                "\nA fájl írása nem sikerült.";
        if (saved || !told) std::fprintf(stderr, "saved %d, boxes %zu\n", saved, shown.size());
        std::_Exit(!saved && told ? 0 : 1);
    };
    GTEST_FLAG_SET(death_test_style, "fast");
    EXPECT_EXIT(saveWithLimit(), ::testing::ExitedWithCode(0), "");
    EXPECT_EQ(ReadFileBytes(folder / "Corvalinde.cfg"), before);
    int files = 0;
    for ([[maybe_unused]] const auto& entry : fs::directory_iterator(folder)) ++files;
    EXPECT_EQ(files, 1);
}
