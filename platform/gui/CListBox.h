// List boxes with single selection. Indexes count from 0; LB_ERR (-1) answers an index outside
// the list.
#pragma once

#include "platform/gui/CWnd.h"

inline constexpr int LB_ERR = -1;

class CListBox : public CWnd {
public:
    BOOL Create(DWORD style, const RECT& rect, CWnd* parent, UINT id);

    // With LBS_SORT the item goes to its place in text order; returns its index.
    int AddString(LPCTSTR text);
    int InsertString(int index, LPCTSTR text);
    int DeleteString(UINT index);
    void ResetContent();
    int GetCount() const;
    int GetCurSel() const;
    // No LBN_SELCHANGE follows; -1 clears the selection.
    int SetCurSel(int index);
    void GetText(int index, CString& text) const;
    int GetTextLen(int index) const;
    int SetItemData(int index, DWORD_PTR data);
    DWORD_PTR GetItemData(int index) const;
};
