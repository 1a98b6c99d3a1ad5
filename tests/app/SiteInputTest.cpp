// The site sheet's input handlers, worked as a person works a site page of the main window: typed
// amounts, the rows that a choice enables or clears, the limit checks with their messages, the
// postal code with the settlement picker, the information button and the keys.
#include <string>
#include <vector>

#include "ShellFixture.h"
#include "app/controls/CQVNCurrencyEdit.h"
#include "platform/core/VirtualKeys.h"
#include "platform/gui/CButton.h"
#include "platform/gui/CComboBox.h"
#include "platform/gui/CEdit.h"
#include "platform/testing/ScriptedMessageBoxes.h"
#include "platform/testing/TestServices.h"
#include "site/CDlgTelephely.h"
#include "tests/document/RecordFileSupport.h"

namespace {

using namespace shell_test;

constexpr int kInsert = 1103;

std::string TextOf(const CWnd& page, int id) {
    CString text;
    page.GetDlgItemText(id, text);
    return text.Utf8();
}

bool IsEnabled(const CWnd& page, int id) { return page.GetDlgItem(id)->IsWindowEnabled() != FALSE; }
bool IsReadOnly(const CWnd& page, int id) { return (page.GetDlgItem(id)->GetStyle() & ES_READONLY) != 0; }
bool IsTicked(const CWnd& page, int id) { return static_cast<CButton*>(page.GetDlgItem(id))->GetCheck() == BST_CHECKED; }
int SelectionOf(const CWnd& page, int id) { return static_cast<CComboBox*>(page.GetDlgItem(id))->GetCurSel(); }
double ValueOf(CWnd& page, int id) { return static_cast<CQVNCurrencyEdit*>(page.GetDlgItem(id))->GetValue(); }

class SiteInput : public ShellTest {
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

    // The main window with `sites` sites; `prepare` fills the records before the pages show them.
    // The script gets the page of site `site`, its tab selected as a person would.
    static void OnSitePage(int sites, int site, const std::function<void()>& prepare,
                           const std::function<void(CDialog&, CDlgTelephely&)>& script) {
        RunMainWindow([&](CDialog& window) {
            CTavTabCtrl& tabs = static_cast<CTavrinDlg&>(window).Tabs();
            for (int i = 1; i < sites; ++i) ui::Click(window, kInsert);
            if (prepare) prepare();
            for (int i = 0; i < sites; ++i) {
                auto& page = static_cast<CDlgTelephely&>(*tabs.GetPage(i + 1));
                page.CopyFromDocument(true);
                page.UpdateData(FALSE);
            }
            ui::ClickTab(tabs, site + 1);
            script(window, static_cast<CDlgTelephely&>(*tabs.GetPage(site + 1)));
            if (!window.HasEnded()) window.EndDialog(IDCANCEL);
        }, nullptr);
    }
    static void OnSitePage(const std::function<void(CDialog&, CDlgTelephely&)>& script) {
        OnSitePage(1, 0, nullptr, script);
    }
};

}  // namespace

// ---- Amounts ----

// Every amount typed key by key reaches its own field of the working copy whole (the re-show after
// each key leaves the edit and its caret alone), and an amount the program empties stores 0.
TEST_F(SiteInput, TypedAmountsReachTheirFieldsAndAnEmptiedEditStoresZero) {
    struct Field {
        int id;
        const char* name;
        int& (*of)(SiteSheetFields&);
    };
    const Field fields[] = {
        {1145, "own building", [](SiteSheetFields& f) -> int& { return f.BuildingOwn; }},
        {1147, "own machinery", [](SiteSheetFields& f) -> int& { return f.MachineryOwn; }},
        {1148, "own stock", [](SiteSheetFields& f) -> int& { return f.StockOwn; }},
        {1146, "cash", [](SiteSheetFields& f) -> int& { return f.CashSum; }},
        {1160, "incidental costs", [](SiteSheetFields& f) -> int& { return f.AdditionalCosts; }},
        {1149, "foreign building", [](SiteSheetFields& f) -> int& { return f.BuildingForeign; }},
        {1151, "foreign machinery", [](SiteSheetFields& f) -> int& { return f.MachineryForeign; }},
        {1152, "foreign stock", [](SiteSheetFields& f) -> int& { return f.StockForeign; }},
        {1175, "computer row 1", [](SiteSheetFields& f) -> int& { return f.ComputerSum[0]; }},
        {1177, "computer row 3", [](SiteSheetFields& f) -> int& { return f.ComputerSum[2]; }},
    };
    OnSitePage([&](CDialog&, CDlgTelephely& page) {
        for (const Field& each : fields) {
            SCOPED_TRACE(each.name);
            ui::Type(page, each.id, "1234567");
            EXPECT_EQ(each.of(page.m_Fields), 1234567);
            EXPECT_EQ(ValueOf(page, each.id), 1234567.0);
            page.SetDlgItemText(each.id, "");
            EXPECT_EQ(each.of(page.m_Fields), 0);
        }
    });
}

// ---- Information, keys ----

// Enter and Esc neither close the main window nor press a button on a site page. The clause text
// is the one field that gets Enter: a multi-line edit takes it as a new line.
TEST_F(SiteInput, EnterAndEscDoNothingButEnterGoesToTheClauseText) {
    OnSitePage([](CDialog& window, CDlgTelephely& page) {
        ui::Type(page, 168, "Raktár");
        for (const int id : {168, 1145, 1198}) {
            for (const WORD key : {VK_RETURN, VK_ESCAPE}) {
                ui::Focus(page, id);
                ui::PressKey(key);
                EXPECT_FALSE(window.HasEnded()) << id << " " << key;
                EXPECT_TRUE(page.IsWindowVisible());
            }
        }
        EXPECT_EQ(TextOf(page, 168), "Raktár");

        // The clause text is read-only and rebuilt from the site's clauses on every exchange; opened
        // and cut off from the site here, it shows where Enter goes.
        auto* clause = static_cast<CEdit*>(page.GetDlgItem(1198));
        clause->SetReadOnly(FALSE);
        page.SetSiteIndex(5);
        clause->SetWindowText("");
        ui::Type(*clause, "A");
        ui::PressKey(VK_RETURN);
        ui::Type(*clause, "B");
        EXPECT_EQ(TextOf(page, 1198), "A\r\nB");
        EXPECT_FALSE(window.HasEnded());
        page.SetSiteIndex(0);
    });
}
