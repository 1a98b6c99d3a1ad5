// Single- and multi-line edits. Positions count characters, a line break of a multi-line edit
// as two (CR LF), as the program's texts hold it.
#pragma once

#include "platform/gui/CWnd.h"

class CEdit : public CWnd {
public:
    BOOL Create(DWORD style, const RECT& rect, CWnd* parent, UINT id);

    // The most characters the user can type; 0 lifts the limit. Texts the program sets are
    // not cut.
    void SetLimitText(UINT maxChars);
    void LimitText(int maxChars = 0) { SetLimitText(static_cast<UINT>(maxChars)); }
    UINT GetLimitText() const;

    void SetSel(int start, int end, BOOL noScroll = FALSE);
    void SetSel(DWORD selection, BOOL noScroll = FALSE) {
        SetSel(static_cast<short>(LOWORD(selection)), static_cast<short>(HIWORD(selection)), noScroll);
    }
    void GetSel(int& start, int& end) const;
    DWORD GetSel() const;
    void ReplaceSel(LPCTSTR text, BOOL canUndo = FALSE);
    BOOL SetReadOnly(BOOL readOnly = TRUE);
    // Scrolls a multi-line edit; with (0, 0) it brings the caret into view.
    void LineScroll(int lines, int chars = 0);
    int GetLineCount() const;
    int LineFromChar(int index = -1) const;
    int LineIndex(int line = -1) const;

    void Clear() { SendMessage(WM_CLEAR); }
    void Copy() { SendMessage(WM_COPY); }
    void Cut() { SendMessage(WM_CUT); }
    void Paste() { SendMessage(WM_PASTE); }
    BOOL Undo() { SendMessage(WM_UNDO); return TRUE; }
};
