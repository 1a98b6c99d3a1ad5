/*
 * Checks the password typed for one level against the stored hash, allowing kAttempts tries; the
 * edit is read once for each OK and emptied at once, whether the password was right or wrong.
 */
#include "app/shell/CDlgJelszo.h"

#include "app/shell/PasswordDialogIds.h"
#include "app/shell/PasswordFile.h"
#include "app/shell/UserLevel.h"

using namespace password_dialog;

namespace {
constexpr UINT kTemplate = 239;
}  // namespace

CDlgJelszo::CDlgJelszo(UserMode level, const CString& hash) : CDialog(kTemplate), m_level(level), m_hash(hash) {}

BOOL CDlgJelszo::OnInitDialog() {
    CDialog::OnInitDialog();
    SetDlgItemText(kLevelName, LevelName(m_level));
    GotoDlgCtrl(GetDlgItem(kPassword));
    return FALSE;
}

void CDlgJelszo::OnOK() {
    CWnd* edit = GetDlgItem(kPassword);
    const bool right = CheckPassword(edit->GetWindowText().Utf8(), m_hash);
    edit->SetWindowText("");
    if (right) {
        EndDialog(IDOK);
        return;
    }
    // Only wrong tries are counted: with kAttempts at 3, the third wrong one ends the dialog.
    if (++m_failures >= kAttempts) {
        EndDialog(IDABORT);
        return;
    }
    GetDlgItem(kWrongPassword)->ShowWindow(SW_SHOW);
    GotoDlgCtrl(edit);
}
