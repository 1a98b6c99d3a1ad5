/*
 * Builds and tears down the program's window records over Qt widgets. CreateWindowRecord looks the
 * class name up in a fixed table without regard to case and makes the widget through the entry's
 * creation function. It then attaches a record and passes it to the entry's wiring function. After
 * that it applies focus, scroll bars, geometry, enabled state and visibility from the style. An
 * unknown class name gets a plain widget and no wrapper factory. DestroyWindowTree flags the whole
 * subtree, can send WM_DESTROY to each record, detaches the program's objects, and leaves deleting
 * the widgets to Qt's deferred deletion.
 */
#include "platform/gui/qt/WindowFactory.h"

#include <QComboBox>
#include <QListWidget>

#include "platform/gui/CButton.h"
#include "platform/gui/CComboBox.h"
#include "platform/gui/CDateTimeCtrl.h"
#include "platform/gui/CEdit.h"
#include "platform/gui/CListBox.h"
#include "platform/gui/CListCtrl.h"
#include "platform/gui/CRichEditCtrl.h"
#include "platform/gui/CScrollBar.h"
#include "platform/gui/CStatic.h"
#include "platform/gui/CTabCtrl.h"
#include "platform/gui/CTreeCtrl.h"
#include "platform/gui/qt/ModalOrder.h"
#include "platform/gui/qt/WindowGeometry.h"

namespace {

// What one window class supplies: the widget factory, the function that wires the new record from
// the same spec, and a factory for the program's wrapper object of that control kind.
struct WindowClassEntry {
    const char* name;
    WindowKind kind;
    QWidget* (*create)(const ControlSpec&, QWidget*);
    void (*wire)(HWND, const ControlSpec&);
    std::unique_ptr<CWnd> (*wrapper)();
};

// Class names compare without case, as the system's do.
constexpr WindowClassEntry kWindowClasses[] = {
    {"Button", WindowKind::Button, &CreateButtonWidget, &WireButton, &MakeWrapper<CButton>},
    {"Edit", WindowKind::Edit, &CreateEditWidget, &WireEdit, &MakeWrapper<CEdit>},
    {"Static", WindowKind::Static, &CreateStaticWidget, &WireStatic, &MakeWrapper<CStatic>},
    {"ComboBox", WindowKind::ComboBox, &CreateComboBoxWidget, &WireComboBox, &MakeWrapper<CComboBox>},
    {"ListBox", WindowKind::ListBox, &CreateListBoxWidget, &WireListBox, &MakeWrapper<CListBox>},
    {"SysListView32", WindowKind::ListView, &CreateListViewWidget, &WireListView, &MakeWrapper<CListCtrl>},
    {"SysTreeView32", WindowKind::TreeView, &CreateTreeViewWidget, &WireTreeView, &MakeWrapper<CTreeCtrl>},
    {"SysTabControl32", WindowKind::TabControl, &CreateTabControlWidget, &WireTabControl, &MakeWrapper<CTabCtrl>},
    {"SysDateTimePick32", WindowKind::DateTime, &CreateDateTimeWidget, &WireDateTime, &MakeWrapper<CDateTimeCtrl>},
    {"RichEdit20A", WindowKind::RichEdit, &CreateRichEditWidget, &WireRichEdit, &MakeWrapper<CRichEditCtrl>},
    {"RichEdit20W", WindowKind::RichEdit, &CreateRichEditWidget, &WireRichEdit, &MakeWrapper<CRichEditCtrl>},
    {"RICHEDIT", WindowKind::RichEdit, &CreateRichEditWidget, &WireRichEdit, &MakeWrapper<CRichEditCtrl>},
    {"RichEdit50W", WindowKind::RichEdit, &CreateRichEditWidget, &WireRichEdit, &MakeWrapper<CRichEditCtrl>},
    {"ScrollBar", WindowKind::ScrollBar, &CreateScrollBarWidget, &WireScrollBar, &MakeWrapper<CScrollBar>},
};

// A linear search. A null name is treated as empty, matches no entry and gives nullptr, which the
// caller turns into a plain window. For example, "button" and "BUTTON" both find the "Button"
// entry.
const WindowClassEntry* FindWindowClass(const char* name) {
    const QString wanted = QString::fromUtf8(name ? name : "");
    for (const WindowClassEntry& entry : kWindowClasses)
        if (wanted.compare(QLatin1String(entry.name), Qt::CaseInsensitive) == 0) return &entry;
    return nullptr;
}

// Depth first, parent before children: the root comes first in out. Only children for which
// HWND__::Of yields a record are followed, so a control's inner widgets and everything under them
// are left out.
void CollectTree(HWND hwnd, std::vector<HWND>& out) {
    out.push_back(hwnd);
    for (QObject* child : hwnd->widget->children())
        if (HWND record = HWND__::Of(child)) CollectTree(record, out);
}

}  // namespace

// Joins a widget made elsewhere to a new record without creating or wiring anything, so no wrapper
// factory is set.
HWND AttachRecord(QWidget* widget, WindowKind kind, UINT id, DWORD style, DWORD exStyle) {
    return new HWND__(widget, kind, id, style, exStyle);
}

HWND CreateWindowRecord(const char* className, const char* text, DWORD style, DWORD exStyle, const RECT& rect,
                        HWND parent, UINT id) {
    const WindowClassEntry* entry = FindWindowClass(className);
    QWidget* parentWidget = parent ? parent->widget : nullptr;
    const ControlSpec spec{text ? text : "", style, exStyle};
    QWidget* widget = entry ? entry->create(spec, parentWidget) : new QWidget(parentWidget);
    // A window with no parent becomes a top-level Qt window without the window manager's frame.
    if (!parentWidget) widget->setWindowFlags(Qt::Window | Qt::FramelessWindowHint);
    // The kind comes from the table entry; an unknown class gets WindowKind::Window.
    HWND hwnd = AttachRecord(widget, entry ? entry->kind : WindowKind::Window, id, style, exStyle);
    if (entry) {
        // The wrapper factory is set before the wiring function runs, so the record is complete
        // when it is wired.
        hwnd->makeWrapper = entry->wrapper;
        entry->wire(hwnd, spec);
    }
    // The wheel never moves the focus (a list under the pointer would take the turn as a choice).
    if ((widget->focusPolicy() & Qt::WheelFocus) == Qt::WheelFocus) widget->setFocusPolicy(Qt::StrongFocus);
    // Only the controls with WS_TABSTOP are reached with Tab; a click still focuses the others.
    if (!(style & WS_TABSTOP) && (widget->focusPolicy() & Qt::TabFocus)) widget->setFocusPolicy(Qt::ClickFocus);
    // Scroll bars are made only for the bits present now; ApplyStyle handles bits changed later.
    if (style & (WS_VSCROLL | WS_HSCROLL)) UpdateWindowScrollBars(hwnd);
    // The rectangle is applied once the widget is set up. For a combo box only the width is taken,
    // and the field keeps its own height.
    PlaceWindow(hwnd, CRect(rect));
    widget->setEnabled(!(style & WS_DISABLED));
    // Visibility comes last, so a WS_VISIBLE window appears already placed and with its enabled
    // state set.
    widget->setVisible((style & WS_VISIBLE) != 0);
    return hwnd;
}

// Each item is appended in order to a combo box or a list widget; any other widget gets none. The
// text is converted with its explicit size, because a string_view need not end in a null.
void AddTemplateItems(HWND control, std::span<const std::string_view> items) {
    for (std::string_view item : items) {
        const QString text = QString::fromUtf8(item.data(), static_cast<int>(item.size()));
        if (auto* combo = qobject_cast<QComboBox*>(control->widget))
            combo->addItem(text);
        else if (auto* list = qobject_cast<QListWidget*>(control->widget))
            list->addItem(text);
    }
}

void DestroyWindowTree(HWND hwnd, bool sendDestroy) {
    // A null record, or one already being destroyed, returns at once. This stops a WM_DESTROY
    // handler from tearing down the same tree a second time.
    if (!hwnd || hwnd->destroying) return;
    std::vector<HWND> tree;
    CollectTree(hwnd, tree);
    // Every record is flagged before any message goes out, so handlers running during WM_DESTROY
    // can see that the whole tree is leaving.
    for (HWND record : tree) record->leavingWithTree = true;
    if (sendDestroy) {
        // Messages go in CollectTree's order, parent before its children.
        for (HWND record : tree) {
            QPointer<HWND__> alive(record);
            ::SendMessage(record, WM_DESTROY, 0, 0);
            // If a handler deleted the record, QPointer sees it and the teardown ends here without
            // detaching or hiding anything.
            if (!alive) return;
        }
    }
    for (HWND record : tree) {
        record->destroying = true;
        // The object's handle is cleared only while it still points at this record, so an object
        // already attached to another window keeps that handle.
        if (record->wnd && record->wnd->m_hWnd == record) record->wnd->m_hWnd = nullptr;
        record->wnd = nullptr;
    }
    // Only the root widget is hidden, unparented and scheduled for deletion; Qt deletes its
    // children with it. Unparenting takes it out of its parent at once, and deleteLater lets the
    // current event finish with it first.
    QWidget* widget = hwnd->widget;
    widget->hide();
    widget->setParent(nullptr);
    widget->deleteLater();
}

BOOL ShowWindowRecord(HWND hwnd, int command) {
    QWidget* widget = hwnd->widget;
    // isHidden is true only for a window hidden itself, so a child shown under a hidden parent
    // counts as visible.
    const BOOL wasVisible = widget->isHidden() ? FALSE : TRUE;
    // Hiding sends no message. Hiding a hidden window does nothing and returns FALSE.
    if (command == SW_HIDE) {
        if (wasVisible) widget->hide();
        return wasVisible;
    }
    if (!wasVisible) {
        const QRect g = widget->geometry();
        // The announcement carries the current geometry and asks for no move, size or z-order
        // change. For example, a hidden window at 10,20 sized 300x200 is announced with x 10, y
        // 20, cx 300, cy 200.
        WINDOWPOS position{hwnd, nullptr, g.x(), g.y(), g.width(), g.height(),
                           SWP_SHOWWINDOW | SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER};
        QPointer<HWND__> alive(hwnd);
        ::SendMessage(hwnd, WM_WINDOWPOSCHANGING, 0, reinterpret_cast<LPARAM>(&position));
        // If the handler destroyed the window, nothing is shown and the earlier visibility is
        // still returned.
        if (!alive) return wasVisible;
    }
    // The show is done in a callback given to ShowInModalOrder. The widget and command are
    // captured by value, so the callback does not depend on this call's frame.
    ShowInModalOrder(widget, [widget, command] {
        switch (command) {
        case SW_MINIMIZE:
        case SW_SHOWMINIMIZED:
            widget->showMinimized();
            break;
        case SW_SHOWMAXIMIZED:
            widget->showMaximized();
            break;
        case SW_RESTORE:
            widget->showNormal();
            break;
        // Every other command, SW_SHOW and SW_SHOWNORMAL included, is a plain show.
        default:
            widget->show();
            break;
        }
    });
    return wasVisible;
}

void ApplyStyle(HWND hwnd, DWORD before) {
    // XOR keeps only the bits that differ. For example, going from WS_VSCROLL to
    // WS_VSCROLL|WS_HSCROLL changes only WS_HSCROLL, so the bars are rebuilt. No other style bit
    // is acted on here.
    const DWORD changed = before ^ hwnd->style;
    if (changed & (WS_VSCROLL | WS_HSCROLL)) UpdateWindowScrollBars(hwnd);
}
