// "corvalinde --set-password" run as an administrator runs it: the program itself, placed in a
// folder of the test's own, fed the passwords on its standard input. The password file appears
// beside the executable; the old file survives every refusal and a write that fails.
#include "ShellFixture.h"

#include <QProcess>

#include <sys/resource.h>

#include <algorithm>
#include <csignal>
#include <filesystem>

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
        return FindPasswordHash(levelSwitch);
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
    ASSERT_EQ(RunProgram({"/adm"}, "első\nelső\n").exitCode, 0);
    const CString adm = HashOf("/adm");
    const ProgramRun run = RunProgram({"/kszf"}, "második\nmásodik\n");
    EXPECT_EQ(run.exitCode, 0) << run.err;
    EXPECT_EQ(HashOf("/adm"), adm);
    EXPECT_TRUE(CheckPassword("második", HashOf("/ksz")));
    // Setting a level again replaces its line.
    ASSERT_EQ(RunProgram({"/adm"}, "harmadik\nharmadik\n").exitCode, 0);
    EXPECT_TRUE(CheckPassword("harmadik", HashOf("/adm")));
    EXPECT_TRUE(CheckPassword("második", HashOf("/ksz")));
    const std::string text = ReadFileBytes(PasswordFile());
    EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), 2);
}

// Refusals change nothing: the old file stays byte for byte.
TEST_F(SetPassword, RefusalsLeaveTheFileAsItWas) {
    ASSERT_EQ(RunProgram({"/szf"}, "régi\nrégi\n").exitCode, 0);
    const std::string before = ReadFileBytes(PasswordFile());
    struct Refusal {
        QStringList arguments;
        const char* input;
        int exitCode;
        const char* message;
    } refusals[] = {
        {{"/szf"}, "új\núj2\n", 1, "A két jelszó nem egyezik, a jelszó nem változott."},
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
    ASSERT_EQ(RunProgram({"/adm"}, "régi\nrégi\n").exitCode, 0);
    const std::string before = ReadFileBytes(PasswordFile());
    const ProgramRun run = RunProgram({"/szf"}, "új\núj\n", 64);
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_EQ(run.err, "A jelszófájl írása nem sikerült:\n" + PasswordFile().string() + "\n");
    EXPECT_EQ(ReadFileBytes(PasswordFile()), before);
    // Nothing half-written is left beside it.
    int files = 0;
    for ([[maybe_unused]] const auto& entry : fs::directory_iterator(program.parent_path())) ++files;
    EXPECT_EQ(files, 2);
}
