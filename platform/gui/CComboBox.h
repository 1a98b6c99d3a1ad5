// Drop-down lists and drop-down combo boxes with an edit field. Indexes count from 0; CB_ERR (-1)
// answers an index outside the list.
#pragma once

#include "platform/gui/CWnd.h"

inline constexpr int CB_ERR = -1;

class CComboBox : public CWnd {
public:
    BOOL Create(DWORD style, const RECT& rect, CWnd* parent, UINT id);

    // With CBS_SORT the item goes to its place in text order; returns its index.
    int AddString(LPCTSTR text);
    int InsertString(int index, LPCTSTR text);
    int DeleteString(UINT index);
    void ResetContent();
    int GetCount() const;
    int GetCurSel() const;
    // No CBN_SELCHANGE follows; -1 clears the selection.
    int SetCurSel(int index);
    void GetLBText(int index, CString& text) const;
    int GetLBTextLen(int index) const;
    int FindStringExact(int startAfter, LPCTSTR text) const;
    int SetItemData(int index, DWORD_PTR data);
    DWORD_PTR GetItemData(int index) const;
    int SetDroppedWidth(UINT width);
    int GetDroppedWidth() const;
    // The height of the selection field (index -1) or of the list's items, in pixels.
    int SetItemHeight(int index, UINT height);
    int GetItemHeight(int index) const;
    void ShowDropDown(BOOL show = TRUE);
    BOOL GetDroppedState() const;
    BOOL LimitText(int maxChars);
};
