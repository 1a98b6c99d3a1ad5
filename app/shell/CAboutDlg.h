// The about box ("Corvalinde névjegye"): the title, build date and version, and the level the
// program runs at.
#pragma once

#include "platform/gui/CDialog.h"

class CAboutDlg : public CDialog {
public:
    CAboutDlg();
    BOOL OnInitDialog() override;
};
