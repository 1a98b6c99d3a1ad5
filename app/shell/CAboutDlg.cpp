/*
 * Fills the about box's two text lines when it opens: title, version and the build date from
 * string resource 655 on the first, and the command-line level's name on the second.
 */
#include "app/shell/CAboutDlg.h"

#include "app/shell/AboutBoxIds.h"
#include "app/shell/UserLevel.h"
#include "document/ShellGlobals.h"
#include "platform/core/Resources.h"

using namespace about_box;

namespace {
constexpr UINT kTemplate = 100;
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
