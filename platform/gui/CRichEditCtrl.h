// Rich edits: text with character and paragraph formats, read from rich text (StreamIn), with
// the notifications the program asks for in its event mask.
#pragma once

#include "platform/gui/CWnd.h"

inline constexpr DWORD ENM_CHANGE = 0x00000001;
inline constexpr DWORD ENM_SELCHANGE = 0x00080000;
inline constexpr DWORD ENM_PROTECTED = 0x00200000;

struct CHARRANGE {
    LONG cpMin;
    LONG cpMax;
};

class CRichEditCtrl : public CWnd {
public:
    BOOL Create(DWORD style, const RECT& rect, CWnd* parent, UINT id);

    DWORD SetEventMask(DWORD mask);
    DWORD GetEventMask() const;
    BOOL SetReadOnly(BOOL readOnly = TRUE);
    void LimitText(LONG maxChars = 0);
    LONG GetTextLength() const;
    void SetSel(LONG start, LONG end);
    void SetSel(CHARRANGE& range) { SetSel(range.cpMin, range.cpMax); }
    void GetSel(LONG& start, LONG& end) const;
    void GetSel(CHARRANGE& range) const { GetSel(range.cpMin, range.cpMax); }
    void ReplaceSel(LPCTSTR text, BOOL canUndo = FALSE);
};
