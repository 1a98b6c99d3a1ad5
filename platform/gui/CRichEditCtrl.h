// Rich edits: text with character and paragraph formats, read from rich text (StreamIn), tab
// stops, search, protected text (EN_PROTECTED before an edit touches it), and the
// notifications the program asks for in its event mask. Positions count a paragraph break as
// one character.
#pragma once

#include <vector>

#include "platform/gui/CWnd.h"

inline constexpr DWORD ENM_CHANGE = 0x00000001;
inline constexpr DWORD ENM_SELCHANGE = 0x00080000;
inline constexpr DWORD ENM_PROTECTED = 0x00200000;

inline constexpr int SF_TEXT = 0x0001;
inline constexpr int SF_RTF = 0x0002;
inline constexpr int SFF_SELECTION = 0x8000;

inline constexpr DWORD CFM_BOLD = 0x00000001;
inline constexpr DWORD CFM_ITALIC = 0x00000002;
inline constexpr DWORD CFM_UNDERLINE = 0x00000004;
inline constexpr DWORD CFM_STRIKEOUT = 0x00000008;
inline constexpr DWORD CFM_PROTECTED = 0x00000010;
inline constexpr DWORD CFM_CHARSET = 0x08000000;
inline constexpr DWORD CFM_FACE = 0x20000000;
inline constexpr DWORD CFM_COLOR = 0x40000000;
inline constexpr DWORD CFM_SIZE = 0x80000000;
inline constexpr DWORD CFE_BOLD = CFM_BOLD;
inline constexpr DWORD CFE_ITALIC = CFM_ITALIC;
inline constexpr DWORD CFE_UNDERLINE = CFM_UNDERLINE;
inline constexpr DWORD CFE_STRIKEOUT = CFM_STRIKEOUT;
inline constexpr DWORD CFE_PROTECTED = CFM_PROTECTED;
inline constexpr DWORD CFE_AUTOCOLOR = 0x40000000;

inline constexpr DWORD PFM_STARTINDENT = 0x00000001;
inline constexpr DWORD PFM_ALIGNMENT = 0x00000008;
inline constexpr DWORD PFM_TABSTOPS = 0x00000010;
inline constexpr WORD PFA_LEFT = 1;
inline constexpr WORD PFA_RIGHT = 2;
inline constexpr WORD PFA_CENTER = 3;
inline constexpr int MAX_TAB_STOPS = 32;

inline constexpr DWORD FR_DOWN = 0x00000001;
inline constexpr DWORD FR_WHOLEWORD = 0x00000002;
inline constexpr DWORD FR_MATCHCASE = 0x00000004;

inline constexpr WORD ECOOP_SET = 0x0001;
inline constexpr WORD ECOOP_OR = 0x0002;
inline constexpr WORD ECOOP_AND = 0x0003;
inline constexpr WORD ECOOP_XOR = 0x0004;

struct CHARRANGE {
    LONG cpMin;
    LONG cpMax;
};

struct CHARFORMAT {
    UINT cbSize;
    DWORD dwMask;
    DWORD dwEffects;
    LONG yHeight;  // twips
    LONG yOffset;
    COLORREF crTextColor;
    BYTE bCharSet;
    BYTE bPitchAndFamily;
    char szFaceName[32];
};

struct PARAFORMAT {
    UINT cbSize;
    DWORD dwMask;
    WORD wNumbering;
    WORD wReserved;
    LONG dxStartIndent;
    LONG dxRightIndent;
    LONG dxOffset;
    WORD wAlignment;
    SHORT cTabCount;
    LONG rgxTabs[MAX_TAB_STOPS];  // twips
};

struct FINDTEXTEX {
    CHARRANGE chrg;
    LPCTSTR lpstrText;
    CHARRANGE chrgText;
};

// EN_PROTECTED: the message about to change protected text; a handler answering nonzero stops it.
struct ENPROTECTED {
    NMHDR nmhdr;
    UINT msg;
    WPARAM wParam;
    LPARAM lParam;
    CHARRANGE chrg;
};

struct SELCHANGE {
    NMHDR nmhdr;
    CHARRANGE chrg;
    WORD seltyp;
};

// The stream a rich text is read from: the callback hands out at most `size` bytes per call.
using EDITSTREAMCALLBACK = DWORD (*)(DWORD_PTR cookie, BYTE* buffer, LONG size, LONG* read);
struct EDITSTREAM {
    DWORD_PTR dwCookie;
    DWORD dwError;
    EDITSTREAMCALLBACK pfnCallback;
};

inline constexpr UINT EM_REPLACESEL = 0x00C2;

class CRichEditCtrl : public CWnd {
public:
    BOOL Create(DWORD style, const RECT& rect, CWnd* parent, UINT id);

    DWORD SetEventMask(DWORD mask);
    DWORD GetEventMask() const;
    BOOL SetReadOnly(BOOL readOnly = TRUE);
    void LimitText(LONG maxChars = 0);
    LONG GetTextLength() const;
    int GetLineCount() const;
    void SetSel(LONG start, LONG end);
    void SetSel(CHARRANGE& range) { SetSel(range.cpMin, range.cpMax); }
    void GetSel(LONG& start, LONG& end) const;
    void GetSel(CHARRANGE& range) const { GetSel(range.cpMin, range.cpMax); }
    void ReplaceSel(LPCTSTR text, BOOL canUndo = FALSE);
    void HideSelection(BOOL hide, BOOL permanent);
    // The characters from first to last (a paragraph break is "\r").
    int GetTextRange(int first, int last, CString& text) const;
    LONG LineFromChar(LONG index) const;
    int LineIndex(int line = -1) const;

    // Replaces the text (or, with SFF_SELECTION, the selection) with what the stream holds, read
    // as rich text (SF_RTF) or plain text; returns the number of characters read.
    LONG StreamIn(int format, EDITSTREAM& stream);
    BOOL SetDefaultCharFormat(CHARFORMAT& format);
    BOOL SetSelectionCharFormat(CHARFORMAT& format);
    DWORD GetSelectionCharFormat(CHARFORMAT& format) const;
    // Gives every range (cpMax -1: to the end) what the format's mask names, as one edit, without
    // moving the selection or scrolling; a range whose every character already shows that is left
    // as it is. Protected text is asked about once, for the span of the ranges that change.
    // Returns the number of ranges changed.
    int SetRangesCharFormat(const std::vector<CHARRANGE>& ranges, CHARFORMAT& format);
    BOOL SetParaFormat(PARAFORMAT& format);
    // The first match from chrg.cpMin (to chrg.cpMax, -1 for the end), or -1.
    LONG FindText(DWORD flags, FINDTEXTEX* find) const;
    UINT SetOptions(WORD operation, DWORD flags);
};
