/*
 * Defines RunForm, which expects form 960, runs the script with the form as the main window, then
 * clicks OK, which DoModal must return.
 */
#include "ControlsTestDialog.h"

#include "platform/gui/testing/ScriptedDialogs.h"
#include "platform/gui/testing/UserInput.h"

void ControlsForm::RunForm(const std::function<void(CControlsTestDialog&)>& script) {
    CWinApp app;
    CControlsTestDialog dialog;
    doubles::Dialogs().Expect(960, [&](CDialog&) {
        app.m_pMainWnd = &dialog;
        script(dialog);
        ui::Click(dialog, IDOK);
    });
    EXPECT_EQ(dialog.DoModal(), IDOK);
}
