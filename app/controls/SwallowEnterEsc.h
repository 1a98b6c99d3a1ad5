// The key handling of the windows that must not close on a key: the offer page, the general-data
// page and the activity-code picker. Enter and Esc pressed anywhere in the window do nothing (no
// default button, no cancel); every other message goes on to the dialog's own handling.
#pragma once

#include "platform/gui/CDialog.h"

// Whether msg is Enter or Esc pressed: the keys such a window and the tab control of the pages
// keep from closing anything.
bool IsEnterOrEscKeyDown(const MSG* msg);

// The body of such a window's PreTranslateMessage:
//     BOOL CTEAORDlg::PreTranslateMessage(MSG* msg) { return SwallowEnterEsc(*this, msg); }
BOOL SwallowEnterEsc(CDialog& dialog, MSG* msg);
