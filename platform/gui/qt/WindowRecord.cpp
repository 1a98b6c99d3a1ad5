#include "platform/gui/qt/WindowRecord.h"

#include <QAbstractSpinBox>
#include <QApplication>
#include <QComboBox>
#include <QDateTimeEdit>
#include <QMouseEvent>
#include <QVariant>
#include <QWheelEvent>

#include <unordered_map>

#include "platform/gui/qt/ControlColours.h"
#include "platform/gui/qt/WindowGeometry.h"

namespace {
// The record of each widget that has one. Looked up for every control of a dialog whenever a control
// is asked for by its id, so it is a hash table rather than a property of the widget. Never
// destroyed: widgets may outlive the program's static objects.
std::unordered_map<const QObject*, HWND__*>& Records() {
    static auto* records = new std::unordered_map<const QObject*, HWND__*>;
    return *records;
}

const QEvent::Type kPostedMessage = static_cast<QEvent::Type>(QEvent::registerEventType());

struct PostedMessage : QEvent {
    PostedMessage(UINT m, WPARAM w, LPARAM l) : QEvent(kPostedMessage), message(m), wParam(w), lParam(l) {}
    UINT message;
    WPARAM wParam;
    LPARAM lParam;
};

WPARAM MouseKeys(Qt::MouseButtons buttons, Qt::KeyboardModifiers modifiers) {
    WPARAM keys = 0;
    if (buttons & Qt::LeftButton) keys |= MK_LBUTTON;
    if (buttons & Qt::RightButton) keys |= MK_RBUTTON;
    if (modifiers & Qt::ShiftModifier) keys |= MK_SHIFT;
    if (modifiers & Qt::ControlModifier) keys |= MK_CONTROL;
    return keys;
}

LPARAM PointParam(QPoint p) {
    return MAKELPARAM(static_cast<WORD>(static_cast<short>(p.x())), static_cast<WORD>(static_cast<short>(p.y())));
}

// Lists and fields that step their value by the wheel take it only while they hold the focus; a
// date field never takes it (a notch would move the date by a year under a user scrolling the page).
bool TakesWheelNow(const QWidget* widget) {
    if (qobject_cast<const QDateTimeEdit*>(widget)) return false;
    if (!qobject_cast<const QComboBox*>(widget) && !qobject_cast<const QAbstractSpinBox*>(widget)) return true;
    const QWidget* focus = QApplication::focusWidget();
    return focus && (focus == widget || widget->isAncestorOf(focus));
}
}  // namespace

HWND__::HWND__(QWidget* w, WindowKind k, UINT controlId, DWORD s, DWORD ex)
    : QObject(w), widget(w), kind(k), id(controlId), style(s), exStyle(ex) {
    Records()[widget] = this;
    // The widget joined its parent before it had a record: the parent looks for its id anew.
    if (HWND__* parent = Of(widget->parent())) parent->m_childrenIndexed = false;
    widget->installEventFilter(this);
}

HWND__::~HWND__() {
    if (auto found = Records().find(widget); found != Records().end() && found->second == this) Records().erase(found);
    if (wnd && wnd->m_hWnd == this) wnd->m_hWnd = nullptr;
    if (wrapper) {
        wrapper->m_hWnd = nullptr;
        if (wrapper->m_dispatchDepth > 0) {
            wrapper->m_orphaned = true;  // deleted by the dispatch that is still running on it
            wrapper.release();
        }
    }
}

HWND__* HWND__::Of(const QObject* object) {
    if (!object) return nullptr;
    const auto found = Records().find(object);
    return found != Records().end() ? found->second : nullptr;
}

HWND__* HWND__::Owning(const QObject* object) {
    for (; object; object = object->parent())
        if (HWND__* record = Of(object)) return record;
    return nullptr;
}

HWND__* HWND__::OwningInWindow(const QObject* object) {
    for (; object; object = object->parent()) {
        if (HWND__* record = Of(object)) return record;
        const auto* widget = qobject_cast<const QWidget*>(object);
        if (widget && widget->isWindow() && (widget->windowFlags() & Qt::Popup) != Qt::Popup) return nullptr;
    }
    return nullptr;
}

CWnd& HWND__::Target() {
    if (wnd) return *wnd;
    if (!wrapper) {
        wrapper = makeWrapper ? makeWrapper() : std::make_unique<CWnd>();
        wrapper->m_hWnd = this;
    }
    return *wrapper;
}

HWND__* HWND__::Parent() const { return widget->isWindow() ? nullptr : Owning(widget->parentWidget()); }

void HWND__::IndexChildren() {
    m_childWithId.clear();
    for (QObject* object : widget->children()) {
        HWND__* child = Of(object);
        if (!child || child->destroying) continue;
        const auto [at, added] = m_childWithId.try_emplace(static_cast<int>(child->id), child);
        if (!added) at->second = nullptr;
    }
    m_childrenIndexed = true;
}

HWND__* HWND__::Child(int childId) {
    if (!m_childrenIndexed) IndexChildren();
    const auto known = m_childWithId.find(childId);
    if (known == m_childWithId.end()) return nullptr;
    if (HWND__* child = known->second; child && !child->destroying) return child;
    // Several children with the id, or the only one being destroyed: the first in z-order that
    // is not.
    for (QObject* object : widget->children()) {
        HWND__* child = Of(object);
        if (child && static_cast<int>(child->id) == childId && !child->destroying) return child;
    }
    return nullptr;
}

HWND__* HWND__::OwningDialog() {
    for (HWND__* record = this; record; record = record->Parent())
        if (record->kind == WindowKind::Dialog) return record;
    return nullptr;
}

LRESULT HWND__::Dispatch(UINT message, WPARAM wParam, LPARAM lParam) {
    QPointer<HWND__> alive(this);
    CWnd* target = &Target();
    const MSG saved = target->m_currentMsg;
    target->m_currentMsg = MSG{this, message, wParam, lParam, 0, POINT{0, 0}};
    ++target->m_dispatchDepth;
    const LRESULT result = target->WindowProc(message, wParam, lParam);
    --target->m_dispatchDepth;
    if (alive)
        target->m_currentMsg = saved;
    else if (target->m_orphaned && target->m_dispatchDepth == 0)
        delete target;  // a plain CWnd whose window went away while it handled this message
    return result;
}

void HWND__::Post(UINT message, WPARAM wParam, LPARAM lParam) {
    QCoreApplication::postEvent(this, new PostedMessage(message, wParam, lParam));
}

bool HWND__::event(QEvent* e) {
    if (e->type() != kPostedMessage) return QObject::event(e);
    const auto* posted = static_cast<PostedMessage*>(e);
    Dispatch(posted->message, posted->wParam, posted->lParam);
    return true;
}

void HWND__::Route(UINT message, WPARAM wParam, LPARAM lParam, std::function<void()> defaultAction) {
    std::optional<PendingDefault> saved = std::move(m_pending);
    m_pending = PendingDefault{message, std::move(defaultAction)};
    QPointer<HWND__> alive(this);
    Dispatch(message, wParam, lParam);
    if (alive) m_pending = std::move(saved);
}

bool HWND__::RunPendingDefault(UINT message) {
    if (!m_pending || m_pending->message != message || !m_pending->action) return false;
    std::function<void()> action = std::move(m_pending->action);
    m_pending->action = nullptr;
    action();
    return true;
}

bool HWND__::Deliver(QEvent* event) {
    QEvent* const saved = m_passing;
    m_passing = event;
    const bool handled = QCoreApplication::sendEvent(widget, event);
    m_passing = saved;
    return handled;
}

bool HWND__::eventFilter(QObject* watched, QEvent* event) {
    if (watched == widget && (event->type() == QEvent::ChildAdded || event->type() == QEvent::ChildRemoved))
        m_childrenIndexed = false;
    if (watched != widget || event == m_passing || destroying) return false;
    return TranslateEvent(event);
}

bool HWND__::TranslateEvent(QEvent* event) {
    // Default processing, when it runs, hands the event to the widget (and Qt propagates it to
    // the parents as it does); either way the original delivery stops here.
    auto route = [this, event](UINT message, WPARAM w, LPARAM l) {
        Route(message, w, l, [this, event] { Deliver(event); });
        event->accept();
        return true;
    };
    switch (event->type()) {
    case QEvent::Polish:
    case QEvent::ReadOnlyChange:
        PrepareEditColours(this);
        return false;
    case QEvent::Paint:
        ApplyControlColours(this);
        return route(WM_PAINT, 0, 0);
    case QEvent::Resize: {
        LayoutWindowScrollBars(this);
        CRect client;
        Target().GetClientRect(&client);
        return route(WM_SIZE, SIZE_RESTORED, MAKELPARAM(static_cast<WORD>(client.Width()), static_cast<WORD>(client.Height())));
    }
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick: {
        auto* mouse = static_cast<QMouseEvent*>(event);
        if (mouse->button() != Qt::LeftButton) return false;
        const UINT message = event->type() == QEvent::MouseButtonPress ? WM_LBUTTONDOWN : WM_LBUTTONDBLCLK;
        return route(message, MouseKeys(mouse->buttons(), mouse->modifiers()), PointParam(mouse->position().toPoint()));
    }
    case QEvent::Wheel:
        return TakeWheel(static_cast<QWheelEvent*>(event));
    case QEvent::Close:
        // A window closes by its program (EndDialog, DestroyWindow), never by Qt on its own.
        Route(WM_CLOSE, 0, 0, nullptr);
        event->ignore();
        return true;
    default:
        return false;
    }
}

// The system gives the wheel to the window with the focus, and what a window leaves goes on to its
// parent; here the turn starts at the window under the pointer and climbs the same chain. So that
// it still reaches no window the system would pass over:
// - a disabled window takes no input: the turn goes on to its parent as the toolkit passes it;
// - a list or a field that steps its value by the wheel gets the turn only while it has the focus,
//   so that turning the wheel over a page scrolls the page and never changes a value by accident
//   (a date field, not even then);
//   without the focus its parent gets the turn at once;
// - the default processing gives the turn to the widget, and what the widget does not use (a text
//   that cannot scroll further that way, a button, a label) goes on to the parent window.
bool HWND__::TakeWheel(QWheelEvent* wheel) {
    const int delta = wheel->angleDelta().y();
    if (delta == 0 || !widget->isEnabled()) return false;
    const WPARAM keys = MouseKeys(wheel->buttons(), wheel->modifiers());
    const WPARAM w = MAKEWPARAM(static_cast<WORD>(keys), static_cast<WORD>(static_cast<short>(delta)));
    const LPARAM l = PointParam(wheel->globalPosition().toPoint());
    auto passToParent = [this, w, l] {
        if (HWND parent = Parent()) ::SendMessage(parent, WM_MOUSEWHEEL, w, l);
    };
    if (!TakesWheelNow(widget)) {
        passToParent();
    } else {
        Route(WM_MOUSEWHEEL, w, l, [this, wheel, passToParent] {
            // Events arrive accepted; a widget that does not use the turn ignores it or leaves it
            // unhandled, as the toolkit's own propagation reads it.
            wheel->setAccepted(true);
            if (!Deliver(wheel) || !wheel->isAccepted()) passToParent();
        });
    }
    wheel->accept();
    return true;
}

LRESULT SendMessage(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    return hwnd ? hwnd->Dispatch(message, wParam, lParam) : 0;
}

BOOL PostMessage(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    if (!hwnd) return FALSE;
    hwnd->Post(message, wParam, lParam);
    return TRUE;
}

QString ToQt(const char* utf8) { return QString::fromUtf8(utf8 ? utf8 : ""); }

CString FromQt(const QString& text) { return CString(text.toUtf8().toStdString()); }

void NotifyParent(HWND control, UINT code) {
    HWND parent = control ? control->Parent() : nullptr;
    if (!parent) return;
    ::SendMessage(parent, WM_COMMAND, MAKEWPARAM(static_cast<WORD>(control->id), static_cast<WORD>(code)),
                  reinterpret_cast<LPARAM>(control));
}

LRESULT NotifyParent(HWND control, NMHDR& header, UINT code) {
    HWND parent = control ? control->Parent() : nullptr;
    header.hwndFrom = control;
    header.idFrom = control ? control->id : 0;
    header.code = code;
    if (!parent) return 0;
    return ::SendMessage(parent, WM_NOTIFY, header.idFrom, reinterpret_cast<LPARAM>(&header));
}
