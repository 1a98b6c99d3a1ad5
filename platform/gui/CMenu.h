// A window's system menu: the items a program appends to it. Its commands arrive as
// WM_SYSCOMMAND; an accelerator whose command is one of them is sent as that system command.
#pragma once

#include <vector>

#include "platform/core/CString.h"
#include "platform/gui/WinMessages.h"

inline constexpr UINT MF_STRING = 0x0000;
inline constexpr UINT MF_BYCOMMAND = 0x0000;
inline constexpr UINT MF_GRAYED = 0x0001;
inline constexpr UINT MF_DISABLED = 0x0002;
inline constexpr UINT MF_SEPARATOR = 0x0800;

class CMenu {
public:
    struct Item {
        UINT flags;
        UINT id;
        CString text;
    };

    BOOL AppendMenu(UINT flags, UINT_PTR id = 0, LPCTSTR text = nullptr) {
        m_items.push_back(Item{flags, static_cast<UINT>(id), CString(text)});
        return TRUE;
    }
    int GetMenuItemCount() const { return static_cast<int>(m_items.size()); }
    bool HasCommand(UINT id) const {
        for (const Item& item : m_items)
            if (!(item.flags & MF_SEPARATOR) && item.id == id) return true;
        return false;
    }
    const std::vector<Item>& Items() const { return m_items; }

private:
    std::vector<Item> m_items;
};
