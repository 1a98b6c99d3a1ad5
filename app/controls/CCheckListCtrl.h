// A report list with a check box per row and, on request, a check box in the header of its first
// column that ticks or clears every row and follows the rows (ticked only while every row is).
// Rows' check states are the list's state images: 1 not ticked, 2 ticked.
#pragma once

#include "platform/gui/CImageList.h"
#include "platform/gui/CListCtrl.h"

class CCheckListCtrl : public CListCtrl {
public:
    // Mode 0 sets up the header check box (once); owner is the window the list belongs to.
    // Call after the list window exists and its rows have check boxes.
    int Initialize(int mode, CWnd* owner);

    // The picture of the header box: 1 empty, 2 ticked (0 before it is set up).
    int GetHeaderImage() const;

protected:
    const MessageMap* GetMessageMap() const override;

private:
    void SetHeaderImage(int image);
    void OnHeaderClick(NMHDR* header, LRESULT* result);
    BOOL OnItemChanged(NMHDR* header, LRESULT* result);

    CWnd* m_owner = nullptr;
    int m_mode = 0;
    BOOL m_headerReady = FALSE;
    CImageList m_headerImages;
};
