/*
 * Lets the user pick one activity from the activity table, either from a tree of sections,
 * divisions and activities or from a name search list. BuildActivityTree fills the tree with the
 * rows whose mode mask matches m_Mode and finds the item of the preselected row. Tree and list
 * selections then keep the selection label, m_SelectedRow and the shopping-centre button in step.
 * On OK the row is taken from the tree in code mode or from the list in name mode, kept only if it
 * is an activity, and turned into m_SelectedCode, which is empty when nothing was chosen.
 */
#include "site/dialogs/CTEAORDlg.h"

#include "app/controls/SwallowEnterEsc.h"
#include "app/dialogs/CDlgInfoEngedely.h"
#include "app/dialogs/CDlgKSH.h"
#include "document/ActivityTable.h"
#include "document/ProgramGlobals.h"
#include "platform/gui/DataExchange.h"
#include "site/dialogs/ActivityPickerIds.h"
#include "site/dialogs/ActivityPickerTexts.h"

using namespace activity_picker;

namespace {

constexpr UINT kTemplate = 160;
constexpr std::array<int, 3> kFrameIds{kSelectionFrameId, kTreeFrameId, kSearchFrameId};
constexpr UINT kShoppingCentreIcon = 149;
// Activity code number at which a list pick shows the shopping-centre button; tree picks test the
// item text instead.
constexpr int kShoppingCentreCode = 5200;

constexpr const char* kNoSelection = "nincs";
constexpr COLORREF kSelectionColour = RGB(180, 50, 20);
// The two labels' text is 14 pixels high (10.5 points on a 96 dpi screen), so that it fits their
// 10-unit rows; the label class takes whole points.
constexpr int kLabelPoints = 10;

}  // namespace

CTEAORDlg::CTEAORDlg(int mode, CWnd* parent) : CDialog(kTemplate, parent), m_Mode(mode) {}

const MessageMap* CTEAORDlg::GetMessageMap() const {
    using T = CTEAORDlg;
    static const MessageMap map(CDialog::GetMessageMap(), {
        ON_NOTIFY(TVN_SELCHANGED, kTreeId, &T::OnTvnSelchangedActivityTree),
        ON_BN_CLICKED(kClearButtonId, &T::OnBnClickedClearSelection),
        ON_BN_CLICKED(kSearchButtonId, &T::OnBnClickedSearch),
        ON_LBN_SELCHANGE(kResultsListId, &T::OnLbnSelchangeResults),
        ON_BN_CLICKED(kSearchByCodeBoxId, &T::OnBnClickedSearchByCode),
        ON_BN_CLICKED(kSearchByNameBoxId, &T::OnBnClickedSearchByName),
        ON_BN_CLICKED(kDescriptionsButtonId, &T::OnBnClickedActivityDescriptions),
        ON_BN_CLICKED(kShoppingCentreButtonId, &T::OnBnClickedShoppingCentreDefinition),
    });
    return &map;
}

void CTEAORDlg::DoDataExchange(CDataExchange* dx) {
    CDialog::DoDataExchange(dx);
    DDX_Control(dx, kCaptionLabelId, m_CaptionLabel);
    DDX_Control(dx, kSelectionLabelId, m_SelectionLabel);
    for (size_t i = 0; i < kFrameIds.size(); ++i) DDX_Control(dx, kFrameIds[i], m_Groups[i]);
    DDX_Control(dx, kSearchByCodeBoxId, m_SearchByCode);
    DDX_Control(dx, kSearchByNameBoxId, m_SearchByName);
    DDX_Control(dx, kResultsListId, m_Results);
    DDX_Control(dx, kTreeId, m_Tree);
    DDX_Control(dx, kShoppingCentreButtonId, m_ShoppingCentreButton);
    DDX_Text(dx, kSearchEditId, m_SearchText);
    DDV_MaxChars(dx, m_SearchText, kActivitySearchMaxChars);
}

BOOL CTEAORDlg::OnInitDialog() {
    CDialog::OnInitDialog();
    for (CXPGroupBox& group : m_Groups) group.SetBackgroundColor(g_DialogColours[1]).SetBorderColor(RGB(0, 0, 0));
    m_SelectionLabel.SetFontBold(TRUE).SetFontSize(kLabelPoints).SetTextColor(kSelectionColour);
    m_CaptionLabel.SetFontBold(TRUE).SetFontSize(kLabelPoints);

    m_SearchByCode.SetCheck(BST_CHECKED);
    m_SearchByName.SetCheck(BST_UNCHECKED);
    // Cleared before the tree is built, so the selection change that SelectItem raises below has
    // no earlier item to unbold.
    m_RememberedItem = nullptr;

    BuildActivityTree();
    // m_SelectedRow has to be set before the dialog opens; if the mode filtered its row out,
    // m_ItemToSelect stays null and the tree just opens at the root.
    if (m_SelectedRow >= 0 && m_ItemToSelect) {
        // Selecting runs the tree-selection rule: the label and the shopping-centre button follow.
        m_Tree.SelectItem(m_ItemToSelect);
        m_Tree.SetItemState(m_ItemToSelect, TVIS_BOLD | TVIS_SELECTED, TVIS_BOLD | TVIS_SELECTED);
    } else {
        m_Tree.Expand(m_RootItem, TVE_EXPAND);
    }
    SetupShoppingCentreButton();
    return TRUE;
}

void CTEAORDlg::BuildActivityTree() {
    m_RootItem = m_Tree.InsertItem(kActivityTreeRootText);
    m_Tree.SetItemData(m_RootItem, 0);
    m_ItemToSelect = nullptr;
    HTREEITEM section = m_RootItem;
    HTREEITEM division = m_RootItem;
    // Rows come in table order, so each division hangs under the last section seen and each other
    // row under the last division, with both trackers at the root before any section. Example:
    // rows S, D, A, D2 give root>S>D>A and S>D2.
    for (int row = 0; row < kActivityRowCount; ++row) {
        const ActivityRow& activity = g_ActivityTable[static_cast<size_t>(row)];
        if ((activity.ModeMask & m_Mode) == 0) continue;
        HTREEITEM parent = division;
        if (IsActivityRowUnderRoot(row) || activity.Level == ActivityLevelSection) parent = m_RootItem;
        else if (activity.Level == ActivityLevelDivision) parent = section;
        const HTREEITEM item = m_Tree.InsertItem(ActivityTreeItemText(activity), parent);
        // Rows placed under the root never become the current section or division, so the rows
        // after them keep their earlier parents.
        if (!IsActivityRowUnderRoot(row) && activity.Level == ActivityLevelSection) section = item;
        if (!IsActivityRowUnderRoot(row) && activity.Level == ActivityLevelDivision) division = item;
        m_Tree.SetItemData(item, ActivityTreeItemData(activity.Level, row));
        if (row == m_SelectedRow) m_ItemToSelect = item;
    }
}

void CTEAORDlg::SetupShoppingCentreButton() {
    m_ShoppingCentreButton.SetIcon(kShoppingCentreIcon);
    m_ShoppingCentreButton.SetFlat(TRUE);
    m_ShoppingCentreButton.DrawBorder(FALSE);
    m_ShoppingCentreButton.DrawTransparent();
    m_ShoppingCentreButton.SetTooltipText("Bevásárló központ definíció");
}

void CTEAORDlg::ShowShoppingCentreButton(bool show) {
    m_ShoppingCentreButton.EnableWindow(show ? TRUE : FALSE);
    m_ShoppingCentreButton.ShowWindow(show ? SW_SHOW : SW_HIDE);
}

bool CTEAORDlg::IsActivityItem(HTREEITEM item) const {
    return item && item != m_RootItem && ActivityLevelOfItemData(m_Tree.GetItemData(item)) == ActivityLevelActivity;
}

void CTEAORDlg::OnTvnSelchangedActivityTree(NMHDR* header, LRESULT* result) {
    const HTREEITEM item = reinterpret_cast<NMTREEVIEW*>(header)->itemNew.hItem;
    // Only the item remembered from the previous change is unbolded, and the new item is
    // remembered even when it is a section, a division or null.
    if (m_RememberedItem) m_Tree.SetItemState(m_RememberedItem, 0, TVIS_BOLD);
    m_RememberedItem = item;
    *result = 0;
    if (!item) return;
    if (IsActivityItem(item)) {
        const CString text = m_Tree.GetItemText(item);
        m_SelectionLabel.SetText(text);
        // In the tree the button follows whether the item text contains "Pláza", while the search
        // list tests the activity code.
        ShowShoppingCentreButton(text.Find("Pláza") >= 0);
        m_Tree.SetItemState(item, TVIS_BOLD, TVIS_BOLD);
        return;
    }
    m_SelectionLabel.SetText(kNoSelection);
    ShowShoppingCentreButton(false);
    if (item == m_RootItem) m_Tree.SetItemState(item, TVIS_BOLD, TVIS_BOLD);
}

void CTEAORDlg::EnableSearchMode(bool byName) {
    m_SelectionLabel.SetText(kNoSelection);
    m_SelectedRow = -1;
    (byName ? m_SearchByCode : m_SearchByName).SetCheck(BST_UNCHECKED);
    m_Tree.EnableWindow(byName ? FALSE : TRUE);
    for (int id : {kSearchCaptionId, kSearchEditId, kSearchButtonId, kResultsListId})
        GetDlgItem(id)->EnableWindow(byName ? TRUE : FALSE);
    ShowShoppingCentreButton(false);
}

void CTEAORDlg::OnBnClickedSearchByCode() { EnableSearchMode(false); }

void CTEAORDlg::OnBnClickedSearchByName() { EnableSearchMode(true); }

void CTEAORDlg::OnBnClickedSearch() {
    UpdateData(TRUE);
    m_Results.ResetContent();
    CString wanted = m_SearchText;
    // Trim works on a copy, so an empty or all-space search just leaves the list empty; the search
    // itself gets m_SearchText as typed.
    if (wanted.Trim().IsEmpty()) return;
    const std::vector<ActivityHit> hits = SearchActivityNames(m_SearchText);
    for (const ActivityHit& hit : hits) m_Results.SetItemData(m_Results.AddString(hit.text), static_cast<DWORD_PTR>(hit.row));
    // With no hit the list holds a single entry whose item data is -1.
    if (hits.empty()) m_Results.SetItemData(m_Results.AddString(kNoActivityFoundText), static_cast<DWORD_PTR>(-1));
}

void CTEAORDlg::OnLbnSelchangeResults() {
    const int index = m_Results.GetCurSel();
    if (index < 0) return;
    CString text;
    m_Results.GetText(index, text);
    // An entry whose text starts with "-" counts as no selection.
    if (text.Left(1) == "-") {
        m_SelectionLabel.SetText(kNoSelection);
        m_SelectedRow = -1;
        ShowShoppingCentreButton(false);
        return;
    }
    m_SelectionLabel.SetText(text);
    m_SelectedRow = static_cast<int>(m_Results.GetItemData(index));
    ShowShoppingCentreButton(GetActivityCodeNumber(m_SelectedRow) == kShoppingCentreCode);
}

void CTEAORDlg::OnBnClickedClearSelection() {
    m_SelectionLabel.SetText(kNoSelection);
    // Forgetting the tree item makes OK in code mode give -1, since IsActivityItem(nullptr) is
    // false.
    m_RememberedItem = nullptr;
    m_SelectedRow = -1;
    ShowShoppingCentreButton(false);
}

void CTEAORDlg::OnOK() {
    // In code mode only the tree counts, overwriting any row left over from the search list.
    if (m_SearchByCode.GetCheck() == BST_CHECKED)
        m_SelectedRow = IsActivityItem(m_RememberedItem) ? ActivityRowOfItemData(m_Tree.GetItemData(m_RememberedItem)) : -1;
    // Only an activity is ever handed back, never a section or a division.
    const bool activity = m_SelectedRow >= 0 && m_SelectedRow < kActivityRowCount &&
                          g_ActivityTable[static_cast<size_t>(m_SelectedRow)].Level == ActivityLevelActivity;
    // A row outside 0 to kActivityRowCount - 1, or not at activity level, becomes -1, and
    // m_SelectedCode is then empty.
    if (!activity) m_SelectedRow = -1;
    m_SelectedCode = activity ? GetActivityCode(m_SelectedRow) : CString();
    CDialog::OnOK();
}

// Every message goes through SwallowEnterEsc, and its result is returned as whether the message
// was handled.
BOOL CTEAORDlg::PreTranslateMessage(MSG* msg) { return SwallowEnterEsc(*this, msg); }

void CTEAORDlg::OnBnClickedActivityDescriptions() {
    CDlgKSH viewer(this);
    viewer.m_SearchText.Empty();
    viewer.DoModal();
}

void CTEAORDlg::OnBnClickedShoppingCentreDefinition() {
    ShowInfoViewer(this, "Bevásárló központ definíció", kShoppingCentreText);
}
