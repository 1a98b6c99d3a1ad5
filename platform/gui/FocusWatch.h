// A window told when the keyboard comes to a window inside it: a tall page keeps the control with
// the keyboard in sight, whichever way the keyboard came there (Tab, an accelerator, a click).
#pragma once

#include <functional>

#include "platform/gui/WinMessages.h"

class CWnd;

// From now on `taken` is called with each window inside `outer` (a child, a child's child ...,
// within the same window of the system) that takes the keyboard, after its WM_SETFOCUS. A window
// has one watch, a later one replaces it; the watch ends when the object leaves its window.
void WatchFocusInside(CWnd& outer, std::function<void(CWnd& control)> taken);

// The keyboard came to `gained`: the watches of the windows around it are told, the innermost
// first. The GUI layer calls it as the focus moves.
void TellFocusWatchers(HWND gained);
