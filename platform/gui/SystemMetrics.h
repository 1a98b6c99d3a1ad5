// The colours and sizes of the desktop's own controls, for controls that paint themselves.
#pragma once

#include "platform/core/AfxTypes.h"

inline constexpr int COLOR_BTNFACE = 15;
inline constexpr int COLOR_BTNSHADOW = 16;
inline constexpr int COLOR_BTNHIGHLIGHT = 20;

inline constexpr int SM_CXVSCROLL = 2;

// The colour of that element in the style the dialogs are drawn with; black for any other index.
COLORREF GetSysColor(int index);
// The width of a vertical scroll bar (SM_CXVSCROLL); 0 for any other index.
int GetSystemMetrics(int index);
