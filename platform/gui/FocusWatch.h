// A window told when the keyboard comes to a window inside it: a tall page keeps the control with
// the keyboard in sight, whichever way the user or the program moved it there (Tab, an
// accelerator, a click, SetFocus). The keyboard given back to a control as its window is
// activated again, or as a drop-down list closes, is not told: the page stays where it was.
#pragma once

#include <functional>

#include "platform/gui/WinMessages.h"

class CWnd;

// From now on `taken` is called with each window inside `outer` (a child, a child's child ...,
// within the same window of the system) that takes the keyboard, after its WM_SETFOCUS. A window
// has one watch, a later one replaces it; the watch ends when the object leaves its window.
void WatchFocusInside(CWnd& outer, std::function<void(CWnd& control)> taken);

// The keyboard came to `gained`: the watches of the windows around it are told, the innermost
// first. The GUI layer calls it as the focus moves, except when it is only given back.
void TellFocusWatchers(HWND gained);
