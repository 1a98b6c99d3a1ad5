// The activity-code picker: the user chooses a site's activity from the activity table, browsing
// it as a tree (search by code) or searching the activity names (search by name), or clears the
// choice. Two buttons open the descriptions of the activities and the definition of a shopping
// centre. The caller sets the current row, runs the dialog and, after OK, reads the chosen row and
// its code (-1 and empty for none).
#pragma once

#include <array>

#include "platform/gui/CButton.h"
#include "platform/gui/CButtonST.h"
#include "platform/gui/CDialog.h"
#include "platform/gui/CLabel.h"
#include "platform/gui/CListBox.h"
#include "platform/gui/CTreeCtrl.h"
#include "platform/gui/CXPGroupBox.h"

class CTEAORDlg : public CDialog {
public:
    // mode: the listing modes of the rows to show (the site sheet passes 2, which every row has).
    explicit CTEAORDlg(int mode, CWnd* parent = nullptr);

    int m_SelectedRow = -1;   // in: the site's row; out after OK: the chosen row
    CString m_SelectedCode;   // out after OK; empty for no row

    BOOL OnInitDialog() override;
    void OnOK() override;
    BOOL PreTranslateMessage(MSG* msg) override;

protected:
    void DoDataExchange(CDataExchange* dx) override;
    const MessageMap* GetMessageMap() const override;

private:
    void BuildActivityTree();
    void SetupShoppingCentreButton();
    // Shows or hides the shopping-centre button, enabled exactly while shown.
    void ShowShoppingCentreButton(bool show);
    // The search by code (tree) or by name (edit, button and list) becomes usable.
    void EnableSearchMode(bool byName);
    bool IsActivityItem(HTREEITEM item) const;

    void OnTvnSelchangedActivityTree(NMHDR* header, LRESULT* result);
    void OnBnClickedClearSelection();
    void OnBnClickedSearch();
    void OnLbnSelchangeResults();
    void OnBnClickedSearchByCode();
    void OnBnClickedSearchByName();
    void OnBnClickedActivityDescriptions();
    void OnBnClickedShoppingCentreDefinition();

    int m_Mode;
    CString m_SearchText;
    HTREEITEM m_RootItem = nullptr;
    HTREEITEM m_RememberedItem = nullptr;
    HTREEITEM m_ItemToSelect = nullptr;

    CLabel m_CaptionLabel;
    CLabel m_SelectionLabel;
    std::array<CXPGroupBox, 3> m_Groups;
    CButton m_SearchByCode;
    CButton m_SearchByName;
    CTreeCtrl m_Tree;
    CListBox m_Results;
    CButtonST m_ShoppingCentreButton;
};
