#include "app/shell/CTavrinDlg.h"

#include "app/pages/COfferPage.h"
#include "app/shell/CAboutDlg.h"
#include "app/shell/CDlgIPID.h"
#include "app/shell/CViewPrintPreview.h"
#include "app/shell/MainWindowIds.h"
#include "document/CKonfig.h"
#include "document/CTavrin.h"
#include "document/ShellGlobals.h"
#include "platform/core/CommandLine.h"
#include "platform/core/Resources.h"
#include "platform/gui/TabOrder.h"
#include "platform/gui/CMenu.h"
#include "platform/gui/CWinApp.h"
#include "platform/gui/DataExchange.h"

int g_ProductInfoShown = 0;

namespace {

using namespace main_window;

constexpr UINT kTemplate = 102;
constexpr UINT kIcon = 128;
constexpr UINT kAboutItemString = 650;
constexpr int kPremiumLabelPoints = 12;

// The captions the three buttons take to make room for the KVX box.
struct KvxCaption {
    int id;
    const char* caption;
};
constexpr KvxCaption kKvxCaptions[] = {{kSaveButton, "Mentés"}, {kLoadButton, "Visszatöltés"}, {kPrintButton, "Nyomtatás"}};

}  // namespace

CTavrinDlg::CTavrinDlg(CWnd* parent) : CDialog(kTemplate, parent) {
    m_hIcon = AfxGetApp() ? AfxGetApp()->LoadIcon(kIcon) : nullptr;
    g_Offer.ApproverName1 = g_Config.ApproverName1;
    g_Offer.ApproverPosition1 = g_Config.ApproverPosition1;
    g_Offer.ApproverName2 = g_Config.ApproverName2;
    g_Offer.ApproverPosition2 = g_Config.ApproverPosition2;
}

void CTavrinDlg::DoDataExchange(CDataExchange* dx) {
    CDialog::DoDataExchange(dx);
    DDX_Control(dx, kKvxBox, m_KvxBox);
    DDX_Control(dx, kPremiumLabel, m_PremiumLabel);
    DDX_Control(dx, kPrintHost, m_PrintHost);
    DDX_Control(dx, kTabControl, m_TabCtrl);
    DDX_Check(dx, kKvxBox, m_Kvx);
}

BOOL CTavrinDlg::OnInitDialog() {
    CDialog::OnInitDialog();
    ShowOfferTitle();
    // Every level may open the approvals; what they allow depends on the level.
    CWnd* approvals = GetDlgItem(kApprovalsButton);
    approvals->EnableWindow(TRUE);
    approvals->ShowWindow(SW_SHOW);
    if (CommandLine::HasSwitch("/kvx")) NarrowButtonsForKvx();

    const CString aboutItem(FindStringResource(kAboutItemString));
    if (CMenu* systemMenu = GetSystemMenu(FALSE); systemMenu && !aboutItem.IsEmpty()) {
        systemMenu->AppendMenu(MF_SEPARATOR);
        systemMenu->AppendMenu(MF_STRING, IDM_ABOUTBOX, aboutItem);
    }
    SetIcon(m_hIcon, TRUE);
    SetIcon(m_hIcon, FALSE);

    m_TabCtrl.InsertItem(0, "Ajánlat");
    m_TabCtrl.InsertItem(1, "Részletező_1");
    m_TabCtrl.InsertItem(2, "Fedlap");
    m_TabCtrl.InsertItem(3, "Általános adatok");
    m_TabCtrl.CreatePages();

    m_PremiumLabel.SetFontSize(kPremiumLabelPoints).SetFontBold(TRUE);
    return FALSE;
}

// "Mentés", "Visszatöltés" and "Nyomtatás" lose their dots and an eighth of their widths, each
// moving left by what the buttons before it gave up, so that the KVX box fits before "Kilépés".
void CTavrinDlg::NarrowButtonsForKvx() {
    int shift = 0;
    for (const KvxCaption& button : kKvxCaptions) {
        CWnd* control = GetDlgItem(button.id);
        control->SetWindowText(button.caption);
        CRect client, placed;
        control->GetClientRect(&client);
        control->GetWindowRect(&placed);
        ScreenToClient(&placed);
        const int width = client.Width();
        if (button.id != kSaveButton) shift += static_cast<int>(width * 0.12);
        control->SetWindowPos(nullptr, placed.left - shift, placed.top, static_cast<int>(width * 0.88), placed.Height(),
                              SWP_NOZORDER | SWP_NOACTIVATE);
    }
    m_KvxBox.ShowWindow(SW_SHOW);
    m_KvxBox.EnableWindow(TRUE);
}

LRESULT CTavrinDlg::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_WINDOWPOSCHANGING && !g_ProductInfoShown) {
        const auto* position = reinterpret_cast<const WINDOWPOS*>(lParam);
        if (position && (position->flags & SWP_SHOWWINDOW)) {
            g_ProductInfoShown = 1;
            PostMessage(WM_SHOW_PRODUCT_INFO);
        }
    }
    return CDialog::WindowProc(message, wParam, lParam);
}

LRESULT CTavrinDlg::OnShowProductInfo(WPARAM, LPARAM) {
    // The window is drawn whole before the declaration is made and opened over it, so that the
    // start shows the window without waiting for the declaration.
    UpdateWindow();
    CDlgIPID declaration(this);
    // Without the declaration the program does not go on.
    if (declaration.DoModal() == IDCANCEL) {
        EndDialog(IDCANCEL);
        return 0;
    }
    // The keyboard starts on the first field of the page shown, not on the row of buttons, where
    // Return would open the help.
    if (COfferPage* page = m_TabCtrl.GetPage(m_TabCtrl.GetCurrent()))
        if (CWnd* first = FirstTabStopOf(*page)) GotoDlgCtrl(first);
    return 0;
}

BOOL CTavrinDlg::ContinueModal() {
    // A print preview shown in place of this window keeps its toolbar up to date.
    if (m_PrintHost.IsPreviewOpen()) {
        if (CWnd* shown = AfxGetMainWnd()) shown->SendMessageToDescendants(WM_IDLEUPDATECMDUI, TRUE, 0, TRUE);
    }
    return CDialog::ContinueModal();
}

void CTavrinDlg::OnSysCommand(UINT id, LPARAM lParam) {
    const UINT command = id & 0xFFF0;
    if (command == IDM_ABOUTBOX) {
        CAboutDlg about;
        about.DoModal();
    } else if (command != 0x100) {
        CWnd::OnSysCommand(id, lParam);
    }
}

HCURSOR CTavrinDlg::OnQueryDragIcon() { return m_hIcon; }

const MessageMap* CTavrinDlg::GetMessageMap() const {
    static const MessageMap map(CDialog::GetMessageMap(), {
        ON_WM_SYSCOMMAND(&CTavrinDlg::OnSysCommand),
        ON_WM_QUERYDRAGICON(&CTavrinDlg::OnQueryDragIcon),
        ON_MESSAGE(WM_SHOW_PRODUCT_INFO, &CTavrinDlg::OnShowProductInfo),
        ON_BN_CLICKED(kHelpButton, &CTavrinDlg::OnBnClickedHelp),
        ON_BN_CLICKED(kKvxBox, &CTavrinDlg::OnBnClickedKvx),
        ON_BN_CLICKED(kInsertSiteButton, &CTavrinDlg::OnBnClickedInsertSite),
        ON_BN_CLICKED(kDeleteSiteButton, &CTavrinDlg::OnBnClickedDeleteSite),
        ON_COMMAND(ID_FILE_PRINT, &CTavrinDlg::OnFilePrint),
        ON_BN_CLICKED(kPrintButton, &CTavrinDlg::OnBnClickedPrint),
        ON_BN_CLICKED(kSumsSummaryButton, &CTavrinDlg::OnBnClickedSumsSummary),
        ON_BN_CLICKED(kApprovalsButton, &CTavrinDlg::OnBnClickedApprovals),
        ON_BN_CLICKED(kLoadButton, &CTavrinDlg::OnBnClickedLoad),
        ON_BN_CLICKED(kSaveButton, &CTavrinDlg::OnSaveButton),
    });
    return &map;
}
