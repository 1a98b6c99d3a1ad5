/*
 * Builds the drawing surfaces of screen windows: a WindowSurface pairs an optional painter on the
 * window's widget with a device that reports the widget's size and logical DPI. CPaintDC builds
 * one with a painter and CClientDC one without, and both then select the window's font. Stock
 * brushes come from one fixed table.
 */
#include "platform/gui/qt/WindowSurface.h"

#include "platform/gui/CPaintDC.h"
#include "platform/gui/qt/WindowText.h"

namespace {
// A null window or one without a widget gets default metrics.
QtPainterDevice::Metrics ScreenMetrics(HWND hwnd) {
    const QWidget* widget = hwnd ? hwnd->widget : nullptr;
    if (!widget) return {};
    return {widget->width(), widget->height(), widget->logicalDpiX(), widget->logicalDpiY(), false};
}
}  // namespace

// m_painter is declared before m_device, so the painter exists when the device receives it;
// without a window, both get null.
WindowSurface::WindowSurface(HWND hwnd, bool painting)
    : m_painter(painting && hwnd ? std::make_unique<QPainter>(hwnd->widget) : nullptr),
      m_device(hwnd ? hwnd->widget : nullptr, m_painter.get(), ScreenMetrics(hwnd)) {}

void SelectWindowFont(CDC& dc, HWND hwnd) {
    if (hwnd) dc.SelectObject(WindowFont(hwnd));
}

CPaintDC::CPaintDC(CWnd* window)
    : paint_detail::SurfaceHolder{std::make_unique<WindowSurface>(window ? window->m_hWnd : nullptr, true)},
      CDC(surface->Device()) {
    SelectWindowFont(*this, window ? window->m_hWnd : nullptr);
}

CPaintDC::~CPaintDC() = default;

CClientDC::CClientDC(CWnd* window)
    : paint_detail::SurfaceHolder{std::make_unique<WindowSurface>(window ? window->m_hWnd : nullptr, false)},
      CDC(surface->Device()) {
    SelectWindowFont(*this, window ? window->m_hWnd : nullptr);
}

CClientDC::~CClientDC() = default;

HBRUSH GetStockBrush(int index) {
    static const CBrush kStock[] = {CBrush::Stock(WHITE_BRUSH), CBrush::Stock(LTGRAY_BRUSH), CBrush::Stock(GRAY_BRUSH),
                                    CBrush::Stock(DKGRAY_BRUSH), CBrush::Stock(BLACK_BRUSH), CBrush::Stock(NULL_BRUSH)};
    // Any index outside 0 to NULL_BRUSH, such as -1, gets the NULL_BRUSH entry.
    return index >= 0 && index <= NULL_BRUSH ? &kStock[index] : &kStock[NULL_BRUSH];
}
