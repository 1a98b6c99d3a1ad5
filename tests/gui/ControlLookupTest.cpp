// A dialog finds its controls by id while controls of that id are made and destroyed during its
// life: every answer is the control that holds the id at that moment, the first made of several.
#include <gtest/gtest.h>

#include "ControlsDialog.h"
#include "GuiTestResources.h"
#include "platform/gui/CStatic.h"
#include "platform/gui/testing/ScriptedDialogs.h"
#include "platform/gui/testing/UserInput.h"
#include "platform/testing/TestServices.h"

using ControlLookup = WithTestDialogs;

TEST_F(ControlLookup, AnIdAnswersWithTheControlThatHoldsItNowAsControlsComeAndGo) {
    doubles::Dialogs().Expect(900, [](CDialog& d) {
        constexpr UINT kId = 4711;
        const CRect place(0, 0, 40, 10);
        auto textOf = [&d]() -> CString {
            CWnd* control = d.GetDlgItem(kId);
            return control ? control->GetWindowText() : CString("(nincs)");
        };
        EXPECT_EQ(textOf(), "(nincs)");

        CStatic first;
        first.Create("első", WS_CHILD | WS_VISIBLE, place, &d, kId);
        EXPECT_EQ(d.GetDlgItem(kId), &first) << "made after the id was asked for in vain";
        first.DestroyWindow();
        EXPECT_EQ(textOf(), "(nincs)") << "a destroyed control is not answered";

        CStatic second;
        second.Create("második", WS_CHILD | WS_VISIBLE, place, &d, kId);
        EXPECT_EQ(textOf(), "második") << "the id's new control";
        CStatic third;
        third.Create("harmadik", WS_CHILD | WS_VISIBLE, place, &d, kId);
        EXPECT_EQ(textOf(), "második") << "of two controls with one id, the first made";
        second.DestroyWindow();
        EXPECT_EQ(textOf(), "harmadik") << "the other one once the first is gone";

        EXPECT_EQ(d.GetDlgItem(1000)->GetWindowText(), "Kovács") << "the template's controls all along";
        ui::Click(d, IDCANCEL);
    });
    CControlsDialog dialog;
    dialog.DoModal();
}
