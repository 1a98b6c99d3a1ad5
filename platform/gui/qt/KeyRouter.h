// Keyboard input as the framework sees it: each key press becomes a message that the
// application's message filter (accelerators) and every window from the focused control up to
// its top-level window may take in PreTranslateMessage, before it reaches the control as
// WM_KEYDOWN and, for a key that types a character, WM_CHAR. The control's default processing
// of those messages is Qt's handling of the key press.
#pragma once

#include <QObject>

#include "platform/gui/qt/WindowRecord.h"

class KeyRouter : public QObject {
public:
    bool eventFilter(QObject* receiver, QEvent* event) override;
};

// The virtual-key code of a Qt key, 0 when it has none; and the way back.
WORD VirtualKeyOf(int qtKey);
int QtKeyOf(WORD virtualKey);

// Sends a key message to its window as the normal dispatch does (WM_KEYDOWN, then WM_CHAR when
// the key types a character and the key-down reached its default processing).
void DispatchKeyMessage(const MSG& msg);
// The default processing of WM_KEYDOWN / WM_CHAR.
LRESULT DefaultKeyProcessing(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);
