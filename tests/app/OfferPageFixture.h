// What the offer page's tests share: the main window run with the "Ajánlat" tab clicked, the
// page's controls read back, and sites whose premiums are simple to work out by hand.
#pragma once

#include <functional>
#include <string>

#include "ShellFixture.h"
#include "tests/engine/PagePremiumFixture.h"
#include "app/pages/CDlgAjanlat.h"
#include "document/ActivityTable.h"
#include "platform/gui/CComboBox.h"
#include "platform/gui/CLabel.h"

namespace offer_page_test {

using namespace shell_test;

inline CDlgAjanlat& OfferPageOf(CDialog& window) {
    return static_cast<CDlgAjanlat&>(*static_cast<CTavrinDlg&>(window).Tabs().GetPage(0));
}

inline std::string TextOf(CWnd& dialog, int id) { return dialog.GetDlgItem(id)->GetWindowText().Utf8(); }

inline COLORREF ColourOf(CWnd& dialog, int id) { return static_cast<CLabel*>(dialog.GetDlgItem(id))->GetTextColor(); }

inline CComboBox& ListOf(CWnd& dialog, int id) { return *static_cast<CComboBox*>(dialog.GetDlgItem(id)); }

inline std::string ItemsOf(CWnd& dialog, int id) {
    CComboBox& list = ListOf(dialog, id);
    std::string items;
    for (int i = 0; i < list.GetCount(); ++i) {
        CString text;
        list.GetLBText(i, text);
        items += (i ? "|" : "") + text.Utf8();
    }
    return items;
}

inline bool IsChecked(CWnd& dialog, int id) { return static_cast<CButton*>(dialog.GetDlgItem(id))->GetCheck() == BST_CHECKED; }
inline bool IsEnabled(CWnd& dialog, int id) { return dialog.GetDlgItem(id)->IsWindowEnabled() != FALSE; }

inline int RowOfActivity(const char* code) {
    for (int row = 0; row < kActivityRowCount; ++row)
        if (GetActivityCode(row) == code) return row;
    return -1;
}

inline void SetSolarPlant(CTelephely& site) {
    site.Solar.ElectricalModule = 1;
    site.Solar.PctDeductibleChoice = 1;
    site.Solar.SumInsured = 20'000;
}

class OfferPage : public ShellTest {
protected:
    void SetUp() override {
        ShellTest::SetUp();
        g_ProductInfoShown = 1;
    }
    // The main window with the "Ajánlat" tab clicked.
    static void Run(const std::function<void(CDialog&, CDlgAjanlat&)>& script) {
        RunMainWindow([&script](CDialog& window) {
            ui::ClickTab(static_cast<CTavrinDlg&>(window).Tabs(), 0);
            script(window, OfferPageOf(window));
            if (!window.HasEnded()) window.EndDialog(IDCANCEL);
        }, nullptr);
    }
    // The offer as the test left it, copied into the page as a load does.
    static void Reload(CDlgAjanlat& page) {
        page.ApplyApprovals();
        page.CopyFromDocument(true);
        page.UpdateData(FALSE);
        page.UpdateControlStates();
    }
};

}  // namespace offer_page_test
