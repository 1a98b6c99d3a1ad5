/*
 * Covers the disk file class and the memory file. A file opened with modeCreate receives its
 * writes while the target keeps its old contents, and it takes the target's place only on Close.
 * An exception, Abort or an operating-system write error therefore leaves the old file and no
 * extra entry in the folder. Open failures are checked both as a false return with a filled
 * exception object and as a throw from the constructor. Reading, seeking and length are checked
 * for both kinds of file, each test working in a fresh folder named after it.
 */
#include <gtest/gtest.h>

#include <csignal>
#include <filesystem>
#include <fstream>
#include <sstream>

#include <sys/resource.h>

#include "platform/core/CArchive.h"
#include "platform/core/CFile.h"

namespace fs = std::filesystem;

namespace {

class CFileTest : public ::testing::Test {
protected:
    void SetUp() override {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        m_folder = fs::path(CORVA_TEST_OUTPUT_DIR) / "CFile" / info->name();
        fs::remove_all(m_folder);
        fs::create_directories(m_folder);
        m_target = (m_folder / "offer.tvd").string();
    }

    void WriteText(const std::string& path, const std::string& text) { std::ofstream(path, std::ios::binary) << text; }

    std::string ReadText(const std::string& path) {
        std::ifstream in(path, std::ios::binary);
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }

    // The names in the folder: a replacing write must leave no temporary file behind.
    std::vector<std::string> Names() {
        std::vector<std::string> names;
        for (const auto& entry : fs::directory_iterator(m_folder)) names.push_back(entry.path().filename().string());
        return names;
    }

    void Write(CFile& file, const std::string& text) { file.Write(text.data(), static_cast<UINT>(text.size())); }

    fs::path m_folder;
    std::string m_target;
};

}  // namespace

TEST_F(CFileTest, CreatedFileReplacesTheTargetOnlyOnClose) {
    WriteText(m_target, "old");
    CFile file(m_target.c_str(), CFile::modeCreate | CFile::modeWrite | CFile::typeBinary);
    Write(file, "new contents");
    // Mid-write the target still reads old, while the open file already reports the 12 bytes
    // written to it.
    EXPECT_EQ(ReadText(m_target), "old");
    EXPECT_EQ(file.GetLength(), 12u);
    file.Close();
    EXPECT_EQ(ReadText(m_target), "new contents");
    EXPECT_EQ(Names(), std::vector<std::string>{"offer.tvd"});
}

TEST_F(CFileTest, AbandonedWriteLeavesTheOldFile) {
    WriteText(m_target, "old");
    try {
        // Leaving this scope by the throw ends the archive and then the file without Close, and
        // the new contents must be dropped.
        CFile file(m_target.c_str(), CFile::modeCreate | CFile::modeWrite);
        CArchive ar(&file, CArchive::store);
        ar << CString("half of an offer");
        throw CUserException();
    } catch (const CUserException&) {
    }
    EXPECT_EQ(ReadText(m_target), "old");

    CFile aborted(m_target.c_str(), CFile::modeCreate | CFile::modeWrite);
    Write(aborted, "x");
    // Abort drops the unfinished file directly, with the same result as the throw.
    aborted.Abort();
    EXPECT_EQ(ReadText(m_target), "old");
    EXPECT_EQ(Names(), std::vector<std::string>{"offer.tvd"});
}

TEST_F(CFileTest, FailedWriteLeavesTheOldFile) {
    WriteText(m_target, "old");
    // Let the operating system refuse every byte beyond the first 1024 of any file.
    const auto previousHandler = std::signal(SIGXFSZ, SIG_IGN);
    // RLIMIT_FSIZE caps file size for the process; with SIGXFSZ ignored, a write past the cap
    // fails with an error instead of ending the process.
    rlimit previous{};
    getrlimit(RLIMIT_FSIZE, &previous);
    rlimit small = previous;
    small.rlim_cur = 1024;
    // Only the soft limit is lowered, and previous keeps the values to restore.
    setrlimit(RLIMIT_FSIZE, &small);

    CFileException error;
    try {
        CFile file(m_target.c_str(), CFile::modeCreate | CFile::modeWrite);
        CArchive ar(&file, CArchive::store);
        // 100000 bytes is far past the 1024-byte cap, so a write fails before the save completes.
        ar << CString(std::string(100000, 'x'));
        ar.Close();
        file.Close();
        ADD_FAILURE() << "the write did not fail";
    } catch (const CFileException& e) {
        error = e;
    }
    // The limit and the handler are put back before any assertion, so later file writes in the
    // process are not capped.
    setrlimit(RLIMIT_FSIZE, &previous);
    std::signal(SIGXFSZ, previousHandler);

    EXPECT_NE(error.m_cause, CFileException::none);
    EXPECT_EQ(error.m_strFileName, CString(m_target));
    EXPECT_EQ(ReadText(m_target), "old");
    EXPECT_EQ(Names(), std::vector<std::string>{"offer.tvd"});
}

TEST_F(CFileTest, FailedReplaceThrowsAndCleansUp) {
    fs::create_directories(fs::path(m_target) / "inside");  // a folder is never replaced by a file
    // The constructor throws when a folder with contents stands at the target, and no temporary
    // file remains.
    EXPECT_THROW(CFile(m_target.c_str(), CFile::modeCreate | CFile::modeWrite), CFileException);
    EXPECT_TRUE(fs::is_directory(m_target));
    EXPECT_EQ(Names(), std::vector<std::string>{"offer.tvd"});
}

TEST_F(CFileTest, OpenFailuresAreReported) {
    const std::string missing = (m_folder / "missing.tvd").string();
    CFile file;
    CFileException error;
    EXPECT_FALSE(file.Open(missing.c_str(), CFile::modeRead, &error));
    EXPECT_EQ(error.m_cause, CFileException::fileNotFound);
    EXPECT_EQ(error.m_strFileName, CString(missing));
    // The constructor reports the same failure by throwing.
    EXPECT_THROW(CFile(missing.c_str(), CFile::modeRead), CFileException);

    const std::string noFolder = (m_folder / "no" / "such.tvd").string();
    // Creating in a folder that does not exist also gives fileNotFound.
    EXPECT_FALSE(file.Open(noFolder.c_str(), CFile::modeCreate | CFile::modeWrite, &error));
    EXPECT_EQ(error.m_cause, CFileException::fileNotFound);
}

TEST_F(CFileTest, ReadSeekAndLength) {
    WriteText(m_target, "0123456789");
    CFile file(m_target.c_str(), CFile::modeRead | CFile::shareDenyNone);
    EXPECT_EQ(file.GetLength(), 10u);
    char buffer[8] = {};
    EXPECT_EQ(file.Read(buffer, 4), 4u);
    EXPECT_EQ(std::string(buffer, 4), "0123");
    EXPECT_EQ(file.GetPosition(), 4u);
    // Seeking -3 from the end of 10 bytes lands at 7, which Seek returns.
    EXPECT_EQ(file.Seek(-3, CFile::end), 7u);
    // Asking for 8 bytes at position 7 returns the 3 that remain.
    EXPECT_EQ(file.Read(buffer, 8), 3u);
    EXPECT_EQ(std::string(buffer, 3), "789");
    file.SeekToBegin();
    EXPECT_EQ(file.GetPosition(), 0u);
    // A position before the start throws rather than clamping to 0.
    EXPECT_THROW(file.Seek(-1, CFile::begin), CFileException);
}

TEST(CMemFile, GrowsAndReadsBack) {
    CMemFile file;
    file.Write("abc", 3);
    // Seeking to 5, past the 3-byte end, and writing makes the file 6 bytes long, with zeros at
    // offsets 3 and 4.
    file.Seek(5, CFile::begin);
    file.Write("z", 1);
    EXPECT_EQ(file.GetLength(), 6u);
    file.SeekToBegin();
    char buffer[8] = {};
    EXPECT_EQ(file.Read(buffer, 8), 6u);
    EXPECT_EQ(std::string(buffer, 6), std::string("abc\0\0z", 6));
    EXPECT_THROW(file.Seek(-1, CFile::begin), CFileException);
}

TEST(CMemFile, ReadOnlyViewRefusesWrites) {
    static const BYTE data[] = {1, 2, 3};
    // Built over a constant array, the memory file refuses writes by throwing and still reads.
    CMemFile file(data, sizeof data);
    EXPECT_THROW(file.Write("x", 1), CFileException);
    BYTE buffer[3] = {};
    EXPECT_EQ(file.Read(buffer, 3), 3u);
    EXPECT_EQ(buffer[2], 3);
}
