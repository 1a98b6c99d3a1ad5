// A window of the program: a dialog, a page or a control. The object is the program's handle on
// a window of the GUI layer; messages sent to the window reach the object's WindowProc, its
// message map and finally the window's default processing.
#pragma once

#include "platform/gui/CRect.h"
#include "platform/core/CString.h"
#include "platform/core/WindowStyles.h"
#include "platform/gui/MessageMap.h"
#include "platform/gui/Notifications.h"
#include "platform/gui/WinMessages.h"

class CDataExchange;
class CFont;
class CBrush;
class CMenu;
class CScrollBar;

class CWnd {
public:
    CWnd();
    virtual ~CWnd();
    CWnd(const CWnd&) = delete;
    CWnd& operator=(const CWnd&) = delete;

    HWND m_hWnd = nullptr;
    // The window, or null while the object has none. A caller holding a pointer that may be null
    // checks the pointer first: no member may be called through a null pointer.
    HWND GetSafeHwnd() const { return m_hWnd; }
    // The object attached to a window (a plain CWnd for a control that nothing was bound to).
    static CWnd* FromHandle(HWND hwnd);
    // How many objects of the class are alive (a test that closes windows looks for any left).
    static int LiveObjectCount();

    // A window of a registered class ("Button", "Edit", "Static", ...) at a rectangle in pixels.
    BOOL Create(LPCTSTR className, LPCTSTR text, DWORD style, const RECT& rect, CWnd* parent, UINT id);
    BOOL CreateEx(DWORD exStyle, LPCTSTR className, LPCTSTR text, DWORD style, const RECT& rect, CWnd* parent, UINT id);
    virtual BOOL DestroyWindow();
    // Attaches this object to the dialog's control, which then sends its messages here.
    BOOL SubclassDlgItem(UINT id, CWnd* parent);
    BOOL SubclassWindow(HWND hwnd);
    HWND UnsubclassWindow();

    LRESULT SendMessage(UINT message, WPARAM wParam = 0, LPARAM lParam = 0);
    BOOL PostMessage(UINT message, WPARAM wParam = 0, LPARAM lParam = 0);
    void SendMessageToDescendants(UINT message, WPARAM wParam = 0, LPARAM lParam = 0, BOOL deep = TRUE);

    // Text, state and geometry.
    void SetWindowText(LPCTSTR text);
    void GetWindowText(CString& text) const;
    CString GetWindowText() const;
    int GetWindowTextLength() const;
    BOOL EnableWindow(BOOL enable = TRUE);
    BOOL IsWindowEnabled() const;
    BOOL ShowWindow(int command);
    BOOL IsWindowVisible() const;
    BOOL IsIconic() const;
    void MoveWindow(int x, int y, int width, int height, BOOL repaint = TRUE);
    void MoveWindow(LPCRECT rect, BOOL repaint = TRUE);
    // insertAfter &wndBottom puts the window below its siblings; any other is not used.
    BOOL SetWindowPos(const CWnd* insertAfter, int x, int y, int cx, int cy, UINT flags);
    static const CWnd wndBottom;
    void GetClientRect(LPRECT rect) const;
    void GetWindowRect(LPRECT rect) const;
    void ScreenToClient(LPRECT rect) const;
    void ScreenToClient(LPPOINT point) const;
    void ClientToScreen(LPRECT rect) const;
    void ClientToScreen(LPPOINT point) const;
    DWORD GetStyle() const;
    DWORD GetExStyle() const;
    BOOL ModifyStyle(DWORD remove, DWORD add, UINT flags = 0);
    void Invalidate(BOOL erase = TRUE);
    void UpdateWindow();
    void SetRedraw(BOOL redraw = TRUE);
    void SetFont(CFont* font, BOOL redraw = TRUE);
    CFont* GetFont() const;
    HICON SetIcon(HICON icon, BOOL bigIcon);
    CMenu* GetSystemMenu(BOOL revert);

    // Focus.
    CWnd* SetFocus();
    // Asks for the window to come to the front with the keyboard (WindowActivation.h).
    BOOL SetForegroundWindow();
    static CWnd* GetFocus();

    // Family.
    CWnd* GetParent() const;
    CWnd* GetDlgItem(int id) const;
    int GetDlgCtrlID() const;
    void SetDlgItemText(int id, LPCTSTR text);
    int GetDlgItemText(int id, CString& text) const;

    // The vertical or horizontal scroll bar of a window with WS_VSCROLL / WS_HSCROLL.
    BOOL SetScrollInfo(int bar, LPSCROLLINFO info, BOOL redraw = TRUE);
    BOOL GetScrollInfo(int bar, LPSCROLLINFO info, UINT mask = SIF_ALL);
    int SetScrollPos(int bar, int pos, BOOL redraw = TRUE);
    int GetScrollPos(int bar) const;
    // Moves every child window by (dx, dy) and repaints.
    void ScrollWindow(int dx, int dy, LPCRECT scrollRect = nullptr, LPCRECT clipRect = nullptr);

    // Data exchange between the controls and the members (DoDataExchange).
    BOOL UpdateData(BOOL saveAndValidate = TRUE);

    // Message processing, overridable as the framework's.
    virtual LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam);
    virtual LRESULT DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam);
    virtual BOOL PreTranslateMessage(MSG* msg);
    virtual BOOL OnCommand(WPARAM wParam, LPARAM lParam);
    virtual BOOL OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* result);
    virtual BOOL OnChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result);
    virtual const MessageMap* GetMessageMap() const;
    virtual void DoDataExchange(CDataExchange* dx);
    // Called when the window is gone; a page that owns itself deletes itself here.
    virtual void PostNcDestroy() {}

    // The message being processed (the one Default hands to the window's default processing).
    const MSG* GetCurrentMessage() const;

protected:
    // The default processing of the message being handled.
    LRESULT Default();

    // Default handlers that map entries of derived classes chain to.
    void OnPaint() { Default(); }
    void OnDestroy() { Default(); }
    void OnSize(UINT, int, int) { Default(); }
    void OnVScroll(UINT, UINT, CScrollBar*) { Default(); }
    BOOL OnMouseWheel(UINT, short, CPoint) { return static_cast<BOOL>(Default()); }
    void OnSysCommand(UINT, LPARAM) { Default(); }
    void OnLButtonDown(UINT, CPoint) { Default(); }
    void OnLButtonDblClk(UINT, CPoint) { Default(); }
    void OnChar(UINT, UINT, UINT) { Default(); }
    void OnKeyDown(UINT, UINT, UINT) { Default(); }
    void OnKillFocus(CWnd*) { Default(); }
    UINT OnGetDlgCode() { return static_cast<UINT>(Default()); }
    HBRUSH OnCtlColor(CDC*, CWnd*, UINT) { return reinterpret_cast<HBRUSH>(Default()); }
    BOOL OnEraseBkgnd(CDC*) { return static_cast<BOOL>(Default()); }

    // Looks the message up in the map and runs its handler; false when nothing handled it.
    BOOL OnWndMsg(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result);

    // Joins the object to a window; an object that made its window destroys it with itself.
    void Attach(HWND hwnd);
    void Detach();
    bool m_ownsWindow = false;

private:
    friend struct HWND__;

    MSG m_currentMsg{};
    int m_dispatchDepth = 0;
    bool m_orphaned = false;
};

// The main window of the program: the modal dialog started by the application.
CWnd* AfxGetMainWnd();
