/*
 * The clause dialogs' shared machinery: a page that scrolls through the ScrollForm helpers, keeps
 * Esc from closing anything and turns its own OK into a click on its host's default button, plus
 * helpers that enable, show, tick and fill the page's controls by id. The host creates the page in
 * OnInitDialog, lays it over the frame control and destroys it in OnDestroy while the host's
 * window still exists.
 */
#include "site/dialogs/ClausePages.h"

#include "platform/core/VirtualKeys.h"
#include "platform/gui/CButton.h"
#include "platform/gui/MessageMap.h"
#include "site/dialogs/ClauseDialogIds.h"

namespace {
constexpr COLORREF kTitleColour = RGB(100, 100, 255);
}  // namespace

// ---- The page ----

BOOL CClausePage::PreTranslateMessage(MSG* msg) {
    // Esc inside the page closes nothing; every other key (Enter for the host's default button
    // among them) is the host's to handle.
    return msg && msg->message == WM_KEYDOWN && msg->wParam == VK_ESCAPE;
}

// A text of several lines hands Enter to the page as the page's own OK: it is the host's default
// button, as Enter in the page's other fields is, and the page stays whole until its host closes.
void CClausePage::OnOK() {
    // The parent is a CDialog once CClauseHost has created the page; under any other parent OK
    // does nothing.
    auto* host = dynamic_cast<CDialog*>(GetParent());
    if (!host) return;
    // GetDefID keeps the button's id in its low word.
    const int id = static_cast<int>(LOWORD(host->GetDefID()));
    CWnd* button = host->GetDlgItem(id);
    // A disabled default button is not clicked, just as the mouse could not click it. A default id
    // with no control behind it still gets the command, with a null handle.
    if (!button || button->IsWindowEnabled())
        host->SendMessage(WM_COMMAND, MAKEWPARAM(static_cast<WORD>(id), BN_CLICKED),
                          reinterpret_cast<LPARAM>(button ? button->m_hWnd : nullptr));
}

void CClausePage::OnCancel() {}

// Ids missing from this page's template are passed over, so one list can name controls that only
// some pages have.
void CClausePage::EnableControls(std::initializer_list<int> ids, BOOL enable) {
    for (int id : ids)
        if (CWnd* control = GetDlgItem(id)) control->EnableWindow(enable);
}

void CClausePage::ShowControls(std::initializer_list<int> ids, BOOL show) {
    for (int id : ids)
        if (CWnd* control = GetDlgItem(id)) control->ShowWindow(show ? SW_SHOW : SW_HIDE);
}

// Any nonzero value ticks the box; the control is taken to be a button.
void CClausePage::SetBox(int id, int checked) {
    if (CWnd* box = GetDlgItem(id)) static_cast<CButton*>(box)->SetCheck(checked ? BST_CHECKED : BST_UNCHECKED);
}

BOOL CClausePage::IsBoxTicked(int id) const {
    CWnd* box = GetDlgItem(id);
    return box && static_cast<CButton*>(box)->GetCheck() == BST_CHECKED;
}

void CClausePage::ShowStringText(int id, UINT stringId) {
    CString text;
    text.LoadString(stringId);
    SetDlgItemText(id, text);
}

// Labels that have no window yet are skipped rather than styled.
void CClausePage::MakeTitles(CLabel* labels, int count) {
    for (int i = 0; i < count; ++i)
        if (labels[i].GetSafeHwnd()) labels[i].SetFontBold(TRUE).SetTextColor(kTitleColour);
}

void CClausePage::ShowVandalismNotice(CLabel& notice, bool show) {
    if (!notice.GetSafeHwnd()) return;
    notice.SetFontBold(TRUE).SetTextColor(RGB(255, 0, 0)).SetBkColor(RGB(255, 255, 0));
    notice.EnableWindow(show ? TRUE : FALSE);
    notice.ShowWindow(show ? SW_SHOW : SW_HIDE);
}

// Wheel, bar and size all go through the one m_scrollForm, so each of them sees the scroll
// position the others left.
BOOL CClausePage::OnMouseWheel(UINT flags, short delta, CPoint point) {
    return ScrollFormByWheel(*this, m_scrollForm, flags, delta, point);
}

void CClausePage::OnVScroll(UINT code, UINT position, CScrollBar* bar) {
    ScrollFormByBar(*this, m_scrollForm, code, position, bar);
}

void CClausePage::OnSize(UINT type, int cx, int cy) { ResizeScrollForm(*this, m_scrollForm, type, cx, cy); }

const MessageMap* CClausePage::GetMessageMap() const {
    // The map is chained to CDialog's, so messages not listed here still reach the base dialog.
    static const MessageMap map(CDialog::GetMessageMap(), {
        ON_WM_MOUSEWHEEL(&CClausePage::OnMouseWheel),
        ON_WM_VSCROLL(&CClausePage::OnVScroll),
        ON_WM_SIZE(&CClausePage::OnSize),
    });
    return &map;
}

// ---- The host ----

CClauseHost::CClauseHost(UINT templateId, CClausePage& page, CWnd* parent)
    : CDialog(templateId, parent), m_page(page) {
    AskBeforeCancelDropsWork("A záradékokon végzett módosítások elvesznek. Kilép a módosítások mentése nélkül?");
}

BOOL CClauseHost::OnInitDialog() {
    CDialog::OnInitDialog();
    // The page must exist before it can be placed; if it cannot be created, initialisation stops
    // there.
    if (!m_page.Create(m_page.GetTemplateId(), this)) return FALSE;
    CRect frame;
    if (CWnd* marker = GetDlgItem(clause_pages::kPageFrameId)) {
        marker->GetWindowRect(&frame);
        ScreenToClient(&frame);
    }
    // Example: a frame from (12, 40) to (512, 440) gives a page 490 wide and 362 high.
    m_page.SetWindowPos(nullptr, frame.left, frame.top, frame.right - 10 - frame.left,
                        frame.bottom - 38 - frame.top, SWP_SHOWWINDOW);
    m_page.SetFocus();
    // FALSE keeps the focus on the page; TRUE would let the dialog move it to its own first
    // control.
    return FALSE;
}

bool CClauseHost::ReadPage() { return m_page.GetSafeHwnd() && m_page.UpdateData(TRUE); }

void CClauseHost::OnDestroy() {
    // The page's window is destroyed here while its parent still exists. The page object belongs
    // to the host's creator and lives on without a window.
    if (m_page.GetSafeHwnd()) m_page.DestroyWindow();
    CWnd::OnDestroy();
}

const MessageMap* CClauseHost::GetMessageMap() const {
    static const MessageMap map(CDialog::GetMessageMap(), {
        ON_WM_DESTROY(&CClauseHost::OnDestroy),
    });
    return &map;
}
