#include "platform/gui/qt/KeyRouter.h"

#include <QApplication>
#include <QKeyEvent>

#include "platform/core/VirtualKeys.h"
#include "platform/gui/CWinApp.h"
#include "platform/gui/qt/ControlWidgets.h"
#include "platform/gui/qt/EditInput.h"
#include "platform/gui/qt/RichText.h"

namespace {

struct KeyPair {
    int qt;
    WORD vk;
};

constexpr KeyPair kKeys[] = {
    {Qt::Key_Backspace, VK_BACK}, {Qt::Key_Tab, VK_TAB},         {Qt::Key_Backtab, VK_TAB},
    {Qt::Key_Return, VK_RETURN},  {Qt::Key_Enter, VK_RETURN},    {Qt::Key_Shift, VK_SHIFT},
    {Qt::Key_Control, VK_CONTROL}, {Qt::Key_Alt, VK_MENU},       {Qt::Key_Escape, VK_ESCAPE},
    {Qt::Key_Space, VK_SPACE},    {Qt::Key_PageUp, VK_PRIOR},    {Qt::Key_PageDown, VK_NEXT},
    {Qt::Key_End, VK_END},        {Qt::Key_Home, VK_HOME},       {Qt::Key_Left, VK_LEFT},
    {Qt::Key_Up, VK_UP},          {Qt::Key_Right, VK_RIGHT},     {Qt::Key_Down, VK_DOWN},
    {Qt::Key_Insert, VK_INSERT},  {Qt::Key_Delete, VK_DELETE},
};

// The key press being translated, and the one being handed to Qt past this filter.
QKeyEvent* g_current = nullptr;
QObject* g_currentReceiver = nullptr;
QEvent* g_passing = nullptr;

void DeliverKey(QObject* receiver, QKeyEvent* event) {
    QEvent* const saved = g_passing;
    g_passing = event;
    QCoreApplication::sendEvent(receiver, event);
    g_passing = saved;
}

bool IsControlLetter(const QKeyEvent* event) {
    return (event->modifiers() & Qt::ControlModifier) && event->key() >= Qt::Key_A && event->key() <= Qt::Key_Z;
}

bool TypesCharacter(const QKeyEvent* event) {
    if (IsControlLetter(event)) return true;
    if (event->text().isEmpty()) return false;
    const char16_t first = event->text().at(0).unicode();
    // Delete and the arrows carry no character; Backspace, Tab, Enter and Ctrl+letters do.
    return first != 0x7F;
}

UINT KeyData(const QKeyEvent* event) {
    return (event->isAutoRepeat() ? 0x40000000u : 0u) | 1u;
}

// The window a key press belongs to: a window of the program's own in the window where it was
// typed. None for drop-down popups and for Qt's own dialogs (file, print and message boxes), which
// handle their keys themselves: a key typed there never reaches the window that opened them.
HWND KeyWindow(QObject* receiver) {
    auto* widget = qobject_cast<QWidget*>(receiver);
    if (!widget || (widget->window()->windowFlags() & Qt::Popup) == Qt::Popup) return nullptr;
    return HWND__::OwningInWindow(widget);
}

// A key message without a Qt event behind it (a program sending WM_KEYDOWN or WM_CHAR itself).
void DeliverSynthesised(HWND hwnd, UINT message, WPARAM wParam) {
    QWidget* target = hwnd->widget->focusProxy() ? hwnd->widget->focusProxy() : hwnd->widget;
    if (message == WM_KEYDOWN) {
        QKeyEvent event(QEvent::KeyPress, QtKeyOf(static_cast<WORD>(wParam)), Qt::NoModifier);
        DeliverKey(target, &event);
    } else {
        const QString text = QString::fromUcs4(reinterpret_cast<const char32_t*>(&wParam), 1);
        QKeyEvent event(QEvent::KeyPress, 0, Qt::NoModifier, text);
        DeliverKey(target, &event);
    }
}

// Enter ends the typing of a date before any window sees the key, as the system's date picker
// holds each part the moment it is typed: a page that keeps Enter from closing itself still reads
// the typed date at once. False when the page's reading of it took the field away.
bool TakeTypedDate(QObject* receiver, const QKeyEvent* key) {
    auto* field = dynamic_cast<DateWidget*>(receiver);
    if (!field || (key->key() != Qt::Key_Return && key->key() != Qt::Key_Enter)) return true;
    const QPointer<DateWidget> alive(field);
    field->FinishTyping();
    return !alive.isNull();
}

}  // namespace

WORD VirtualKeyOf(int qtKey) {
    for (const KeyPair& pair : kKeys)
        if (pair.qt == qtKey) return pair.vk;
    if ((qtKey >= Qt::Key_0 && qtKey <= Qt::Key_9) || (qtKey >= Qt::Key_A && qtKey <= Qt::Key_Z))
        return static_cast<WORD>(qtKey);
    if (qtKey >= Qt::Key_F1 && qtKey <= Qt::Key_F24) return static_cast<WORD>(VK_F1 + (qtKey - Qt::Key_F1));
    return 0;
}

int QtKeyOf(WORD virtualKey) {
    for (const KeyPair& pair : kKeys)
        if (pair.vk == virtualKey) return pair.qt;
    if ((virtualKey >= '0' && virtualKey <= '9') || (virtualKey >= 'A' && virtualKey <= 'Z')) return virtualKey;
    if (virtualKey >= VK_F1 && virtualKey <= VK_F24) return Qt::Key_F1 + (virtualKey - VK_F1);
    return 0;
}

bool KeyRouter::eventFilter(QObject* receiver, QEvent* event) {
    if (event->type() != QEvent::KeyPress || event == g_passing) return false;
    auto* key = static_cast<QKeyEvent*>(event);
    if (!TakeTypedDate(receiver, key)) return true;
    HWND hwnd = KeyWindow(receiver);
    const WORD vk = VirtualKeyOf(key->key());
    if (!hwnd || (vk == 0 && !TypesCharacter(key))) return false;

    QKeyEvent* const savedEvent = g_current;
    QObject* const savedReceiver = g_currentReceiver;
    g_current = key;
    g_currentReceiver = receiver;
    const UINT message = key->modifiers() & Qt::AltModifier ? WM_SYSKEYDOWN : WM_KEYDOWN;
    MSG msg{hwnd, message, vk, static_cast<LPARAM>(KeyData(key)), 0, POINT{0, 0}};
    bool taken = false;
    if (CWinApp* app = AfxGetApp()) taken = app->ProcessMessageFilter(MSGF_DIALOGBOX, &msg) != FALSE;
    // A window that takes the key may have destroyed itself (a preview that ends on Esc): the walk
    // stops there and reads nothing more of it.
    for (HWND window = hwnd; window && !taken;) {
        taken = window->Target().PreTranslateMessage(&msg) != FALSE;
        if (!taken) window = window->Parent();
    }
    if (!taken) DispatchKeyMessage(msg);
    g_current = savedEvent;
    g_currentReceiver = savedReceiver;
    event->accept();
    return true;
}

void DispatchKeyMessage(const MSG& msg) {
    HWND hwnd = msg.hwnd;
    QKeyEvent* key = g_current;
    QObject* receiver = g_currentReceiver;
    if (!hwnd) return;
    if (!key || (msg.message != WM_KEYDOWN && msg.message != WM_SYSKEYDOWN)) {
        ::SendMessage(hwnd, msg.message, msg.wParam, msg.lParam);
        return;
    }
    const bool typesCharacter = TypesCharacter(key);
    bool keyDownPassed = false;
    QPointer<HWND__> alive(hwnd);
    hwnd->Route(msg.message, msg.wParam, msg.lParam, [&] {
        keyDownPassed = true;
        if (!typesCharacter) DeliverKey(receiver, key);
    });
    if (!alive || !keyDownPassed || !typesCharacter || msg.message == WM_SYSKEYDOWN) return;
    // Ctrl with a letter types the letter's control code (Ctrl+C is 3), as the system's keyboard does.
    const char32_t ch = IsControlLetter(key) ? static_cast<char32_t>(key->key() - Qt::Key_A + 1) : key->text().toUcs4().value(0);
    hwnd->Route(WM_CHAR, ch, msg.lParam, [hwnd, receiver, key, ch] {
        if (AcceptsCharacter(hwnd, ch)) DeliverKey(receiver, key);
    });
}

LRESULT DefaultKeyProcessing(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_KEYDOWN && KeyDownAction(hwnd, static_cast<WORD>(wParam), g_current)) return 0;
    if (hwnd->kind == WindowKind::RichEdit && !RichEditAllows(hwnd, message, wParam, lParam)) return 0;
    if (hwnd->RunPendingDefault(message)) return 0;
    if (message == WM_CHAR && !AcceptsCharacter(hwnd, static_cast<char32_t>(wParam))) return 0;
    DeliverSynthesised(hwnd, message, wParam);
    return 0;
}
