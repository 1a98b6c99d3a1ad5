// The column header of a report list: the items' formats and images, and HDN_ITEMCLICK to the
// list when the user clicks an item.
#pragma once

#include "platform/gui/CImageList.h"
#include "platform/gui/CWnd.h"

inline constexpr UINT HDI_FORMAT = 0x0004;
inline constexpr UINT HDI_IMAGE = 0x0020;
inline constexpr int HDF_IMAGE = 0x0800;

struct HDITEM {
    UINT mask;
    int cxy;
    LPCTSTR pszText;
    void* hbm;
    int cchTextMax;
    int fmt;
    LPARAM lParam;
    int iImage;
    int iOrder;
};

struct NMHEADER {
    NMHDR hdr;
    int iItem;
    int iButton;
    HDITEM* pitem;
};

class CHeaderCtrl : public CWnd {
public:
    int GetItemCount() const;
    BOOL GetItem(int index, HDITEM* item) const;
    BOOL SetItem(int index, HDITEM* item);
    CImageList* SetImageList(CImageList* images);
};
