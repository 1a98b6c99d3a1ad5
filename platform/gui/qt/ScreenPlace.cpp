#include "platform/gui/qt/ScreenPlace.h"

#include <algorithm>

#include <QApplication>
#include <QPointer>
#include <QScreen>
#include <QWidget>
#include <QWindow>

namespace {

QMargins FrameMarginsOf(const QWidget* window) {
    const QWindow* handle = window->windowHandle();
    return handle ? handle->frameMargins() : QMargins();
}

// A window placed by a frame it was only taken to get (its owner's) is placed again by its own once
// the window manager has framed it and it first shows: a resizable dialog under a fixed-size owner
// gets a frame of other widths (a handle at its foot), and would otherwise stand off centre by
// half the difference.
class PlaceAgainWhenFramed : public QObject {
public:
    PlaceAgainWhenFramed(QWidget* window, QWidget* owner, bool centre, QMargins taken)
        : QObject(window), m_window(window), m_owner(owner), m_centre(centre), m_taken(taken) {
        window->windowHandle()->installEventFilter(this);
    }

    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() != QEvent::Expose || !m_window->windowHandle()->isExposed()) return false;
        m_window->windowHandle()->removeEventFilter(this);
        const QMargins own = FrameMarginsOf(m_window);
        if (!own.isNull() && own != m_taken) PlaceOnScreen(m_window, m_owner, m_centre);
        deleteLater();
        return false;
    }

private:
    QWidget* m_window;
    QPointer<QWidget> m_owner;
    bool m_centre;
    QMargins m_taken;
};

}  // namespace

QMargins FrameMarginsExpected(QWidget* window, const QWidget* owner) {
    window->winId();  // the frame's margins are known once the window exists
    const QMargins own = FrameMarginsOf(window);
    const bool framed = !(window->windowFlags() & Qt::FramelessWindowHint);
    return own.isNull() && framed && owner ? FrameMarginsOf(owner) : own;
}

QRect WorkAreaFor(const QWidget* window, const QWidget* owner) {
    const QScreen* screen = owner ? owner->screen() : QApplication::screenAt(window->geometry().center());
    return (screen ? screen : QApplication::primaryScreen())->availableGeometry();
}

// The owner's frame is worked out from its own geometry: an owner just shown again, or not yet
// framed by the window manager, has no frame of its own yet.
void PlaceOnScreen(QWidget* window, QWidget* owner, bool centre) {
    const QMargins margins = FrameMarginsExpected(window, owner);
    QRect frame = window->geometry().marginsAdded(margins);
    const QRect area = WorkAreaFor(window, owner);
    if (centre) frame.moveCenter(owner ? owner->geometry().marginsAdded(FrameMarginsOf(owner)).center() : area.center());
    frame.moveLeft(std::max(area.left(), std::min(frame.left(), area.right() + 1 - frame.width())));
    frame.moveTop(std::max(area.top(), std::min(frame.top(), area.bottom() + 1 - frame.height())));
    // Placed by its own rectangle: the toolkit takes a position for a window not yet framed as
    // that of its rectangle, and the window manager frames it around that.
    window->setGeometry(frame.marginsRemoved(margins));
    if (FrameMarginsOf(window).isNull() && !margins.isNull()) new PlaceAgainWhenFramed(window, owner, centre, margins);
}

void PlaceOverOwner(QWidget* dialog) {
    QWidget* owner = dialog->parentWidget();
    PlaceOnScreen(dialog, owner ? owner->window() : nullptr, true);
}
