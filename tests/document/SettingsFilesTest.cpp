// The cover-sheet and approval-request settings files beside the program.
#include <gtest/gtest.h>

#include <filesystem>

#include "document/CFedlap.h"
#include "document/CKonfig.h"
#include "platform/core/CFile.h"
#include "platform/core/CommandLine.h"

namespace {

// Each test gets its own empty folder, and the program path is set inside it. The settings files
// written with Write land in that folder, and LoadFromFile finds them there.
class SettingsFiles : public ::testing::Test {
protected:
    void SetUp() override {
        // Tests run in parallel: each has a folder of its own.
        m_folder = std::filesystem::path(CORVA_TEST_OUTPUT_DIR) / "settings" /
                   ::testing::UnitTest::GetInstance()->current_test_info()->name();
        // Clears what an earlier run left behind, so the missing-file test finds no settings file.
        std::filesystem::remove_all(m_folder);
        std::filesystem::create_directories(m_folder);
        // The program path names a file inside the test's folder, and the read-back tests show
        // that LoadFromFile looks for its files in that same folder.
        CommandLine::Set((m_folder / "corvalinde").string().c_str(), "");
    }

    // Writes with the settings class's own Serialize through a storing CArchive, so the file has
    // exactly the layout that LoadFromFile reads back.
    template <class Settings>
    void Write(const char* name, Settings& settings) {
        CFile file((m_folder / name).string().c_str(), CFile::modeCreate | CFile::modeWrite);
        CArchive ar(&file, CArchive::store);
        settings.Serialize(ar);
        // The archive buffers what it writes, so it is closed before the file; otherwise the last
        // bytes never reach the disk.
        ar.Close();
        file.Close();
    }

    // Cuts an existing file to size bytes, which gives a file that ends in the middle of its data.
    void Truncate(const char* name, std::uintmax_t size) { std::filesystem::resize_file(m_folder / name, size); }

    std::filesystem::path m_folder;
};

}  // namespace

TEST_F(SettingsFiles, CoverSheetTextsComeBackFromTheFile) {
    CFedlap written;
    written.RightSignatoryName = "Kiss Éva";
    written.Clerk = "Nagy Ödön";
    written.Email = "iroda@example.hu";
    Write("Corvalinde.fd", written);

    CFedlap read;
    read.LoadFromFile();
    EXPECT_EQ(read.RightSignatoryName, "Kiss Éva");
    EXPECT_EQ(read.Email, "iroda@example.hu");
    EXPECT_EQ(read.Clerk, "Nagy Ödön");
    // Fax was never set before the write, so it comes back empty.
    EXPECT_EQ(read.Fax, "");
}

TEST_F(SettingsFiles, ApproversComeBackFromTheFile) {
    CKonfig written;
    written.ApproverName1 = "Első";
    written.ApproverPosition1 = "igazgató";
    written.ApproverName2 = "Második";
    written.ApproverPosition2 = "osztályvezető";
    Write("Corvalinde.cfg", written);

    CKonfig read;
    read.LoadFromFile();
    EXPECT_EQ(read.ApproverName1, "Első");
    EXPECT_EQ(read.ApproverPosition1, "igazgató");
    EXPECT_EQ(read.ApproverName2, "Második");
    EXPECT_EQ(read.ApproverPosition2, "osztályvezető");
}

TEST_F(SettingsFiles, AMissingFileLeavesTheTextsEmptyAndTheColoursSet) {
    CFedlap settings;
    settings.LoadFromFile();
    EXPECT_EQ(settings.LeftSignatoryName, "");
    // The print colours are not texts from the file: they keep these values even when no file
    // exists.
    EXPECT_EQ(settings.PrintColours[0], RGB(236, 250, 255));
    EXPECT_EQ(settings.PrintColours[1], RGB(204, 238, 255));
    EXPECT_EQ(settings.PrintColours[2], RGB(130, 215, 255));
    CKonfig config;
    config.LoadFromFile();
    EXPECT_EQ(config.ApproverName1, "");
}

TEST_F(SettingsFiles, AFileThatEndsEarlyClearsEverything) {
    CKonfig written;
    written.ApproverName1 = "Első";
    written.ApproverPosition1 = "igazgató";
    written.ApproverName2 = "Második";
    Write("Corvalinde.cfg", written);
    // At 12 bytes the first two texts cannot both be complete, so the read fails part way through.
    Truncate("Corvalinde.cfg", 12);  // inside the second text

    CKonfig read;
    // This value set before the read must also be gone afterwards. A failed read therefore clears
    // every text, not only those it had started to read.
    read.ApproverName2 = "előző";
    read.LoadFromFile();
    EXPECT_EQ(read.ApproverName1, "");
    EXPECT_EQ(read.ApproverPosition1, "");
    EXPECT_EQ(read.ApproverName2, "");
}
