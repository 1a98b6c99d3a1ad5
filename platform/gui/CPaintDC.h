// Device contexts on a window of the screen: CPaintDC paints the window inside its WM_PAINT
// handler; CClientDC measures text with the window's fonts (Qt draws windows only while they
// paint, so it draws nothing).
#pragma once

#include <memory>

#include "platform/canvas/CDC.h"
#include "platform/gui/CWnd.h"

class WindowSurface;

namespace paint_detail {
struct SurfaceHolder {
    std::unique_ptr<WindowSurface> surface;
};
}  // namespace paint_detail

class CPaintDC : private paint_detail::SurfaceHolder, public CDC {
public:
    explicit CPaintDC(CWnd* window);
    ~CPaintDC();
};

class CClientDC : private paint_detail::SurfaceHolder, public CDC {
public:
    explicit CClientDC(CWnd* window);
    ~CClientDC();
};

// A stock brush for WM_CTLCOLOR handlers (NULL_BRUSH: a transparent background).
HBRUSH GetStockBrush(int index);
