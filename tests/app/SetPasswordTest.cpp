// "corvalinde --set-password" run as an administrator runs it: the program itself, placed in a
// folder of the test's own, fed the passwords on its standard input. The password file appears
// beside the executable; the old file survives every refusal and a write that fails, while a
// damaged file is written anew.
#include "ShellFixture.h"

#include <QProcess>

#include <sys/resource.h>

#include <algorithm>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "app/shell/AuthorityProof.h"
#include "app/shell/PasswordFile.h"
#include "platform/core/CommandLine.h"
#include "platform/testing/TestServices.h"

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
        return Run(QString::fromStdString(program.string()), QStringList{"--set-password"} + arguments, input, fileSizeLimit);
    }

    // Runs a command line as a terminal's shell runs it, the same way.
    ProgramRun RunInShell(const std::string& commandLine, const char* input) const {
        return Run("bash", {"-c", QString::fromStdString(commandLine)}, input);
    }

    ProgramRun Run(const QString& executable, const QStringList& arguments, const char* input,
                   rlim_t fileSizeLimit = RLIM_INFINITY) const {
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
        process.start(executable, arguments);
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
    EXPECT_EQ(run.err, "A jelszófájl írása nem sikerült:\n" + PasswordFile().string() + "\nA fájl írása nem sikerült.\n");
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

// A damaged file is written anew, after the terminal has said so: the other levels' whole lines
// stay, lines cut short or of stray bytes go.
TEST_F(SetPassword, ADamagedFileIsWrittenAnewWithTheOtherLevelsWholeLines) {
    const std::string szf = QuickHash("szakreferens");
    const std::string ksz = QuickHash("kiemelt-szakreferens");
    const struct {
        const char* name;
        std::string bytes;
        std::vector<std::string> kept;
    } cases[] = {
        {"a line cut short", "/szf " + szf + "\n/adm " + CutShort(QuickHash("régi-jelszó")) + "\n", {"/szf " + szf}},
        {"another level's line cut short", "/ksz " + CutShort(ksz) + "\n/szf " + szf, {"/szf " + szf}},
        {"stray bytes between whole lines", "/ksz " + ksz + "\n" + RandomBytes(300) + "\n/szf " + szf + "\n",
         {"/ksz " + ksz, "/szf " + szf}},
        {"stray bytes alone", RandomBytes(64), {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::ofstream(PasswordFile(), std::ios::binary | std::ios::trunc) << c.bytes;
        const ProgramRun run = RunProgram({"/adm"}, "új-jelszó\núj-jelszó\n");
        EXPECT_EQ(run.exitCode, 0) << run.err;
        EXPECT_EQ(run.err, "A jelszófájl sérült, a program újraírja (a többi szint ép jelszavai megmaradnak):\n" +
                               PasswordFile().string() + "\n");
        EXPECT_NE(run.out.find("A(z) /adm kapcsoló jelszava beállítva: "), std::string::npos);
        std::string expected;
        for (const std::string& line : c.kept) expected += line + '\n';
        const std::string text = ReadFileBytes(PasswordFile());
        EXPECT_EQ(text.substr(0, expected.size()), expected);
        EXPECT_TRUE(CheckPassword("új-jelszó", HashOf("/adm")));
        EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), static_cast<long>(c.kept.size()) + 1);
        // A second run finds a whole file and says nothing of it.
        const ProgramRun again = RunProgram({"/ksz"}, "harmadik-jelszó\nharmadik-jelszó\n");
        EXPECT_EQ(again.exitCode, 0);
        EXPECT_EQ(again.err, "");
    }
}

// Whoever may write the file may have put a hash of their own in it: it is written anew for its
// owner alone, with the level set now and no other.
TEST_F(SetPassword, AFileOthersMayWriteIsWrittenAnewForItsOwnerAlone) {
    std::ofstream(PasswordFile()) << "/szf " << QuickHash("valaki-más") << "\n/adm " << QuickHash("valaki-más") << '\n';
    for (const fs::perms writable : {fs::perms::group_write, fs::perms::others_write}) {
        fs::permissions(PasswordFile(), fs::perms::owner_read | fs::perms::owner_write | writable);
        const ProgramRun run = RunProgram({"/adm"}, "saját-jelszó\nsaját-jelszó\n");
        EXPECT_EQ(run.exitCode, 0) << run.err;
        EXPECT_EQ(run.err,
                  "A jelszófájlt a tulajdonosán kívül mások is írhatják, ezért a program csak a tulajdonosa számára írja\n"
                  "újra, a többi szint jelszava nélkül (azokat is újra be kell állítani):\n" +
                      PasswordFile().string() + "\n");
        EXPECT_EQ(fs::status(PasswordFile()).permissions() & fs::perms::all, fs::perms::owner_read | fs::perms::owner_write);
        EXPECT_TRUE(CheckPassword("saját-jelszó", HashOf("/adm")));
        EXPECT_EQ(HashOf("/szf"), "");
        const std::string text = ReadFileBytes(PasswordFile());
        EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), 1);
    }
}

// A folder or a link in the file's place is named, and stays as it was, as does the file a link
// points to; no password is asked for.
TEST_F(SetPassword, AFolderOrALinkInItsPlaceIsNamedAndLeftAlone) {
    const fs::path elsewhere = folder / "elsewhere.pwd";
    const std::string whole = "/adm " + QuickHash("első-jelszó") + "\n";
    const struct {
        const char* name;
        std::function<void()> make;
        const char* what;
        fs::file_type stays;
    } cases[] = {
        {"a folder", [&] { fs::create_directory(PasswordFile()); }, "egy mappa", fs::file_type::directory},
        {"a link to a whole file", [&] {
             std::ofstream(elsewhere) << whole;
             fs::create_symlink(elsewhere, PasswordFile());
         }, "egy szimbolikus hivatkozás", fs::file_type::symlink},
        {"a link to nowhere", [&] { fs::create_symlink(folder / "nincs.pwd", PasswordFile()); }, "egy szimbolikus hivatkozás",
         fs::file_type::symlink},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        fs::remove_all(PasswordFile());
        fs::remove(elsewhere);
        c.make();
        const ProgramRun run = RunProgram({"/szf"}, "új-jelszó\núj-jelszó\n");
        EXPECT_EQ(run.exitCode, 1);
        EXPECT_EQ(run.err, std::string("A jelszófájl helyén ") + c.what +
                               " áll, a program nem írja felül, a jelszó nem változott:\n" + PasswordFile().string() + "\n");
        EXPECT_EQ(run.out, "");
        EXPECT_EQ(fs::symlink_status(PasswordFile()).type(), c.stays);
        if (fs::exists(elsewhere)) {
            EXPECT_EQ(ReadFileBytes(elsewhere), whole);
        }
        EXPECT_FALSE(fs::exists(folder / "nincs.pwd"));
    }
}

// The start names the command that mends the file as the program's own path, quoted for the shell:
// run as it stands from another folder, it rewrites the file beside the program, wherever the
// program was copied, into a folder whose name holds a blank and quotes as well.
TEST_F(SetPassword, TheCommandTheStartNamesRewritesTheFileAsItStands) {
    const fs::path copied = folder / "másolt 'Corvalinde' program";
    fs::create_directories(copied);
    fs::copy_file(program, copied / "corvalinde");
    const fs::path passwordFile = copied / kPasswordFileName;
    std::ofstream(passwordFile, std::ios::binary) << "/adm " << CutShort(QuickHash("régi-jelszó")) << '\n';

    CString message;
    {
        PasswordFolderOverride passwords((copied.string() + "/").c_str(), (copied / "corvalinde").string().c_str());
        CommandLine::Set("corvalinde", "/adm");
        doubles::MessageBoxes().Expect(IDOK, "A jelszófájl sérült:");
        EXPECT_EQ(ProveRequestedLevel(), UserMode::Agent);
        ASSERT_EQ(doubles::MessageBoxes().Shown().size(), 1u);
        message = doubles::MessageBoxes().Shown()[0].text;
    }
    // The message's line before its last is the command, quoted by hand here.
    const std::string text = message.Utf8();
    const std::size_t commandEnd = text.rfind('\n');
    const std::size_t commandStart = text.rfind('\n', commandEnd - 1) + 1;
    const std::string command = text.substr(commandStart, commandEnd - commandStart);
    EXPECT_EQ(command, "'" + folder.string() + "/másolt '\\''Corvalinde'\\'' program/corvalinde' --set-password /adm");
    EXPECT_EQ(text.substr(0, commandStart), "A jelszófájl sérült:\n" + passwordFile.string() +
                                                "\nA jelszó újbóli beállítása kijavítja (a többi szint ép jelszavai megmaradnak):\n");
    EXPECT_EQ(text.substr(commandEnd), "\nA program üzletkötői üzemmódban indul.");

    const ProgramRun run = RunInShell(command, "új-jelszó\núj-jelszó\n");
    EXPECT_EQ(run.exitCode, 0) << run.err;
    EXPECT_NE(run.out.find("A(z) /adm kapcsoló jelszava beállítva: " + passwordFile.string()), std::string::npos);
    PasswordFolderOverride passwords((copied.string() + "/").c_str());
    CString hash;
    EXPECT_EQ(FindPasswordHash("/adm", hash), PasswordFileState::whole);
    EXPECT_TRUE(CheckPassword("új-jelszó", hash));
    EXPECT_FALSE(fs::exists(folder / kPasswordFileName));
}
