/*
 * Builds a Qt scroll bar, vertical when the style has SBS_VERT and horizontal otherwise, then
 * wires its actions to the parent window; a scroll bar with no parent is left unwired.
 */
#include "platform/gui/CScrollBar.h"

#include "platform/gui/qt/WindowFactory.h"
#include "platform/gui/qt/WindowGeometry.h"

QWidget* CreateScrollBarWidget(const ControlSpec& spec, QWidget* parent) {
    return new QScrollBar(spec.style & SBS_VERT ? Qt::Vertical : Qt::Horizontal, parent);
}

void WireScrollBar(HWND hwnd, const ControlSpec&) {
    if (HWND parent = hwnd->Parent()) WireScrollBarActions(static_cast<QScrollBar*>(hwnd->widget), parent, hwnd);
}

BOOL CScrollBar::Create(DWORD style, const RECT& rect, CWnd* parent, UINT id) {
    return CWnd::Create("ScrollBar", "", style, rect, parent, id);
}
