// A dialog template as data: the dialog's frame and its controls, as the resource script gives
// them. Rectangles are in dialog units; the GUI layer converts them with the dialog font's base
// units. Every text is UTF-8.
#pragma once

#include <span>
#include <string_view>

#include "platform/core/AfxTypes.h"
#include "platform/core/WindowStyles.h"

// The window class names the resource compiler writes into templates. The predefined classes are
// spelt as here whatever case the script uses; any other class name is kept as the script spells it.
namespace WindowClass {
inline constexpr std::string_view Button = "Button";
inline constexpr std::string_view Edit = "Edit";
inline constexpr std::string_view Static = "Static";
inline constexpr std::string_view ListBox = "ListBox";
inline constexpr std::string_view ScrollBar = "ScrollBar";
inline constexpr std::string_view ComboBox = "ComboBox";
inline constexpr std::string_view ListView = "SysListView32";
inline constexpr std::string_view TreeView = "SysTreeView32";
inline constexpr std::string_view TabControl = "SysTabControl32";
inline constexpr std::string_view DateTimePicker = "SysDateTimePick32";
inline constexpr std::string_view RichEdit = "RichEdit20A";
}  // namespace WindowClass

struct DialogControl {
    std::string_view className;   // a WindowClass name or a custom class
    std::string_view text;        // caption; an image control names its icon or bitmap as "#<id>"
    int id;                       // -1 for IDC_STATIC
    DWORD style;                  // WS_CHILD | WS_VISIBLE and the kind's defaults included
    DWORD exStyle;
    int x, y, cx, cy;             // dialog units
    std::span<const std::string_view> items;   // initial items of a combo or list box, in order

    bool IsVisible() const { return (style & WS_VISIBLE) != 0; }
    bool IsDisabled() const { return (style & WS_DISABLED) != 0; }
};

struct DialogTemplate {
    UINT id;
    int x, y, cx, cy;             // dialog units
    DWORD style;
    DWORD exStyle;
    std::string_view caption;
    std::string_view fontName;    // empty: the layer's dialog font
    int fontSize;                 // points; 0 without a FONT statement
    std::string_view className;   // empty: the ordinary dialog class
    std::span<const DialogControl> controls;   // in tab (creation) order

    // The control with that id, or nullptr.
    const DialogControl* FindControl(int controlId) const {
        for (const DialogControl& control : controls)
            if (control.id == controlId)
                return &control;
        return nullptr;
    }
};

// The program's dialog template of that number (or of the table a test installed), or nullptr.
const DialogTemplate* FindDialogTemplate(UINT id);
