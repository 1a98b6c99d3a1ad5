/*
 * Runs the approval sheet: three check lists, one per approval authority, are filled from
 * CEngedelyezes's rule table, and their ticks are kept in the offer's flag bits and in
 * g_OfferApprovals. WindowProc stores the ticks before every row change and button, so the print,
 * justification and close handlers start from what the sheet shows. OnInitDialog fits the sheet to
 * the screen and refreshes and snapshots the approvals in m_opened before filling the lists;
 * m_filled then turns storing on. Closing, by the button or by cancel, stores again and can be
 * refused.
 */
#include "app/dialogs/CDlgAdmin.h"

#include "app/dialogs/ApprovalSheetIds.h"
#include "app/dialogs/CDlgAdminRules.h"
#include "app/dialogs/CDlgUzenet.h"
#include "app/dialogs/CDlgZizIndoklas.h"
#include "document/CTavrin.h"
#include "platform/core/CommandLine.h"
#include "platform/core/MessageBox.h"
#include "platform/core/WaitCursor.h"
#include "platform/gui/DataExchange.h"
#include "platform/gui/MessageMap.h"
#include "platform/gui/ScreenRoom.h"

#include <algorithm>
#include <iterator>
#include <numeric>
#include <utility>
#include <vector>

using namespace approval_sheet;

namespace {

// The list's own margin and scroll bar beside its one column.
constexpr int kColumnMargin = 18;
constexpr int kSolarInterruptionRule = 54;
// The least a list keeps on a low screen: a few rows under its heading.
constexpr int kLowestListHeight = 60;

constexpr const char* kOneInterruptionKind =
    "Egy szerződésen csak egy típusú üzemszünet köthető(naperőmű üzemszünet vagy klasszikus üzemszünet)";

struct ListSpec {
    ApprovalAuthority authority;
    const char* heading;
};
// Filled in this order; each list is the one its rules' authority names.
constexpr ListSpec kListSpecs[] = {
    {ApprovalAuthority::Specialist, "Szakreferensi engedély"},
    {ApprovalAuthority::SeniorSpecialist, "Kiemelt szakreferensi engedély"},
    {ApprovalAuthority::HeadOffice, "ZIZ engedély"},
};

// The printed list of the request names what it asks for as well as what is granted: it is built
// from the entries refreshed with every approval the offer needs and sorted, and the entries then
// go back to what the ticks stored.
void BuildRequestList(CEngedelyezes& approvals) {
    const ApprovalEntryList stored = approvals.GetEntries();
    approvals.RefreshRequiredApprovals();
    approvals.SortApprovalsById();
    approvals.SortApprovalsByAuthority();
    approvals.BuildApprovalListText();
    // Copying back the saved entries undoes the refresh and the sorting once the list text is
    // built.
    approvals.GetEntries() = stored;
}

}  // namespace

void CDlgAdmin::DoDataExchange(CDataExchange* dx) {
    CDialog::DoDataExchange(dx);
    DDX_Control(dx, kHeadOfficeList, m_headOfficeList);
    DDX_Control(dx, kSeniorList, m_seniorList);
    DDX_Control(dx, kSpecialistList, m_specialistList);
    DDX_Control(dx, kPrintHost, m_printHost);
    g_Offer.IsPrintApproved(this);
}

BOOL CDlgAdmin::OnInitDialog() {
    CDialog::OnInitDialog();
    FitToScreen();
    g_OfferApprovals.RefreshRequiredApprovals();
    m_Printable = g_Offer.ApprovalFlagsB & 1;
    // The snapshot holds the refreshed entries, both flag sets and the printable bit; its ticks
    // are taken only at the end, once the lists are filled.
    m_opened = {g_OfferApprovals.GetEntries(), g_Offer.ApprovalFlagsA, g_Offer.ApprovalFlagsB, {}, m_Printable};
    UpdateData(FALSE);
    g_CheckListNotify = 0;
    FillApprovalLists();
    g_CheckListNotify = 1;
    m_opened.ticked = TickedRules();
    return TRUE;
}

// On a screen lower than the sheet (a scaled one), the lists give up the height it lacks, each in
// proportion to its own, and scroll; the controls below each list move up with it, so that the
// buttons stay on the screen.
void CDlgAdmin::FitToScreen() {
    CRect client;
    GetClientRect(&client);
    const int lacking = client.Height() - ClientHeightRoom(*this);
    if (lacking <= 0) return;
    CCheckListCtrl* const lists[] = {&m_specialistList, &m_seniorList, &m_headOfficeList};  // top to bottom
    std::vector<CRect> listRects;
    int listsHeight = 0;
    for (CCheckListCtrl* list : lists) {
        CRect rect;
        list->GetWindowRect(&rect);
        ScreenToClient(&rect);
        listRects.push_back(rect);
        listsHeight += rect.Height();
    }
    // The three lists together keep at least three times kLowestListHeight. Example: lists of 200,
    // 100 and 100 lacking 120 give 120, under 400 - 180 = 220. The shares are 60, 30 and 30, so
    // the second list moves up 60, the third 90, and the buttons 120.
    const int given = std::min(lacking, listsHeight - kLowestListHeight * static_cast<int>(std::size(lists)));
    if (given <= 0) return;
    std::vector<std::pair<CWnd*, CRect>> controls;
    for (const int id : {kSpecialistList, kSeniorList, kHeadOfficeList, kPrintHost, kJustificationButton, kPreviewButton,
                         kPrintButton, kCloseButton}) {
        CWnd* control = GetDlgItem(id);
        CRect rect;
        control->GetWindowRect(&rect);
        ScreenToClient(&rect);
        controls.emplace_back(control, rect);
    }
    // Each list gives its share; a control below a list moves up by the shares of all the lists
    // above it, measured where everything stood before.
    std::vector<int> shares;
    // The last share takes what the integer division left over, so the shares add up to exactly
    // given, the amount the window shrinks by.
    for (size_t i = 0; i < std::size(lists); ++i)
        shares.push_back(i + 1 == std::size(lists) ? given - std::accumulate(shares.begin(), shares.end(), 0)
                                                   : given * listRects[i].Height() / listsHeight);
    for (auto& [control, rect] : controls) {
        const CRect before = rect;
        for (size_t i = 0; i < std::size(lists); ++i) {
            if (control->m_hWnd == lists[i]->m_hWnd) rect.bottom -= shares[i];
            if (before.top >= listRects[i].bottom) rect.OffsetRect(0, -shares[i]);
        }
    }
    for (const auto& [control, rect] : controls) control->MoveWindow(&rect);
    CRect window;
    GetWindowRect(&window);
    window.bottom -= given;
    MoveWindow(&window);
}

// Any authority other than the first two maps to the head-office list.
CCheckListCtrl& CDlgAdmin::ListOf(ApprovalAuthority authority) {
    switch (authority) {
    case ApprovalAuthority::Specialist: return m_specialistList;
    case ApprovalAuthority::SeniorSpecialist: return m_seniorList;
    default: return m_headOfficeList;
    }
}

void CDlgAdmin::FillApprovalLists() {
    CRect client;
    m_specialistList.GetClientRect(&client);
    // All three columns take their width from the specialist list's client area.
    for (const ListSpec& spec : kListSpecs) FillList(spec.authority, spec.heading, client.Width() - kColumnMargin);
    m_filled = true;

    // Entries of rules with no authority, or with no row in the sheet, are skipped.
    for (const ApprovalEntry& entry : g_OfferApprovals.GetEntries()) {
        const ApprovalAuthority authority = CEngedelyezes::GetRuleAuthority(entry.RuleId);
        if (authority == ApprovalAuthority::None) continue;
        const int row = FindApprovalRow(entry.RuleId);
        if (row >= 0) ListOf(authority).SetCheck(row, entry.Granted ? TRUE : FALSE);
    }
}

void CDlgAdmin::FillList(ApprovalAuthority authority, const char* heading, int columnWidth) {
    CCheckListCtrl& list = ListOf(authority);
    list.m_colouring = 1;
    list.Initialize(1, this);
    list.InsertColumn(0, heading, LVCFMT_LEFT, columnWidth);
    int row = 0;
    for (int index = 0; index < CEngedelyezes::GetRuleCount(); ++index) {
        const int id = CEngedelyezes::GetRuleIdAt(index);
        // Rows follow the rule table's order. Each row's item data, set by
        // UpdateApprovalRowColour, carries the rule id that FindApprovalRow and TickedRules read
        // back.
        if (ApprovalSheetListOf(id) != authority) continue;
        list.InsertItem(row, CEngedelyezes::GetRuleText(index));
        UpdateApprovalRowColour(id, static_cast<int>(authority), row);
        ++row;
    }
    list.SetExtendedStyle(list.GetExtendedStyle() | LVS_EX_CHECKBOXES);
}

int CDlgAdmin::FindApprovalRow(int id) {
    const ApprovalAuthority authority = CEngedelyezes::GetRuleAuthority(id);
    if (authority == ApprovalAuthority::None) return -1;
    CCheckListCtrl& list = ListOf(authority);
    // A linear search of the rule's own list; the result is -1 when the rule has no authority or
    // no row.
    for (int row = 0; row < list.GetItemCount(); ++row)
        if (RuleIdOfRowData(list.GetItemData(row)) == id) return row;
    return -1;
}

void CDlgAdmin::UpdateApprovalRowColour(int id, int authority, int row) {
    // A -1 for authority or row means it is looked up; only authorities 1 to 3 go on to a list.
    if (authority == -1) authority = static_cast<int>(CEngedelyezes::GetRuleAuthority(id));
    if (authority < 1 || authority > 3) return;
    if (row == -1) row = FindApprovalRow(id);
    if (row < 0) return;
    // The row data is rebuilt from the id, the row, the rule's warning and whether the current
    // user mode may not grant it.
    ListOf(static_cast<ApprovalAuthority>(authority)).SetItemData(
        row, ApprovalRowData(id, row, ApprovalWarning(g_OfferApprovals, id), !MayGrantApproval(id, g_UserMode)));
}

int CDlgAdmin::TickOf(int id) {
    const int row = FindApprovalRow(id);
    // A rule without a row counts as unticked.
    return row >= 0 && ListOf(CEngedelyezes::GetRuleAuthority(id)).GetCheck(row) ? 1 : 0;
}

int CDlgAdmin::GetApprovalCheck(int set, int bit) {
    const int id = g_OfferApprovals.ApprovalIdFromFlagBit(set, bit);
    // The bit is mapped to a rule id, and a non-positive id reads as unticked.
    return id > 0 ? TickOf(id) : 0;
}

void CDlgAdmin::StoreApprovalFlags() {
    // The flag bits are written first, then the entries from the ticked rows.
    StoreApprovalBits(g_Offer, [this](int id) { return TickOf(id); }, m_Printable, &m_opened);
    CollectCheckedApprovals();
}

std::vector<int> CDlgAdmin::TickedRules() {
    std::vector<int> ticked;
    // The ids come in list order (specialist, senior, head office), top to bottom within each
    // list.
    for (const ListSpec& spec : kListSpecs) {
        CCheckListCtrl& list = ListOf(spec.authority);
        for (int row = 0; row < list.GetItemCount(); ++row)
            if (list.GetCheck(row)) ticked.push_back(RuleIdOfRowData(list.GetItemData(row)));
    }
    return ticked;
}

void CDlgAdmin::CollectCheckedApprovals() {
    // The callback tells StoreTicksAsEntries which rules have a row in the sheet.
    StoreTicksAsEntries(g_OfferApprovals, TickedRules(), m_opened, [this](int id) { return FindApprovalRow(id) >= 0; });
}

// Every change of a row (its tick, selection or focus) and every button is preceded by storing
// the ticks, so that the offer always holds what the sheet shows.
LRESULT CDlgAdmin::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    const bool changed = message == WM_CHECKLIST_CHANGED;
    // A WM_COMMAND with notification code 0 is a button click or a menu command. Storing it before
    // the base class dispatches it lets the button handlers see the current ticks, and nothing is
    // stored before the lists are filled.
    if (m_filled && (changed || (message == WM_COMMAND && HIWORD(wParam) == 0))) {
        UpdateData(TRUE);
        StoreApprovalFlags();
        // For a check-list change, lParam carries the row data, so the rule id is read from it and
        // the rows that depend on that rule are recoloured.
        const int id = RuleIdOfRowData(static_cast<DWORD_PTR>(lParam));
        if (changed && CEngedelyezes::IsValidRuleId(id))
            for (int recoloured : ApprovalRowsToRecolour(id)) UpdateApprovalRowColour(recoloured, -1, -1);
    }
    return CDialog::WindowProc(message, wParam, lParam);
}

// A user ticks or clears only the rows of the approvals at or below the proven level; a click on
// another row's box says who grants it.
void CDlgAdmin::OnLvnItemchanging(NMHDR* header, LRESULT* result) {
    const int id = RuleIdOfRowData(static_cast<DWORD_PTR>(reinterpret_cast<NMLISTVIEW*>(header)->lParam));
    *result = FALSE;
    // Every item change of such a row is refused, since the handler doesn't check whether the
    // tick, the selection or the focus changed; TRUE stops the change.
    if (MayGrantApproval(id, g_UserMode)) return;
    *result = TRUE;
    AfxMessageBox(WhoGrantsApprovalText(id));
}

void CDlgAdmin::OnNMClickHeadOfficeList(NMHDR* header, LRESULT* result) {
    *result = 0;
    const int row = reinterpret_cast<NMITEMACTIVATE*>(header)->iItem;
    if (row < 0 || row >= m_headOfficeList.GetItemCount()) return;
    if (RuleIdOfRowData(m_headOfficeList.GetItemData(row)) != kSolarInterruptionRule) return;
    // The notice shows only when the rule's row is unticked at the click and the user may grant
    // it.
    if (!m_headOfficeList.GetCheck(row) && MayGrantApproval(kSolarInterruptionRule, g_UserMode)) AfxMessageBox(kOneInterruptionKind);
}

void CDlgAdmin::ShowRowDiagnostics(ApprovalAuthority authority, NMHDR* header) {
    const int row = reinterpret_cast<NMITEMACTIVATE*>(header)->iItem;
    CCheckListCtrl& list = ListOf(authority);
    // Only with the /adm switch on the command line.
    if (!CommandLine::HasSwitch("/adm") || row < 0 || row >= list.GetItemCount()) return;
    const DWORD_PTR data = list.GetItemData(row);
    CString text;
    text.Format("blokk:%d sor:%d engID:%d szinezés:%d kvszam:%d", static_cast<int>(authority), RowOfRowData(data),
                RuleIdOfRowData(data), WarningOfRowData(data), CEngedelyezes::GetRuleGroupCode(RuleIdOfRowData(data)));
    AfxMessageBox(text);
}

void CDlgAdmin::OnNMDblclkSpecialistList(NMHDR* header, LRESULT* result) {
    *result = 0;
    ShowRowDiagnostics(ApprovalAuthority::Specialist, header);
}

void CDlgAdmin::OnNMDblclkSeniorList(NMHDR* header, LRESULT* result) {
    *result = 0;
    ShowRowDiagnostics(ApprovalAuthority::SeniorSpecialist, header);
}

void CDlgAdmin::OnNMDblclkHeadOfficeList(NMHDR* header, LRESULT* result) {
    *result = 0;
    ShowRowDiagnostics(ApprovalAuthority::HeadOffice, header);
}

// The request works on the offer; whichever way it closes, what it holds goes back.
void CDlgAdmin::OnBnClickedJustification() {
    CDlgZizIndoklas request(this);
    // The current ticks go into the entries before the request loads the offer.
    CollectCheckedApprovals();
    request.LoadFrom(g_Offer);
    request.DoModal();
    request.StoreInto(g_Offer);
    m_Printable = request.m_Printable;
}

void CDlgAdmin::PrintApprovalForm(bool preview) {
    // The ticks are stored and the request list is built before the print host draws the approval
    // request.
    UpdateData(TRUE);
    StoreApprovalFlags();
    BuildRequestList(g_OfferApprovals);
    m_printHost.PrintMode = PrintMode::ApprovalRequest;
    if (preview) {
        // Laying out the form's pages for the preview takes a moment.
        CWaitCursor busy;
        m_printHost.PrintPreview();
    } else {
        m_printHost.Print();
    }
}

void CDlgAdmin::OnBnClickedZizPrint() { PrintApprovalForm(false); }
void CDlgAdmin::OnBnClickedZizPreview() { PrintApprovalForm(true); }

void CDlgAdmin::CloseChecked(int result) {
    UpdateData(TRUE);
    StoreApprovalFlags();
    // A refusal keeps the sheet open with the ticks already stored; it is shown in the message
    // dialog or in a plain box, as it asks.
    if (const auto refusal = CheckApprovalsBeforeClose(g_OfferApprovals, g_Offer.GetTotalAnnualPremium())) {
        if (refusal->warningBox) {
            CDlgUzenet warning(this);
            warning.m_Message = refusal->text;
            warning.DoModal();
        } else {
            AfxMessageBox(refusal->text);
        }
        return;
    }
    // These run only once the checks pass: the unapproved vandalism clause is dropped and
    // g_CheckListNotify returns to 0 before the dialog ends.
    DropUnapprovedVandalismClause(g_Offer);
    g_CheckListNotify = 0;
    EndDialog(result);
}

void CDlgAdmin::OnBnClickedClose() { CloseChecked(IDOK); }
// Cancel runs the same checks and stores the ticks too, so Esc and the close box can be refused
// just like the close button.
void CDlgAdmin::OnCancel() { CloseChecked(IDCANCEL); }

const MessageMap* CDlgAdmin::GetMessageMap() const {
    // The three lists share the item-changing handler, and only the head-office list handles
    // clicks.
    static const MessageMap map(CDialog::GetMessageMap(), {
        ON_NOTIFY(LVN_ITEMCHANGING, kSpecialistList, &CDlgAdmin::OnLvnItemchanging),
        ON_NOTIFY(LVN_ITEMCHANGING, kSeniorList, &CDlgAdmin::OnLvnItemchanging),
        ON_NOTIFY(LVN_ITEMCHANGING, kHeadOfficeList, &CDlgAdmin::OnLvnItemchanging),
        ON_NOTIFY(NM_CLICK, kHeadOfficeList, &CDlgAdmin::OnNMClickHeadOfficeList),
        ON_NOTIFY(NM_DBLCLK, kSpecialistList, &CDlgAdmin::OnNMDblclkSpecialistList),
        ON_NOTIFY(NM_DBLCLK, kSeniorList, &CDlgAdmin::OnNMDblclkSeniorList),
        ON_NOTIFY(NM_DBLCLK, kHeadOfficeList, &CDlgAdmin::OnNMDblclkHeadOfficeList),
        ON_BN_CLICKED(kJustificationButton, &CDlgAdmin::OnBnClickedJustification),
        ON_BN_CLICKED(kPrintButton, &CDlgAdmin::OnBnClickedZizPrint),
        ON_BN_CLICKED(kPreviewButton, &CDlgAdmin::OnBnClickedZizPreview),
        ON_BN_CLICKED(kCloseButton, &CDlgAdmin::OnBnClickedClose),
    });
    return &map;
}
