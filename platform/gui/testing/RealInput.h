// Keys and clicks as a person gives them: headless, the toolkit's own events to the window that
// has the keyboard (or to the window under the point); on an X display (tests/on-x-display.sh) the
// X server's own (xdotool), which hands a key to the window that has the keyboard and a click to
// the window on top at that point.
#pragma once

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QGuiApplication>
#include <QProcess>
#include <QTest>
#include <QWidget>
#include <QWindow>

#include "platform/gui/CWnd.h"
#include "platform/gui/qt/WindowRecord.h"
#include "platform/gui/testing/UserInput.h"

namespace real_input {

// Lets the window system deliver what the last step caused (on X: the server's answers).
inline void Settle() {
    ui::ProcessPostedMessages();
    if (ui::OnXDisplay()) QTest::qWait(300);
    QCoreApplication::processEvents();
    ui::ProcessPostedMessages();
}

inline void Xdotool(const QStringList& arguments) {
    QProcess tool;
    tool.start(QStringLiteral("xdotool"), arguments);
    ASSERT_TRUE(tool.waitForFinished(5000) && tool.exitCode() == 0) << "xdotool " << arguments.join(' ').toStdString();
}

inline QString ToolOutput(const char* program, const QStringList& arguments) {
    QProcess tool;
    tool.start(QString::fromLatin1(program), arguments);
    tool.waitForFinished(5000);
    return QString::fromLatin1(tool.readAllStandardOutput());
}

// Whether a window manager runs on the X display: it names its check window on the root window.
inline bool UnderWindowManager() {
    return ui::OnXDisplay() &&
           ToolOutput("xprop", {QStringLiteral("-root"), QStringLiteral("_NET_SUPPORTING_WM_CHECK")}).contains(QLatin1String("window id"));
}

struct Key {
    const char* name;  // as xdotool names it
    Qt::Key key;
    Qt::KeyboardModifiers modifiers = Qt::NoModifier;
};

inline constexpr Key kEsc{"Escape", Qt::Key_Escape};
inline constexpr Key kReturn{"Return", Qt::Key_Return};
inline constexpr Key kSpace{"space", Qt::Key_Space};

// A key as a person presses it: the window system hands it to the window that has the keyboard.
inline void Press(const Key& key) {
    if (ui::OnXDisplay()) {
        Xdotool({QStringLiteral("key"), QString::fromLatin1(key.name)});
    } else {
        QWindow* focus = QGuiApplication::focusWindow();
        ASSERT_TRUE(focus) << "no window has the keyboard";
        QTest::keyClick(focus, key.key, key.modifiers);
    }
    Settle();
}

// The same, for a key whose effect the window system shows in its own time (a drop-down list that
// opens): on an X display the test waits until `shown` holds, or a few seconds; what did not show
// is told by the test's checks.
template <class Shown>
inline void PressUntil(const Key& key, Shown shown) {
    if (!ui::OnXDisplay()) return Press(key);
    Xdotool({QStringLiteral("key"), QString::fromLatin1(key.name)});
    (void)QTest::qWaitFor(shown, 5000);
    ui::ProcessPostedMessages();
}

// Characters typed as a person types them.
inline void TypeCharacters(const char* text) {
    if (ui::OnXDisplay()) {
        Xdotool({QStringLiteral("type"), QString::fromLatin1(text)});
    } else if (QWindow* focus = QGuiApplication::focusWindow()) {
        for (const char* c = text; *c; ++c) QTest::keyClick(focus, *c);
    }
    Settle();
}

// A click on a point of a widget as a person clicks there: the window system hands it to the
// window on top at that point of the screen.
inline void ClickAt(QWidget* widget, QPoint point) {
    if (ui::OnXDisplay()) {
        EXPECT_TRUE(QTest::qWaitForWindowExposed(widget->window(), 5000)) << "the window is not on the screen";
        const QPoint global = widget->mapToGlobal(point);
        Xdotool({QStringLiteral("mousemove"), QString::number(global.x()), QString::number(global.y()), QStringLiteral("click"),
                 QStringLiteral("1")});
    } else {
        QTest::mouseClick(widget->window()->windowHandle(), Qt::LeftButton, Qt::NoModifier, widget->mapTo(widget->window(), point));
    }
    Settle();
}

// Waits until the window is on the screen with the keyboard, as a person sees it before a key.
inline void WaitForTheKeyboard(QWidget* window) {
    if (ui::OnXDisplay()) {
        EXPECT_TRUE(QTest::qWaitForWindowExposed(window, 5000)) << "the window is not on the screen";
        EXPECT_TRUE(QTest::qWaitFor([window] { return QGuiApplication::focusWindow() == window->windowHandle(); }, 5000))
            << "the window does not have the keyboard";
    }
    Settle();
}

// The window's close box: under a window manager its close (Alt+F4 asks for it, as the box does);
// without one, the toolkit's close request.
inline void CloseByItsBox(QWidget* window) {
    if (UnderWindowManager()) Press({"alt+F4", Qt::Key_F4, Qt::AltModifier});
    else window->close();
    Settle();
}

inline void ClickControl(CWnd& window, int id) {
    QWidget* control = window.GetDlgItem(id)->m_hWnd->widget;
    ClickAt(control, control->rect().center());
}

}  // namespace real_input
