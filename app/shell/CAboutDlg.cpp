#include "app/shell/CAboutDlg.h"

#include "app/shell/UserLevel.h"
#include "document/ShellGlobals.h"
#include "platform/core/Resources.h"

namespace {
constexpr UINT kTemplate = 100;
constexpr int kVersionLine = 1127;
constexpr int kLevelName = 1129;
constexpr UINT kBuildDateString = 655;
}  // namespace

CAboutDlg::CAboutDlg() : CDialog(kTemplate) {}

BOOL CAboutDlg::OnInitDialog() {
    CDialog::OnInitDialog();
    CString version;
    version.Format("%s V%s  (%s)", g_AppTitle.GetString(), g_AppVersion.GetString(),
                   CString(FindStringResource(kBuildDateString)).GetString());
    SetDlgItemText(kVersionLine, version);
    SetDlgItemText(kLevelName, CommandLineLevelName());
    return TRUE;
}
