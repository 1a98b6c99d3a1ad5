// A dialog of the tests' own (template 900) with every control kind the program uses, every
// data-exchange function, and handlers that write down the notifications they receive.
#pragma once

#include <string>
#include <vector>

#include "platform/gui/CButton.h"
#include "platform/gui/CDialog.h"
#include "platform/gui/CEdit.h"
#include "platform/gui/CListCtrl.h"
#include "platform/gui/CRichEditCtrl.h"
#include "platform/gui/CScrollBar.h"
#include "platform/gui/CTabCtrl.h"
#include "platform/gui/CTreeCtrl.h"
#include "platform/gui/DataExchange.h"

inline constexpr UINT WM_TEST_POSTED = WM_APP + 1;

class CControlsDialog : public CDialog {
public:
    CControlsDialog() : CDialog(900) {}

    CString m_name = "Kovács";
    int m_count = 12;
    UINT m_postal = 1051;
    double m_rate = 2.5;
    int m_tick = 1;
    int m_radio = 1;
    int m_fruit = 2;
    int m_entry = 0;
    COleDateTime m_date{2018, 2, 22, 0, 0, 0};
    CListCtrl m_list;
    CTreeCtrl m_tree;
    CTabCtrl m_tabs;
    CRichEditCtrl m_rich;
    CScrollBar m_bar;
    CEdit m_notes;
    HTREEITEM m_treeChild = nullptr;
    BOOL m_refuseTabChange = FALSE;

    // "EN_CHANGE 1000 Kovács", "BN_CLICKED 1017", ... in the order they arrived.
    std::vector<std::string> m_events;
    int m_innerResult = 0;
    CString m_innerText;

    void DoDataExchange(CDataExchange* dx) override;
    BOOL OnInitDialog() override;

protected:
    const MessageMap* GetMessageMap() const override;

private:
    void Log(const std::string& event) { m_events.push_back(event); }
    void OnNameChanged();
    void OnInner();
    void OnButton(UINT id);
    void OnFruitChanged();
    void OnEntryChanged();
    void OnListChanged(NMHDR* header, LRESULT* result);
    void OnListClicked(NMHDR* header, LRESULT* result);
    void OnTreeChanged(NMHDR* header, LRESULT* result);
    void OnTabChanging(NMHDR* header, LRESULT* result);
    void OnTabChanged(NMHDR* header, LRESULT* result);
    // "DTN_DROPDOWN 1009 2018.2": the notification with the year and month the calendar shows.
    void OnCalendarDropDown(NMHDR* header, LRESULT* result);
    void OnCalendarCloseUp(NMHDR* header, LRESULT* result);
    void OnHScroll(UINT code, UINT pos, CScrollBar* bar);
    LRESULT OnPosted(WPARAM wParam, LPARAM lParam);
};

// Data for the nested dialog (template 901).
class CInnerDialog : public CDialog {
public:
    CInnerDialog(CWnd* parent) : CDialog(901, parent) {}
    CString m_text;
    void DoDataExchange(CDataExchange* dx) override { DDX_Text(dx, 1100, m_text); }
};
