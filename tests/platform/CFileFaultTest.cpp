// The file layer's fault seam: each kind of operation fails with the errno a test gives, a failed
// replacement leaves the previous file and no temporary file, and the fault ends with its scope.
#include <gtest/gtest.h>

#include <cerrno>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "platform/core/CArchive.h"
#include "platform/core/CFile.h"

namespace fs = std::filesystem;

namespace {

// Each test gets its own emptied folder holding offer.tvd with the bytes old, so Contents and
// Entries can tell whether a failed save touched it.
class CFileFaultTest : public ::testing::Test {
protected:
    void SetUp() override {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        m_folder = fs::path(CORVA_TEST_OUTPUT_DIR) / "CFileFault" / info->name();
        fs::remove_all(m_folder);
        fs::create_directories(m_folder);
        m_target = (m_folder / "offer.tvd").string();
        std::ofstream(m_target, std::ios::binary) << "old";
    }

    std::string Contents() {
        std::ifstream in(m_target, std::ios::binary);
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }

    // More than one entry means a temporary file was left behind.
    size_t Entries() { return static_cast<size_t>(std::distance(fs::directory_iterator(m_folder), {})); }

    // Replaces the target through an archive, as the program's saves do; the cause of the failure,
    // or none.
    int Save(const std::string& text) {
        // The steps follow a full save: the archive's Close writes its buffer, Flush pushes it out
        // and the file's Close replaces the target, so every faulted kind of operation is reached.
        try {
            CFile file(m_target.c_str(), CFile::modeCreate | CFile::modeWrite);
            CArchive ar(&file, CArchive::store);
            ar << CString(text);
            ar.Close();
            file.Flush();
            file.Close();
            return CFileException::none;
        } catch (const CFileException& e) {
            // Every failure must name the target path, not that of any temporary file.
            EXPECT_EQ(e.m_strFileName, CString(m_target));
            return e.m_cause;
        }
    }

    fs::path m_folder;
    std::string m_target;
};

}  // namespace

TEST_F(CFileFaultTest, EachOperationFailsWithItsCauseAndTheOldFileStays) {
    // Each errno maps to a cause: ENOSPC and EDQUOT both give diskFull, while EXDEV on the rename
    // falls to genericException.
    const struct {
        CFileFault::Operation operation;
        int osError;
        int cause;
    } cases[] = {
        {CFileFault::open, EACCES, CFileException::accessDenied},
        {CFileFault::open, ENAMETOOLONG, CFileException::nameTooLong},
        {CFileFault::write, ENOSPC, CFileException::diskFull},
        {CFileFault::write, EIO, CFileException::hardIO},
        {CFileFault::flush, EDQUOT, CFileException::diskFull},
        {CFileFault::rename, EACCES, CFileException::accessDenied},
        {CFileFault::rename, EXDEV, CFileException::genericException},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "operation " << c.operation << ", errno " << c.osError);
        // The fault lives for one loop pass, so each case starts with no fault active.
        CFileFault fault(c.operation, c.osError);
        EXPECT_EQ(Save("new"), c.cause);
        EXPECT_TRUE(fault.Fired());
        EXPECT_EQ(Contents(), "old");
        EXPECT_EQ(Entries(), 1u);
    }
    EXPECT_EQ(Save("new"), CFileException::none);
    // The first byte is the archive's one-byte length 3, so the text starts after it.
    EXPECT_EQ(Contents().substr(1), "new");
}

TEST_F(CFileFaultTest, OnlyTheNextOperationOfTheKindFailsAfterTheOnesLetThrough) {
    // The third argument lets one open of the kind through before the fault fires.
    CFileFault fault(CFileFault::open, ENOENT, 1);
    CFile first;
    EXPECT_TRUE(first.Open(m_target.c_str(), CFile::modeRead));
    EXPECT_FALSE(fault.Fired());
    CFile second;
    CFileException error;
    // With an exception object passed, Open reports through it and returns false; the cause
    // follows the errno, and m_lOsError keeps the raw value.
    EXPECT_FALSE(second.Open(m_target.c_str(), CFile::modeRead, &error));
    EXPECT_EQ(error.m_cause, CFileException::fileNotFound);
    EXPECT_EQ(error.m_lOsError, ENOENT);
    EXPECT_TRUE(fault.Fired());
    CFile third;
    EXPECT_TRUE(third.Open(m_target.c_str(), CFile::modeRead));
}

TEST_F(CFileFaultTest, FaultEndsWithItsScopeAndLeavesMemoryFilesAlone) {
    {
        CFileFault outer(CFileFault::write, ENOSPC);
        {
            // While the inner fault exists it takes the write failures, and a memory-file write
            // does not use it up.
            CFileFault inner(CFileFault::write, EIO);
            CMemFile memory;
            memory.Write("x", 1);
            EXPECT_FALSE(inner.Fired());
            EXPECT_EQ(Save("new"), CFileException::hardIO);
        }
        // Once the inner fault is gone, the outer one applies again.
        EXPECT_EQ(Save("new"), CFileException::diskFull);
        EXPECT_TRUE(outer.Fired());
    }
    EXPECT_EQ(Save("new"), CFileException::none);
}
