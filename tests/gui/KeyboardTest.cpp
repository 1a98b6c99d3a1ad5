// Keys as the framework's dialogs take them: Enter for the default button, Esc for Cancel,
// multi-line edits, PreTranslateMessage before the controls, accelerators through the
// application's message filter, and edits that refuse what Windows-1250 cannot hold.
#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>

#include "ControlsDialog.h"
#include "GuiTestResources.h"
#include "platform/core/VirtualKeys.h"
#include "platform/gui/CMenu.h"
#include "platform/gui/CWinApp.h"
#include "platform/gui/testing/ScriptedDialogs.h"
#include "platform/gui/testing/UserInput.h"

using Keyboard = WithTestDialogs;

namespace {

struct KeyCase {
    int focus;
    WORD key;
    bool control;
    int result;               // 0: the dialog stays open
    const char* textAfter;    // the focused edit's text afterwards, when it matters
};

// A page-like dialog that keeps Enter and Esc from its dialog manager.
class CSwallowingDialog : public CControlsDialog {
public:
    BOOL PreTranslateMessage(MSG* msg) override {
        if (msg->message == WM_KEYDOWN && (msg->wParam == VK_RETURN || msg->wParam == VK_ESCAPE)) return TRUE;
        return CControlsDialog::PreTranslateMessage(msg);
    }
};

class CMainLikeDialog : public CControlsDialog {
public:
    std::vector<UINT> commands;

protected:
    const MessageMap* GetMessageMap() const override {
        static const MessageMap map(CControlsDialog::GetMessageMap(), {
            ON_WM_SYSCOMMAND(&CMainLikeDialog::OnSysCommand),
            ON_COMMAND(40001, &CMainLikeDialog::OnF11),
        });
        return &map;
    }

private:
    void OnSysCommand(UINT id, LPARAM) { commands.push_back(id); }
    void OnF11() { commands.push_back(40001); }
};

class CAcceleratedApp : public CWinApp {
public:
    BOOL ProcessMessageFilter(int code, LPMSG msg) override {
        if (m_pMainWnd && TranslateAccelerator(m_pMainWnd->m_hWnd, LoadAccelerators(155), msg)) return TRUE;
        return CWinApp::ProcessMessageFilter(code, msg);
    }
};

}  // namespace

TEST_F(Keyboard, EnterPressesTheDefaultButtonEscCancelsAndMultiLineEditsKeepTheirLines) {
    const KeyCase cases[] = {
        {1000, VK_RETURN, false, IDOK, nullptr},
        {1000, VK_ESCAPE, false, IDCANCEL, nullptr},
        {IDCANCEL, VK_RETURN, false, IDCANCEL, nullptr},
        {1015, VK_RETURN, false, 0, "\r\n"},      // ES_WANTRETURN: a new line
        {1022, VK_RETURN, false, IDOK, nullptr},  // without it: the default button
        {1022, VK_RETURN, true, 0, "\r\n"},       // Ctrl+Enter: a new line all the same
    };
    for (const KeyCase& c : cases) {
        SCOPED_TRACE(testing::Message() << "control " << c.focus << " key " << c.key << " ctrl " << c.control);
        CControlsDialog dialog;
        doubles::Dialogs().Expect(900, [&](CDialog& d) {
            ui::Focus(d, c.focus);
            ui::PressKey(c.key, c.control);
            if (c.result != 0) return;
            EXPECT_FALSE(d.HasEnded());
            if (c.textAfter) {
                EXPECT_EQ(d.GetDlgItem(c.focus)->GetWindowText(), c.textAfter);
            }
            ui::Click(d, IDCANCEL);
        });
        EXPECT_EQ(dialog.DoModal(), c.result != 0 ? c.result : IDCANCEL);
    }
}

TEST_F(Keyboard, PreTranslateMessageTakesKeysBeforeTheDialogManager) {
    CSwallowingDialog dialog;
    doubles::Dialogs().Expect(900, [](CDialog& d) {
        ui::Focus(d, 1000);
        ui::PressKey(VK_RETURN);
        ui::PressKey(VK_ESCAPE);
        EXPECT_FALSE(d.HasEnded());
        ui::Type(d, 1000, "x");
        EXPECT_EQ(d.GetDlgItem(1000)->GetWindowText(), "xKovács");
        ui::Click(d, IDOK);
    });
    EXPECT_EQ(dialog.DoModal(), IDOK);
}

TEST_F(Keyboard, AnAcceleratorOfASystemMenuItemArrivesAsThatSystemCommand) {
    CAcceleratedApp app;
    CMainLikeDialog dialog;
    app.m_pMainWnd = &dialog;
    doubles::Dialogs().Expect(900, [&dialog](CDialog& d) {
        CMenu* menu = d.GetSystemMenu(FALSE);
        ASSERT_TRUE(menu);
        menu->AppendMenu(MF_SEPARATOR);
        menu->AppendMenu(MF_STRING, 16, "Az Corvalinde névjegye");
        ui::Focus(d, 1000);
        ui::PressKey(VK_F12, /*control=*/true);
        ui::PressKey(VK_F11);
        ui::PressKey(VK_F12);
        EXPECT_EQ(dialog.commands, (std::vector<UINT>{16, 40001}));
        ui::Click(d, IDCANCEL);
    });
    dialog.DoModal();
}

// What cannot be stored is refused where it is typed or pasted, and a notice beside the field
// says so in words; letters the code page holds raise no notice.
TEST_F(Keyboard, TextFieldsRefuseWhatWindows1250CannotHold) {
    CControlsDialog dialog;
    doubles::Dialogs().Expect(900, [](CDialog& d) {
        d.SetDlgItemText(1000, "");
        ui::Type(d, 1000, "Őx€");
        EXPECT_EQ(ui::ShownInputNotice(d), "");
        ui::Type(d, 1000, "Ω");
        EXPECT_EQ(d.GetDlgItem(1000)->GetWindowText(), "Őx€");
        EXPECT_EQ(ui::ShownInputNotice(d),
                  "Ez a karakter nem írható be: „Ω”\nA program csak közép-európai (Windows-1250) betűket tud menteni.");
        d.SetDlgItemText(1001, "");
        ui::Type(d, 1001, "12a3");
        EXPECT_EQ(d.GetDlgItem(1001)->GetWindowText(), "123") << "a digits-only edit";
        QApplication::clipboard()->setText(QStringLiteral("ű✓é中✓"));
        d.SetDlgItemText(1000, "");
        ui::Focus(d, 1000);
        ui::PressKey('V', /*control=*/true);
        EXPECT_EQ(d.GetDlgItem(1000)->GetWindowText(), "űé");
        EXPECT_EQ(ui::ShownInputNotice(d), "Ezek a karakterek nem írhatók be: „✓”, „中”\nA program csak közép-európai "
                                           "(Windows-1250) betűket tud menteni.");
        ui::Click(d, IDCANCEL);
    });
    dialog.DoModal();
}
