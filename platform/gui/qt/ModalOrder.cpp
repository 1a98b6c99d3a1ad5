#include "platform/gui/qt/ModalOrder.h"

#include <algorithm>
#include <vector>

#include <QApplication>
#include <QPointer>
#include <QTimer>
#include <QWindow>
#include <QWidget>

#include "platform/gui/qt/ScreenPlace.h"

namespace {

std::vector<QPointer<QWidget>>& Opened() {
    static std::vector<QPointer<QWidget>> opened;
    return opened;
}

// Whether the window is the owner's or one of the windows it opened (its children, windows of
// their own included).
bool BelongsTo(const QWidget* window, const QWidget* owner) {
    for (const QWidget* widget = window; widget; widget = widget->parentWidget())
        if (widget == owner) return true;
    return false;
}

}  // namespace

// The toolkit's modal window on top (its own dialogs are modal windows too), or else the last of
// ours that is up, which the toolkit leaves out of its order once it has been shown again.
QWidget* TopModalWindow() {
    if (QWidget* top = QApplication::activeModalWidget()) return top;
    const auto& opened = Opened();
    for (auto entry = opened.rbegin(); entry != opened.rend(); ++entry)
        if (*entry && (*entry)->isVisible()) return *entry;
    return nullptr;
}

QWidget* ToolkitWindowOwner() {
    QWidget* top = TopModalWindow();
    return top ? top : QApplication::activeWindow();
}

namespace {

// A window under the modal window on top that the window system activates (a click on it without
// a window manager, Alt+Tab with one) hands the keyboard back to the modal window, once the
// window system has finished the activation.
void WatchActivations() {
    static bool watching = false;
    if (watching || !qApp) return;
    watching = true;
    QObject::connect(qApp, &QGuiApplication::focusWindowChanged, qApp, [](QWindow* focus) {
        for (QWidget* window : QApplication::topLevelWidgets()) {
            if (!focus || window->windowHandle() != focus || !IsBlockedByModalWindow(window)) continue;
            QTimer::singleShot(0, qApp, [] { ReturnKeyboardToTopModalWindow(); });
            return;
        }
    });
}

}  // namespace

void ModalWindowOpened(QWidget* window) {
    WatchActivations();
    Opened().emplace_back(window);
}

void ModalWindowClosed(QWidget* window) {
    auto& opened = Opened();
    opened.erase(std::remove_if(opened.begin(), opened.end(),
                                [window](const QPointer<QWidget>& entry) { return !entry || entry == window; }),
                 opened.end());
}

void ShowInModalOrder(QWidget* window, const std::function<void()>& show) {
    const auto& opened = Opened();
    const auto at = std::find(opened.begin(), opened.end(), window);
    std::vector<QWidget*> above;
    if (at != opened.end())
        for (auto later = at + 1; later != opened.end(); ++later)
            if (*later && (*later)->isVisible()) above.push_back(*later);
    if (above.empty()) {
        show();
        return;
    }
    // Shown without its modality the window joins no modal order: the windows above block it as
    // they did before it was hidden. It keeps its modality for when it is shown next.
    const Qt::WindowModality modality = window->windowModality();
    window->setWindowModality(Qt::NonModal);
    show();
    window->setWindowModality(modality);
    for (QWidget* over : above) over->raise();
    above.back()->activateWindow();
}

namespace {

// Looks after the windows a toolkit's dialog opens, at any depth (the printer's properties open
// from a widget inside the print dialog): each is placed centred over the window that opened it
// as it shows, and again at each change of its size until it is on the screen (a message box sizes
// itself to its text in its own show event); once it has closed and its modal loop is over, the
// keyboard goes back to the modal window on top.
class ItsWindowsLookedAfter : public QObject {
public:
    explicit ItsWindowsLookedAfter(QWidget* dialog) : QObject(dialog), m_dialog(dialog) { qApp->installEventFilter(this); }

    bool eventFilter(QObject* watched, QEvent* event) override {
        const QEvent::Type type = event->type();
        if (type != QEvent::Show && type != QEvent::Resize && type != QEvent::Hide) return false;
        auto* window = qobject_cast<QWidget*>(watched);
        if (!window || !window->isWindow() || window == m_dialog || !window->parentWidget() ||
            !BelongsTo(window, m_dialog) || (window->windowType() != Qt::Dialog && window->windowType() != Qt::Window))
            return false;
        if (type == QEvent::Show && !event->spontaneous()) {
            m_showing = window;
            Place(window);
            // Shown once the show event is over and the window is mapped, within this same turn.
            QTimer::singleShot(0, this, [this] { m_showing = nullptr; });
        } else if (type == QEvent::Resize && window == m_showing) {
            Place(window);
        } else if (type == QEvent::Hide) {
            QTimer::singleShot(0, this, [] { ReturnKeyboardToTopModalWindow(); });
        }
        return false;
    }

private:
    void Place(QWidget* window) {
        if (m_placing) return;
        m_placing = true;
        PlaceOnScreen(window, window->parentWidget()->window(), true);
        m_placing = false;
    }

    QWidget* m_dialog;
    QPointer<QWidget> m_showing;
    bool m_placing = false;
};

}  // namespace

void LookAfterItsWindows(QWidget* dialog) { new ItsWindowsLookedAfter(dialog); }

bool IsBlockedByModalWindow(const QWidget* window) {
    const QWidget* top = TopModalWindow();
    return top && window && !BelongsTo(window, top);
}

void ReturnKeyboardToTopModalWindow() {
    QWidget* top = TopModalWindow();
    if (!top || !top->isVisible()) return;
    // A window just closed may still count as the active one until the window system says
    // otherwise: only a window that shows keeps the keyboard.
    if (const QWidget* active = QApplication::activeWindow(); active && active->isVisible() && BelongsTo(active, top))
        return;
    top->raise();
    top->activateWindow();
}
