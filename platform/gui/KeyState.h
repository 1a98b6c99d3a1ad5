// Whether a modifier key is held down while a key or mouse message is handled, and whether the
// user works with the keys or the mouse.
#pragma once

#include <cstdint>

#include "platform/core/AfxTypes.h"

// The high bit (0x8000, a negative value) is set while the key is down; answers for VK_CONTROL,
// VK_SHIFT and VK_MENU, 0 for every other key.
std::int16_t GetKeyState(int virtualKey);

// Whether the user's latest press was of a key, not of a mouse button: a window or page it brings
// up shows from its first paint which control has the keyboard.
bool LastPressWasAKey();
