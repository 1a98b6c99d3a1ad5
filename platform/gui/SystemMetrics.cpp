/*
 * Answers Windows-style colour and size queries from the Qt application palette and style, so that
 * self-painted controls match it; unmapped indexes give black or 0.
 */
#include "platform/gui/SystemMetrics.h"

#include <QApplication>
#include <QPalette>
#include <QStyle>

namespace {
COLORREF ColourOf(const QColor& colour) { return RGB(colour.red(), colour.green(), colour.blue()); }
}  // namespace

COLORREF GetSysColor(int index) {
    // The palette is read on each call, so a change at run time is seen.
    const QPalette palette = QApplication::palette();
    switch (index) {
    case COLOR_BTNFACE: return ColourOf(palette.color(QPalette::Button));
    case COLOR_BTNSHADOW: return ColourOf(palette.color(QPalette::Dark));
    case COLOR_BTNHIGHLIGHT: return ColourOf(palette.color(QPalette::Light));
    default: return RGB(0, 0, 0);
    }
}

int GetSystemMetrics(int index) {
    return index == SM_CXVSCROLL ? QApplication::style()->pixelMetric(QStyle::PM_ScrollBarExtent) : 0;
}
