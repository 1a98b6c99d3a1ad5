#include "app/controls/CQVNEdit.h"

#include "platform/core/VirtualKeys.h"

const MessageMap* CQVNEdit::GetMessageMap() const {
    static const MessageMap map(CEdit::GetMessageMap(), {
        ON_MESSAGE(WM_SETTEXT, &CQVNEdit::OnSetText),
        ON_MESSAGE(WM_PASTE, &CQVNEdit::OnPaste),
        ON_MESSAGE(WM_CUT, &CQVNEdit::OnCut),
        ON_MESSAGE(WM_CLEAR, &CQVNEdit::OnClear),
    });
    return &map;
}

void CQVNEdit::Revalidate() {
    if (!m_hWnd) return;
    const CString valid = GetValidText();
    if (valid != GetWindowText()) SetWindowText(valid);
}

CString CQVNEdit::GetValidText() const { return GetWindowText(); }

bool CQVNEdit::ShouldEnterChar(UINT) { return true; }

// The text is set as given and then replaced by its valid form; that second setting passes here
// again and changes nothing more.
LRESULT CQVNEdit::OnSetText(WPARAM, LPARAM lParam) {
    const LRESULT result = Default();
    const CString given(reinterpret_cast<const char*>(lParam));
    const CString valid = GetValidText();
    if (valid != given) SetWindowText(valid);
    return result;
}

LRESULT CQVNEdit::OnPaste(WPARAM, LPARAM) {
    int start = 0;
    int end = 0;
    GetSel(start, end);
    Default();
    const CString valid = GetValidText();
    if (valid != GetWindowText()) {
        SetWindowText(valid);
        SetSel(start, end);
    }
    return 0;
}

// The cut text is not regrouped: the next keystroke or the loss of focus puts that right.
LRESULT CQVNEdit::OnCut(WPARAM, LPARAM) {
    int start = 0;
    int end = 0;
    GetSel(start, end);
    return start != end ? Default() : 0;
}

// Clearing a selection is a Delete key press, so that the grouping follows.
LRESULT CQVNEdit::OnClear(WPARAM, LPARAM) {
    int start = 0;
    int end = 0;
    GetSel(start, end);
    if (start != end) SendMessage(WM_KEYDOWN, VK_DELETE, 1);
    return 0;
}

void CQVNEdit::Behavior::OnKeyDownFilter(UINT, UINT, UINT) { PassToControl(); }

void CQVNEdit::Behavior::OnKillFocusCheck(CWnd*) { PassToControl(); }

bool CQVNEdit::Behavior::ModifyOptions(DWORD add, DWORD remove) {
    const DWORD before = m_options;
    m_options = (m_options & ~remove) | add;
    return m_options != before;
}

LRESULT CQVNEdit::Behavior::PassToControl() { return m_owner->Default(); }
