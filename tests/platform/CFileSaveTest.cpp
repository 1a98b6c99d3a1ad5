// What saving keeps of the file the user had: its permissions, a read-only mark, a symbolic link,
// and long names; and what opening refuses: anything that is not a plain file.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <sstream>

#include <sys/stat.h>

#include "platform/core/CFile.h"

namespace fs = std::filesystem;

namespace {

// Each test starts with an empty folder of its own, named after the test.
class CFileSaveTest : public ::testing::Test {
protected:
    void SetUp() override {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        m_folder = fs::path(CORVA_TEST_OUTPUT_DIR) / "CFileSave" / info->name();
        fs::remove_all(m_folder);
        fs::create_directories(m_folder);
    }

    std::string Path(const std::string& name) { return (m_folder / name).string(); }

    static std::string Contents(const std::string& path) {
        std::ifstream in(path, std::ios::binary);
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }

    // Replaces the file as the program's saves do; the cause of a failure, or none.
    static int Save(const std::string& path, const std::string& text) {
        try {
            CFile file(path.c_str(), CFile::modeCreate | CFile::modeWrite);
            // Raw bytes with no archive, so the file holds exactly the text.
            file.Write(text.data(), static_cast<UINT>(text.size()));
            file.Close();
            return CFileException::none;
        } catch (const CFileException& e) {
            return e.m_cause;
        }
    }

    std::vector<std::string> Names() {
        std::vector<std::string> names;
        for (const auto& entry : fs::directory_iterator(m_folder)) names.push_back(entry.path().filename().string());
        std::sort(names.begin(), names.end());
        return names;
    }

    fs::path m_folder;
};

// Masking with 07777 keeps the permission, setuid, setgid and sticky bits and drops the file-type
// bits, so the result compares with plain values like 0640.
mode_t ModeOf(const std::string& path) {
    struct stat info {};
    ::stat(path.c_str(), &info);
    return info.st_mode & 07777;
}

}  // namespace

TEST_F(CFileSaveTest, ReplacedFileKeepsItsPermissions) {
    // The same file is rewritten for each mode; the new file must take the mode of the one it
    // replaces, execute bits of 0755 included.
    for (const mode_t mode : {0600, 0640, 0664, 0755}) {
        const std::string target = Path("offer.tvd");
        std::ofstream(target) << "old";
        ::chmod(target.c_str(), mode);
        EXPECT_EQ(Save(target, "new"), CFileException::none);
        EXPECT_EQ(Contents(target), "new");
        EXPECT_EQ(ModeOf(target), mode) << std::oct << mode;
    }
}

// The mode bits decide, also for the administrator, whom the operating system would let through.
TEST_F(CFileSaveTest, ReadOnlyFileIsRefusedAndKept) {
    const std::string target = Path("offer.tvd");
    std::ofstream(target) << "old";
    ::chmod(target.c_str(), 0444);
    CFile file;
    CFileException error;
    // Opening the 0444 file for create is refused with readOnly even though the folder itself is
    // writable.
    EXPECT_FALSE(file.Open(target.c_str(), CFile::modeCreate | CFile::modeWrite, &error));
    EXPECT_EQ(error.m_cause, CFileException::readOnly);
    EXPECT_EQ(error.m_strFileName, CString(target));
    EXPECT_EQ(Contents(target), "old");
    EXPECT_EQ(ModeOf(target), 0444u);
    // The refused open left no temporary file beside the target.
    EXPECT_EQ(Names(), std::vector<std::string>{"offer.tvd"});
    // Reading it is still fine.
    EXPECT_TRUE(file.Open(target.c_str(), CFile::modeRead));
}

TEST_F(CFileSaveTest, SavingThroughALinkReplacesTheLinksTarget) {
    fs::create_directories(m_folder / "real");
    const std::string real = Path("real/offer.tvd");
    std::ofstream(real) << "old";
    ::chmod(real.c_str(), 0600);
    fs::create_symlink("real/offer.tvd", m_folder / "link.tvd");    // relative to the link's folder
    fs::create_symlink(m_folder / "link.tvd", m_folder / "chain.tvd");  // a link to the link

    // Saving through chain.tvd follows it to link.tvd and on to real/offer.tvd; both links must
    // stay links, and the real file keeps its 0600 mode.
    EXPECT_EQ(Save(Path("chain.tvd"), "new"), CFileException::none);
    EXPECT_TRUE(fs::is_symlink(m_folder / "link.tvd"));
    EXPECT_TRUE(fs::is_symlink(m_folder / "chain.tvd"));
    EXPECT_EQ(Contents(real), "new");
    EXPECT_EQ(ModeOf(real), 0600u);
    // Names sorts, so the expected list is alphabetical.
    EXPECT_EQ(Names(), (std::vector<std::string>{"chain.tvd", "link.tvd", "real"}));

    // A link to a file not there yet creates the file it names.
    fs::create_symlink("real/new.tvd", m_folder / "dangling.tvd");
    // The dangling link's relative target real/new.tvd is resolved from the link's folder and
    // created there.
    EXPECT_EQ(Save(Path("dangling.tvd"), "fresh"), CFileException::none);
    EXPECT_TRUE(fs::is_symlink(m_folder / "dangling.tvd"));
    EXPECT_EQ(Contents(Path("real/new.tvd")), "fresh");
}

TEST_F(CFileSaveTest, EveryNameTheFolderHoldsCanBeSavedAndALongerOneGetsItsOwnCause) {
    // Lengths are of the whole name in bytes, .tvd included, up to 255.
    for (const size_t length : {200u, 243u, 250u, 255u}) {
        const std::string name = std::string(length - 4, 'a') + ".tvd";
        EXPECT_EQ(Save(Path(name), "offer"), CFileException::none) << length;
        EXPECT_EQ(Contents(Path(name)), "offer") << length;
    }
    // Two-byte letters count as two bytes.
    const std::string hungarian = std::string(246, 'a') + "őűáé" + ".tvd";  // 246 + 8 + 4 = 258 bytes
    const std::string tooLong = std::string(252, 'a') + ".tvd";             // 256 bytes
    // Both names are over 255 bytes, the accented one only because each of its four letters takes
    // two bytes in UTF-8, and each must give nameTooLong.
    for (const std::string& name : {hungarian, tooLong}) {
        CFile file;
        CFileException error;
        EXPECT_FALSE(file.Open(Path(name).c_str(), CFile::modeCreate | CFile::modeWrite, &error));
        EXPECT_EQ(error.m_cause, CFileException::nameTooLong);
    }
    // Four files from the loop above, and nothing from the refused names.
    EXPECT_EQ(Names().size(), 4u);  // nothing left behind
}

TEST_F(CFileSaveTest, OnlyPlainFilesAreOpened) {
    const std::string pipe = Path("pipe.tvd");
    // A named pipe, a folder and the device /dev/null cover three kinds of file that are not
    // plain.
    ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
    fs::create_directories(m_folder / "folder.tvd");
    const auto started = std::chrono::steady_clock::now();
    // Each is tried for reading, for replacing, and for read-write without truncation, and every
    // mode must give invalidFile.
    for (const std::string& path : {pipe, Path("folder.tvd"), std::string("/dev/null")}) {
        for (const UINT mode : {UINT(CFile::modeRead), UINT(CFile::modeCreate | CFile::modeWrite),
                                UINT(CFile::modeReadWrite | CFile::modeCreate | CFile::modeNoTruncate)}) {
            CFile file;
            CFileException error;
            EXPECT_FALSE(file.Open(path.c_str(), mode, &error)) << path << " " << mode;
            EXPECT_EQ(error.m_cause, CFileException::invalidFile) << path << " " << mode;
        }
    }
    EXPECT_LT(std::chrono::steady_clock::now() - started, std::chrono::seconds(5));  // the pipe never blocked
    // The refused opens left the pipe and the device as they were, not replaced by plain files.
    EXPECT_TRUE(fs::is_fifo(pipe));
    EXPECT_TRUE(fs::is_character_file("/dev/null"));
}
