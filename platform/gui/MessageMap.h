// Message maps: tables that bind window messages and control notifications to handler methods.
// A class lists its entries in one static table chained to its base class's table:
//
//     const MessageMap* CTavrinDlg::GetMessageMap() const {
//         static const MessageMap map(CDialog::GetMessageMap(), {
//             OnCommand(BN_CLICKED, 1017, &CTavrinDlg::OnBnClickedHelp),
//             OnNotify(TCN_SELCHANGE, 1001, &CTavrinDlg::OnTcnSelchangeTab),
//             ON_WM_SYSCOMMAND(&CTavrinDlg::OnSysCommand),
//         });
//         return &map;
//     }
#pragma once

#include <functional>
#include <initializer_list>
#include <vector>

#include "platform/gui/CRect.h"
#include "platform/gui/Notifications.h"
#include "platform/gui/WinMessages.h"

class CDC;
class CWnd;
class CScrollBar;

enum class MapEntryKind : BYTE {
    Command,          // WM_COMMAND from a child control (or a menu/accelerator command: code 0)
    Notify,           // WM_NOTIFY from a child control
    ReflectCommand,   // WM_COMMAND of this control, reflected back to it by its parent
    ReflectNotify,    // WM_NOTIFY of this control, reflected back to it by its parent
    Message,          // any other window message
};

struct MessageMapEntry {
    MapEntryKind kind;
    UINT key;         // the notification code, or the message of a Message entry
    UINT firstId;
    UINT lastId;
    // Runs the handler; false when it leaves the message to others (the reflected "_EX" form).
    std::function<bool(CWnd& target, WPARAM wParam, LPARAM lParam, LRESULT& result)> invoke;
};

class MessageMap {
public:
    MessageMap(const MessageMap* base, std::initializer_list<MessageMapEntry> entries)
        : m_base(base), m_entries(entries) {}

    // The first entry of this class or its bases that matches; nullptr when none does.
    const MessageMapEntry* Find(MapEntryKind kind, UINT key, UINT id = 0) const {
        for (const MessageMap* map = this; map; map = map->m_base)
            for (const MessageMapEntry& entry : map->m_entries)
                if (entry.kind == kind && entry.key == key && id >= entry.firstId && id <= entry.lastId)
                    return &entry;
        return nullptr;
    }

private:
    const MessageMap* m_base;
    std::vector<MessageMapEntry> m_entries;
};

namespace message_map_detail {
template <class T, class F>
MessageMapEntry Entry(MapEntryKind kind, UINT key, UINT first, UINT last, F call) {
    return {kind, key, first, last,
            [call](CWnd& target, WPARAM w, LPARAM l, LRESULT& result) {
                return call(static_cast<T&>(target), w, l, result);
            }};
}
inline CPoint PointOf(LPARAM l) { return CPoint(static_cast<short>(LOWORD(static_cast<std::uintptr_t>(l))), static_cast<short>(HIWORD(static_cast<std::uintptr_t>(l)))); }
CScrollBar* ScrollBarOf(LPARAM l);
CWnd* WindowOf(WPARAM w);
}  // namespace message_map_detail

// A control's notification (BN_CLICKED, EN_CHANGE, CBN_SELCHANGE ...) or, with code 0, a command.
template <class T>
MessageMapEntry ON_CONTROL(UINT code, UINT id, void (T::*fn)()) {
    return message_map_detail::Entry<T>(MapEntryKind::Command, code, id, id,
        [fn](T& t, WPARAM, LPARAM, LRESULT&) { (t.*fn)(); return true; });
}

// A menu or accelerator command, or a button's click (both have code 0).
template <class T>
MessageMapEntry ON_COMMAND(UINT id, void (T::*fn)()) { return ON_CONTROL(BN_CLICKED, id, fn); }
template <class T>
MessageMapEntry ON_BN_CLICKED(UINT id, void (T::*fn)()) { return ON_CONTROL(BN_CLICKED, id, fn); }
template <class T>
MessageMapEntry ON_EN_CHANGE(UINT id, void (T::*fn)()) { return ON_CONTROL(EN_CHANGE, id, fn); }
template <class T>
MessageMapEntry ON_EN_UPDATE(UINT id, void (T::*fn)()) { return ON_CONTROL(EN_UPDATE, id, fn); }
template <class T>
MessageMapEntry ON_EN_KILLFOCUS(UINT id, void (T::*fn)()) { return ON_CONTROL(EN_KILLFOCUS, id, fn); }
template <class T>
MessageMapEntry ON_CBN_SELCHANGE(UINT id, void (T::*fn)()) { return ON_CONTROL(CBN_SELCHANGE, id, fn); }
template <class T>
MessageMapEntry ON_CBN_DROPDOWN(UINT id, void (T::*fn)()) { return ON_CONTROL(CBN_DROPDOWN, id, fn); }
template <class T>
MessageMapEntry ON_LBN_SELCHANGE(UINT id, void (T::*fn)()) { return ON_CONTROL(LBN_SELCHANGE, id, fn); }

// One handler for a range of control ids; it receives the id.
template <class T>
MessageMapEntry ON_CONTROL_RANGE(UINT code, UINT firstId, UINT lastId, void (T::*fn)(UINT)) {
    return message_map_detail::Entry<T>(MapEntryKind::Command, code, firstId, lastId,
        [fn](T& t, WPARAM w, LPARAM, LRESULT&) { (t.*fn)(LOWORD(w)); return true; });
}

// A common control's WM_NOTIFY (NM_CLICK, TCN_SELCHANGE, LVN_ITEMCHANGED ...).
template <class T>
MessageMapEntry ON_NOTIFY(UINT code, UINT id, void (T::*fn)(NMHDR*, LRESULT*)) {
    return message_map_detail::Entry<T>(MapEntryKind::Notify, code, id, id,
        [fn](T& t, WPARAM, LPARAM l, LRESULT& result) {
            (t.*fn)(reinterpret_cast<NMHDR*>(l), &result);
            return true;
        });
}

// The control's own notification, handled by the control; the parent does not see it.
template <class T>
MessageMapEntry ON_CONTROL_REFLECT(UINT code, void (T::*fn)()) {
    return message_map_detail::Entry<T>(MapEntryKind::ReflectCommand, code, 0, 0xFFFF,
        [fn](T& t, WPARAM, LPARAM, LRESULT&) { (t.*fn)(); return true; });
}
template <class T>
MessageMapEntry ON_NOTIFY_REFLECT(UINT code, void (T::*fn)(NMHDR*, LRESULT*)) {
    return message_map_detail::Entry<T>(MapEntryKind::ReflectNotify, code, 0, 0xFFFF,
        [fn](T& t, WPARAM, LPARAM l, LRESULT& result) {
            (t.*fn)(reinterpret_cast<NMHDR*>(l), &result);
            return true;
        });
}
// As above, but the parent handles it too unless the handler returns TRUE.
template <class T>
MessageMapEntry ON_NOTIFY_REFLECT_EX(UINT code, BOOL (T::*fn)(NMHDR*, LRESULT*)) {
    return message_map_detail::Entry<T>(MapEntryKind::ReflectNotify, code, 0, 0xFFFF,
        [fn](T& t, WPARAM, LPARAM l, LRESULT& result) {
            return (t.*fn)(reinterpret_cast<NMHDR*>(l), &result) != FALSE;
        });
}

// Any message, with its raw parameters (the program's private messages).
template <class T>
MessageMapEntry ON_MESSAGE(UINT message, LRESULT (T::*fn)(WPARAM, LPARAM)) {
    return message_map_detail::Entry<T>(MapEntryKind::Message, message, 0, 0xFFFFFFFF,
        [fn](T& t, WPARAM w, LPARAM l, LRESULT& result) { result = (t.*fn)(w, l); return true; });
}

// Window messages with their parameters unpacked.
template <class T>
MessageMapEntry ON_WM_PAINT(void (T::*fn)()) {
    return message_map_detail::Entry<T>(MapEntryKind::Message, WM_PAINT, 0, 0xFFFFFFFF,
        [fn](T& t, WPARAM, LPARAM, LRESULT&) { (t.*fn)(); return true; });
}
template <class T>
MessageMapEntry ON_WM_DESTROY(void (T::*fn)()) {
    return message_map_detail::Entry<T>(MapEntryKind::Message, WM_DESTROY, 0, 0xFFFFFFFF,
        [fn](T& t, WPARAM, LPARAM, LRESULT&) { (t.*fn)(); return true; });
}
template <class T>
MessageMapEntry ON_WM_SIZE(void (T::*fn)(UINT type, int cx, int cy)) {
    return message_map_detail::Entry<T>(MapEntryKind::Message, WM_SIZE, 0, 0xFFFFFFFF,
        [fn](T& t, WPARAM w, LPARAM l, LRESULT&) {
            (t.*fn)(static_cast<UINT>(w), LOWORD(static_cast<std::uintptr_t>(l)), HIWORD(static_cast<std::uintptr_t>(l)));
            return true;
        });
}
template <class T>
MessageMapEntry ON_WM_VSCROLL(void (T::*fn)(UINT code, UINT pos, CScrollBar* bar)) {
    return message_map_detail::Entry<T>(MapEntryKind::Message, WM_VSCROLL, 0, 0xFFFFFFFF,
        [fn](T& t, WPARAM w, LPARAM l, LRESULT&) {
            (t.*fn)(LOWORD(w), HIWORD(w), message_map_detail::ScrollBarOf(l));
            return true;
        });
}
template <class T>
MessageMapEntry ON_WM_HSCROLL(void (T::*fn)(UINT code, UINT pos, CScrollBar* bar)) {
    return message_map_detail::Entry<T>(MapEntryKind::Message, WM_HSCROLL, 0, 0xFFFFFFFF,
        [fn](T& t, WPARAM w, LPARAM l, LRESULT&) {
            (t.*fn)(LOWORD(w), HIWORD(w), message_map_detail::ScrollBarOf(l));
            return true;
        });
}
template <class T>
MessageMapEntry ON_WM_MOUSEWHEEL(BOOL (T::*fn)(UINT flags, short delta, CPoint pt)) {
    return message_map_detail::Entry<T>(MapEntryKind::Message, WM_MOUSEWHEEL, 0, 0xFFFFFFFF,
        [fn](T& t, WPARAM w, LPARAM l, LRESULT& result) {
            result = (t.*fn)(LOWORD(w), GET_WHEEL_DELTA_WPARAM(w), message_map_detail::PointOf(l));
            return true;
        });
}
template <class T>
MessageMapEntry ON_WM_SYSCOMMAND(void (T::*fn)(UINT id, LPARAM lParam)) {
    return message_map_detail::Entry<T>(MapEntryKind::Message, WM_SYSCOMMAND, 0, 0xFFFFFFFF,
        [fn](T& t, WPARAM w, LPARAM l, LRESULT&) { (t.*fn)(static_cast<UINT>(w), l); return true; });
}
template <class T>
MessageMapEntry ON_WM_LBUTTONDOWN(void (T::*fn)(UINT flags, CPoint pt)) {
    return message_map_detail::Entry<T>(MapEntryKind::Message, WM_LBUTTONDOWN, 0, 0xFFFFFFFF,
        [fn](T& t, WPARAM w, LPARAM l, LRESULT&) { (t.*fn)(static_cast<UINT>(w), message_map_detail::PointOf(l)); return true; });
}
template <class T>
MessageMapEntry ON_WM_LBUTTONDBLCLK(void (T::*fn)(UINT flags, CPoint pt)) {
    return message_map_detail::Entry<T>(MapEntryKind::Message, WM_LBUTTONDBLCLK, 0, 0xFFFFFFFF,
        [fn](T& t, WPARAM w, LPARAM l, LRESULT&) { (t.*fn)(static_cast<UINT>(w), message_map_detail::PointOf(l)); return true; });
}
template <class T>
MessageMapEntry ON_WM_CHAR(void (T::*fn)(UINT ch, UINT repeat, UINT flags)) {
    return message_map_detail::Entry<T>(MapEntryKind::Message, WM_CHAR, 0, 0xFFFFFFFF,
        [fn](T& t, WPARAM w, LPARAM l, LRESULT&) {
            (t.*fn)(static_cast<UINT>(w), LOWORD(static_cast<std::uintptr_t>(l)), HIWORD(static_cast<std::uintptr_t>(l)));
            return true;
        });
}
template <class T>
MessageMapEntry ON_WM_KEYDOWN(void (T::*fn)(UINT key, UINT repeat, UINT flags)) {
    return message_map_detail::Entry<T>(MapEntryKind::Message, WM_KEYDOWN, 0, 0xFFFFFFFF,
        [fn](T& t, WPARAM w, LPARAM l, LRESULT&) {
            (t.*fn)(static_cast<UINT>(w), LOWORD(static_cast<std::uintptr_t>(l)), HIWORD(static_cast<std::uintptr_t>(l)));
            return true;
        });
}
template <class T>
MessageMapEntry ON_WM_KILLFOCUS(void (T::*fn)(CWnd* newFocus)) {
    return message_map_detail::Entry<T>(MapEntryKind::Message, WM_KILLFOCUS, 0, 0xFFFFFFFF,
        [fn](T& t, WPARAM w, LPARAM, LRESULT&) { (t.*fn)(message_map_detail::WindowOf(w)); return true; });
}
// Every WM_CTLCOLOR* message; the handler gets the kind (CTLCOLOR_STATIC ...) as its last argument.
template <class T>
MessageMapEntry ON_WM_CTLCOLOR(HBRUSH (T::*fn)(CDC* dc, CWnd* control, UINT kind)) {
    return message_map_detail::Entry<T>(MapEntryKind::Message, WM_CTLCOLOR, 0, 0xFFFFFFFF,
        [fn](T& t, WPARAM w, LPARAM l, LRESULT& result) {
            const UINT kind = t.GetCurrentMessage()->message - WM_CTLCOLORMSGBOX;
            result = reinterpret_cast<LRESULT>((t.*fn)(reinterpret_cast<CDC*>(w), message_map_detail::WindowOf(static_cast<WPARAM>(l)), kind));
            return true;
        });
}
template <class T>
MessageMapEntry ON_WM_ERASEBKGND(BOOL (T::*fn)(CDC* dc)) {
    return message_map_detail::Entry<T>(MapEntryKind::Message, WM_ERASEBKGND, 0, 0xFFFFFFFF,
        [fn](T& t, WPARAM w, LPARAM, LRESULT& result) { result = (t.*fn)(reinterpret_cast<CDC*>(w)); return true; });
}
template <class T>
MessageMapEntry ON_WM_QUERYDRAGICON(HCURSOR (T::*fn)()) {
    return message_map_detail::Entry<T>(MapEntryKind::Message, WM_QUERYDRAGICON, 0, 0xFFFFFFFF,
        [fn](T& t, WPARAM, LPARAM, LRESULT& result) { result = reinterpret_cast<LRESULT>((t.*fn)()); return true; });
}
template <class T>
MessageMapEntry ON_WM_GETDLGCODE(UINT (T::*fn)()) {
    return message_map_detail::Entry<T>(MapEntryKind::Message, WM_GETDLGCODE, 0, 0xFFFFFFFF,
        [fn](T& t, WPARAM, LPARAM, LRESULT& result) { result = (t.*fn)(); return true; });
}
