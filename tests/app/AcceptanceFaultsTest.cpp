// What goes wrong with offer files, as the user meets it in the main window: a damaged file and one
// with more than fifteen sites refused on loading, a save into a folder that refuses it and one onto
// a full disk (the file layer made to fail as the system would, and once a real write beyond a
// file-size limit in a child process). Each time the user is told in Hungarian, the offer on screen
// is the one before, the files on disk are as they were, and nothing counts as done.
#include <QCoreApplication>
#include <QProcess>

#include <sys/resource.h>

#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <fstream>
#include <map>
#include <set>
#include <string>

#include "AcceptanceFixture.h"
#include "document/FileHelpers.h"
#include "document/OfferFile.h"
#include "platform/core/CFile.h"

namespace {

using namespace acceptance_test;

// The child run of the real file-size limit finds the test's folder here.
constexpr const char* kChildFolderVariable = "CORVA_FILE_SIZE_LIMIT_FOLDER";

void WriteBytes(const fs::path& path, const std::string& bytes) { std::ofstream(path, std::ios::binary) << bytes; }

// Types over what the edit holds, as a person who selected it all first.
void Retype(CWnd& page, int id, const char* text) {
    ui::Focus(page, id);
    ui::PressKey('A', true);
    ui::Type(page, id, text);
}

std::set<std::string> FilesIn(const fs::path& folder) {
    std::set<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder)) names.insert(entry.path().filename().string());
    return names;
}

// An earlier file under that name is left as it was, and the message says so.
CString SaveFailure(const fs::path& path, int cause, bool earlierFile = true) {
    return CString("Az ajánlat mentése nem sikerült:\n") + path.string().c_str() + "\n" + FileFailureReason(cause) +
           (earlierFile ? "\nA korábbi állomány változatlan." : "");
}

class AcceptanceFaults : public AcceptanceTest {
protected:
    // An offer file as the program writes it, of a party with a number of sites.
    static void WriteOffer(const fs::path& path, const char* party, int sites) {
        g_Offer.ResetAll();
        g_Offer.PartyName = party;
        g_Offer.SiteCount = sites;
        for (int site = 0; site < sites; ++site) g_Offer.Sites[site].BuildingOwn = 1000 * (site + 1);
        SaveOfferFile(path.string().c_str());
        g_Offer.ResetAll();
    }

    // Leaving a changed offer: the question comes, and No ends the run.
    static void LeaveUnsaved(CDialog& window, const char* fileName) {
        doubles::MessageBoxes().ExpectExactly(IDNO, CString("Kívánja menteni ") + fileName + " változásait?");
        ui::Click(window, IDCANCEL);
    }
};

}  // namespace

TEST_F(AcceptanceFaults, FilesThatCannotBeReadOrWrittenLeaveTheOfferAndTheDiskAsTheyWere) {
    const fs::path previous = folder / "elozo.tvd";
    WriteOffer(folder / "egesz.tvd", "Egész Bt", 3);
    const std::string whole = ReadFileBytes(folder / "egesz.tvd");
    fs::remove(folder / "egesz.tvd");
    WriteBytes(folder / "csonka.tvd", whole.substr(0, whole.size() / 2));
    std::string scrambled = whole;
    for (std::size_t i = 16; i < scrambled.size(); i += 7) scrambled[i] = static_cast<char>(~scrambled[i]);
    WriteBytes(folder / "kevert.tvd", scrambled);
    WriteOffer(folder / "tizenhat.tvd", "Sok Telephely Kft", 16);
    std::map<std::string, std::string> unreadable;
    for (const char* name : {"csonka.tvd", "kevert.tvd", "tizenhat.tvd"}) unreadable[name] = ReadFileBytes(folder / name);
    StartAgain("");

    Run([&](CDialog& window, CTavTabCtrl& tabs) {
        // The offer before: typed and saved.
        ui::Type(*tabs.GetPage(1), kBuildingSum, "30000");
        ui::ClickTab(tabs, tabs.GetPageCount() - 2);
        ui::Type(CoverSheet(tabs), kPartyName, "Előző Kft");
        ui::ClickTab(tabs, 1);
        Save(window, previous);
        ASSERT_EQ(window.GetWindowText(), "Corvalinde 2009 [elozo.tvd]");
        const std::string saved = ReadFileBytes(previous);
        const std::string premium = TextOf(window, kPremiumLabel);
        ASSERT_NE(premium, "Díj:0");

        const auto expectOfferOnScreen = [&](const char* sum, const std::string& label) {
            EXPECT_EQ(window.GetWindowText(), "Corvalinde 2009 [elozo.tvd]");
            EXPECT_EQ(tabs.GetItemCount(), 4);
            EXPECT_EQ(DigitsOf(*tabs.GetPage(1), kBuildingSum), sum);
            EXPECT_EQ(TextOf(CoverSheet(tabs), kPartyName), "Előző Kft");
            EXPECT_EQ(TextOf(window, kPremiumLabel), label);
            EXPECT_EQ(ReadFileBytes(previous), saved);
            for (const auto& [name, bytes] : unreadable) EXPECT_EQ(ReadFileBytes(folder / name), bytes) << name;
            EXPECT_EQ(FilesIn(folder), (std::set<std::string>{"csonka.tvd", "elozo.tvd", "kevert.tvd", "tizenhat.tvd"}));
        };

        // Files that cannot be read: the reason, and the offer before stays.
        for (const char* name : {"csonka.tvd", "kevert.tvd", "tizenhat.tvd"}) {
            SCOPED_TRACE(name);
            const fs::path path = folder / name;
            doubles::MessageBoxes().ExpectExactly(
                IDOK, "A(z) " + CString(path.string().c_str()) +
                          " állomány nem tölthető be, mert sérült vagy nem olvasható.\nAz eddigi ajánlat változatlan.");
            Load(window, path);
            doubles::MessageBoxes().Finish();
            expectOfferOnScreen("30000", premium);
            EXPECT_EQ(g_Offer.SiteCount, 1);
            EXPECT_FALSE(g_Offer.DiffersFrom(g_SavedOffer)) << "the offer before is still the one saved";
        }

        // A change, then saves that fail: the change stays on screen and unsaved.
        Retype(*tabs.GetPage(1), kBuildingSum, "45000");
        const std::string changedPremium = TextOf(window, kPremiumLabel);
        EXPECT_NE(changedPremium, premium);
        {
            SCOPED_TRACE("the folder refuses the new file");
            CFileFault refused(CFileFault::open, EACCES);
            doubles::MessageBoxes().ExpectExactly(IDOK, SaveFailure(folder / "uj.tvd", CFileException::accessDenied, false));
            Save(window, folder / "uj.tvd");
            EXPECT_TRUE(refused.Fired());
            doubles::MessageBoxes().Finish();
            expectOfferOnScreen("45000", changedPremium);
        }
        {
            SCOPED_TRACE("the disk is full");
            CFileFault full(CFileFault::write, ENOSPC);
            doubles::MessageBoxes().ExpectExactly(IDOK, SaveFailure(previous, CFileException::diskFull));
            Save(window, previous);
            EXPECT_TRUE(full.Fired());
            doubles::MessageBoxes().Finish();
            expectOfferOnScreen("45000", changedPremium);
        }
        LeaveUnsaved(window, "elozo.tvd");
    });
}

// The full disk for real: the program runs in a child process whose files may not grow beyond
// half the offer, with the signal that the limit raises ignored, so the write itself fails.
TEST_F(AcceptanceFaults, ASaveBeyondARealFileSizeLimitKeepsTheOldFile) {
    const fs::path previous = folder / "elozo.tvd";
    WriteOffer(previous, "Előző Kft", 2);
    const std::string saved = ReadFileBytes(previous);
    const rlim_t limit = saved.size() / 2;

    QProcess child;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(kChildFolderVariable, QString::fromStdString(folder.string()));
    environment.remove("GTEST_OUTPUT");
    child.setProcessEnvironment(environment);
    child.setProcessChannelMode(QProcess::MergedChannels);
    child.setChildProcessModifier([limit] {
        std::signal(SIGXFSZ, SIG_IGN);
        const rlimit fileSize{limit, limit};
        setrlimit(RLIMIT_FSIZE, &fileSize);
    });
    child.start(QCoreApplication::applicationFilePath(),
                {"--gtest_filter=AcceptanceFaults.DISABLED_SaveUnderTheFileSizeLimit", "--gtest_also_run_disabled_tests"});
    ASSERT_TRUE(child.waitForStarted());
    ASSERT_TRUE(child.waitForFinished(120000));
    const std::string output = child.readAll().toStdString();
    EXPECT_EQ(child.exitStatus(), QProcess::NormalExit) << output;
    EXPECT_EQ(child.exitCode(), 0) << output;
    EXPECT_NE(output.find("[  PASSED  ] 1 test"), std::string::npos) << output;
    EXPECT_EQ(ReadFileBytes(previous), saved);
    EXPECT_EQ(FilesIn(folder), std::set<std::string>{"elozo.tvd"}) << "no piece of the new file is left";
}

// Run only as the child of the test above, which sets the limit.
TEST_F(AcceptanceFaults, DISABLED_SaveUnderTheFileSizeLimit) {
    const char* limitedFolder = std::getenv(kChildFolderVariable);
    if (!limitedFolder) GTEST_SKIP() << "run by ASaveBeyondARealFileSizeLimitKeepsTheOldFile";
    folder = limitedFolder;
    const fs::path previous = folder / "elozo.tvd";
    StartAgain("");
    Run([&](CDialog& window, CTavTabCtrl& tabs) {
        Load(window, previous);
        EXPECT_EQ(DigitsOf(*tabs.GetPage(2), kBuildingSum), "2000");
        Retype(*tabs.GetPage(1), kBuildingSum, "45000");
        const std::string premium = TextOf(window, kPremiumLabel);
        doubles::MessageBoxes().ExpectExactly(IDOK, SaveFailure(previous, CFileException::genericException));
        Save(window, previous);
        doubles::MessageBoxes().Finish();
        EXPECT_EQ(window.GetWindowText(), "Corvalinde 2009 [elozo.tvd]");
        EXPECT_EQ(DigitsOf(*tabs.GetPage(1), kBuildingSum), "45000");
        EXPECT_EQ(TextOf(window, kPremiumLabel), premium);
        LeaveUnsaved(window, "elozo.tvd");
    });
}
