// Virtual-key codes with the values of the Windows headers, for accelerator tables and key
// handling. The list also gives the resource compiler their names.
#pragma once

#include "platform/core/AfxTypes.h"

// Each X(name, value) entry is expanded twice below: once into a WORD constant and once into a row
// of kVirtualKeyNames. A key added here therefore gets both its constant and its name.
#define CORVA_VIRTUAL_KEYS(X)                                                              \
    X(VK_BACK, 0x08) X(VK_TAB, 0x09) X(VK_RETURN, 0x0D) X(VK_SHIFT, 0x10)                  \
    X(VK_CONTROL, 0x11) X(VK_MENU, 0x12) X(VK_ESCAPE, 0x1B) X(VK_SPACE, 0x20)              \
    X(VK_PRIOR, 0x21) X(VK_NEXT, 0x22) X(VK_END, 0x23) X(VK_HOME, 0x24) X(VK_LEFT, 0x25)   \
    X(VK_UP, 0x26) X(VK_RIGHT, 0x27) X(VK_DOWN, 0x28) X(VK_INSERT, 0x2D)                   \
    X(VK_DELETE, 0x2E) X(VK_F1, 0x70) X(VK_F2, 0x71) X(VK_F3, 0x72) X(VK_F4, 0x73)         \
    X(VK_F5, 0x74) X(VK_F6, 0x75) X(VK_F7, 0x76) X(VK_F8, 0x77) X(VK_F9, 0x78)             \
    X(VK_F10, 0x79) X(VK_F11, 0x7A) X(VK_F12, 0x7B) X(VK_F13, 0x7C) X(VK_F14, 0x7D)        \
    X(VK_F15, 0x7E) X(VK_F16, 0x7F) X(VK_F17, 0x80) X(VK_F18, 0x81) X(VK_F19, 0x82)        \
    X(VK_F20, 0x83) X(VK_F21, 0x84) X(VK_F22, 0x85) X(VK_F23, 0x86) X(VK_F24, 0x87)

#define CORVA_DEFINE_VIRTUAL_KEY(name, value) inline constexpr WORD name = (value);
CORVA_VIRTUAL_KEYS(CORVA_DEFINE_VIRTUAL_KEY)
#undef CORVA_DEFINE_VIRTUAL_KEY

struct VirtualKeyName {
    const char* name;
    WORD value;
};

// #name turns each identifier into its text, and the value is the constant already defined from
// the same entry, so a row's name and value cannot disagree. Rows follow the list's order.
inline constexpr VirtualKeyName kVirtualKeyNames[] = {
#define CORVA_NAME_VIRTUAL_KEY(name, value) {#name, name},
    CORVA_VIRTUAL_KEYS(CORVA_NAME_VIRTUAL_KEY)
#undef CORVA_NAME_VIRTUAL_KEY
};
