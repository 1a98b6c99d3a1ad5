// The settlement picker: the settlements of one postal code in the directory's order, under the
// settlement field; OK gives the chosen one, Esc none.
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "app/dialogs/CDlgIrsz.h"
#include "app/dialogs/SettlementPickerIds.h"
#include "document/PostalCodes.h"
#include "platform/core/VirtualKeys.h"
#include "platform/gui/CListBox.h"
#include "platform/gui/testing/ScriptedDialogs.h"
#include "platform/gui/testing/Screenshot.h"
#include "platform/gui/testing/UserInput.h"

namespace {

// The picker's result from DoModal together with the settlement it left in m_settlement, both read
// only after the modal run has ended.
struct Picked {
    INT_PTR result;
    CString settlement;
};

// The picker of a code (7914: three settlements) under a field at (120, 300)-(260, 321) on the
// screen.
Picked Pick(const std::function<void(CDialog&)>& script, int code = 7914) {
    // LookupPostalCode fills count and first by reference; both go to the picker, so the rows it
    // lists are those the lookup found for the code.
    int count = 0;
    int first = 0;
    LookupPostalCode(code, count, first);
    // The script is registered for dialog 109 before DoModal so it runs while the picker shows;
    // Finish then checks that the expectation was used.
    doubles::Dialogs().Expect(109, script);
    CDlgIrsz picker(CRect(120, 300, 260, 321), first, count);
    const INT_PTR result = picker.DoModal();
    doubles::Dialogs().Finish();
    return {result, picker.m_settlement};
}

}  // namespace

// The field's rectangle runs from (120, 300) to (260, 321), so a top-left of (120, 321) puts the
// picker at the field's left edge, right below its bottom.
TEST(SettlementPicker, OpensUnderTheFieldWithTheSettlementsInDirectoryOrder) {
    const Picked picked = Pick([](CDialog& dialog) {
        CRect window;
        dialog.GetWindowRect(&window);
        EXPECT_EQ(window.left, 120);
        EXPECT_EQ(window.top, 321);
        EXPECT_EQ(dialog.GetWindowText(), "");
        auto* list = static_cast<CListBox*>(dialog.GetDlgItem(settlement_picker::kSettlementList));
        std::vector<CString> names;
        for (int i = 0; i < list->GetCount(); ++i) {
            CString name;
            list->GetText(i, name);
            names.push_back(name);
        }
        EXPECT_EQ(names, (std::vector<CString>{"Rózsafa", "Bánfa", "Katádfa"}));
        // The first row is selected from the start, so OK with no click gives "Rózsafa", the first
        // name listed.
        EXPECT_EQ(list->GetCurSel(), 0);
        EXPECT_TRUE(ui::SaveScreenshot(dialog, CORVA_TEST_OUTPUT_DIR "/dialog_109_settlements.png"));
        ui::Click(dialog, IDOK);
    });
    EXPECT_EQ(picked.result, IDOK);
    EXPECT_EQ(picked.settlement, "Rózsafa");
}

TEST(SettlementPicker, OkGivesTheChosenSettlementAndEscNone) {
    const Picked second = Pick([](CDialog& dialog) {
        ui::ClickRow(dialog, settlement_picker::kSettlementList, 1);
        ui::Click(dialog, IDOK);
    });
    EXPECT_EQ(second.settlement, "Bánfa");

    const Picked escaped = Pick([](CDialog& dialog) {
        ui::ClickRow(dialog, settlement_picker::kSettlementList, 2);
        // Escape after choosing row 2 leaves the settlement empty: a cancelled pick carries no
        // selection out.
        ui::PressKey(VK_ESCAPE);
    });
    EXPECT_EQ(escaped.result, IDCANCEL);
    EXPECT_EQ(escaped.settlement, "");
}

// A double-click on a settlement chooses it, as OK does.
TEST(SettlementPicker, ADoubleClickChoosesTheSettlementAsOkDoes) {
    // Rows 0 and 2 of the list for 2655, each in a picker of its own.
    for (const int row : {0, 2}) {
        SCOPED_TRACE(row);
        const Picked picked = Pick([row](CDialog& dialog) {
            ui::DoubleClickRow(dialog, settlement_picker::kSettlementList, row);
            // The double-click alone has ended the dialog inside the script, with no OK click.
            EXPECT_TRUE(dialog.HasEnded());
        }, 2655);
        EXPECT_EQ(picked.result, IDOK);
        EXPECT_EQ(picked.settlement, row == 0 ? "Kétbodony" : "Szente");
    }
}
