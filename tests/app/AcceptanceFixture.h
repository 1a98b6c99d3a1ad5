// What the tests of the whole program share: the real main window run as a person runs it, the
// declaration accepted, offers loaded and saved through its buttons with the file dialogs scripted,
// and a new run of the program from the test's folder.
#pragma once

#include <functional>

#include "SiteSheetFixture.h"
#include "app/pages/CoverSheetIds.h"
#include "app/shell/MainWindowIds.h"
#include "site/SiteSheetIds.h"
#include "platform/core/FileDialog.h"
#include "platform/testing/TestServices.h"

namespace acceptance_test {

using namespace site_sheet_test;

using main_window::kSaveButton;
using main_window::kLoadButton;
using main_window::kPremiumLabel;
using cover_sheet::kPartyName;
// The site sheet's sum of the own buildings.
inline constexpr int kBuildingSum = site_sheet::kPropertySumIds[0];

class AcceptanceTest : public ShellTest {
protected:
    void TearDown() override {
        doubles::FileDialogs().Finish();
        doubles::MessageBoxes().Finish();
        ShellTest::TearDown();
    }

    // A new run of the program from the test's folder: nothing of the last run is left in memory.
    void StartAgain(const char* commandLine) {
        ResetProgramState();
        g_Offer.LoadVersion = g_SavedOffer.LoadVersion = 0;
        StartFromFolder(commandLine);
    }

    // The main window, the declaration accepted; the script must leave through "Kilépés".
    static void Run(const std::function<void(CDialog&, CTavTabCtrl&)>& script) {
        RunMainWindow([&script](CDialog& window) {
            script(window, TabsOf(window));
            EXPECT_TRUE(window.HasEnded()) << "the run is left through Kilépés";
            if (!window.HasEnded()) window.EndDialog(IDCANCEL);
        });
    }

    static CWnd& CoverSheet(CTavTabCtrl& tabs) { return *tabs.GetPage(tabs.GetPageCount() - 2); }

    static void Load(CDialog& window, const fs::path& path) {
        doubles::FileDialogs().ExpectPath(path.string().c_str());
        ui::Click(window, kLoadButton);
    }
    static void Save(CDialog& window, const fs::path& path) {
        doubles::FileDialogs().ExpectPath(path.string().c_str());
        ui::Click(window, kSaveButton);
    }
};

}  // namespace acceptance_test
