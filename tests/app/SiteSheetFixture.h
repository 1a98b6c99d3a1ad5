// What the site sheet's tests share: the main window run with its pages, and the site pages in it.
#pragma once

#include <functional>
#include <string>

#include "ShellFixture.h"
#include "app/shell/MainWindowIds.h"
#include "site/CDlgTelephely.h"

namespace site_sheet_test {

using namespace shell_test;

using main_window::kInsertSiteButton;

inline CTavTabCtrl& TabsOf(CDialog& window) { return static_cast<CTavrinDlg&>(window).Tabs(); }
// The page of the 0-based site.
inline CDlgTelephely& SitePage(CTavTabCtrl& tabs, int site) {
    return static_cast<CDlgTelephely&>(*tabs.GetPage(site + 1));
}

inline std::string TextOf(CWnd& page, int id) {
    CString text;
    page.GetDlgItemText(id, text);
    return text.Utf8();
}

// An amount as a page shows it, without the grouping that the locale puts in.
inline std::string DigitsOf(CWnd& page, int id) {
    std::string digits;
    for (char c : TextOf(page, id))
        if (c >= '0' && c <= '9') digits += c;
    return digits;
}

inline bool IsEnabled(CWnd& page, int id) { return page.GetDlgItem(id)->IsWindowEnabled() != FALSE; }

class SiteSheetTest : public ShellTest {
protected:
    void SetUp() override {
        ShellTest::SetUp();
        g_ProductInfoShown = 1;
    }
    // The main window with its pages; the script works them and the window is then closed.
    static void Run(const std::function<void(CDialog&, CTavTabCtrl&)>& script) {
        RunMainWindow([&script](CDialog& window) {
            script(window, TabsOf(window));
            if (!window.HasEnded()) window.EndDialog(IDCANCEL);
        }, nullptr);
    }
    // The selected tab, as a click on it would leave it.
    static void Select(CTavTabCtrl& tabs, int index) {
        tabs.SetCurSel(index);
        g_CurrentTab = index;
    }
};

}  // namespace site_sheet_test
