// "corvalinde --set-password" run as an administrator runs it: the program itself, placed in a
// folder of the test's own, fed the passwords on its standard input. The password file appears
// beside the executable; the old file survives every refusal and a write that fails.
#include "ShellFixture.h"

#include <QProcess>

#include <sys/resource.h>

#include <algorithm>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <functional>

#include "app/shell/PasswordFile.h"

namespace {

using namespace shell_test;

struct ProgramRun {
    int exitCode;
    std::string out;
    std::string err;
};


class SetPassword : public ::testing::Test {
protected:
    void SetUp() override {
        folder = FreshTestFolder("set_password");
        fs::create_directories(folder / "bin");
        program = folder / "bin" / "corvalinde";
        std::error_code linked;
        fs::create_hard_link(CORVA_PROGRAM, program, linked);
        if (linked) fs::copy_file(CORVA_PROGRAM, program);
    }

    // Runs the program with the arguments and the input, without any display to open a window
    // on; a file-size limit makes its writes fail.
    ProgramRun RunProgram(const QStringList& arguments, const char* input, rlim_t fileSizeLimit = RLIM_INFINITY) const {
        QProcess process;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        for (const char* name : {"QT_QPA_PLATFORM", "DISPLAY", "WAYLAND_DISPLAY"}) environment.remove(name);
        process.setProcessEnvironment(environment);
        process.setWorkingDirectory(QString::fromStdString(folder.string()));  // not the program's folder
        process.setChildProcessModifier([fileSizeLimit] {
            if (fileSizeLimit == RLIM_INFINITY) return;
            std::signal(SIGXFSZ, SIG_IGN);
            const rlimit limit{fileSizeLimit, fileSizeLimit};
            setrlimit(RLIMIT_FSIZE, &limit);
        });
        process.start(QString::fromStdString(program.string()), QStringList{"--set-password"} + arguments);
        EXPECT_TRUE(process.waitForStarted());
        process.write(input);
        process.closeWriteChannel();
        EXPECT_TRUE(process.waitForFinished(60000));
        return {process.exitCode(), process.readAllStandardOutput().toStdString(), process.readAllStandardError().toStdString()};
    }

    CString HashOf(const char* levelSwitch) const {
        PasswordFolderOverride passwords((program.parent_path().string() + "/").c_str());
        CString hash;
        FindPasswordHash(levelSwitch, hash);
        return hash;
    }

    fs::path PasswordFile() const { return program.parent_path() / kPasswordFileName; }

    fs::path folder;
    fs::path program;
};

}  // namespace

TEST_F(SetPassword, TheSameTypedTwiceSetsItBesideTheProgram) {
    const ProgramRun run = RunProgram({"/adm"}, "Tölgy-42\nTölgy-42\n");
    EXPECT_EQ(run.exitCode, 0) << run.err;
    EXPECT_NE(run.out.find("Az új jelszó (/adm): "), std::string::npos);
    EXPECT_NE(run.out.find("A(z) /adm kapcsoló jelszava beállítva: " + PasswordFile().string()), std::string::npos);
    EXPECT_EQ(run.out.find("Tölgy"), std::string::npos);  // never shown
    EXPECT_FALSE(fs::exists(folder / kPasswordFileName));  // not in the current folder
    const CString hash = HashOf("/adm");
    EXPECT_TRUE(hash.Left(10) == "$argon2id$") << hash.GetString();
    EXPECT_TRUE(CheckPassword("Tölgy-42", hash));
    EXPECT_FALSE(CheckPassword("tölgy-42", hash));
    EXPECT_EQ(ReadFileBytes(PasswordFile()).find("Tölgy"), std::string::npos);
}

TEST_F(SetPassword, ASecondLevelKeepsTheFirst) {
    ASSERT_EQ(RunProgram({"/adm"}, "első-jelszó\nelső-jelszó\n").exitCode, 0);
    const CString adm = HashOf("/adm");
    const ProgramRun run = RunProgram({"/kszf"}, "második-jelszó\nmásodik-jelszó\n");
    EXPECT_EQ(run.exitCode, 0) << run.err;
    EXPECT_EQ(HashOf("/adm"), adm);
    EXPECT_TRUE(CheckPassword("második-jelszó", HashOf("/ksz")));
    // Setting a level again replaces its line, without the old password.
    ASSERT_EQ(RunProgram({"/adm"}, "harmadik\nharmadik\n").exitCode, 0);
    EXPECT_TRUE(CheckPassword("harmadik", HashOf("/adm")));
    EXPECT_TRUE(CheckPassword("második-jelszó", HashOf("/ksz")));
    const std::string text = ReadFileBytes(PasswordFile());
    EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), 2);
}

// Refusals change nothing: the old file stays byte for byte.
TEST_F(SetPassword, RefusalsLeaveTheFileAsItWas) {
    ASSERT_EQ(RunProgram({"/szf"}, "régi-jelszó\nrégi-jelszó\n").exitCode, 0);
    const std::string before = ReadFileBytes(PasswordFile());
    struct Refusal {
        QStringList arguments;
        const char* input;
        int exitCode;
        const char* message;
    } refusals[] = {
        {{"/szf"}, "új-jelszó\núj-jelszó2\n", 1, "A két jelszó nem egyezik, a jelszó nem változott."},
        // Seven characters in eight bytes.
        {{"/szf"}, "rövid-7\nrövid-7\n", 1, "A jelszó legalább 8 karakterből álljon, a jelszó nem változott."},
        {{"/szf"}, "\n\n", 1, "Üres jelszó nem állítható be."},
        {{"/szf"}, "", 1, "Üres jelszó nem állítható be."},
        {{"/szf", "titok"}, "", 2, "Használat: corvalinde --set-password /adm|/szf|/ksz"},
        {{"/kvx"}, "", 2, "Használat: corvalinde --set-password /adm|/szf|/ksz"},
        {{}, "", 2, "Használat: corvalinde --set-password /adm|/szf|/ksz"},
    };
    for (const Refusal& refusal : refusals) {
        SCOPED_TRACE(refusal.message);
        const ProgramRun run = RunProgram(refusal.arguments, refusal.input);
        EXPECT_EQ(run.exitCode, refusal.exitCode);
        EXPECT_EQ(run.err, std::string(refusal.message) + "\n");
        EXPECT_EQ(ReadFileBytes(PasswordFile()), before);
    }
}

TEST_F(SetPassword, AWriteThatFailsIsToldAndKeepsTheOldFile) {
    ASSERT_EQ(RunProgram({"/adm"}, "régi-jelszó\nrégi-jelszó\n").exitCode, 0);
    const std::string before = ReadFileBytes(PasswordFile());
    const ProgramRun run = RunProgram({"/szf"}, "új-jelszó\núj-jelszó\n", 64);
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_EQ(run.err, "A jelszófájl írása nem sikerült:\n" + PasswordFile().string() + "\n");
    EXPECT_EQ(ReadFileBytes(PasswordFile()), before);
    // Nothing half-written is left beside it.
    int files = 0;
    for ([[maybe_unused]] const auto& entry : fs::directory_iterator(program.parent_path())) ++files;
    EXPECT_EQ(files, 2);
}

// The hashes invite guessing offline: only the user who runs the program may read them, whatever
// mode the file had before.
TEST_F(SetPassword, TheFileIsTheOwnersAloneOnEveryWrite) {
    const auto mode = [this] { return fs::status(PasswordFile()).permissions() & fs::perms::all; };
    ASSERT_EQ(RunProgram({"/adm"}, "első-jelszó\nelső-jelszó\n").exitCode, 0);
    EXPECT_EQ(mode(), fs::perms::owner_read | fs::perms::owner_write);
    fs::permissions(PasswordFile(), fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read |
                                        fs::perms::others_read);
    const ProgramRun run = RunProgram({"/szf"}, "második-jelszó\nmásodik-jelszó\n");
    EXPECT_EQ(run.exitCode, 0) << run.err;
    EXPECT_EQ(mode(), fs::perms::owner_read | fs::perms::owner_write);
    EXPECT_TRUE(CheckPassword("első-jelszó", HashOf("/adm")));
}

// A file that cannot be read as the program writes it is not written over: the user is told, and
// the file, or the link in its place and the file it points to, stay as they were.
TEST_F(SetPassword, ADamagedFileOrALinkInItsPlaceIsLeftAlone) {
    const std::string hash = QuickHash("első-jelszó");
    const fs::path elsewhere = folder / "elsewhere.pwd";
    const struct {
        const char* name;
        std::function<void()> make;
    } cases[] = {
        {"a damaged hash", [&] { std::ofstream(PasswordFile()) << "/adm " << hash.substr(0, 30) << '\n'; }},
        {"a line of another form", [&] { std::ofstream(PasswordFile()) << "/adm " << hash << "\nadm=1\n"; }},
        {"a link", [&] {
             std::ofstream(elsewhere) << "/adm " << hash << '\n';
             fs::create_symlink(elsewhere, PasswordFile());
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        fs::remove(PasswordFile());
        c.make();
        const std::string before = ReadFileBytes(PasswordFile());
        const ProgramRun run = RunProgram({"/szf"}, "új-jelszó\núj-jelszó\n");
        EXPECT_EQ(run.exitCode, 1);
        EXPECT_EQ(run.err, "A jelszófájl nem olvasható, a jelszó nem változott:\n" + PasswordFile().string() + "\n");
        EXPECT_EQ(ReadFileBytes(PasswordFile()), before);
    }
    EXPECT_TRUE(fs::is_symlink(PasswordFile()));
}
