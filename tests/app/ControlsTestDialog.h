// The test form of the program's own controls (template 960 of controls_test.rc): two amount
// edits (kAmountEdit bound as every page binds one, kSignedEdit allowed a sign to try the
// control's own sign rules), a plain edit to move the focus to, the attachment edit, two wide
// combo boxes and a plain one, and five separators. The fixture installs the test resources and
// runs the form modally with a script, as a person would use it; its "Kilépés" button is the main
// window's exit button.
#pragma once

#include <functional>

#include <gtest/gtest.h>

#include "app/controls/CClickEdit.h"
#include "app/controls/CMyComboBox.h"
#include "app/controls/CQVNCurrencyEdit.h"
#include "app/controls/CSeparator.h"
#include "platform/core/Resources.h"
#include "platform/gui/CDialog.h"
#include "platform/gui/CWinApp.h"

extern const ResourceTable g_AppTestResources;

inline constexpr int kAmountEdit = 1001;
inline constexpr int kSignedEdit = 1002;
inline constexpr int kPlainEdit = 1003;
inline constexpr int kAttachmentEdit = 1004;
inline constexpr int kLongCombo = 1005;
inline constexpr int kShortCombo = 1006;
inline constexpr int kPlainCombo = 1007;
inline constexpr int kFirstSeparator = 1010;

class CControlsTestDialog : public CDialog {
public:
    CControlsTestDialog() : CDialog(960) {}

    CQVNCurrencyEdit m_amount;
    CQVNCurrencyEdit m_signed;
    CClickEdit m_attachment;
    CMyComboBox m_activity;
    CMyComboBox m_frequency;
    CSeparator m_separators[5];

    void DoDataExchange(CDataExchange* dx) override {
        DDX_Control(dx, kAmountEdit, m_amount);
        DDX_Control(dx, kSignedEdit, m_signed);
        DDX_Control(dx, kAttachmentEdit, m_attachment);
        DDX_Control(dx, kLongCombo, m_activity);
        DDX_Control(dx, kShortCombo, m_frequency);
        for (int i = 0; i < 5; ++i) DDX_Control(dx, kFirstSeparator + i, m_separators[i]);
    }

    BOOL OnInitDialog() override {
        CDialog::OnInitDialog();
        m_signed.SetNegativeAllowed(true);
        return TRUE;
    }
};

class ControlsForm : public ::testing::Test {
protected:
    // Opens the form, runs the script on it as the program's main window, and closes it.
    void RunForm(const std::function<void(CControlsTestDialog&)>& script);

private:
    ResourceTableOverride m_resources{g_AppTestResources};
};
