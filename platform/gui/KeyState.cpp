/*
 * Maps the three modifier virtual keys onto Qt's current keyboard modifiers and reports them in
 * the Windows form.
 */
#include "platform/gui/KeyState.h"

#include <QApplication>

#include "platform/core/VirtualKeys.h"

std::int16_t GetKeyState(int virtualKey) {
    Qt::KeyboardModifier modifier = Qt::NoModifier;
    switch (virtualKey) {
    case VK_CONTROL: modifier = Qt::ControlModifier; break;
    case VK_SHIFT: modifier = Qt::ShiftModifier; break;
    case VK_MENU: modifier = Qt::AltModifier; break;
    // Every other key reads as up.
    default: return 0;
    }
    return (QApplication::keyboardModifiers() & modifier) ? static_cast<std::int16_t>(0x8000) : 0;
}
