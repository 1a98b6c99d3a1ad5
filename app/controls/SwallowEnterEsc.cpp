#include "app/controls/SwallowEnterEsc.h"

#include "platform/core/VirtualKeys.h"

BOOL SwallowEnterEsc(CDialog& dialog, MSG* msg) {
    if (msg && msg->message == WM_KEYDOWN && (msg->wParam == VK_RETURN || msg->wParam == VK_ESCAPE)) return TRUE;
    return dialog.CDialog::PreTranslateMessage(msg);
}
