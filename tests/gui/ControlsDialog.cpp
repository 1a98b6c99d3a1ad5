/*
 * A test dialog whose data exchange binds members to controls by id, fills its list, tree, tabs,
 * scroll bar and rich text on opening, and calls Log with a text line for each notification its
 * message map routes to a handler. Each handler reads the control's state at that moment, so the
 * line shows what the dialog saw. OnInner nests a modal dialog and a message box, then posts a
 * message to itself.
 */
#include "ControlsDialog.h"

#include <QCalendarWidget>
#include <QDateEdit>

#include "platform/core/MessageBox.h"
#include "platform/gui/CComboBox.h"
#include "platform/gui/CListBox.h"
#include "platform/gui/qt/WindowRecord.h"

// Each DDX_Text is followed by its check, which holds the value to a range: a postal code, for
// example, passes only from 1000 to 9999, and a name only up to 10 characters.
void CControlsDialog::DoDataExchange(CDataExchange* dx) {
    DDX_Text(dx, 1000, m_name);
    DDV_MaxChars(dx, m_name, 10);
    DDX_Text(dx, 1001, m_count);
    DDV_MinMaxInt(dx, m_count, 0, 150);
    DDX_Text(dx, 1002, m_postal);
    DDV_MinMaxUInt(dx, m_postal, 1000, 9999);
    DDX_Text(dx, 1003, m_rate);
    DDV_MinMaxDouble(dx, m_rate, 0, 999);
    DDX_Check(dx, 1004, m_tick);
    // The radio value is an index within the group of buttons that starts at id 1005.
    DDX_Radio(dx, 1005, m_radio);
    DDX_CBIndex(dx, 1007, m_fruit);
    DDX_LBIndex(dx, 1008, m_entry);
    DDX_DateTimeCtrl(dx, 1009, m_date);
    DDX_Control(dx, 1010, m_list);
    DDX_Control(dx, 1011, m_tree);
    DDX_Control(dx, 1012, m_tabs);
    DDX_Control(dx, 1013, m_rich);
    DDX_Control(dx, 1014, m_bar);
    DDX_Control(dx, 1015, m_notes);
}

BOOL CControlsDialog::OnInitDialog() {
    // The strings go in before CDialog::OnInitDialog, whose data exchange sets the list box
    // selection from m_entry and needs the entries to exist.
    auto* entries = static_cast<CListBox*>(GetDlgItem(1008));
    for (const char* entry : {"Győr", "Budapest", "Pécs"}) entries->AddString(entry);
    CDialog::OnInitDialog();
    // Only after the base call have the DDX_Control members been bound to their controls.
    m_list.InsertColumn(0, "Engedély", LVCFMT_LEFT, 140);
    m_list.SetExtendedStyle(LVS_EX_CHECKBOXES | LVS_EX_FULLROWSELECT);
    for (int row = 0; row < 3; ++row) {
        CString text;
        text.Format("Sor %d", row + 1);
        m_list.InsertItem(row, text);
        // Row 2 carries 102, which LVN_ITEMCHANGED reports as its data.
        m_list.SetItemData(row, static_cast<DWORD_PTR>(100 + row));
    }
    HTREEITEM root = m_tree.InsertItem("Tevékenységek");
    m_tree.SetItemData(root, 0);
    m_treeChild = m_tree.InsertItem("5200  Pláza", root);
    m_tree.SetItemData(m_treeChild, 416);
    for (const char* tab : {"Ajánlat", "Részletező_1", "Fedlap"}) m_tabs.InsertItem(m_tabs.GetItemCount(), tab);
    // Range 0 to 100, a page of 10, position 0.
    SCROLLINFO info{sizeof(SCROLLINFO), SIF_ALL, 0, 100, 10, 0, 0};
    m_bar.SetScrollInfo(&info);
    m_rich.SetWindowText("Tájékoztató szöveg");
    // Cleared last, so m_events does not start with anything the setup above produced.
    m_events.clear();
    return TRUE;
}

const MessageMap* CControlsDialog::GetMessageMap() const {
    // Built once and chained to CDialog's map; ids 1004 to 1006 and 1020 share OnButton, which
    // receives the id.
    static const MessageMap map(CDialog::GetMessageMap(), {
        ON_EN_CHANGE(1000, &CControlsDialog::OnNameChanged),
        ON_BN_CLICKED(1017, &CControlsDialog::OnInner),
        ON_CONTROL_RANGE(BN_CLICKED, 1004, 1006, &CControlsDialog::OnButton),
        ON_CONTROL_RANGE(BN_CLICKED, 1020, 1020, &CControlsDialog::OnButton),
        ON_CBN_SELCHANGE(1007, &CControlsDialog::OnFruitChanged),
        ON_LBN_SELCHANGE(1008, &CControlsDialog::OnEntryChanged),
        ON_NOTIFY(LVN_ITEMCHANGED, 1010, &CControlsDialog::OnListChanged),
        ON_NOTIFY(NM_CLICK, 1010, &CControlsDialog::OnListClicked),
        ON_NOTIFY(TVN_SELCHANGED, 1011, &CControlsDialog::OnTreeChanged),
        ON_NOTIFY(TCN_SELCHANGING, 1012, &CControlsDialog::OnTabChanging),
        ON_NOTIFY(TCN_SELCHANGE, 1012, &CControlsDialog::OnTabChanged),
        ON_NOTIFY(DTN_DROPDOWN, 1009, &CControlsDialog::OnCalendarDropDown),
        ON_NOTIFY(DTN_CLOSEUP, 1009, &CControlsDialog::OnCalendarCloseUp),
        ON_WM_HSCROLL(&CControlsDialog::OnHScroll),
        ON_MESSAGE(WM_TEST_POSTED, &CControlsDialog::OnPosted),
    });
    return &map;
}

void CControlsDialog::OnNameChanged() { Log(std::string("EN_CHANGE 1000 ") + GetDlgItem(1000)->GetWindowText().GetString()); }

void CControlsDialog::OnInner() {
    Log("BN_CLICKED 1017");
    CInnerDialog inner(this);
    inner.m_text = m_name;
    m_innerResult = static_cast<int>(inner.DoModal());
    m_innerText = inner.m_text;
    // The inner text reaches field 1000 only if the inner dialog ends with IDOK and the user
    // answers yes.
    if (m_innerResult == IDOK && AfxMessageBox("Átveszi a szöveget: " + inner.m_text + "?", MB_YESNO) == IDYES)
        SetDlgItemText(1000, inner.m_text);
    // Posted, not sent, so the "posted 7" line comes after "handler done", once the handler has
    // returned.
    PostMessage(WM_TEST_POSTED, 7, 0);
    Log("handler done");
}

void CControlsDialog::OnButton(UINT id) { Log("BN_CLICKED " + std::to_string(id)); }

void CControlsDialog::OnFruitChanged() {
    Log("CBN_SELCHANGE " + std::to_string(static_cast<CComboBox*>(GetDlgItem(1007))->GetCurSel()));
}

void CControlsDialog::OnEntryChanged() {
    Log("LBN_SELCHANGE " + std::to_string(static_cast<CListBox*>(GetDlgItem(1008))->GetCurSel()));
}

void CControlsDialog::OnListChanged(NMHDR* header, LRESULT*) {
    const auto* change = reinterpret_cast<NMLISTVIEW*>(header);
    // Shifting by 12 leaves the state image index: with check boxes a state of 0x2000 becomes 2.
    Log("LVN_ITEMCHANGED " + std::to_string(change->iItem) + " " + std::to_string(change->uOldState >> 12) + "->" +
        std::to_string(change->uNewState >> 12) + " data " + std::to_string(change->lParam));
}

void CControlsDialog::OnListClicked(NMHDR* header, LRESULT*) {
    // The check shown is the one the item has when the click is handled.
    Log("NM_CLICK " + std::to_string(reinterpret_cast<NMITEMACTIVATE*>(header)->iItem) + " checked " +
        std::to_string(m_list.GetCheck(reinterpret_cast<NMITEMACTIVATE*>(header)->iItem)));
}

void CControlsDialog::OnTreeChanged(NMHDR* header, LRESULT*) {
    const auto* change = reinterpret_cast<NMTREEVIEW*>(header);
    Log("TVN_SELCHANGED " + std::string(m_tree.GetItemText(change->itemNew.hItem).GetString()) + " data " +
        std::to_string(change->itemNew.lParam));
}

void CControlsDialog::OnTabChanging(NMHDR*, LRESULT* result) {
    // This logs the tab still selected, because the change has not happened yet.
    Log("TCN_SELCHANGING " + std::to_string(m_tabs.GetCurSel()));
    *result = m_refuseTabChange;
}

void CControlsDialog::OnTabChanged(NMHDR*, LRESULT*) { Log("TCN_SELCHANGE " + std::to_string(m_tabs.GetCurSel())); }

void CControlsDialog::OnHScroll(UINT code, UINT pos, CScrollBar* bar) {
    Log("WM_HSCROLL " + std::to_string(code) + " " + std::to_string(pos) + (bar == &m_bar ? " bar" : " ?"));
    // Only a line-down moves the bar, by 5, in the handler itself; every other code is just
    // logged.
    if (code == SB_LINEDOWN) m_bar.SetScrollPos(m_bar.GetScrollPos() + 5);
}

LRESULT CControlsDialog::OnPosted(WPARAM wParam, LPARAM) {
    Log("posted " + std::to_string(wParam));
    return 0;
}

void CControlsDialog::OnCalendarDropDown(NMHDR*, LRESULT* result) {
    const QCalendarWidget* calendar = WidgetOf<QDateEdit>(GetDlgItem(1009))->calendarWidget();
    // Logs the year and month the calendar shows as it drops down.
    Log("DTN_DROPDOWN 1009 " + std::to_string(calendar->yearShown()) + "." + std::to_string(calendar->monthShown()));
    *result = 0;
}

void CControlsDialog::OnCalendarCloseUp(NMHDR*, LRESULT* result) {
    Log("DTN_CLOSEUP 1009");
    *result = 0;
}
