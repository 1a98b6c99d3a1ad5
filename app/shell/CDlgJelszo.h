// The proof of a level at start-up ("Jogosultság igazolása"): the level's name, its password and
// two ways on. "Belépés" with the right password ends the dialog with IDOK; a wrong one empties the
// edit and says so, and the third wrong one ends it with IDABORT. "Tovább üzletkötőként" (and Esc)
// end it with IDCANCEL. The typed password lives only in the edit while it is checked.
#pragma once

#include "document/ShellGlobals.h"
#include "platform/core/CString.h"
#include "platform/gui/CDialog.h"

class CDlgJelszo : public CDialog {
public:
    static constexpr int kAttempts = 3;

    CDlgJelszo(UserMode level, const CString& hash);

    BOOL OnInitDialog() override;
    void OnOK() override;

private:
    UserMode m_level;
    CString m_hash;
    int m_failures = 0;
};
