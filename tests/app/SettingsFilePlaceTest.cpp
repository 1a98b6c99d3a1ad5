// The two settings files beside the program are read and written only under their own names: a
// link or a folder in a file's place is named at start and by its "Mentés", and stays as it was,
// as does the file a link points to, whose texts never reach the pages.
#include <string>

#include "ShellFixture.h"
#include "app/dialogs/ApprovalRequestIds.h"
#include "app/dialogs/CDlgZizIndoklas.h"
#include "app/pages/CDlgKalkulacio.h"
#include "app/pages/CoverSheetIds.h"
#include "platform/testing/TestServices.h"

namespace {

using namespace shell_test;

constexpr int kCoverTab = 2;
constexpr UINT kApprovalRequest = 537;

// A settings file of that many texts, each the same ASCII text.
std::string SettingsBytes(int texts, const std::string& text) {
    std::string bytes;
    for (int i = 0; i < texts; ++i) bytes += static_cast<char>(text.size()) + text;
    return bytes;
}

struct Place {
    const char* name;
    const char* fileName;
    int texts;
    bool link;  // else a folder
    const char* occupant;
};
const Place kPlaces[] = {
    {"a link as the cover sheet's file", "Corvalinde.fd", 8, true, "egy szimbolikus hivatkozás"},
    {"a folder as the cover sheet's file", "Corvalinde.fd", 8, false, "egy mappa"},
    {"a link as the approvers' file", "Corvalinde.cfg", 4, true, "egy szimbolikus hivatkozás"},
    {"a folder as the approvers' file", "Corvalinde.cfg", 4, false, "egy mappa"},
};

class SettingsFilePlace : public ShellTest {
protected:
    void SetUp() override {
        ShellTest::SetUp();
        g_ProductInfoShown = 1;
    }
    void TearDown() override {
        doubles::MessageBoxes().Finish();
        doubles::Dialogs().Finish();
        ShellTest::TearDown();
    }

    // "Mentés" of the approval request, as head office runs it, with a new approver typed.
    static void SaveApprovers() {
        g_UserMode = UserMode::HeadOffice;
        CDlgZizIndoklas request;
        request.LoadFrom(g_Offer);
        doubles::Dialogs().Expect(kApprovalRequest, [](CDialog& dialog) {
            EXPECT_EQ(dialog.GetDlgItem(approval_request::kFirstApproverName)->GetWindowText(), "");
            ui::Type(dialog, approval_request::kFirstApproverName, "Új Jóváhagyó");
            ui::Click(dialog, approval_request::kSaveButton);
            ui::Click(dialog, IDOK);
        });
        request.DoModal();
        g_UserMode = UserMode::Agent;
    }
};

}  // namespace

TEST_F(SettingsFilePlace, ALinkOrAFolderIsNamedAtStartAndByMentesAndLeftAlone) {
    int number = 0;
    for (const Place& place : kPlaces) {
        SCOPED_TRACE(place.name);
        ResetProgramState();
        g_ProductInfoShown = 1;
        const fs::path programFolder = folder / ("case" + std::to_string(++number));
        const fs::path elsewhere = folder / ("elsewhere" + std::to_string(number));
        fs::create_directories(programFolder);
        const fs::path file = programFolder / place.fileName;
        const std::string foreign = SettingsBytes(place.texts, "Idegen");
        if (place.link) {
            std::ofstream(elsewhere, std::ios::binary) << foreign;
            fs::create_symlink(elsewhere, file);
        } else {
            fs::create_directory(file);
        }
        CommandLine::Set((programFolder / "corvalinde").string().c_str(), "");
        const CString path = file.string().c_str();
        const bool cover = place.texts == 8;

        doubles::MessageBoxes().ExpectExactly(
            IDOK, CString("A beállítások fájljának helyén ") + place.occupant +
                      " áll, a program nem olvassa be és nem írja felül:\n" + path);
        const CString refused = CString("A beállítások mentése nem sikerült:\n") + path + "\nA fájl helyén " +
                                place.occupant + " áll, a program nem írja felül.";
        ExpectMainWindow([&](CDialog& window) {
            if (cover) {
                CTavTabCtrl& tabs = static_cast<CTavrinDlg&>(window).Tabs();
                ui::ClickTab(tabs, kCoverTab);
                CWnd& page = *tabs.GetPage(kCoverTab);
                EXPECT_EQ(page.GetDlgItem(cover_sheet::kClerk)->GetWindowText(), "");
                ui::Type(page, cover_sheet::kClerk, "Új Ügyintéző");
                doubles::MessageBoxes().ExpectExactly(IDOK, refused);
                ui::Click(page, cover_sheet::kSaveButton);
            }
            window.EndDialog(IDCANCEL);
        }, nullptr);
        app.InitInstance();
        EXPECT_EQ(g_CoverSheetSettings.Clerk, cover ? "Új Ügyintéző" : "");
        EXPECT_EQ(g_Config.ApproverName1, "");
        if (!cover) {
            doubles::MessageBoxes().ExpectExactly(IDOK, refused);
            SaveApprovers();
            EXPECT_EQ(g_Config.ApproverName1, "Új Jóváhagyó");
        }
        doubles::MessageBoxes().Finish();

        if (place.link) {
            EXPECT_TRUE(fs::is_symlink(file));
            EXPECT_EQ(ReadFileBytes(elsewhere), foreign);
        } else {
            EXPECT_TRUE(fs::is_directory(file));
            EXPECT_TRUE(fs::is_empty(file));
        }
        // Nothing was left beside it: no temporary file, no second settings file.
        EXPECT_EQ(std::distance(fs::directory_iterator(programFolder), {}), 1);
    }
}
