// The drawing surface of a window of the screen: a painter on the widget while it paints.
#pragma once

#include <memory>

#include <QPainter>

#include "platform/gui/qt/QtPainterDevice.h"
#include "platform/gui/qt/WindowRecord.h"

class WindowSurface {
public:
    WindowSurface(HWND hwnd, bool painting);
    QtPainterDevice& Device() { return m_device; }

private:
    std::unique_ptr<QPainter> m_painter;
    QtPainterDevice m_device;
};

// The device context starts with the window's font selected, as the system's does for controls.
void SelectWindowFont(CDC& dc, HWND hwnd);
