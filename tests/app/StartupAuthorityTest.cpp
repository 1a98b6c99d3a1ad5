// Start-up with its authority proof, run as a person meets it: the password dialog when the command
// line asks for a level, the declaration, the main window, Ctrl+F12 for the about box, Esc. Each
// case gives the command line, what the password file beside the executable holds and what the
// person types, and checks the level the program runs at, the command line every later search
// reads, the about box's words and the message boxes shown.
#include <cstring>
#include <fstream>
#include <string>
#include <utility>
#include <vector>

#include "ShellFixture.h"
#include "app/shell/AboutBoxIds.h"
#include "app/shell/PasswordDialogIds.h"
#include "app/shell/AuthorityProof.h"
#include "app/shell/CTavrinApp.h"
#include "app/shell/PasswordFile.h"
#include "app/shell/UserLevel.h"
#include "platform/core/VirtualKeys.h"
#include "platform/gui/testing/Screenshot.h"
#include "platform/testing/TestServices.h"

namespace {

using namespace shell_test;

// The wrong tries in the table differ from this only by case or by a trailing blank, so the match
// must be exact.
constexpr const char* kPassword = "Tölgy-42";
// A null entry marks the cancel button; ProveWith compares against it before typing.
constexpr const char* kCancel = nullptr;  // "Tovább üzletkötőként" instead of a password

// Each value is one state of the password file beside the executable, as WriteHashFile lays it
// out.
enum class HashFile {
    None, Szf, SzfAndAdm, Ksz, Adm, Damaged, DamagedSzfAndAdm, CutAdm, RandomBytes, AdmWritableByGroup, AdmWritableByOthers,
    Link, Folder, AdmInCurrentFolderOnly
};

// Link and Folder return before any file is opened. Every other kind, including None and any kind
// without its own case, creates the file; with no case, the file stays empty.
void WriteHashFile(const fs::path& folder, HashFile kind) {
    // Every valid line carries the hash of the same password, so any case with the right level's
    // line accepts kPassword.
    const std::string hash = QuickHash(kPassword);
    if (kind == HashFile::Link) {  // a valid file elsewhere, reached through a link in its place
        std::ofstream(folder / "elsewhere.pwd") << "/adm " << hash << '\n';
        // The link's target is a valid /adm file, so the link itself is the only reason to refuse
        // it.
        fs::create_symlink(folder / "elsewhere.pwd", folder / kPasswordFileName);
        return;
    }
    if (kind == HashFile::Folder) {
        fs::create_directory(folder / kPasswordFileName);
        return;
    }
    std::ofstream file(folder / kPasswordFileName, std::ios::binary);
    switch (kind) {
    case HashFile::Szf: file << "/szf " << hash << '\n'; break;
    case HashFile::SzfAndAdm: file << "/szf " << hash << "\n/adm " << hash << '\n'; break;
    case HashFile::Ksz: file << "/ksz " << hash << '\n'; break;
    case HashFile::Adm: file << "/adm " << hash << '\n'; break;
    // Only the first 30 characters of the hash: the line's format is kept, its value cut.
    case HashFile::Damaged: file << "/adm " << hash.substr(0, 30) << '\n'; break;
    case HashFile::DamagedSzfAndAdm: file << "/szf " << hash.substr(0, 30) << "\n/adm " << hash << '\n'; break;
    // The /adm line is last and has no closing line break.
    case HashFile::CutAdm: file << "/szf " << hash << "\n/adm " << CutShort(hash); break;
    case HashFile::RandomBytes: file << RandomBytes(200); break;
    case HashFile::AdmWritableByGroup:
    case HashFile::AdmWritableByOthers: file << "/adm " << hash << '\n'; break;
    default: break;
    }
    // Closed before the permissions change and before the test reads the bytes it later compares.
    file.close();
    // Owner read and write, plus write for the group or for others. The other kinds keep the
    // default permissions.
    const fs::perms mine = fs::perms::owner_read | fs::perms::owner_write;
    if (kind == HashFile::AdmWritableByGroup) fs::permissions(folder / kPasswordFileName, mine | fs::perms::group_write);
    if (kind == HashFile::AdmWritableByOthers) fs::permissions(folder / kPasswordFileName, mine | fs::perms::others_write);
}

// One row of the start-up table. remaining is the command-line text later searches see, aboutText
// is the level name in the about box, and boxes are the message box texts in the order shown.
struct StartCase {
    const char* name;
    const char* commandLine;
    HashFile hashFile;
    std::vector<const char*> typed;  // one entry per "Belépés"; kCancel for the agent's button
    UserMode level;
    const char* remaining;
    const char* aboutText;
    std::vector<std::string> boxes;  // "{file}" stands for the password file's path, "{program}" for the program's
};

const char* const kThreeFailures = "Háromszor hibás jelszót adott meg.\nA program üzletkötői üzemmódban indul.";
const char* const kNoAdmPassword = "A(z) /adm kapcsolóhoz nincs jelszó beállítva.\nA program üzletkötői üzemmódban indul.";
// What each state of the password file tells, and the command that mends it: the program's own,
// quoted for the shell.
std::string Unusable(const char* why, const char* mend, const char* levelSwitch) {
    // Builds the why line, the file path, the mending advice, the program's command and the
    // fallback line. For program /c/bin/corvalinde and /adm, the command line reads
    // '/c/bin/corvalinde' --set-password /adm.
    return std::string(why) + "\n{file}\n" + mend + "\n'{program}' --set-password " + levelSwitch +
           "\nA program üzletkötői üzemmódban indul.";
}
const std::string kDamagedAdm = Unusable(
    "A jelszófájl sérült:", "A jelszó újbóli beállítása kijavítja (a többi szint ép jelszavai megmaradnak):", "/adm");
const std::string kDamagedSzf = Unusable(
    "A jelszófájl sérült:", "A jelszó újbóli beállítása kijavítja (a többi szint ép jelszavai megmaradnak):", "/szf");
const std::string kWritableByOthers =
    Unusable("A jelszófájlt a tulajdonosán kívül mások is írhatják, ezért a program nem fogadja el:",
             "A jelszó újbóli beállítása csak a tulajdonosa számára írja újra\n"
             "(a többi szint jelszavát is újra be kell állítani):",
             "/adm");
const std::string kLinkInPlace =
    Unusable("A jelszófájl helyén egy szimbolikus hivatkozás áll:", "Törölje, majd állítsa be a jelszót:", "/adm");
const std::string kFolderInPlace = Unusable("A jelszófájl helyén egy mappa áll:", "Törölje, majd állítsa be a jelszót:", "/adm");

// Noteworthy rows: with /szf /adm only the first switch is proved and /adm is dropped, leaving
// "/szf ". Three near-miss passwords end in agent mode with the switch gone. A damaged line of
// another level does not block a whole /adm line. Rows that expect no dialog reach agent mode from
// the file alone.
const StartCase kCases[] = {
    {"no switch", "", HashFile::Adm, {}, UserMode::Agent, "", "Üzletkötői üzemmód", {}},
    {"/kvx is a mode", "/kvx", HashFile::None, {}, UserMode::Agent, "/kvx", "Üzletkötői üzemmód", {}},
    {"/szf right", "/szf", HashFile::Szf, {kPassword}, UserMode::Specialist, "/szf", "Szakreferensi üzemmód", {}},
    {"/kszf right", "/kszf", HashFile::Ksz, {kPassword}, UserMode::SeniorSpecialist, "/kszf", "Kiemelt szakreferensi üzemmód", {}},
    {"/szf /adm right", "/szf /adm", HashFile::SzfAndAdm, {kPassword}, UserMode::Specialist, "/szf ", "Szakreferensi üzemmód", {}},
    {"/adm wrong thrice", "/adm", HashFile::Adm, {"rossz", "tölgy-42", "Tölgy-42 "}, UserMode::Agent, "", "Üzletkötői üzemmód", {kThreeFailures}},
    {"/adm wrong then right", "/adm /kvx", HashFile::Adm, {"rossz", kPassword}, UserMode::HeadOffice, "/adm /kvx", "ZIZ üzemmód", {}},
    {"/adm cancelled", "/adm", HashFile::Adm, {kCancel}, UserMode::Agent, "", "Üzletkötői üzemmód", {}},
    {"/adm without a hash file", "/adm", HashFile::None, {}, UserMode::Agent, "", "Üzletkötői üzemmód", {kNoAdmPassword}},
    {"/adm with another level's hash", "/adm", HashFile::Szf, {}, UserMode::Agent, "", "Üzletkötői üzemmód", {kNoAdmPassword}},
    {"/adm with a damaged hash", "/adm", HashFile::Damaged, {}, UserMode::Agent, "", "Üzletkötői üzemmód", {kDamagedAdm}},
    {"/adm with its line cut short", "/adm", HashFile::CutAdm, {}, UserMode::Agent, "", "Üzletkötői üzemmód", {kDamagedAdm}},
    {"/adm in stray bytes", "/adm", HashFile::RandomBytes, {}, UserMode::Agent, "", "Üzletkötői üzemmód", {kDamagedAdm}},
    {"/szf damaged, /adm whole", "/adm", HashFile::DamagedSzfAndAdm, {kPassword}, UserMode::HeadOffice, "/adm", "ZIZ üzemmód", {}},
    {"/szf damaged, itself asked", "/szf", HashFile::DamagedSzfAndAdm, {}, UserMode::Agent, "", "Üzletkötői üzemmód", {kDamagedSzf}},
    {"/adm, its group may write", "/adm", HashFile::AdmWritableByGroup, {}, UserMode::Agent, "", "Üzletkötői üzemmód", {kWritableByOthers}},
    {"/adm, others may write", "/adm", HashFile::AdmWritableByOthers, {}, UserMode::Agent, "", "Üzletkötői üzemmód", {kWritableByOthers}},
    {"/adm through a link", "/adm", HashFile::Link, {}, UserMode::Agent, "", "Üzletkötői üzemmód", {kLinkInPlace}},
    {"/adm file is a folder", "/adm", HashFile::Folder, {}, UserMode::Agent, "", "Üzletkötői üzemmód", {kFolderInPlace}},
    {"/adm hash only in the current folder", "/adm", HashFile::AdmInCurrentFolderOnly, {}, UserMode::Agent, "", "Üzletkötői üzemmód", {kNoAdmPassword}},
};

// Types each password in turn; a wrong one must leave the edit empty and say so.
void ProveWith(CDialog& dialog, const StartCase& start) {
    // Checks the title, that the level label names the requested level, and that the
    // wrong-password label is hidden before any try.
    EXPECT_EQ(dialog.GetWindowText(), "Jogosultság igazolása");
    EXPECT_EQ(dialog.GetDlgItem(password_dialog::kLevelName)->GetWindowText(), LevelName(RequestedUserMode()));
    EXPECT_FALSE(dialog.GetDlgItem(password_dialog::kWrongPassword)->IsWindowVisible());
    for (const char* typed : start.typed) {
        if (typed == kCancel) {
            ui::Click(dialog, IDCANCEL);
            return;
        }
        ui::Type(dialog, password_dialog::kPassword, typed);
        ui::Click(dialog, IDOK);
        // The dialog may end here on a right password or a final wrong one; any remaining entries
        // are not typed.
        if (dialog.HasEnded()) return;
        EXPECT_EQ(dialog.GetDlgItem(password_dialog::kPassword)->GetWindowText(), "");
        EXPECT_EQ(dialog.GetDlgItem(password_dialog::kWrongPassword)->GetWindowText(), "Hibás jelszó.");
        EXPECT_TRUE(dialog.GetDlgItem(password_dialog::kWrongPassword)->IsWindowVisible());
    }
}

class StartupAuthority : public ShellTest {};

}  // namespace

TEST_F(StartupAuthority, TheLevelIsTheProvenOneAndOnlyItsSwitchStays) {
    int number = 0;
    for (const StartCase& start : kCases) {
        SCOPED_TRACE(start.name);
        // A numbered folder per case, so one case's password file or link cannot reach the next.
        const fs::path caseFolder = folder / ("case" + std::to_string(++number));
        const fs::path moduleFolder = caseFolder / "bin";
        const fs::path startFolder = caseFolder / "start";
        fs::create_directories(moduleFolder);
        fs::create_directories(startFolder);
        const bool currentFolderOnly = start.hashFile == HashFile::AdmInCurrentFolderOnly;
        // That kind puts a valid /adm file in the start folder and nothing in the program's
        // folder. The expected "no password" box shows the file is read beside the executable, not
        // from the current folder.
        WriteHashFile(currentFolderOnly ? startFolder : moduleFolder, currentFolderOnly ? HashFile::Adm : start.hashFile);
        const fs::path hashFile = moduleFolder / kPasswordFileName;
        // Snapshot of the bytes, so the proof can be shown to leave the file unchanged.
        const std::string hashFileBefore = fs::is_regular_file(hashFile) ? ReadFileBytes(hashFile) : std::string();
        const fs::path program = moduleFolder / "corvalinde";
        // Points the password lookup at this case's program folder and names its program for the
        // {program} placeholder.
        PasswordFolderOverride passwordFolder((moduleFolder.string() + "/").c_str(), program.string().c_str());
        // Started by a bare name: the settings are those of the current folder.
        const fs::path previousFolder = fs::current_path();
        // Restored right after InitInstance, before the checks.
        fs::current_path(startFolder);
        CommandLine::Set("corvalinde", start.commandLine);
        g_ProductInfoShown = 0;

        std::vector<std::string> boxesExpected;
        for (std::string box : start.boxes) {
            // Replaces the first occurrence of each placeholder with its path. The result is both
            // queued as an OK-answered box and kept for the final comparison.
            for (const auto& [placeholder, path] : {std::pair{"{file}", hashFile}, std::pair{"{program}", program}}) {
                const std::size_t at = box.find(placeholder);
                if (at != std::string::npos) box.replace(at, std::strlen(placeholder), path.string());
            }
            boxesExpected.push_back(box);
            doubles::MessageBoxes().Expect(IDOK, box.c_str());
        }
        // A case that types nothing expects no password dialog at all.
        if (!start.typed.empty())
            doubles::Dialogs().Expect(kPasswordDialog, [&start](CDialog& dialog) { ProveWith(dialog, start); });
        CString aboutText;
        ExpectMainWindow([&aboutText](CDialog& window) {
            doubles::Dialogs().Expect(kAboutBox, [&aboutText](CDialog& about) {
                aboutText = about.GetDlgItem(about_box::kLevelName)->GetWindowText();
                ui::Click(about, IDOK);
            });
            // The about box is armed before Ctrl+F12. Focus returns to the main window before Esc,
            // so Esc closes that window and not the about box.
            ui::Focus(window, IDCANCEL);
            ui::PressKey(VK_F12, true);
            ui::Focus(window, IDCANCEL);  // back in the main window after the about box
            ui::PressKey(VK_ESCAPE);
        });
        // The main window ran modally and ended, so InitInstance reports that the application
        // should not go on running.
        EXPECT_FALSE(app.InitInstance());
        fs::current_path(previousFolder);

        EXPECT_EQ(g_UserMode, start.level);
        EXPECT_EQ(CommandLine::GetText(), start.remaining);
        EXPECT_EQ(aboutText, start.aboutText);
        std::vector<std::string> boxes;
        for (const auto& box : doubles::MessageBoxes().Shown()) boxes.push_back(box.text.Utf8());
        EXPECT_EQ(boxes, boxesExpected);
        if (fs::is_regular_file(hashFile)) {
            // Only a regular file is compared: no state, damaged or refused, may be rewritten by
            // the proof.
            EXPECT_EQ(ReadFileBytes(hashFile), hashFileBefore);
        }
        doubles::MessageBoxes().Finish();
        doubles::Dialogs().Finish();
        // No main window is left after Esc.
        EXPECT_EQ(app.m_pMainWnd, nullptr);
    }
}

// The program folder comes from the first argument: the settings and the default offer lie there.
TEST_F(StartupAuthority, StartUpReadsTheSettingsBesideTheProgramAndNamesTheOffer) {
    CKonfig approvers;
    approvers.ApproverName1 = "Kovács Éva";
    approvers.ApproverPosition2 = "igazgató";
    // The start folder is set before saving, so the settings file lands where start-up reads it.
    StartFromFolder("");
    ASSERT_TRUE(approvers.SaveToFile());
    {
        std::ofstream damaged(folder / "Corvalinde.fd", std::ios::binary);
        damaged << "\x05" << "ab";  // a text that ends before its stated length
    }
    // Set beforehand so the empty value afterwards proves the damaged file cleared it.
    g_CoverSheetSettings.Clerk = "előző";

    ExpectMainWindow([](CDialog& window) {
        // The title names the default offer file, which is never created.
        EXPECT_EQ(window.GetWindowText(), "Corvalinde 2009 [Corvalinde1.tvd]");
        window.EndDialog(IDCANCEL);
    });
    app.InitInstance();
    EXPECT_EQ(g_AppVersion, "1.37.1");
    EXPECT_EQ(g_AppTitle, "Corvalinde 20180222");
    EXPECT_EQ(g_OfferFileName, "Corvalinde1.tvd");
    EXPECT_EQ(g_OfferFilePath, (folder / "Corvalinde1.tvd").string().c_str());
    EXPECT_EQ(g_Config.ApproverName1, "Kovács Éva");
    EXPECT_EQ(g_Config.ApproverPosition2, "igazgató");
    // The main window hands the approvers to the offer.
    EXPECT_EQ(g_Offer.ApproverName1, "Kovács Éva");
    EXPECT_EQ(g_Offer.ApproverPosition2, "igazgató");
    // The damaged cover-sheet file left its texts empty and the print colours set.
    EXPECT_EQ(g_CoverSheetSettings.Clerk, "");
    // The print colours keep values of their own even though the file was damaged.
    EXPECT_EQ(g_CoverSheetSettings.PrintColours[2], RGB(130, 215, 255));
}

TEST_F(StartupAuthority, TheProofShowsTheLevelAndHidesThePassword) {
    // A wrong try, then a different password typed but not sent. The screenshot shows the level
    // and the hidden text, then cancel drops to agent mode and removes /szf.
    doubles::Dialogs().Expect(kPasswordDialog, [this](CDialog& dialog) {
        ui::Type(dialog, password_dialog::kPassword, "rossz");
        ui::Click(dialog, IDOK);
        ui::Type(dialog, password_dialog::kPassword, "titok");
        EXPECT_TRUE(ui::SaveScreenshot(dialog, (folder.parent_path() / "dialog_239_password.png").string().c_str()));
        ui::Click(dialog, IDCANCEL);
    });
    WriteHashFile(folder, HashFile::Szf);
    PasswordFolderOverride passwordFolder((folder.string() + "/").c_str());
    CommandLine::Set("corvalinde", "/szf");
    EXPECT_EQ(ProveRequestedLevel(), UserMode::Agent);
    EXPECT_EQ(CommandLine::GetText(), "");
}

// The program's own path is no part of the command line that switches are searched in.
TEST_F(StartupAuthority, AFolderNamedLikeASwitchAsksForNoLevel) {
    // The path holds /adm and /szf as folder names but no arguments, so no level is asked for and
    // no box is shown.
    CommandLine::Set("/opt/adm/szf/corvalinde", "");
    EXPECT_EQ(ProveRequestedLevel(), UserMode::Agent);
    EXPECT_TRUE(doubles::MessageBoxes().Shown().empty());
}

// Started by a bare name, the program names itself in the command by the full path of its
// executable, which the shell finds from any folder.
TEST_F(StartupAuthority, TheCommandNamesTheRunningExecutableWhateverItWasStartedAs) {
    // The damaged file yields the box whose command must name the program.
    WriteHashFile(folder, HashFile::Damaged);
    PasswordFolderOverride passwordFolder((folder.string() + "/").c_str());
    CommandLine::Set("corvalinde", "/szf");
    doubles::MessageBoxes().Expect(IDOK, "A jelszófájl sérült:");
    EXPECT_EQ(ProveRequestedLevel(), UserMode::Agent);
    ASSERT_EQ(doubles::MessageBoxes().Shown().size(), 1u);
    // The canonical path of the running executable, which the command must contain even though the
    // program was set up by the bare name "corvalinde".
    const std::string executable = fs::canonical("/proc/self/exe").string();
    EXPECT_NE(doubles::MessageBoxes().Shown()[0].text.Utf8().find("\n'" + executable + "' --set-password /szf\n"),
              std::string::npos)
        << doubles::MessageBoxes().Shown()[0].text.Utf8();
}
