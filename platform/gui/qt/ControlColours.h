// The colours a window's program gives it when it paints: a dialog asks itself with
// WM_CTLCOLORDLG, a control asks its parent with WM_CTLCOLORSTATIC / BTN / EDIT / LISTBOX; the
// text colour, background colour and mode set on the device context and the brush returned
// become the widget's colours.
#pragma once

#include "platform/gui/qt/WindowRecord.h"

void ApplyControlColours(HWND hwnd);
// A control that paints its colours itself (CLabel, CXPGroupBox ...) is not asked.
void KeepOwnColours(HWND hwnd);
// An edit's colours asked before it is first drawn and whenever it turns read-only or back: the
// paint that follows draws it once, already in its look, and not again for a change of colours.
void PrepareEditColours(HWND hwnd);
