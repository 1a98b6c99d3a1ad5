// Where windows are and how much of them is client area: placing, screen rectangles, and the
// scroll bars of windows with WS_VSCROLL / WS_HSCROLL, whose position is the program's to set.
#pragma once

#include <QScrollBar>

#include "platform/gui/qt/WindowRecord.h"

CRect ClientRectOf(HWND hwnd);
CRect ScreenRectOf(HWND hwnd);
// A child at a rectangle of its parent's client area; a top-level window at screen coordinates.
void PlaceWindow(HWND hwnd, const CRect& rect);
// Moves every child window (not the window's own scroll bars) by (dx, dy).
void ScrollChildren(HWND hwnd, int dx, int dy);

// Makes or removes the window's scroll bars after its style changed, and lays them out.
void UpdateWindowScrollBars(HWND hwnd);
void LayoutWindowScrollBars(HWND hwnd);
// SB_VERT / SB_HORZ of a window, or SB_CTL of a scroll-bar control.
bool SetWindowScrollInfo(HWND hwnd, int bar, const SCROLLINFO& info);
bool GetWindowScrollInfo(HWND hwnd, int bar, SCROLLINFO& info, UINT mask);
// Sends WM_VSCROLL / WM_HSCROLL for a user action on a scroll bar; the bar then shows the
// position the program set.
void WireScrollBarActions(QScrollBar* bar, HWND receiver, HWND control);
