// The page list of the printed full offer: one row a page with a check box; OK stores the ticks
// in the page selection (g_PrintPageSelection), one flag a row.
#pragma once

#include "app/controls/CCheckListCtrl.h"
#include "platform/gui/CDialog.h"

class CDlgPrintLista : public CDialog {
public:
    explicit CDlgPrintLista(CWnd* parent = nullptr);

    void DoDataExchange(CDataExchange* dx) override;
    BOOL OnInitDialog() override;
    void OnOK() override;

    CCheckListCtrl m_list;
};
