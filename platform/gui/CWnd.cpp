/*
 * Implements CWnd over the window records of the Qt layer. A CWnd attaches to an HWND record,
 * which points back at it, and most methods forward to the record's widget or to layer helpers;
 * they do nothing or return a zero value when no window is attached. Messages enter through
 * WindowProc. OnWndMsg routes WM_COMMAND and WM_NOTIFY to OnCommand and OnNotify, which first
 * offer them to the sending control's reflect entries and then look up this window's message map.
 * DefWindowProc handles whatever no entry took. UpdateData runs DoDataExchange with this window's
 * control notifications held back.
 */
#include "platform/gui/CWnd.h"

#include <QApplication>
#include <QEventLoop>
#include <QTimer>
#include <QWindow>
#include <QScrollBar>

#include "platform/core/CException.h"
#include "platform/gui/CMenu.h"
#include "platform/gui/DataExchange.h"
#include "platform/gui/WindowActivation.h"
#include "platform/gui/qt/DefaultProcedure.h"
#include "platform/gui/qt/ModalOrder.h"
#include "platform/gui/qt/WindowFactory.h"
#include "platform/gui/qt/WindowGeometry.h"
#include "platform/gui/qt/WindowRecord.h"
#include "platform/gui/qt/WindowText.h"

namespace {
// How long a window just shown may take to come onto the screen before it is painted anyway.
constexpr int kExposeWaitMs = 1000;

// Ends a loop once the window has come onto the screen (after the window has handled it).
class ExposeWatch : public QObject {
public:
    // The filter lives exactly as long as the watch; the destructor removes it, so the window
    // never calls into a watch that has gone off the stack.
    ExposeWatch(QWindow& window, QEventLoop& loop) : m_window(window), m_loop(loop) { m_window.installEventFilter(this); }
    ~ExposeWatch() override { m_window.removeEventFilter(this); }
    ExposeWatch(const ExposeWatch&) = delete;
    ExposeWatch& operator=(const ExposeWatch&) = delete;

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        // Only an Expose that leaves the window exposed ends the loop. Returning false passes the
        // event on, and quit takes effect only after that event is done, so the window still
        // paints it.
        if (event->type() == QEvent::Expose && m_window.isExposed()) m_loop.quit();
        return false;
    }

private:
    QWindow& m_window;
    QEventLoop& m_loop;
};

// A window shown is on the screen at once on the system the program was made for; the window
// system here maps it a little later, and until then a repaint draws nothing. So the events run,
// the person's input held back, until the screen shows the window. True when the window came onto
// the screen during the wait: it has then been painted whole as it came.
bool WaitUntilOnScreen(QWidget& widget) {
    QWindow* window = widget.window()->windowHandle();
    // With no native window yet, or one already exposed, there is nothing to wait for; false tells
    // the caller to repaint by itself.
    if (!window || window->isExposed()) return false;
    QEventLoop loop;
    const ExposeWatch watch(*window, loop);
    // Bounds the wait when the window never comes onto the screen; the timer and the watch quit
    // the same loop, whichever comes first.
    QTimer::singleShot(kExposeWaitMs, &loop, &QEventLoop::quit);
    loop.exec(QEventLoop::ExcludeUserInputEvents);
    return window->isExposed();
}

// The window whose data exchange is running: its controls' notifications are not dispatched
// while the exchange writes into them.
HWND g_lockoutNotifyWindow = nullptr;

void SendToTree(HWND parent, UINT message, WPARAM wParam, LPARAM lParam, bool deep) {
    // Visits only the direct Qt children. A child that is no window record is skipped, and its own
    // children are then not visited either.
    for (QObject* child : parent->widget->children()) {
        HWND record = HWND__::Of(child);
        if (!record) continue;
        ::SendMessage(record, message, wParam, lParam);
        if (deep) SendToTree(record, message, wParam, lParam, deep);
    }
}

// Objects are made and destroyed on the user-interface thread only.
int g_liveObjects = 0;
}  // namespace

// Counted per object, not per window, so LiveObjectCount also counts objects with no window
// attached.
CWnd::CWnd() { ++g_liveObjects; }

int CWnd::LiveObjectCount() { return g_liveObjects; }

const CWnd CWnd::wndBottom;

CWnd::~CWnd() {
    --g_liveObjects;
    if (!m_hWnd) return;
    // The handle is kept before Detach clears m_hWnd, because the checks below still need the
    // record.
    HWND hwnd = m_hWnd;
    Detach();
    // The window goes with the object only when this object created it, no other object has
    // attached since (Detach left wnd null) and it isn't already leaving with its parent's tree.
    // It is destroyed without the destroy message.
    if (m_ownsWindow && hwnd->wnd == nullptr && !hwnd->leavingWithTree)
        DestroyWindowTree(hwnd, /*sendDestroy=*/false);
}

CWnd* CWnd::FromHandle(HWND hwnd) { return hwnd ? &hwnd->Target() : nullptr; }

void CWnd::Attach(HWND hwnd) {
    // Taking a record over from another object leaves that object with no window and drops the
    // keyboard watch it had set.
    if (hwnd->wnd && hwnd->wnd != this) {
        hwnd->wnd->m_hWnd = nullptr;
        hwnd->focusWatch = nullptr;
    }
    hwnd->wnd = this;
    m_hWnd = hwnd;
}

void CWnd::Detach() {
    // A watch of the keyboard belongs to the object that set it.
    if (m_hWnd && m_hWnd->wnd == this) {
        m_hWnd->wnd = nullptr;
        m_hWnd->focusWatch = nullptr;
    }
    m_hWnd = nullptr;
}

BOOL CWnd::Create(LPCTSTR className, LPCTSTR text, DWORD style, const RECT& rect, CWnd* parent, UINT id) {
    return CreateEx(0, className, text, style, rect, parent, id);
}

BOOL CWnd::CreateEx(DWORD exStyle, LPCTSTR className, LPCTSTR text, DWORD style, const RECT& rect, CWnd* parent,
                    UINT id) {
    // One object holds one window, so Create on an object that is already attached fails.
    if (m_hWnd) return FALSE;
    HWND hwnd = CreateWindowRecord(className, text, style, exStyle, rect, parent ? parent->m_hWnd : nullptr, id);
    if (!hwnd) return FALSE;
    Attach(hwnd);
    // SubclassWindow attaches without touching this flag, so only a window made through Create or
    // CreateEx can be destroyed by the destructor.
    m_ownsWindow = true;
    return TRUE;
}

BOOL CWnd::DestroyWindow() {
    if (!m_hWnd) return FALSE;
    // Read before the tree is destroyed, while the widget still exists.
    const bool window = m_hWnd->widget->isWindow();
    DestroyWindowTree(m_hWnd, /*sendDestroy=*/true);
    // Runs after the whole tree is gone, so an override sees no window left.
    PostNcDestroy();
    // A window gone from over a modal window gives it back the keyboard, with or without a window
    // manager to do so.
    if (window) ReturnKeyboardToTopModalWindow();
    return TRUE;
}

BOOL CWnd::SubclassDlgItem(UINT id, CWnd* parent) {
    // Attaches this object to the parent's control with that id. It fails with no parent, no such
    // control, or when this object is already attached.
    CWnd* item = parent ? parent->GetDlgItem(static_cast<int>(id)) : nullptr;
    return item ? SubclassWindow(item->m_hWnd) : FALSE;
}

BOOL CWnd::SubclassWindow(HWND hwnd) {
    if (!hwnd || m_hWnd) return FALSE;
    Attach(hwnd);
    return TRUE;
}

HWND CWnd::UnsubclassWindow() {
    HWND hwnd = m_hWnd;
    Detach();
    return hwnd;
}

LRESULT CWnd::SendMessage(UINT message, WPARAM wParam, LPARAM lParam) {
    return ::SendMessage(m_hWnd, message, wParam, lParam);
}

BOOL CWnd::PostMessage(UINT message, WPARAM wParam, LPARAM lParam) {
    return ::PostMessage(m_hWnd, message, wParam, lParam);
}

void CWnd::SendMessageToDescendants(UINT message, WPARAM wParam, LPARAM lParam, BOOL deep) {
    if (m_hWnd) SendToTree(m_hWnd, message, wParam, lParam, deep != FALSE);
}

void CWnd::SetWindowText(LPCTSTR text) {
    // A null text is sent as an empty string, so handlers of WM_SETTEXT never see null.
    SendMessage(WM_SETTEXT, 0, reinterpret_cast<LPARAM>(text ? text : ""));
}

void CWnd::GetWindowText(CString& text) const { text = GetWindowText(); }

CString CWnd::GetWindowText() const { return m_hWnd ? WindowText(m_hWnd) : CString(); }

int CWnd::GetWindowTextLength() const { return GetWindowText().GetLength(); }

BOOL CWnd::EnableWindow(BOOL enable) {
    if (!m_hWnd) return FALSE;
    const BOOL wasDisabled = m_hWnd->widget->testAttribute(Qt::WA_Disabled) ? TRUE : FALSE;
    m_hWnd->widget->setEnabled(enable != FALSE);
    // WM_ENABLE is sent only when the state flips. For example, enabling an enabled window has
    // wasDisabled FALSE equal to !TRUE, so no message is sent; disabling it gives 0 against 1 and
    // sends WM_ENABLE with FALSE.
    if (wasDisabled != !enable) SendMessage(WM_ENABLE, enable ? TRUE : FALSE, 0);
    return wasDisabled;
}

BOOL CWnd::IsWindowEnabled() const { return m_hWnd && !m_hWnd->widget->testAttribute(Qt::WA_Disabled); }

BOOL CWnd::ShowWindow(int command) { return m_hWnd ? ShowWindowRecord(m_hWnd, command) : FALSE; }

BOOL CWnd::IsWindowVisible() const { return m_hWnd && m_hWnd->widget->isVisible(); }

BOOL CWnd::IsIconic() const { return m_hWnd && m_hWnd->widget->isMinimized(); }

void CWnd::MoveWindow(int x, int y, int width, int height, BOOL) {
    // Width and height become right and bottom; the repaint flag is ignored.
    if (m_hWnd) PlaceWindow(m_hWnd, CRect(x, y, x + width, y + height));
}

void CWnd::MoveWindow(LPCRECT rect, BOOL repaint) {
    if (rect) MoveWindow(rect->left, rect->top, rect->right - rect->left, rect->bottom - rect->top, repaint);
}

BOOL CWnd::SetWindowPos(const CWnd* insertAfter, int x, int y, int cx, int cy, UINT flags) {
    if (!m_hWnd) return FALSE;
    const QRect now = m_hWnd->widget->geometry();
    // Each SWP_NO flag keeps that part of the current geometry. For example, SWP_NOSIZE with x=5
    // and y=7 moves the window to (5,7) at its present size. Placing is skipped only when both
    // flags are set.
    const int left = flags & SWP_NOMOVE ? now.x() : x;
    const int top = flags & SWP_NOMOVE ? now.y() : y;
    const int width = flags & SWP_NOSIZE ? now.width() : cx;
    const int height = flags & SWP_NOSIZE ? now.height() : cy;
    if (!(flags & SWP_NOMOVE) || !(flags & SWP_NOSIZE)) PlaceWindow(m_hWnd, CRect(left, top, left + width, top + height));
    // Of the z-order choices only wndBottom has an effect; any other insertAfter leaves the
    // stacking as it is.
    if (!(flags & SWP_NOZORDER) && insertAfter == &wndBottom) m_hWnd->widget->lower();
    if (flags & SWP_SHOWWINDOW) ShowWindow(SW_SHOW);
    if (flags & SWP_HIDEWINDOW) ShowWindow(SW_HIDE);
    return TRUE;
}

void CWnd::GetClientRect(LPRECT rect) const {
    if (rect) *rect = m_hWnd ? ClientRectOf(m_hWnd) : CRect();
}

void CWnd::GetWindowRect(LPRECT rect) const {
    if (rect) *rect = m_hWnd ? ScreenRectOf(m_hWnd) : CRect();
}

void CWnd::ScreenToClient(LPPOINT point) const {
    if (!m_hWnd || !point) return;
    const QPoint p = m_hWnd->widget->mapFromGlobal(QPoint(point->x, point->y));
    point->x = p.x();
    point->y = p.y();
}

void CWnd::ScreenToClient(LPRECT rect) const {
    if (!rect) return;
    // A RECT holds left/top and right/bottom as two POINT-shaped pairs, so each corner is
    // converted in place.
    ScreenToClient(reinterpret_cast<LPPOINT>(&rect->left));
    ScreenToClient(reinterpret_cast<LPPOINT>(&rect->right));
}

void CWnd::ClientToScreen(LPPOINT point) const {
    if (!m_hWnd || !point) return;
    const QPoint p = m_hWnd->widget->mapToGlobal(QPoint(point->x, point->y));
    point->x = p.x();
    point->y = p.y();
}

void CWnd::ClientToScreen(LPRECT rect) const {
    if (!rect) return;
    ClientToScreen(reinterpret_cast<LPPOINT>(&rect->left));
    ClientToScreen(reinterpret_cast<LPPOINT>(&rect->right));
}

DWORD CWnd::GetStyle() const {
    if (!m_hWnd) return 0;
    // The visible and disabled bits come from the widget, not the stored style, so they follow
    // ShowWindow and EnableWindow. Because isHidden is true only for a widget hidden itself, a
    // child of a hidden parent still reports WS_VISIBLE.
    DWORD style = m_hWnd->style & ~(WS_VISIBLE | WS_DISABLED);
    if (!m_hWnd->widget->isHidden()) style |= WS_VISIBLE;
    if (m_hWnd->widget->testAttribute(Qt::WA_Disabled)) style |= WS_DISABLED;
    return style;
}

DWORD CWnd::GetExStyle() const { return m_hWnd ? m_hWnd->exStyle : 0; }

BOOL CWnd::ModifyStyle(DWORD remove, DWORD add, UINT) {
    if (!m_hWnd) return FALSE;
    const DWORD before = m_hWnd->style;
    m_hWnd->style = (before & ~remove) | add;
    // An unchanged style returns FALSE without restyling. Otherwise ApplyStyle gets the old style,
    // with the new one already in the record.
    if (m_hWnd->style == before) return FALSE;
    ApplyStyle(m_hWnd, before);
    return TRUE;
}

void CWnd::Invalidate(BOOL) {
    // Schedules a repaint for the next pass of the event loop; the erase flag is ignored.
    if (m_hWnd) m_hWnd->widget->update();
}

void CWnd::UpdateWindow() {
    if (!m_hWnd || !m_hWnd->widget->isVisible()) return;
    QWidget& widget = *m_hWnd->widget;
    // Waits only for a window that is visible but not yet on the screen.
    if (WaitUntilOnScreen(widget)) {
        // Painted as it came onto the screen: only what has changed since is painted now.
        QCoreApplication::sendPostedEvents(widget.window(), QEvent::UpdateRequest);
        return;
    }
    // Reached when there was nothing to wait for or the wait timed out: the widget paints at once.
    widget.repaint();
}

void CWnd::SetRedraw(BOOL redraw) {
    if (m_hWnd) m_hWnd->widget->setUpdatesEnabled(redraw != FALSE);
}

void CWnd::SetFont(CFont* font, BOOL) {
    if (m_hWnd && font) SetWindowFont(m_hWnd, *font);
}

CFont* CWnd::GetFont() const { return m_hWnd ? &WindowFont(m_hWnd) : nullptr; }

HICON CWnd::SetIcon(HICON icon, BOOL bigIcon) { return m_hWnd ? SetWindowIcon(m_hWnd, icon, bigIcon != FALSE) : nullptr; }

CMenu* CWnd::GetSystemMenu(BOOL revert) {
    if (!m_hWnd || !m_hWnd->widget->isWindow()) return nullptr;
    // A fresh menu is made on first use or when revert is set, which drops every command added to
    // the old one.
    if (!m_hWnd->systemMenu || revert) m_hWnd->systemMenu = std::make_unique<CMenu>();
    return m_hWnd->systemMenu.get();
}

CWnd* CWnd::SetFocus() {
    // The previous focus is read before the change, so the old owner is returned.
    CWnd* previous = GetFocus();
    if (m_hWnd) m_hWnd->widget->setFocus(Qt::OtherFocusReason);
    return previous;
}

BOOL CWnd::SetForegroundWindow() {
    if (!m_hWnd) return FALSE;
    Service<WindowActivationService>::Get().Activate(*this);
    return TRUE;
}

CWnd* CWnd::GetFocus() {
    // nullptr when nothing has focus or no window record owns the focused widget.
    HWND record = HWND__::Owning(QApplication::focusWidget());
    return record ? &record->Target() : nullptr;
}

CWnd* CWnd::GetParent() const {
    HWND parent = m_hWnd ? m_hWnd->Parent() : nullptr;
    return parent ? &parent->Target() : nullptr;
}

CWnd* CWnd::GetDlgItem(int id) const {
    HWND record = m_hWnd ? m_hWnd->Child(id) : nullptr;
    return record ? &record->Target() : nullptr;
}

int CWnd::GetDlgCtrlID() const { return m_hWnd ? static_cast<int>(m_hWnd->id) : 0; }

void CWnd::SetDlgItemText(int id, LPCTSTR text) {
    if (CWnd* item = GetDlgItem(id)) item->SetWindowText(text);
}

int CWnd::GetDlgItemText(int id, CString& text) const {
    CWnd* item = GetDlgItem(id);
    text = item ? item->GetWindowText() : CString();
    // Returns the length of the text read; an empty text and 0 when there is no such control.
    return text.GetLength();
}

BOOL CWnd::SetScrollInfo(int bar, LPSCROLLINFO info, BOOL) {
    return m_hWnd && info && SetWindowScrollInfo(m_hWnd, bar, *info);
}

BOOL CWnd::GetScrollInfo(int bar, LPSCROLLINFO info, UINT mask) {
    return m_hWnd && info && GetWindowScrollInfo(m_hWnd, bar, *info, mask);
}

int CWnd::SetScrollPos(int bar, int pos, BOOL redraw) {
    SCROLLINFO info{sizeof(SCROLLINFO), SIF_POS, 0, 0, 0, 0, 0};
    // The previous position is read first and returned, whether or not setting the new one
    // succeeds.
    const int previous = GetScrollPos(bar);
    info.nPos = pos;
    SetScrollInfo(bar, &info, redraw);
    return previous;
}

int CWnd::GetScrollPos(int bar) const {
    SCROLLINFO info{sizeof(SCROLLINFO), SIF_POS, 0, 0, 0, 0, 0};
    // 0 when there is no window or the read fails.
    return m_hWnd && GetWindowScrollInfo(m_hWnd, bar, info, SIF_POS) ? info.nPos : 0;
}

void CWnd::ScrollWindow(int dx, int dy, LPCRECT, LPCRECT) {
    if (m_hWnd) ScrollChildren(m_hWnd, dx, dy);
}

BOOL CWnd::UpdateData(BOOL saveAndValidate) {
    // Saves the window already locked, so a nested exchange restores it afterwards rather than
    // clearing the lockout.
    const HWND previousLockout = g_lockoutNotifyWindow;
    // While this window is locked, OnCommand and OnNotify swallow its controls' notifications, so
    // values written into controls don't set off handlers.
    g_lockoutNotifyWindow = m_hWnd;
    CDataExchange dx(this, saveAndValidate);
    BOOL ok = TRUE;
    try {
        DoDataExchange(&dx);
    } catch (const CUserException&) {
        ok = FALSE;
    }
    g_lockoutNotifyWindow = previousLockout;
    return ok;
}

void CWnd::DoDataExchange(CDataExchange*) {}

LRESULT CWnd::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    LRESULT result = 0;
    // The message map comes first; the default procedure runs only when no entry handled the
    // message.
    if (!OnWndMsg(message, wParam, lParam, &result))
        result = DefWindowProc(message, wParam, lParam);
    return result;
}

LRESULT CWnd::DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    return m_hWnd ? DefaultWindowProc(m_hWnd, message, wParam, lParam) : 0;
}

LRESULT CWnd::Default() {
    // Replays the message now being handled, as stored in m_currentMsg, through the default
    // procedure.
    return DefWindowProc(m_currentMsg.message, m_currentMsg.wParam, m_currentMsg.lParam);
}

const MSG* CWnd::GetCurrentMessage() const { return &m_currentMsg; }

BOOL CWnd::PreTranslateMessage(MSG*) { return FALSE; }

BOOL CWnd::OnWndMsg(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result) {
    *result = 0;
    if (message == WM_COMMAND) return OnCommand(wParam, lParam);
    if (message == WM_NOTIFY) return OnNotify(wParam, lParam, result);
    // Every WM_CTLCOLOR* message in the range shares the single WM_CTLCOLOR entry; for example,
    // WM_CTLCOLORSTATIC looks up WM_CTLCOLOR.
    const UINT key = message >= WM_CTLCOLORMSGBOX && message <= WM_CTLCOLORSTATIC ? WM_CTLCOLOR : message;
    const MessageMapEntry* entry = GetMessageMap()->Find(MapEntryKind::Message, key);
    // An entry whose handler returns false counts as unhandled, so WindowProc goes on to
    // DefWindowProc.
    return entry && entry->invoke(*this, wParam, lParam, *result) ? TRUE : FALSE;
}

BOOL CWnd::OnCommand(WPARAM wParam, LPARAM lParam) {
    const UINT id = LOWORD(wParam);
    const UINT code = HIWORD(wParam);
    HWND control = reinterpret_cast<HWND>(lParam);
    // A nonzero lParam means a control sent the command. It is swallowed during this window's data
    // exchange, then offered to the control's reflect entries, and with id 0 it goes no further.
    // Menu and accelerator commands have lParam 0 and go straight to the map.
    if (control) {
        if (g_lockoutNotifyWindow && g_lockoutNotifyWindow == m_hWnd) return TRUE;
        LRESULT ignored = 0;
        if (control->Target().OnChildNotify(WM_COMMAND, wParam, lParam, &ignored)) return TRUE;
        if (id == 0) return FALSE;
    }
    const MessageMapEntry* entry = GetMessageMap()->Find(MapEntryKind::Command, code, id);
    LRESULT ignored = 0;
    return entry && entry->invoke(*this, wParam, lParam, ignored) ? TRUE : FALSE;
}

BOOL CWnd::OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* result) {
    const NMHDR* header = reinterpret_cast<const NMHDR*>(lParam);
    if (!header) return FALSE;
    // Same lockout as OnCommand, but here every notification with a header is swallowed, since
    // each one comes from a control.
    if (g_lockoutNotifyWindow && g_lockoutNotifyWindow == m_hWnd) return TRUE;
    if (header->hwndFrom && header->hwndFrom->Target().OnChildNotify(WM_NOTIFY, wParam, lParam, result)) return TRUE;
    // Looked up by notification code and the sender's id, after the sender's own reflect entries
    // declined.
    const MessageMapEntry* entry = GetMessageMap()->Find(MapEntryKind::Notify, header->code, static_cast<UINT>(header->idFrom));
    return entry && entry->invoke(*this, wParam, lParam, *result) ? TRUE : FALSE;
}

BOOL CWnd::OnChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result) {
    const MessageMapEntry* entry = nullptr;
    // Reflect entries are keyed by notification code alone, as the control checks its own messages
    // and needs no id.
    if (message == WM_COMMAND)
        entry = GetMessageMap()->Find(MapEntryKind::ReflectCommand, HIWORD(wParam));
    else if (message == WM_NOTIFY)
        entry = GetMessageMap()->Find(MapEntryKind::ReflectNotify, reinterpret_cast<const NMHDR*>(lParam)->code);
    return entry && entry->invoke(*this, wParam, lParam, *result) ? TRUE : FALSE;
}

const MessageMap* CWnd::GetMessageMap() const {
    // The base map is empty with no parent map, so a lookup through a plain CWnd finds nothing.
    static const MessageMap map(nullptr, {});
    return &map;
}

CScrollBar* message_map_detail::ScrollBarOf(LPARAM l) {
    // lParam 0, such as a scroll message from a window's own scroll bar, gives nullptr.
    return reinterpret_cast<CScrollBar*>(l ? CWnd::FromHandle(reinterpret_cast<HWND>(l)) : nullptr);
}

CWnd* message_map_detail::WindowOf(WPARAM w) { return CWnd::FromHandle(reinterpret_cast<HWND>(w)); }
