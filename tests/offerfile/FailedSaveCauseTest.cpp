// A save that fails tells the user why in the program's words, from the cause of the failure
// itself: a folder the user may not write is not reported as a missing folder.
#include <gtest/gtest.h>

#include <cerrno>
#include <cstdlib>
#include <filesystem>

#include <pwd.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include "document/CTavrin.h"
#include "document/FileHelpers.h"
#include "document/OfferFile.h"
#include "platform/core/CFile.h"

namespace fs = std::filesystem;

namespace {

constexpr const char* kDenied = "A mappába nem lehet írni.";

// A folder of its own under the system's temporary folder, which every user may reach.
class FailedSave : public ::testing::Test {
protected:
    void SetUp() override {
        char pattern[] = "/tmp/corva-save-XXXXXX";
        ASSERT_NE(::mkdtemp(pattern), nullptr);
        m_folder = pattern;
        g_Offer.ResetAll();
        g_Offer.PartyName = "Minta Kft.";
    }
    void TearDown() override {
        ::chmod(m_folder.c_str(), 0700);
        fs::remove_all(m_folder);
        g_Offer.ResetAll();
    }

    // The cause of the save's failure, or none.
    static int Save(const fs::path& path) {
        try {
            SaveOfferFile(CString(path.string()));
            return CFileException::none;
        } catch (const CFileException& e) {
            return e.m_cause;
        }
    }

    size_t Entries() const { return static_cast<size_t>(std::distance(fs::directory_iterator(m_folder), {})); }

    fs::path m_folder;
};

// An ordinary user saving into a folder of mode 0555: the administrator running the tests hands
// the save to a child process that runs as the unprivileged user.
TEST_F(FailedSave, AFolderTheUserMayNotWriteIsNamedSo) {
    ASSERT_EQ(::chmod(m_folder.c_str(), 0555), 0);
    const fs::path path = m_folder / "ajánlat.tvd";
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        if (::geteuid() == 0) {
            const passwd* nobody = ::getpwnam("nobody");
            if (!nobody || ::setgid(nobody->pw_gid) != 0 || ::setuid(nobody->pw_uid) != 0) ::_exit(99);
        }
        ::_exit(Save(path));
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status));
    const int cause = WEXITSTATUS(status);
    ASSERT_NE(cause, 99) << "the child could not become an ordinary user";
    EXPECT_EQ(cause, CFileException::accessDenied);
    EXPECT_STREQ(FileFailureReason(cause), kDenied);
    EXPECT_EQ(Entries(), 0u);
}

// The temporary file the save writes first cannot be created: each cause the file layer knows
// reaches the user, though nothing stands yet under the offer's own name.
TEST_F(FailedSave, TheTemporaryFilesOpenNamesItsCause) {
    const struct {
        const char* name;
        int osError;
        int cause;
        const char* reason;
    } cases[] = {
        {"denied", EACCES, CFileException::accessDenied, kDenied},
        {"missing folder", ENOENT, CFileException::fileNotFound, "A megadott mappa nem létezik."},
        {"full disk", ENOSPC, CFileException::diskFull, "Nincs elég hely a lemezen."},
        {"read-only", EROFS, CFileException::accessDenied, kDenied},
        {"name too long", ENAMETOOLONG, CFileException::nameTooLong, "A megadott fájlnév túl hosszú."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        CFileFault fault(CFileFault::open, c.osError);
        const int cause = Save(m_folder / "új.tvd");
        EXPECT_TRUE(fault.Fired());
        EXPECT_EQ(cause, c.cause);
        EXPECT_STREQ(FileFailureReason(cause), c.reason);
        EXPECT_EQ(Entries(), 0u);
    }
    EXPECT_EQ(Save(m_folder / "új.tvd"), CFileException::none);
    EXPECT_EQ(Entries(), 1u);
}

}  // namespace
