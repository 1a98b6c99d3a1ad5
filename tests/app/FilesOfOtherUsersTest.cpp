// The files beside the program as a user meets them who does not own them or may not write their
// folder: the password file of another user, the administrator's password file this user cannot
// read, a program folder this user may not write. Every refusal names the cause found, and a file
// that cannot be read is neither called damaged nor written over. The tests run as the
// administrator, whom no mode bit stops: a case that needs a user without the rights runs in a
// child process as the ordinary user "nobody", in a folder below the system's temporary folder
// (the build folder may be out of that user's reach).
#include <grp.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "ShellFixture.h"
#include "app/shell/AuthorityProof.h"
#include "app/shell/PasswordFile.h"
#include "app/shell/SetPasswordCommand.h"
#include "platform/testing/TestServices.h"

namespace {

using namespace shell_test;

const std::string kAsAgent = "A program üzletkötői üzemmódban indul.";

// Whether a text is the one expected; the child tells on its standard error how it differs.
bool Same(const std::string& shown, const std::string& expected) {
    if (shown == expected) return true;
    std::fprintf(stderr, "shown:\n%s\nexpected:\n%s\n", shown.c_str(), expected.c_str());
    return false;
}

// The one message box shown since the script began, word for word.
bool OneBoxSaying(const std::string& expected) {
    const auto& shown = doubles::MessageBoxes().Shown();
    if (shown.size() != 1) {
        std::fprintf(stderr, "%zu message boxes shown\n", shown.size());
        return false;
    }
    return Same(shown[0].text.Utf8(), expected);
}

struct SetPasswordRun {
    int exitCode;
    std::string out;
    std::string err;
};
SetPasswordRun SetPassword(const char* levelSwitch, const char* typed) {
    std::istringstream in(typed);
    std::ostringstream out, err;
    const int exitCode = RunSetPasswordCommand({levelSwitch}, in, out, err);
    return {exitCode, out.str(), err.str()};
}

class FilesOfOtherUsers : public ShellTest {
protected:
    void SetUp() override {
        if (::geteuid() != 0) GTEST_SKIP() << "only the administrator can act as another user";
        ShellTest::SetUp();
        char pattern[] = "/tmp/corva-rights-XXXXXX";
        ASSERT_NE(::mkdtemp(pattern), nullptr);
        shared = pattern;
        ASSERT_EQ(::chmod(pattern, 0755), 0);  // every user may look in, only the administrator write
    }
    void TearDown() override {
        if (!shared.empty()) fs::remove_all(shared);
        ShellTest::TearDown();
    }

    // Runs the check in a child process as "nobody", with none of the administrator's groups; the
    // test passes when the check answers true.
    static void ExpectAsAnOrdinaryUser(const std::function<bool()>& check) {
        const auto run = [&check] {
            const passwd* nobody = ::getpwnam("nobody");
            if (!nobody || ::setgroups(0, nullptr) != 0 || ::setgid(nobody->pw_gid) != 0 || ::setuid(nobody->pw_uid) != 0) {
                std::fputs("the child could not become an ordinary user\n", stderr);
                std::_Exit(99);
            }
            std::_Exit(check() ? 0 : 1);
        };
        GTEST_FLAG_SET(death_test_style, "fast");
        EXPECT_EXIT(run(), ::testing::ExitedWithCode(0), "");
    }

    std::string SharedFolder() const { return shared.string() + "/"; }

    fs::path shared;
};

// A password file of a sound line for that level, with the mode given.
void WritePasswordFile(const fs::path& path, const char* levelSwitch, fs::perms mode) {
    std::ofstream(path) << levelSwitch << ' ' << QuickHash("Tölgy-42") << '\n';
    fs::permissions(path, mode);
}

constexpr fs::perms kOwnersOnly = fs::perms::owner_read | fs::perms::owner_write;

}  // namespace

// Another user's file may hold that user's hashes: the start refuses it with its own message, and
// the password command writes it anew for the user who runs it, with the level set now alone. The
// owner decides, not the group: a file of another user in this user's group is refused alike.
TEST_F(FilesOfOtherUsers, APasswordFileOfAnotherUserIsRefusedAndWrittenAnewForThisOne) {
    const passwd* nobody = ::getpwnam("nobody");
    ASSERT_NE(nobody, nullptr);
    const struct {
        const char* name;
        gid_t group;
    } cases[] = {
        {"the other user's group", nobody->pw_gid},
        {"this user's group", ::getegid()},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const fs::path file = folder / kPasswordFileName;
        fs::remove(file);
        WritePasswordFile(file, "/adm", kOwnersOnly);
        ASSERT_EQ(::chown(file.c_str(), nobody->pw_uid, c.group), 0);
        struct stat info {};
        ASSERT_EQ(::stat(file.c_str(), &info), 0);
        ASSERT_EQ(info.st_gid, c.group);
        ASSERT_EQ(info.st_mode & 07777, 0600u);
        PasswordFolderOverride passwords((folder.string() + "/").c_str(), (folder / "corvalinde").string().c_str());

        CommandLine::Set("corvalinde", "/adm");
        doubles::MessageBoxes().ExpectExactly(
            IDOK, ("A jelszófájl egy másik felhasználó tulajdona, ezért a program nem fogadja el:\n" + file.string() +
                   "\nA jelszó újbóli beállítása ennek a felhasználónak írja újra\n"
                   "(a többi szint jelszavát is újra be kell állítani):\n"
                   "'" + (folder / "corvalinde").string() + "' --set-password /adm\n" + kAsAgent).c_str());
        EXPECT_EQ(ProveRequestedLevel(), UserMode::Agent);
        doubles::MessageBoxes().Finish();

        const SetPasswordRun run = SetPassword("/szf", "saját-jelszó\nsaját-jelszó\n");
        EXPECT_EQ(run.exitCode, 0) << run.err;
        EXPECT_EQ(run.err, "A jelszófájl egy másik felhasználó tulajdona, ezért a program ennek a felhasználónak írja újra,\n"
                           "a többi szint jelszava nélkül (azokat is újra be kell állítani):\n" + file.string() + "\n");
        ASSERT_EQ(::stat(file.c_str(), &info), 0);
        EXPECT_EQ(info.st_uid, ::geteuid());
        EXPECT_EQ(info.st_mode & 07777, 0600u);
        CString hash;
        EXPECT_EQ(FindPasswordHash("/szf", hash), PasswordFileState::whole);
        EXPECT_TRUE(CheckPassword("saját-jelszó", hash));
        EXPECT_EQ(FindPasswordHash("/adm", hash), PasswordFileState::whole);
        EXPECT_EQ(hash, "");
    }
}

// The administrator's file is trusted by every user who may read it.
TEST_F(FilesOfOtherUsers, TheAdministratorsReadableFileGivesItsLevels) {
    WritePasswordFile(shared / kPasswordFileName, "/adm", kOwnersOnly | fs::perms::group_read | fs::perms::others_read);
    const std::string folderPath = SharedFolder();
    ExpectAsAnOrdinaryUser([&folderPath] {
        PasswordFolderOverride passwords(folderPath.c_str());
        CString hash;
        return FindPasswordHash("/adm", hash) == PasswordFileState::whole && CheckPassword("Tölgy-42", hash);
    });
}

// A sound file of the administrator's, readable by its owner only: this user is told that it
// cannot read it, at start and by the password command, which asks for no password and leaves
// the file as it was.
TEST_F(FilesOfOtherUsers, AnAdministratorsFileThisUserCannotReadIsNeitherDamagedNorWrittenOver) {
    const fs::path file = shared / kPasswordFileName;
    WritePasswordFile(file, "/adm", kOwnersOnly);
    const std::string before = ReadFileBytes(file);
    const std::string folderPath = SharedFolder();
    const std::string cannotRead = "A jelszófájlt ez a felhasználó nem olvashatja";
    const std::string advice = "Olvasási jogot a fájl tulajdonosa vagy a rendszergazda adhat.";
    ExpectAsAnOrdinaryUser([&] {
        PasswordFolderOverride passwords(folderPath.c_str());
        CommandLine::Set("corvalinde", "/adm");
        doubles::MessageBoxes().Expect(IDOK);
        const bool started = ProveRequestedLevel() == UserMode::Agent &&
                             OneBoxSaying(cannotRead + ":\n" + file.string() + "\n" + advice + "\n" + kAsAgent);
        const SetPasswordRun run = SetPassword("/adm", "új-jelszó\núj-jelszó\n");
        return started && run.exitCode == 1 && Same(run.out, "") &&
               Same(run.err, cannotRead + ", a program nem írja felül, a jelszó nem változott:\n" + file.string() + "\n" +
                                 advice + "\n");
    });
    EXPECT_EQ(ReadFileBytes(file), before);
    EXPECT_EQ(fs::status(file).permissions() & fs::perms::all, kOwnersOnly);
}

TEST_F(FilesOfOtherUsers, SettingAPasswordInAFolderThisUserMayNotWriteSaysSo) {
    const std::string folderPath = SharedFolder();
    const std::string file = (shared / kPasswordFileName).string();
    ExpectAsAnOrdinaryUser([&] {
        PasswordFolderOverride passwords(folderPath.c_str());
        const SetPasswordRun run = SetPassword("/adm", "új-jelszó\núj-jelszó\n");
        return run.exitCode == 1 && Same(run.err, "A jelszófájl írása nem sikerült:\n" + file + "\nA mappába nem lehet írni.\n");
    });
    EXPECT_TRUE(fs::is_empty(shared));
}

// The cover sheet's "Mentés" in a program folder this user may not write: with no file yet, over a
// file anyone may write, and over the administrator's file that is read-only for this user.
TEST_F(FilesOfOtherUsers, ASettingsSaveThisUserMayNotWriteNamesTheCause) {
    const struct {
        const char* name;
        fs::perms mode;  // of a file already there; none for no file
        const char* cause;
    } cases[] = {
        {"no file yet", fs::perms::none, "A mappába nem lehet írni."},
        {"a file anyone may write", fs::perms::all, "A mappába nem lehet írni."},
        {"the administrator's file", kOwnersOnly | fs::perms::group_read | fs::perms::others_read, "A fájl írásvédett."},
    };
    const fs::path file = shared / "Corvalinde.fd";
    const std::string program = (shared / "corvalinde").string();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        fs::remove(file);
        if (c.mode != fs::perms::none) {
            std::ofstream(file, std::ios::binary) << std::string(8, '\0');
            fs::permissions(file, c.mode);
        }
        const std::string before = fs::exists(file) ? ReadFileBytes(file) : "";
        ExpectAsAnOrdinaryUser([&] {
            CommandLine::Set(program.c_str(), "");
            doubles::MessageBoxes().Expect(IDOK);
            g_CoverSheetSettings.Clerk = "Új Ügyintéző";
            return !g_CoverSheetSettings.SaveToFile() &&
                   OneBoxSaying("A beállítások mentése nem sikerült:\n" + file.string() + "\n" + c.cause);
        });
        EXPECT_EQ(fs::exists(file) ? ReadFileBytes(file) : "", before);
        EXPECT_EQ(std::distance(fs::directory_iterator(shared), {}), c.mode == fs::perms::none ? 0 : 1);
    }
}

// A settings file this user may not read is named at start, not taken for an empty one.
TEST_F(FilesOfOtherUsers, ASettingsFileThisUserCannotReadIsNamedAtStart) {
    const fs::path file = shared / "Corvalinde.cfg";
    std::ofstream(file, std::ios::binary) << std::string("\x04" "Kiss" "\0\0\0", 8);
    fs::permissions(file, kOwnersOnly);
    const std::string program = (shared / "corvalinde").string();
    ExpectAsAnOrdinaryUser([&] {
        CommandLine::Set(program.c_str(), "");
        doubles::MessageBoxes().Expect(IDOK);
        g_Config.LoadFromFile();
        return g_Config.ApproverName1.IsEmpty() &&
               OneBoxSaying("A beállítások fájlját ez a felhasználó nem olvashatja:\n" + file.string());
    });
}
