// Loading and saving offers from the main window, with real offer files in the test's own folder
// and the file dialogs and message boxes scripted: what is accepted and refused, what a failed load
// or save leaves, the name a save proposes, who saved, the question before a load, and a KVX offer.
#include <cerrno>
#include <optional>
#include <string>

#include "ShellFixture.h"
#include "app/pages/CDlgAjanlat.h"
#include "app/pages/CoverSheetIds.h"
#include "app/shell/MainWindowIds.h"
#include "site/SiteSheetIds.h"
#include "app/pages/CDlgKalkulacio.h"
#include "app/pages/OfferPageIds.h"
#include "app/shell/OfferFileCommands.h"
#include "app/shell/PageTransfer.h"
#include "document/FileHelpers.h"
#include "document/OfferFile.h"
#include "engine/CEngedelyezes.h"
#include "platform/core/CFile.h"
#include "platform/core/FileDialog.h"
#include "platform/gui/CButton.h"
#include "platform/gui/CComboBox.h"
#include "platform/testing/TestServices.h"
#include "tests/offerfile/RecordBlockWriter.h"

namespace {

using namespace shell_test;

using main_window::kKvxBox;
using main_window::kLoadButton;
using main_window::kSaveButton;
using cover_sheet::kPartyName;

// Valid only for the main window that RunMainWindow hands to a script, since the dialog is cast to
// CTavrinDlg without a check.
CTavTabCtrl& TabsOf(CDialog& window) { return static_cast<CTavrinDlg&>(window).Tabs(); }

// The cover sheet is always the second-to-last tab, after the site sheets and before the general
// data page; with three sites there are six tabs, so it is page 4.
CDlgKalkulacio& CoverSheetOf(CDialog& window) {
    CTavTabCtrl& tabs = TabsOf(window);
    return static_cast<CDlgKalkulacio&>(*tabs.GetPage(tabs.GetPageCount() - 2));
}

// Shows the cover sheet as a click on its tab does.
CDlgKalkulacio& OpenCoverSheet(CDialog& window) {
    // Clicking the tab shows the page before it is returned, so typed text reaches a visible page
    // as it would for a user; CoverSheetOf alone does not change the selection.
    CTavTabCtrl& tabs = TabsOf(window);
    ui::ClickTab(tabs, tabs.GetPageCount() - 2);
    return CoverSheetOf(window);
}

// Reads the edit control, not g_Offer, so tests can compare what the page shows with what the
// document holds.
CString ShownPartyName(CDialog& window) { return CoverSheetOf(window).GetDlgItem(kPartyName)->GetWindowText(); }

// Joins the tab labels with "|", adding the separator before every label but the first; an offer
// with two sites gives five labels, as ExpectPreviousOfferKept expects.
std::string TabTexts(CTavTabCtrl& tabs) {
    std::string texts;
    for (int i = 0; i < tabs.GetItemCount(); ++i) texts += (i ? "|" : "") + tabs.GetItemText(i).Utf8();
    return texts;
}

// The stream is a temporary, so it is closed and flushed at the end of this statement, before any
// following line reads the file.
void WriteBytes(const fs::path& path, const std::string& bytes) { std::ofstream(path, std::ios::binary) << bytes; }

// Runs each test against the main window in the test's own folder; tests set globals and queue
// dialog answers before calling Run, and TearDown puts back the globals that loads change.
class OfferFiles : public ShellTest {
protected:
    void SetUp() override {
        ShellTest::SetUp();
        // Set before the window starts; LoadingAsksAboutAChangedOfferFirst sets it again after
        // ResetProgramState for the same reason.
        g_ProductInfoShown = 1;
        StartFromFolder("");
        // A reset keeps the version of the file last read; a new offer has none.
        g_Offer.LoadVersion = g_SavedOffer.LoadVersion = 0;
    }
    // Closes the scripted file dialogs and message boxes, then restores the load origin and the
    // print approval, because loads in a test change both and the next test expects an own file
    // and no approval.
    void TearDown() override {
        doubles::FileDialogs().Finish();
        doubles::MessageBoxes().Finish();
        g_FileOrigin = FileOrigin::OwnFile;
        g_PrintApproved = 0;
        ShellTest::TearDown();
    }

    fs::path PathOf(const char* name) const { return folder / name; }
    // Same path as PathOf, as a CString, so it can be compared with the program's globals and
    // dialog requests.
    CString CPathOf(const char* name) const { return PathOf(name).string().c_str(); }

    // An offer file written by the program itself, of a party and a number of sites.
    fs::path WriteOffer(const char* name, const char* party, int sites = 1) const {
        // Writes through the global offer, so it must run before Run; the reset first keeps fields
        // from an earlier write out of this file, and the reset after leaves a blank offer for the
        // test.
        g_Offer.ResetAll();
        g_Offer.PartyName = party;
        g_Offer.SiteCount = sites;
        // Site 0 gets 1000, site 1 gets 2000 and site 2 gets 3000, the values that the load tests
        // check to confirm that each site was read back in its place.
        for (int site = 0; site < sites; ++site) g_Offer.Sites[site].BuildingOwn = 1000 * (site + 1);
        SaveOfferFile(CPathOf(name));
        g_Offer.ResetAll();
        return PathOf(name);
    }

    // A KVX offer as head office or a "/kvx" user saves it; the command line is left with "/kvx".
    void WriteKvxOffer(const char* name) const {
        // The program path is placed in the test folder so that saves and proposals stay inside
        // it; the "/kvx" option remains set for every later step of the test.
        CommandLine::Set((folder / "corvalinde").string().c_str(), "/kvx");
        g_Offer.ResetAll();
        g_Offer.KvxMode = 1;
        g_Offer.PartyName = "Pláza Kft";
        SaveOfferFile(CPathOf(name));
        g_Offer.ResetAll();
    }

    // Loads through the button: the open dialog answers with the file.
    static void Load(CDialog& window, const fs::path& path) {
        // The answer is queued before the click because the open dialog is shown during the click.
        doubles::FileDialogs().ExpectPath(path.string().c_str());
        ui::Click(window, kLoadButton);
    }

    // If the script has not ended the window, it is closed with IDCANCEL so that RunMainWindow
    // returns; the script is captured by reference, which holds because it runs within this call.
    static void Run(const std::function<void(CDialog&)>& script) {
        RunMainWindow([&script](CDialog& window) {
            script(window);
            if (!window.HasEnded()) window.EndDialog(IDCANCEL);
        }, nullptr);
    }

    // What an offer loaded from "elozo.tvd" leaves, untouched by what follows.
    void ExpectPreviousOfferKept(CDialog& window) const {
        // Checks the document, the shown page, the two site tabs, the title, the stored path and
        // the snapshot together, so a refused load that changed any one of them fails.
        EXPECT_EQ(g_Offer.PartyName, "Előző Kft");
        EXPECT_EQ(g_Offer.SiteCount, 2);
        EXPECT_EQ(g_Offer.Sites[1].BuildingOwn, 2000);
        EXPECT_EQ(ShownPartyName(window), "Előző Kft");
        EXPECT_EQ(TabTexts(TabsOf(window)), "Ajánlat|Részletező_1|Részletező_2|Fedlap|Általános adatok");
        EXPECT_EQ(window.GetWindowText(), "Corvalinde 2009 [elozo.tvd]");
        EXPECT_EQ(g_OfferFilePath, CPathOf("elozo.tvd"));
        EXPECT_FALSE(g_Offer.DiffersFrom(g_SavedOffer)) << "the snapshot is the previous offer's";
    }
};

}  // namespace

// ---- What a save proposes and records ----

TEST(OfferFileNames, TheProposedNameTakesThePartysNameInTheFileNameOnly) {
    // With no current path, the proposal goes in the program's folder from the command line.
    CommandLine::Set("/progs/corva/corvalinde", "");
    const struct {
        const char* current;
        const char* party;
        const char* proposed;
    } cases[] = {
        {"", "Alfa Bt", "/progs/corva/Alfa Bt.tvd"},
        {"", "", "/progs/corva/Corvalinde1.tvd"},
        {"", "A/B: C.", "/progs/corva/A_B_ C.tvd"},
        {"", "Ügyes*Kft", "/progs/corva/Ügyes_Kft.tvd"},
        {"", "\"Bé?ta\" <Bt> | Zrt", "/progs/corva/_Bé_ta_ _Bt_ _ Zrt.tvd"},
        {"", " . ", "/progs/corva/Corvalinde1.tvd"},
        {"/x/Corvalinde1/Corvalinde1.tvd", "Alfa", "/x/Corvalinde1/Alfa.tvd"},
        {"/x/Corvalinde1/ajanlat.tvd", "Alfa", "/x/Corvalinde1/ajanlat.tvd"},
        {"/x/harom.dmv", "Alfa", "/x/harom.tvd"},
        {"/x/Corvalinde1 másolat.pdf", "Béta", "/x/Béta másolat.tvd"},
    };
    // Each of / : * ? " < > | becomes "_" and a trailing dot is dropped ("A/B: C." gives "A_B_
    // C"); a name of only spaces and dots, or an empty one, gives the default name. A current file
    // keeps its folder and takes the tvd extension; only a file name holding the default name
    // takes the party's name, so "/x/Corvalinde1/ajanlat.tvd" is kept as it is.
    for (const auto& c : cases) EXPECT_EQ(ProposedOfferPath(c.current, c.party), c.proposed) << c.current << " / " << c.party;
}

// The match ignores case and surrounding spaces but is exact otherwise, so "tvdx" is refused.
TEST(OfferFileNames, OnlyOwnAndPredecessorExtensionsAreRead) {
    EXPECT_EQ(OfferFileOrigin("tvd"), FileOrigin::OwnFile);
    EXPECT_EQ(OfferFileOrigin(" TVD "), FileOrigin::OwnFile);
    EXPECT_EQ(OfferFileOrigin("Dmv"), FileOrigin::PredecessorFile);
    for (const char* other : {"", "txt", "tvdx", "pdf"}) EXPECT_FALSE(OfferFileOrigin(other)) << other;
}

// Bits are only ever added; a senior specialist is recorded as an agent is.
TEST(OfferFileNames, EverySaveAddsWhoSaved) {
    // "/adm" alone adds 0b010 and copies both approval words into the head-office fields. With
    // "/szf" also given, 0b100 is added and nothing is copied. With no option, or with "/ksz" or
    // "/kszf", 0b001 is added to whatever bits were already set.
    const struct {
        const char* commandLine;
        int bitsBefore;
        int bitsAfter;
        bool headOfficeCopy;
    } cases[] = {
        {"", 0, 0b001, false},
        {"/ksz", 0, 0b001, false},
        {"/kszf", 0b010, 0b011, false},
        {"/szf /adm", 0, 0b100, false},
        {"/adm", 0b001, 0b011, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.commandLine);
        CommandLine::Set("corvalinde", c.commandLine);
        // A fresh offer on the heap, apart from g_Offer, so that RecordSaver works only on the
        // object passed to it.
        auto offer = std::make_unique<CTavrin>();
        offer->SavedByFlags = c.bitsBefore;
        // Values that a new offer does not hold, so that a copy into the head-office fields can be
        // told apart from zero.
        offer->ApprovalFlagsA = 0x1234;
        offer->ApprovalFlagsB = 1;
        RecordSaver(*offer);
        EXPECT_EQ(offer->SavedByFlags, c.bitsAfter);
        EXPECT_EQ(offer->HeadOfficeFlagsA, c.headOfficeCopy ? 0x1234 : 0);
        EXPECT_EQ(offer->HeadOfficeFlagsB, c.headOfficeCopy ? 1 : 0);
    }
    // Clears the options so that later tests do not run with the last case's "/adm".
    CommandLine::Set("", "");
}

// ---- Loading ----

TEST_F(OfferFiles, LoadingReplacesTheOfferItsPagesTitleAndSnapshot) {
    // The upper-case extension is accepted on load, and the title keeps the name as written; the
    // read-only permissions show that a load needs only read access.
    const fs::path file = WriteOffer("Harom.TVD", "Alfa Bt", 3);
    fs::permissions(file, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
    Run([&](CDialog& window) {
        ui::Type(OpenCoverSheet(window), cover_sheet::kClerk, "Ügyes Ödön");
        // Copying the pages into the document and the snapshot makes the offer count as unchanged,
        // so the load asks no question first.
        CopyAllPagesToDocument(TabsOf(window));
        g_SavedOffer.CopyFrom(g_Offer);  // as if just saved: no question
        Load(window, file);
        CTavTabCtrl& tabs = TabsOf(window);
        EXPECT_EQ(TabTexts(tabs), "Ajánlat|Részletező_1|Részletező_2|Részletező_3|Fedlap|Általános adatok");
        // After a load, the first site sheet (index 1) is selected both in the tab control and in
        // GetCurrentTabIndex.
        EXPECT_EQ(tabs.GetCurSel(), 1);
        EXPECT_EQ(GetCurrentTabIndex(), 1);
        EXPECT_TRUE(tabs.GetPage(1)->IsWindowVisible());
        EXPECT_EQ(g_Offer.Sites[2].BuildingOwn, 3000);
        EXPECT_EQ(ShownPartyName(window), "Alfa Bt");
        EXPECT_EQ(window.GetWindowText(), "Corvalinde 2009 [Harom.TVD]");
        EXPECT_EQ(g_OfferFilePath, CPathOf("Harom.TVD"));
        EXPECT_EQ(g_OfferFileName, "Harom.TVD");
        // The user's own texts stay as the page held them.
        EXPECT_EQ(CoverSheetOf(window).GetDlgItem(cover_sheet::kClerk)->GetWindowText(), "Ügyes Ödön");
        // The clerk is held in g_CoverSheetSettings and not in the offer file, so the load does
        // not overwrite it.
        EXPECT_EQ(g_CoverSheetSettings.Clerk, "Ügyes Ödön");
        ui::Click(window, IDCANCEL);
        EXPECT_TRUE(window.HasEnded()) << "an offer just loaded is left without a question";
    });
    // The load opens exactly one dialog: an open dialog started in the folder with "*.tvd",
    // offering both the own and the predecessor extension.
    ASSERT_EQ(doubles::FileDialogs().Requests().size(), 1u);
    const FileDialogRequest& request = doubles::FileDialogs().Requests()[0];
    EXPECT_TRUE(request.open);
    EXPECT_EQ(request.defExt, "tvd");
    EXPECT_EQ(request.fileName, (folder / "*.tvd").string().c_str());
    EXPECT_TRUE(request.flags & OFN_HIDEREADONLY);
    EXPECT_EQ(request.filter,
              "Corvalinde-Vagyonbiztosítás (*.tvd)|*.tvd|Dun Marel Vagyonbiztosítás (*.dmv)|*.dmv|All Files (*.*)|*.*||");
    EXPECT_EQ(g_FileOrigin, FileOrigin::OwnFile);
}

// Every refused or damaged file leaves the offer that was open, with its pages, tabs, title, path
// and snapshot, and is told once: by the reader when it said why, else by the load.
TEST_F(OfferFiles, ARefusedOrDamagedFileKeepsThePreviousOffer) {
    // The files: the previous offer, a three-site file cut in half, a sixteen-site offer, a whole
    // valid file under a .txt name, and a KVX offer. The window is started again afterwards
    // because the writers changed g_Offer and the command line.
    const fs::path previous = WriteOffer("elozo.tvd", "Előző Kft", 2);
    const std::string whole = ReadFileBytes(WriteOffer("egesz.tvd", "Alfa Bt", 3));
    WriteBytes(PathOf("csonka.tvd"), whole.substr(0, whole.size() / 2));
    WriteOffer("tizenhat.tvd", "Sok Telephely Kft", 16);
    WriteBytes(PathOf("szoveg.txt"), whole);
    WriteKvxOffer("kvx.tvd");
    StartFromFolder("");

    // The damaged-file message names the full path, so it is built for each file.
    const auto damaged = [this](const char* name) {
        return "A(z) " + CPathOf(name) + " állomány nem tölthető be, mert sérült vagy nem olvasható.\nAz eddigi ajánlat változatlan.";
    };
    const struct {
        const char* file;
        CString message;
    } cases[] = {
        {"szoveg.txt", "Nem megfelelő formátumú a megnyitandó állomány!"},
        {"csonka.tvd", damaged("csonka.tvd")},
        {"tizenhat.tvd", damaged("tizenhat.tvd")},
        {"hianyzik.tvd", damaged("hianyzik.tvd")},
        {"kvx.tvd", "A file visszatöltése csak bizonyos üzemmódokban lehetséges!"},
    };
    Run([&](CDialog& window) {
        Load(window, previous);
        for (const auto& c : cases) {
            SCOPED_TRACE(c.file);
            // Each case expects exactly one box and closes the queue before the checks, so a
            // second message, or none, fails that case.
            doubles::MessageBoxes().ExpectExactly(IDOK, c.message);
            Load(window, PathOf(c.file));
            doubles::MessageBoxes().Finish();
            ExpectPreviousOfferKept(window);
        }
    });
}

// A file of the predecessor product: its activities do not carry over.
TEST_F(OfferFiles, APredecessorFileLosesItsActivitiesAndSavesAsAnOwnFile) {
    // Only the first site has a building value; each site has a different activity code, so the
    // test can show that all of them are cleared rather than one.
    const std::vector<testfile::SiteValues> sites = {{.activity = 10, .buildingOwn = 100}, {.activity = 20}, {.activity = 30}};
    const std::vector<BYTE> bytes =
        testfile::WholeFile(68, {.items = {{&CTavrin::PartyName, CString("Dun Kft")}}, .sites = sites, .predecessorFile = true});
    WriteBytes(PathOf("harom.dmv"), std::string(bytes.begin(), bytes.end()));
    // Queued before Run because the conversion notice appears during the load.
    doubles::MessageBoxes().ExpectExactly(IDOK,
        "Az Dunmarel -> Corvalinde konverzió során a tevékenységi kódok törlésre kerültek, kérem ismét állítsa be a "
        "megfelelő tevékenységi kód értéket.");
    Run([&](CDialog& window) {
        Load(window, PathOf("harom.dmv"));
        EXPECT_EQ(TabTexts(TabsOf(window)), "Ajánlat|Részletező_1|Részletező_2|Részletező_3|Fedlap|Általános adatok");
        for (int site = 0; site < 3; ++site) EXPECT_EQ(g_Offer.Sites[site].ActivityIndex, -1) << site;
        EXPECT_EQ(g_Offer.Sites[0].BuildingOwn, 100);
        EXPECT_EQ(window.GetWindowText(), "Corvalinde 2009 [harom.dmv]");
        EXPECT_EQ(g_FileOrigin, FileOrigin::PredecessorFile);
        // The save dialog is cancelled, since only its proposal is checked: the predecessor file's
        // name with the own extension, as the second request after the load's.
        doubles::FileDialogs().ExpectCancel();
        ui::Click(window, kSaveButton);
    });
    ASSERT_EQ(doubles::FileDialogs().Requests().size(), 2u);
    EXPECT_EQ(doubles::FileDialogs().Requests()[1].fileName, CPathOf("harom.tvd"));
}

// A loaded offer's text longer than its field takes is kept whole and copied back unchanged.
TEST_F(OfferFiles, APartyNameLongerThanTheFieldComesThroughWhole) {
    // Ninety characters, longer than the field takes.
    const std::string ninety(90, 'H');
    const fs::path file = WriteOffer("hosszu.tvd", ninety.c_str());
    Run([&](CDialog& window) {
        Load(window, file);
        EXPECT_EQ(ShownPartyName(window), ninety.c_str());
        ui::Click(window, IDCANCEL);
        // Leaving asks nothing, so showing the long name did not count as a change.
        EXPECT_TRUE(window.HasEnded()) << "nothing changed, nothing asked";
    });
    // After the window closes, the document still holds all ninety characters, and no box was
    // shown.
    EXPECT_EQ(g_Offer.PartyName, ninety.c_str());
    EXPECT_TRUE(doubles::MessageBoxes().Shown().empty());
}

// "/kvx": the box follows each loaded offer.
TEST_F(OfferFiles, TheKvxBoxFollowsTheLoadedOffer) {
    WriteKvxOffer("kvx.tvd");
    const fs::path ordinary = WriteOffer("rendes.tvd", "Rendes Bt");
    Run([&](CDialog& window) {
        // The box and the activity button are fetched once and checked after both loads.
        auto* box = static_cast<CButton*>(window.GetDlgItem(kKvxBox));
        CWnd& activityButton = *TabsOf(window).GetPage(1)->GetDlgItem(site_sheet::kActivityButtonId);
        Load(window, PathOf("kvx.tvd"));
        EXPECT_EQ(g_KvxMode, 1);
        EXPECT_EQ(box->GetCheck(), BST_CHECKED);
        EXPECT_FALSE(activityButton.IsWindowEnabled()) << "the shopping centre's activity stays";
        CWnd& kvxNote = *TabsOf(window).GetPage(0)->GetDlgItem(offer_page::kKvxBaseNote);
        // The style bit is tested rather than IsWindowVisible, because after a load the offer page
        // is hidden behind the site sheet and IsWindowVisible would report false for any control
        // on it.
        EXPECT_TRUE(kvxNote.GetStyle() & WS_VISIBLE) << "the offer page's KVX note";
        Load(window, ordinary);
        EXPECT_EQ(g_KvxMode, 0);
        EXPECT_EQ(box->GetCheck(), BST_UNCHECKED);
        // The activity button is looked up again after the second load.
        EXPECT_TRUE(TabsOf(window).GetPage(1)->GetDlgItem(site_sheet::kActivityButtonId)->IsWindowEnabled());
        EXPECT_FALSE(kvxNote.GetStyle() & WS_VISIBLE);
    });
}

// ---- Saving ----

TEST_F(OfferFiles, SavingProposesThePartysNameAndRecordsTheSave) {
    // The program folder comes from the command line, so the proposed "Alfa Bt.tvd" lands in the
    // test folder.
    CommandLine::Set((folder / "corvalinde").string().c_str(), "/ksz");
    g_AppVersion = "1.37.1";
    const CString target = CPathOf("Alfa Bt.tvd");
    doubles::FileDialogs().ExpectPath(target);
    Run([&](CDialog& window) {
        ui::Type(OpenCoverSheet(window), kPartyName, "Alfa Bt");
        ui::Click(window, kSaveButton);
        EXPECT_EQ(window.GetWindowText(), "Corvalinde 2009 [Alfa Bt.tvd]");
        EXPECT_EQ(g_OfferFilePath, target);
        ui::Click(window, IDCANCEL);
        EXPECT_TRUE(window.HasEnded()) << "just saved: no question";
    });
    // The save dialog is a save request with an overwrite prompt, and its filter offers only the
    // own extension.
    ASSERT_EQ(doubles::FileDialogs().Requests().size(), 1u);
    const FileDialogRequest& request = doubles::FileDialogs().Requests()[0];
    EXPECT_FALSE(request.open);
    EXPECT_EQ(request.fileName, target);
    EXPECT_EQ(request.defExt, "tvd");
    EXPECT_TRUE(request.flags & OFN_OVERWRITEPROMPT);
    EXPECT_EQ(request.filter, "Corvalinde-Vagyonbiztosítás (*.tvd)|*.tvd|All Files (*.*)|*.*||");

    // Reading the written file back shows what was stored: the name, the saver bit for "/ksz", and
    // a stamp that begins with g_AppVersion.
    g_Offer.ResetAll();
    LoadOfferFile(target);
    EXPECT_EQ(g_Offer.PartyName, "Alfa Bt");
    EXPECT_EQ(g_SaverFlags, 1) << "a senior specialist saves as an agent does";
    EXPECT_EQ(g_Offer.SaveStamp, "1.37.1-(20180222)");
}

// The party's name goes into the proposed file name fit for one; the program's folder keeps its
// name even when it is "Corvalinde1".
TEST_F(OfferFiles, TheProposedNameIsSafeAndLeavesTheFolderAlone) {
    // The program folder itself is named like the default file, so the case "Corvalinde1 Kft"
    // shows that a party name containing the default name is kept whole.
    const fs::path programFolder = folder / "Corvalinde1";
    fs::create_directories(programFolder);
    CommandLine::Set((programFolder / "corvalinde").string().c_str(), "");
    const struct {
        const char* party;
        const char* proposed;
    } cases[] = {{"A/B: C.", "A_B_ C.tvd"},
                 {"Ügyes*Kft", "Ügyes_Kft.tvd"},
                 {"Corvalinde1 Kft", "Corvalinde1 Kft.tvd"},
                 {"..", "Corvalinde1.tvd"}};
    Run([&](CDialog& window) {
        CDlgKalkulacio& cover = OpenCoverSheet(window);
        for (const auto& c : cases) {
            SCOPED_TRACE(c.party);
            cover.SetDlgItemText(kPartyName, c.party);
            // Each save is cancelled, so nothing is written and the next click again starts with
            // no current file; back() is that click's request.
            doubles::FileDialogs().ExpectCancel();
            ui::Click(window, kSaveButton);
            EXPECT_EQ(doubles::FileDialogs().Requests().back().fileName, (programFolder / c.proposed).string().c_str());
        }
    });
}

TEST_F(OfferFiles, WithoutAProductLiabilityLimitNothingIsWritten) {
    doubles::MessageBoxes().ExpectExactly(IDOK,
        "Ellenőrizze az ajánlati szintű adatoknál a termék/szolgáltatói felelősségbiztosításhoz tartozó kártérítési "
        "limit értékét\nvagy jelölje, ha nem kíván ilyen módozatot kötni.");
    Run([](CDialog& window) {
        // No limit is chosen (-1) and declining is not ticked, so the save is refused with the
        // message and no save dialog opens.
        g_Offer.Header.ProductLiabilityLimitChoice = -1;
        g_Offer.Header.NoProductLiability = 0;
        // Pushes the document into the offer page, page 0, so that the page the save reads holds
        // these values.
        CopyDocumentToPage(TabsOf(window), 0, true);
        ui::Click(window, kSaveButton);
    });
    EXPECT_TRUE(doubles::FileDialogs().Requests().empty());
    EXPECT_EQ(g_OfferFilePath, "");
}

// The file system refuses the write: the old file keeps its bytes, nothing counts as saved, and the
// exit question's Yes keeps the window open.
TEST_F(OfferFiles, ASaveTheFileSystemRefusesKeepsTheOldFile) {
    const fs::path file = WriteOffer("regi.tvd", "Régi Bt");
    const std::string before = ReadFileBytes(file);
    const CString path = CPathOf("regi.tvd");
    Run([&](CDialog& window) {
        Load(window, file);
        ui::Type(OpenCoverSheet(window), kPartyName, " és társa");

        // The fault applies while this object lives and makes the next write fail with "disk
        // full".
        CFileFault full(CFileFault::write, ENOSPC);
        doubles::MessageBoxes().Expect(IDYES, "Kívánja menteni regi.tvd változásait?");
        doubles::FileDialogs().ExpectPath(path);
        doubles::MessageBoxes().ExpectExactly(IDOK, CString("Az ajánlat mentése nem sikerült:\n") + path + "\n" +
                                                        FileFailureReason(CFileException::diskFull) +
                                                        "\nA korábbi állomány változatlan.");
        // Leaving asks about the change; Yes runs the save, which fails, so the window stays open,
        // the snapshot keeps the loaded party name and the file on disk keeps its old bytes.
        ui::Click(window, IDCANCEL);
        EXPECT_TRUE(full.Fired());
        EXPECT_FALSE(window.HasEnded());
        EXPECT_EQ(window.GetWindowText(), "Corvalinde 2009 [regi.tvd]");
        EXPECT_TRUE(g_Offer.DiffersFrom(g_SavedOffer));
        EXPECT_EQ(g_SavedOffer.PartyName, "Régi Bt");
    });
    EXPECT_EQ(ReadFileBytes(file), before);
}

// A failed save names the cause it met, and speaks of the earlier file only where there was one.
TEST_F(OfferFiles, AFailedSaveNamesItsCauseAndAnEarlierFileOnlyWhereOneWas) {
    const fs::path readOnly = WriteOffer("irasvedett.tvd", "Régi Bt");
    fs::permissions(readOnly, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
    const fs::path earlier = WriteOffer("regi.tvd", "Régi Bt");
    const struct {
        const char* name;
        fs::path path;
        CFileFault::Operation fault;
        // Only the read-only case has no injected fault.
        int osError;  // 0: no fault, the file system itself refuses
        const char* ending;
    } cases[] = {
        {"a read-only file", readOnly, CFileFault::open, 0, "A fájl írásvédett.\nA korábbi állomány változatlan."},
        {"a folder that refuses a new file", PathOf("uj.tvd"), CFileFault::open, EACCES, "A mappába nem lehet írni."},
        {"a full disk under a new name", PathOf("uj.tvd"), CFileFault::write, ENOSPC, "Nincs elég hely a lemezen."},
        {"a full disk over an earlier file", earlier, CFileFault::write, ENOSPC,
         "Nincs elég hely a lemezen.\nA korábbi állomány változatlan."},
    };
    const std::string readOnlyBefore = ReadFileBytes(readOnly);
    const std::string earlierBefore = ReadFileBytes(earlier);
    Run([&](CDialog& window) {
        ui::Type(OpenCoverSheet(window), kPartyName, "Új Kft");
        for (const auto& c : cases) {
            SCOPED_TRACE(c.name);
            const CString path = c.path.string().c_str();
            doubles::FileDialogs().ExpectPath(path);
            doubles::MessageBoxes().ExpectExactly(IDOK, CString("Az ajánlat mentése nem sikerült:\n") + path + "\n" + c.ending);
            std::optional<CFileFault> fault;
            // The fault applies only within its own case, since the optional is destroyed at the
            // end of each iteration.
            if (c.osError) fault.emplace(c.fault, c.osError);
            ui::Click(window, kSaveButton);
            if (fault) {
                EXPECT_TRUE(fault->Fired());
            }
            doubles::MessageBoxes().Finish();
        }
    });
    // No case changed an existing file or left a new "uj.tvd" behind.
    EXPECT_EQ(ReadFileBytes(readOnly), readOnlyBefore);
    EXPECT_EQ(ReadFileBytes(earlier), earlierBefore);
    EXPECT_FALSE(fs::exists(PathOf("uj.tvd")));
}

TEST_F(OfferFiles, ExitYesWithTheSaveCancelledKeepsTheWindowOpen) {
    g_Offer.PartyName = "Változott";
    // With no file yet, the question names the default file.
    doubles::MessageBoxes().Expect(IDYES, "Kívánja menteni Corvalinde1.tvd változásait?");
    doubles::FileDialogs().ExpectCancel();
    Run([](CDialog& window) {
        // With one site the tabs are offer page, site sheet, cover sheet and general data, so page
        // 2 is the cover sheet; it now shows the changed name, and leaving asks.
        CopyDocumentToPage(TabsOf(window), 2, true);
        ui::Click(window, IDCANCEL);
        EXPECT_FALSE(window.HasEnded());
    });
}

// Loading asks about a changed offer first, as leaving does.
TEST_F(OfferFiles, LoadingAsksAboutAChangedOfferFirst) {
    const fs::path other = WriteOffer("masik.tvd", "Másik Zrt");
    const struct {
        const char* name;
        int answer;
        bool saveDialogSaves;  // Yes: the save dialog answers with a path, else it is cancelled
        bool loads;
    } cases[] = {
        {"Cancel stops", IDCANCEL, false, false},
        {"No goes on", IDNO, false, true},
        {"Yes with the save cancelled stops", IDYES, false, false},
        {"Yes saves, then loads", IDYES, true, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case starts from a fresh program and removes the target, so whether the file exists
        // afterwards shows whether Yes really saved.
        ResetProgramState();
        g_ProductInfoShown = 1;
        StartFromFolder("");
        fs::remove(PathOf("valtozott.tvd"));
        Run([&](CDialog& window) {
            ui::Type(OpenCoverSheet(window), kPartyName, "Változott");
            doubles::MessageBoxes().ExpectExactly(c.answer, "Kívánja menteni Corvalinde1.tvd változásait?");
            if (c.answer == IDYES) {
                // Yes saves under "valtozott.tvd", not under the proposed name; the open dialog is
                // queued only when the load goes on.
                if (c.saveDialogSaves) doubles::FileDialogs().ExpectPath(CPathOf("valtozott.tvd"));
                else doubles::FileDialogs().ExpectCancel();
            }
            if (c.loads) doubles::FileDialogs().ExpectPath(other.string().c_str());
            ui::Click(window, kLoadButton);
            EXPECT_EQ(ShownPartyName(window), c.loads ? "Másik Zrt" : "Változott");
            EXPECT_EQ(window.GetWindowText(), c.loads ? "Corvalinde 2009 [masik.tvd]" : "Corvalinde 2009 [Corvalinde1.tvd]");
            if (c.loads) {
                ui::Click(window, IDCANCEL);
                EXPECT_TRUE(window.HasEnded()) << "the loaded offer is left unasked";
            }
        });
        EXPECT_EQ(fs::exists(PathOf("valtozott.tvd")), c.saveDialogSaves);
        doubles::FileDialogs().Finish();
        doubles::MessageBoxes().Finish();
    }
    // The last case saved the changed offer, and reading it back confirms what was stored.
    g_Offer.ResetAll();
    LoadOfferFile(CPathOf("valtozott.tvd"));
    EXPECT_EQ(g_Offer.PartyName, "Változott");
}

// A person's session: the party's name typed and saved, changed, another offer loaded after the
// question (the change saved), and the program left without a question.
TEST_F(OfferFiles, APersonsSession) {
    const fs::path other = WriteOffer("masik.tvd", "Másik Zrt", 2);
    const CString first = CPathOf("Gamma Kft.tvd");
    doubles::FileDialogs().ExpectPath(first);
    // Typing the broker after the first save makes the offer count as changed, so the load asks,
    // and the question names the file saved before.
    doubles::MessageBoxes().ExpectExactly(IDYES, "Kívánja menteni Gamma Kft.tvd változásait?");
    doubles::FileDialogs().ExpectPath(first);
    doubles::FileDialogs().ExpectPath(other.string().c_str());
    Run([&](CDialog& window) {
        CDlgKalkulacio& cover = OpenCoverSheet(window);
        ui::Type(cover, kPartyName, "Gamma Kft");
        ui::Click(window, kSaveButton);
        EXPECT_EQ(window.GetWindowText(), "Corvalinde 2009 [Gamma Kft.tvd]");
        ui::Type(cover, cover_sheet::kBrokerName, "Delta Alkusz");
        ui::Click(window, kLoadButton);
        EXPECT_EQ(window.GetWindowText(), "Corvalinde 2009 [masik.tvd]");
        EXPECT_EQ(ShownPartyName(window), "Másik Zrt");
        EXPECT_EQ(TabsOf(window).GetSiteCount(), 2);
        ui::Click(window, IDCANCEL);
        EXPECT_TRUE(window.HasEnded());
    });
    const auto& requests = doubles::FileDialogs().Requests();
    // Three dialogs: the first save, the save from the question, then the load.
    ASSERT_EQ(requests.size(), 3u);
    EXPECT_EQ(requests[1].fileName, first) << "the second save proposes the file saved before";
    g_Offer.ResetAll();
    // The broker is in the file, so the save made from the question before the load stored it.
    LoadOfferFile(first);
    EXPECT_EQ(g_Offer.PartyName, "Gamma Kft");
    EXPECT_EQ(g_Offer.BrokerName, "Delta Alkusz");
}

// Printing counts as approved after a load when some approval is granted and the printing tick is
// set; every load starts from not approved.
TEST_F(OfferFiles, ALoadDecidesWhetherPrintingIsApproved) {
    int headOfficeRule = 0;
    // Takes the first rule whose authority is the head office; the loop stops once one is found,
    // and 0 means none was found.
    for (int row = 0; row < CEngedelyezes::GetRuleCount() && !headOfficeRule; ++row) {
        const int id = CEngedelyezes::GetRuleIdAt(row);
        if (CEngedelyezes::GetRuleAuthority(id) == ApprovalAuthority::HeadOffice) headOfficeRule = id;
    }
    ASSERT_NE(headOfficeRule, 0);
    g_Offer.ResetAll();
    g_Offer.Approvals.GrantApproval(headOfficeRule);
    // Sets bit 1 of the second approval word, which stands for the printing tick.
    g_Offer.ApprovalFlagsB |= 1;
    SaveOfferFile(CPathOf("jovahagyott.tvd"));
    const fs::path plain = WriteOffer("sima.tvd", "Sima Bt");
    Run([&](CDialog& window) {
        Load(window, PathOf("jovahagyott.tvd"));
        EXPECT_EQ(g_PrintApproved, 1);
        // An offer without approvals resets the flag, showing that each load starts from not
        // approved.
        Load(window, plain);
        EXPECT_EQ(g_PrintApproved, 0);
    });
}

// The addressee of a loaded offer can be typed exactly when the offer names someone else.
TEST_F(OfferFiles, TheLoadedAddresseeKindDecidesWhetherTheAddresseeCanBeTyped) {
    g_Offer.ResetAll();
    // Written directly, not through WriteOffer, so that the addressee kind and name are stored;
    // WriteOffer's file has the kind a reset gives.
    g_Offer.AddresseeKind = CDlgKalkulacio::OtherAddressee;
    g_Offer.AddresseeName = "Kovács Éva";
    SaveOfferFile(CPathOf("mas.tvd"));
    const fs::path party = WriteOffer("szerzodo.tvd", "Alfa Bt");
    Run([&](CDialog& window) {
        CWnd& addressee = *CoverSheetOf(window).GetDlgItem(cover_sheet::kAddresseeName);
        Load(window, PathOf("mas.tvd"));
        EXPECT_EQ(addressee.GetWindowText(), "Kovács Éva");
        EXPECT_FALSE(addressee.GetStyle() & ES_READONLY);
        Load(window, party);
        EXPECT_TRUE(addressee.GetStyle() & ES_READONLY);
    });
}

// The payment method of each loaded offer can be changed unless the offer is paid monthly, whatever
// the offer before it was paid by; the mandate button goes with direct debit.
TEST_F(OfferFiles, ThePaymentControlsFollowEachLoadedOffer) {
    // These numbers must match the order of entries in the page's lists.
    enum { kMonthly = 0, kQuarterly = 1, kHalfYearly = 2, kYearly = 3 };
    enum { kDirectDebit = 0, kCheque = 1, kTransfer = 2 };
    const struct Offer {
        const char* file;
        int frequency;
        int method;
        bool methodCanChange;
        bool mandateButton;
    } offers[] = {
        {"havi.tvd", kMonthly, kDirectDebit, false, true},
        {"negyedeves_csekk.tvd", kQuarterly, kCheque, true, false},
        {"havi_ujra.tvd", kMonthly, kDirectDebit, false, true},
        {"eves_inkasszo.tvd", kYearly, kDirectDebit, true, true},
        {"havi_harmadszor.tvd", kMonthly, kDirectDebit, false, true},
        {"feleves_atutalas.tvd", kHalfYearly, kTransfer, true, false},
    };
    // Each file holds only its frequency and method on a reset offer.
    for (const Offer& offer : offers) {
        g_Offer.ResetAll();
        g_Offer.Header.PaymentFrequency = offer.frequency;
        g_Offer.Header.PaymentMethod = offer.method;
        SaveOfferFile(CPathOf(offer.file));
    }
    g_Offer.ResetAll();
    Run([&](CDialog& window) {
        CWnd& page = *TabsOf(window).GetPage(0);
        auto& methods = *static_cast<CComboBox*>(page.GetDlgItem(offer_page::kMethodList));
        // Monthly and other frequencies alternate, so each load meets both states left by the one
        // before it; a monthly offer locks the method, and the mandate button is enabled only with
        // direct debit.
        for (const Offer& offer : offers) {
            SCOPED_TRACE(offer.file);
            Load(window, PathOf(offer.file));
            EXPECT_EQ(methods.GetCurSel(), offer.method);
            EXPECT_EQ(methods.IsWindowEnabled() != FALSE, offer.methodCanChange);
            EXPECT_EQ(page.GetDlgItem(offer_page::kDirectDebitButton)->IsWindowEnabled() != FALSE, offer.mandateButton);
        }
        ui::ClickTab(TabsOf(window), 0);  // a load shows the first site's sheet
        // The last offer is paid half-yearly by transfer, so the list is enabled; choosing direct
        // debit updates the page's member and enables the mandate button.
        ui::ChooseItem(page, offer_page::kMethodList, kDirectDebit);
        EXPECT_EQ(static_cast<CDlgAjanlat&>(page).m_PaymentMethod, kDirectDebit);
        EXPECT_TRUE(page.GetDlgItem(offer_page::kDirectDebitButton)->IsWindowEnabled());
    });
}
