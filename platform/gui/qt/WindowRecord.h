// The GUI layer's record of one window (what an HWND points to): the Qt widget, the object
// attached to it, its control id and styles, and the translation of the widget's Qt events into
// window messages for that object.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <unordered_map>

#include <QObject>
#include <QPointer>
#include <QWidget>

class QWheelEvent;

#include "platform/canvas/GdiObjects.h"
#include "platform/gui/CMenu.h"
#include "platform/gui/CWnd.h"

enum class WindowKind : unsigned char {
    Window,      // a plain window (a frame, a preview surface, a custom class)
    Dialog,
    Button,      // push buttons, check boxes, radio buttons and group boxes
    Edit,
    Static,
    ComboBox,
    ListBox,
    ListView,
    Header,
    TreeView,
    TabControl,
    DateTime,
    RichEdit,
    ScrollBar,
};

struct HWND__ : public QObject {
    HWND__(QWidget* widget, WindowKind kind, UINT id, DWORD style, DWORD exStyle);
    ~HWND__() override;

    // The record of exactly that widget, or nullptr.
    static HWND__* Of(const QObject* widget);
    // The record of the widget or of its nearest ancestor that has one (inner parts of a control).
    static HWND__* Owning(const QObject* object);
    // The same, looked for only inside the widget's own window and the drop-down popups of its
    // controls: nullptr for the widgets of a window that is not ours (the toolkit's own dialogs),
    // which belong to no window of the program, whoever opened them.
    static HWND__* OwningInWindow(const QObject* object);

    // The object messages go to: the attached one, or a plain CWnd made for the window now.
    CWnd& Target();
    HWND__* Parent() const;
    // The child window with the control id that is not being destroyed, the first in z-order
    // when several have it; nullptr when none has.
    HWND__* Child(int id);
    // The nearest dialog this window belongs to (itself when it is one), or nullptr.
    HWND__* OwningDialog();

    // Runs the target's WindowProc with the message as its current message.
    LRESULT Dispatch(UINT message, WPARAM wParam, LPARAM lParam);
    // Queues a message for the window; it arrives from the event loop.
    void Post(UINT message, WPARAM wParam, LPARAM lParam);

    // Sends a message that stands for a Qt event; the event's own processing (defaultAction)
    // runs when, and only when, the message reaches the window's default processing.
    void Route(UINT message, WPARAM wParam, LPARAM lParam, std::function<void()> defaultAction);
    // Runs the waiting default action of that message; false when none waits.
    bool RunPendingDefault(UINT message);
    // Hands a Qt event to the widget's own processing, past this record's translation; false when
    // the widget left it unhandled.
    bool Deliver(QEvent* event);
    // A turn of the wheel over the window (or over its own scroll bar) as WM_MOUSEWHEEL.
    bool TakeWheel(QWheelEvent* wheel);

    bool eventFilter(QObject* watched, QEvent* event) override;
    bool event(QEvent* event) override;

    QWidget* const widget;
    const WindowKind kind;
    UINT id;
    DWORD style;
    DWORD exStyle;
    CWnd* wnd = nullptr;
    std::unique_ptr<CWnd> wrapper;
    // Makes the plain object of the window's class (CButton for a button ...) when nothing was
    // attached, so that a program may treat GetDlgItem's answer as its control class.
    std::unique_ptr<CWnd> (*makeWrapper)() = nullptr;
    bool destroying = false;
    // The window's tree is being destroyed from this window or an ancestor: the window leaves with
    // that tree in one step, also when the object it belongs to goes first (a dialog deleting its
    // own controls while it is destroyed), rather than being taken out of its parent on its own.
    bool leavingWithTree = false;
    // A static's text as the program gave it, "&" marks included (the label shows it without
    // them); kept here so that reading it back, as a page does for each figure it may show anew,
    // takes no conversion.
    CString caption;
    // An edit's limit of characters (0: none), and what DDX_Text gave an edit that could not hold
    // all of it with what the edit held of it. Kept here, not as the widget's dynamic properties:
    // a page's every exchange sets them, and a property by name is looked for among all the
    // widget class's own first.
    int textLimit = 0;
    // An edit whose text is read as a whole number: a decimal separator typed into it is kept even
    // when the edit takes digits only, so that reading refuses "5,5" instead of taking 55.
    bool wholeNumber = false;
    struct CutText {
        CString given;
        CString held;
    };
    std::optional<CutText> cutText;
    std::optional<CFont> font;
    std::unique_ptr<CMenu> systemMenu;
    // Told of each window inside this one that takes the keyboard (WatchFocusInside), while the
    // object that set it is attached.
    std::function<void(CWnd& control)> focusWatch;

private:
    bool TranslateEvent(QEvent* event);

    struct PendingDefault {
        UINT message;
        std::function<void()> action;
    };
    std::optional<PendingDefault> m_pending;
    QEvent* m_passing = nullptr;
    // The children by their ids, each the only one with its id (null where several have it),
    // made in one pass when Child is first asked. Dialogs ask for their controls by id on every
    // exchange, and a page has hundreds of them; the ids of windows never change, so the index
    // holds until a child comes or goes (a child being destroyed is checked on use).
    void IndexChildren();
    std::unordered_map<int, QPointer<HWND__>> m_childWithId;
    bool m_childrenIndexed = false;
};

// The widget of a window, or nullptr.
inline QWidget* WidgetOf(HWND hwnd) { return hwnd ? hwnd->widget : nullptr; }
template <class W>
W* WidgetOf(HWND hwnd) { return hwnd ? dynamic_cast<W*>(hwnd->widget) : nullptr; }
template <class W>
W* WidgetOf(const CWnd* wnd) { return wnd ? WidgetOf<W>(wnd->m_hWnd) : nullptr; }

// Qt and the program's texts.
QString ToQt(const char* utf8);
inline QString ToQt(const CString& text) { return QString::fromUtf8(text.GetString(), text.ByteLength()); }
CString FromQt(const QString& text);

// Sends a control's WM_COMMAND notification to its parent.
void NotifyParent(HWND control, UINT code);
// Sends a common control's WM_NOTIFY to its parent; the header's fields are filled in.
LRESULT NotifyParent(HWND control, NMHDR& header, UINT code);
