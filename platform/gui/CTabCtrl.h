// The tab strip of the main window: tabs with texts, the selected tab, a highlighted tab, and
// the rectangle of a tab for placing the pages, which the program does itself.
#pragma once

#include "platform/gui/CWnd.h"

inline constexpr UINT TCIF_TEXT = 0x0001;
inline constexpr UINT TCIF_PARAM = 0x0008;

struct TCITEM {
    UINT mask;
    DWORD dwState;
    DWORD dwStateMask;
    LPCTSTR pszText;
    int cchTextMax;
    int iImage;
    LPARAM lParam;
};

class CTabCtrl : public CWnd {
public:
    BOOL Create(DWORD style, const RECT& rect, CWnd* parent, UINT id);

    LONG InsertItem(int index, LPCTSTR text);
    BOOL DeleteItem(int index);
    BOOL DeleteAllItems();
    BOOL SetItem(int index, TCITEM* item);
    int GetItemCount() const;
    CString GetItemText(int index) const;
    // The selection changes without TCN_SELCHANGING / TCN_SELCHANGE; returns the previous one.
    int SetCurSel(int index);
    int GetCurSel() const;
    int GetCurFocus() const;
    void SetCurFocus(int index);
    BOOL HighlightItem(int index, BOOL highlight = TRUE);
    // The tab's rectangle in the control's client coordinates.
    BOOL GetItemRect(int index, LPRECT rect) const;
};
