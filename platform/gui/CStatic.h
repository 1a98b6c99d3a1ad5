// Static texts, frames and icons.
#pragma once

#include "platform/gui/CWnd.h"

class CStatic : public CWnd {
public:
    BOOL Create(LPCTSTR text, DWORD style, const RECT& rect, CWnd* parent, UINT id = 0xFFFF);
    HICON SetIcon(HICON icon);
    // The height the text takes in the static's own font, wrapped at its present width.
    int GetTextHeight() const;
};
