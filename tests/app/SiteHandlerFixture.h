// What the tests of the site sheet's module, activity and table buttons share: the main window with
// its site pages prepared from records, and the activity picker answered as a person answers it.
#pragma once

#include <functional>
#include <string>

#include "SiteSheetFixture.h"
#include "site/SiteSheetIds.h"
#include "app/pages/CDlgAjanlat.h"
#include "platform/core/CommandLine.h"
#include "platform/gui/CButton.h"
#include "platform/gui/CComboBox.h"
#include "platform/gui/CTreeCtrl.h"
#include "platform/testing/ScriptedMessageBoxes.h"
#include "platform/testing/TestServices.h"
#include "site/dialogs/ActivityPickerIds.h"
#include "site/dialogs/ActivityPickerTexts.h"
#include "tests/document/RecordFileSupport.h"

namespace site_handler_test {

using namespace site_sheet_test;

inline constexpr UINT kActivityPicker = 160;
inline constexpr UINT kMultiplierDialog = 529;
using site_sheet::kActivityButtonId;

inline bool IsTicked(CWnd& page, int id) { return static_cast<CButton*>(page.GetDlgItem(id))->GetCheck() == BST_CHECKED; }
inline int SelectionOf(CWnd& page, int id) { return static_cast<CComboBox*>(page.GetDlgItem(id))->GetCurSel(); }
inline bool IsReadOnly(CWnd& page, int id) { return (page.GetDlgItem(id)->GetStyle() & ES_READONLY) != 0; }
inline CDlgAjanlat& OfferPageOf(CTavTabCtrl& tabs) { return static_cast<CDlgAjanlat&>(*tabs.GetPage(0)); }

// The tree item of an activity row, wherever it hangs.
inline HTREEITEM FindActivityItem(CTreeCtrl& tree, HTREEITEM parent, int row) {
    for (HTREEITEM item = tree.GetChildItem(parent); item; item = tree.GetNextSiblingItem(item)) {
        if (tree.GetItemData(item) != 0 && ActivityRowOfItemData(tree.GetItemData(item)) == row) return item;
        if (HTREEITEM found = FindActivityItem(tree, item, row)) return found;
    }
    return nullptr;
}

// The picker's script: the activity of that code chosen in the tree, or "nincs" for a null code,
// and OK.
inline std::function<void(CDialog&)> ChooseActivity(const char* code) {
    return [code](CDialog& picker) {
        auto& tree = dynamic_cast<CTreeCtrl&>(*picker.GetDlgItem(activity_picker::kTreeId));
        if (code) {
            const HTREEITEM item = FindActivityItem(tree, tree.GetRootItem(), ActivityRowOf(code));
            ASSERT_TRUE(item) << code;
            tree.SelectItem(item);
        } else {
            ui::Click(picker, activity_picker::kClearButtonId);
        }
        ui::Click(picker, IDOK);
    };
}

// The site page's activity button clicked and the picker answered.
inline void PickActivity(CDlgTelephely& page, const char* code) {
    doubles::Dialogs().Expect(kActivityPicker, ChooseActivity(code));
    ui::Click(page, kActivityButtonId);
}

class SiteHandlerTest : public SiteSheetTest {
protected:
    void TearDown() override {
        doubles::MessageBoxes().Finish();
        doubles::Dialogs().Finish();
        SiteSheetTest::TearDown();
    }

    // The main window with `sites` sites; `prepare` fills the records before the pages take them
    // (as a load leaves them), and the script gets the tabs with site `site`'s tab selected.
    static void OnSites(int sites, int site, const std::function<void()>& prepare,
                        const std::function<void(CTavTabCtrl&, CDlgTelephely&)>& script) {
        Run([&](CDialog& window, CTavTabCtrl& tabs) {
            for (int i = 1; i < sites; ++i) ui::Click(window, kInsertSiteButton);
            if (prepare) prepare();
            for (int i = 0; i < sites; ++i) {
                CDlgTelephely& page = SitePage(tabs, i);
                page.CopyFromDocument(true);
                page.UpdateData(FALSE);
                page.ApplyApprovals();
                page.UpdateControlStates();
            }
            OfferPageOf(tabs).CopyFromDocument(true);
            OfferPageOf(tabs).UpdateData(FALSE);
            ui::ClickTab(tabs, site + 1);
            script(tabs, SitePage(tabs, site));
        });
    }
    static void OnSite(const std::function<void()>& prepare, const std::function<void(CTavTabCtrl&, CDlgTelephely&)>& script) {
        OnSites(1, 0, prepare, script);
    }
};

}  // namespace site_handler_test
