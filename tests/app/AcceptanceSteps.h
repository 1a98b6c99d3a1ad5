// What the acceptance scenarios do on the main window, as a person does it: load and save through
// the file dialog, print through the gate, answer the missing-data list, and the controls they use.
#pragma once

#include <string>

#include "ShellFixture.h"
#include "app/dialogs/SumsSummaryIds.h"
#include "app/pages/COfferPage.h"
#include "app/shell/MainWindowIds.h"
#include "app/shell/PrintDialogIds.h"
#include "platform/gui/testing/Screenshot.h"
#include "platform/testing/TestServices.h"

namespace acceptance {

using namespace shell_test;

using main_window::kSaveButton;
using main_window::kLoadButton;
using main_window::kPrintButton;
using main_window::kApprovalsButton;
using main_window::kPremiumLabel;
inline constexpr UINT kMissingDataDialog = 142;
inline constexpr UINT kPrintDialog = 522;

inline CTavTabCtrl& TabsOf(CDialog& window) { return static_cast<CTavrinDlg&>(window).Tabs(); }

// Shows the page of the tab as a click on the tab does.
inline COfferPage& OpenPage(CDialog& window, int tab) {
    CTavTabCtrl& tabs = TabsOf(window);
    ui::ClickTab(tabs, tab);
    return *tabs.GetPage(tab);
}

inline CString ShownPremium(CDialog& window) { return window.GetDlgItem(kPremiumLabel)->GetWindowText(); }

inline CString Screenshot(const std::string& name) { return CString(CORVA_TEST_OUTPUT_DIR "/") + name.c_str(); }

inline void LoadOffer(CDialog& window, const fs::path& file) {
    doubles::FileDialogs().ExpectPath(file.string().c_str());
    ui::Click(window, kLoadButton);
}

inline void SaveOffer(CDialog& window, const fs::path& file) {
    doubles::FileDialogs().ExpectPath(file.string().c_str());
    ui::Click(window, kSaveButton);
}

// The missing-data list that comes before the gate's checks: what it says is kept, and it is
// confirmed as a person does.
inline void ExpectMissingDataList(CString& shown, const char* screenshot = nullptr) {
    doubles::Dialogs().Expect(kMissingDataDialog, [&shown, screenshot](CDialog& list) {
        shown = list.GetDlgItem(sums_summary::kText)->GetWindowText();
        if (screenshot) {
            EXPECT_TRUE(ui::SaveScreenshot(list, Screenshot(screenshot)));
        }
        ui::Click(list, IDOK);
    });
}

// Presses "Nyomtatás..." and expects the gate to stop with exactly that message.
inline void PrintStopsWith(CDialog& window, const char* message) {
    CString list;
    ExpectMissingDataList(list);
    doubles::MessageBoxes().ExpectExactly(IDOK, message);
    ui::Click(window, kPrintButton);
    EXPECT_NE(doubles::Dialogs().Shown().back(), kPrintDialog);
}

// The print dialog's "Ajánlat": the full offer written to that path.
inline void ExpectFullOfferWritten(const std::string& pdf, const char* screenshot = nullptr) {
    doubles::Dialogs().Expect(kPrintDialog, [pdf, screenshot](CDialog& print) {
        if (screenshot) {
            EXPECT_TRUE(ui::SaveScreenshot(print, Screenshot(screenshot)));
        }
        doubles::FileDialogs().ExpectPath(pdf.c_str());
        ui::Click(print, print_dialog::kOfferPdfButton);
        ui::Click(print, IDCANCEL);
    });
}

// The last column of the text's line that starts with the caption (columns stand two or more
// spaces apart).
inline std::string LastColumnOf(const std::string& text, const char* caption) {
    const size_t start = text.find(caption);
    if (start == std::string::npos) return "";
    const std::string line = text.substr(start, text.find('\n', start) - start);
    return line.substr(line.rfind("  ") + 2);
}

// A main-window test that leaves the scripted services as it found them.
class AcceptanceTest : public ShellTest {
protected:
    void SetUp() override {
        ShellTest::SetUp();
        StartFromFolder("");
    }
    void TearDown() override {
        doubles::Dialogs().Finish();
        doubles::FileDialogs().Finish();
        doubles::MessageBoxes().Finish();
        doubles::Shell().Reset();
        g_FileOrigin = FileOrigin::OwnFile;
        g_PrintApproved = 0;
        ShellTest::TearDown();
    }
};

}  // namespace acceptance
