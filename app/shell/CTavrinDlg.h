// The main window: the row of command buttons, the premium label the pages write into, the hidden
// print host and the tab control with the offer's pages. It runs modally for the whole program;
// closing it ends the program. At its first showing it asks for the product-information
// declaration.
#pragma once

#include "app/shell/CPrintLabel.h"
#include "app/shell/CTavTabCtrl.h"
#include "platform/gui/CButton.h"
#include "platform/gui/CDialog.h"
#include "platform/gui/CLabel.h"

// Posted by the main window to itself when it first shows: the declaration is asked for then.
inline constexpr UINT WM_SHOW_PRODUCT_INFO = 1133;
// The about item of the main window's system menu (Ctrl+F12 too).
inline constexpr UINT IDM_ABOUTBOX = 16;

// Whether the declaration was asked for in this run.
extern int g_ProductInfoShown;

class CTavrinDlg : public CDialog {
public:
    explicit CTavrinDlg(CWnd* parent = nullptr);

    BOOL ContinueModal() override;

    CPrintLabel& PrintHost() { return m_PrintHost; }
    CTavTabCtrl& Tabs() { return m_TabCtrl; }

    // Takes the site page at the index and its tab away, leaving the document as it is (loading
    // an offer of fewer sites).
    void RemoveSiteTab(int index);

    // "&Visszatöltés...": asks about unsaved changes, then reads an offer file into every page.
    void OnBnClickedLoad();
    // "&Mentés...": writes the offer to a file the user chooses; TRUE when it was written.
    BOOL OnBnClickedSave();

protected:
    void DoDataExchange(CDataExchange* dx) override;
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
    BOOL OnInitDialog() override;
    // "&Kilépés", Esc and the close box: the exit question.
    void OnCancel() override;
    const MessageMap* GetMessageMap() const override;

private:
    void OnSysCommand(UINT id, LPARAM lParam);
    HCURSOR OnQueryDragIcon();
    LRESULT OnShowProductInfo(WPARAM, LPARAM);
    void OnBnClickedHelp();
    void OnBnClickedKvx();
    void OnBnClickedInsertSite();
    void OnBnClickedDeleteSite();
    void OnFilePrint();
    void OnBnClickedPrint();
    void OnBnClickedSumsSummary();
    void OnBnClickedApprovals();
    void NarrowButtonsForKvx();
    void OnSaveButton() { OnBnClickedSave(); }
    bool OfferMayBeLeft();
    void TakeAsThePagesShow();
    void RebuildSitePages();
    void RenewOfferPage();
    void ShowKvxState();
    void RefreshPagesFromOffer();
    void ShowOfferTitle();

    CButton m_KvxBox;
    int m_Kvx = 0;
    CLabel m_PremiumLabel;
    CPrintLabel m_PrintHost;
    CTavTabCtrl m_TabCtrl;
    BOOL m_Saved = FALSE;  // set by a save; the exit question clears it before saving
    HICON m_hIcon = nullptr;
};
