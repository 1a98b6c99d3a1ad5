/*
 * Keeps Enter and Esc key presses from a dialog's default handling by reporting them as already
 * handled.
 */
#include "app/controls/SwallowEnterEsc.h"

#include "platform/core/VirtualKeys.h"

bool IsEnterOrEscKeyDown(const MSG* msg) {
    return msg && msg->message == WM_KEYDOWN && (msg->wParam == VK_RETURN || msg->wParam == VK_ESCAPE);
}

BOOL SwallowEnterEsc(CDialog& dialog, MSG* msg) {
    if (IsEnterOrEscKeyDown(msg)) return TRUE;
    return dialog.CDialog::PreTranslateMessage(msg);
}
