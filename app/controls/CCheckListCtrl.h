// A report list with a check box per row and, on request, a check box in the header of its first
// column that ticks or clears every row and follows the rows (ticked only while every row is).
// Rows' check states are the list's state images: 1 not ticked, 2 ticked. The list can colour its
// rows' text by their state, and while g_CheckListNotify is on it tells its owner of every change
// of a row (check, selection, focus) with WM_CHECKLIST_CHANGED, the row's item data as lParam.
//
// Before the user ticks or clears a row (mouse or space bar) the list's parent is asked with
// LVN_ITEMCHANGING; answering TRUE (*result = TRUE) refuses the change and nothing follows it.
#pragma once

#include "platform/gui/CHeaderCtrl.h"
#include "platform/gui/CImageList.h"
#include "platform/gui/CListCtrl.h"

// Sent (not posted) to the owner of a list: wParam 0, lParam the changed row's item data.
inline constexpr UINT WM_CHECKLIST_CHANGED = WM_USER + 3;

// Non-zero while the lists report their changes to their owners; 0 at start.
extern int g_CheckListNotify;

// The header of a CCheckListCtrl: a click on the box of column 0 ticks or clears every row.
class CCheckHeadCtrl : public CHeaderCtrl {
protected:
    const MessageMap* GetMessageMap() const override;

private:
    void OnHdnItemclick(NMHDR* header, LRESULT* result);
};

class CCheckListCtrl : public CListCtrl {
public:
    // Mode 0 sets up the header check box (once); owner receives WM_CHECKLIST_CHANGED. Call after
    // the list window exists, its rows have check boxes and the colouring flag is set. Always 1.
    int Initialize(int mode, CWnd* owner);

    // The picture of the header box: 1 empty, 2 ticked (0 before it is set up).
    int GetHeaderImage() const;
    // Puts the picture that the rows' states call for into the header box.
    void UpdateHeaderImage();

    // Non-zero: unchecked rows red when bits 8 to 15 of their item data are set, else blue;
    // checked rows green; and the box of a row whose item data has bits 24 to 31 set drawn greyed,
    // for a row whose tick the owner does not let the user change. Set by the owner before
    // Initialize.
    int m_colouring = 0;

protected:
    const MessageMap* GetMessageMap() const override;

private:
    friend class CCheckHeadCtrl;
    void SetHeaderImage(int image);
    BOOL OnLvnItemchanged(NMHDR* header, LRESULT* result);
    void OnNMCustomdraw(NMHDR* header, LRESULT* result);

    CWnd* m_owner = nullptr;
    int m_mode = 0;
    BOOL m_headerReady = FALSE;
    CImageList m_headerImages;
    CCheckHeadCtrl m_header;
};
