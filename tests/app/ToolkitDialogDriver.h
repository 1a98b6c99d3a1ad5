// The toolkit's own modal windows (file dialogs, the print dialog, message boxes) as a person
// works them: the real services are installed instead of the scripted doubles, and each window,
// once it is up and runs its own event loop, gets key clicks on the widget that has the focus.
#pragma once

#include <gtest/gtest.h>

#include <QAbstractItemView>
#include <QApplication>
#include <QDialog>
#include <QFileDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QPointer>
#include <QTest>
#include <QTimer>

#include <deque>
#include <functional>
#include <string>
#include <vector>

#include "platform/core/FileDialog.h"
#include "platform/core/MessageBox.h"
#include "platform/gui/CPrintDialog.h"
#include "platform/gui/qt/QtServices.h"
#include "platform/gui/qt/WindowRecord.h"

namespace toolkit_test {

// A window of the toolkit's, not one of the program's own dialogs.
inline bool IsToolkitWindow(const QWidget* window) { return window && !HWND__::Of(window); }

// The widget a key goes to: an open popup (a completion list) takes the keyboard, else the widget
// that has the focus, as the toolkit routes a key from the keyboard.
inline QWidget* KeyboardFocus() {
    if (QWidget* popup = QApplication::activePopupWidget()) return popup->focusWidget() ? popup->focusWidget() : popup;
    return QApplication::focusWidget();
}

// A key click on the widget that has the keyboard.
inline void Press(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    QWidget* focus = KeyboardFocus();
    ASSERT_TRUE(focus) << "no widget has the focus";
    QTest::keyClick(focus, key, modifiers);
}

// Text typed key by key, each key to the widget that has the keyboard then.
inline void TypeText(const char* text) {
    for (const QChar ch : QString::fromUtf8(text)) {
        QWidget* focus = KeyboardFocus();
        ASSERT_TRUE(focus) << "no widget has the focus";
        QTest::keyClick(focus, ch.toLatin1());
    }
}

// The file-name field's completion list, once it has opened.
// True once the file dialog's folder view lists the folder: the completion offers names only from
// the folder as read, which the dialog does in the background.
inline bool FolderListed(QWidget* dialog) {
    return QTest::qWaitFor([dialog] {
        auto* view = dialog->findChild<QAbstractItemView*>(QStringLiteral("listView"));
        return view && view->model() && view->model()->rowCount(view->rootIndex()) > 0;
    }, 5000);
}

inline bool CompletionListOpens() {
    return QTest::qWaitFor([] { return QApplication::activePopupWidget() != nullptr; }, 3000);
}

inline QString FileNameField(QWidget* dialog) {
    auto* field = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
    return field ? field->text() : QString();
}

// Works the toolkit's modal windows as they come up, in the order they come: each expected window
// gets its action (keys on its focus); the action says whether the window should have closed. A
// window that stays open against that fails the test and is cancelled; a window nobody expected
// (an exit question over the dialog) is noted by its text and cancelled, so nothing waits.
class ToolkitDialogDriver {
public:
    using Action = std::function<bool(QWidget* window)>;

    ToolkitDialogDriver() {
        m_poll.setInterval(10);
        QObject::connect(&m_poll, &QTimer::timeout, [this] { Poll(); });
        m_poll.start();
    }
    ~ToolkitDialogDriver() {
        m_poll.stop();
        if (!m_actions.empty()) ADD_FAILURE() << m_actions.size() << " expected toolkit window(s) never opened";
    }

    void Expect(Action action) { m_actions.push_back(std::move(action)); }
    // The texts of the windows that came up without being expected.
    const std::vector<std::string>& Unexpected() const { return m_unexpected; }
    int Handled() const { return m_handled; }

private:
    void Poll() {
        QWidget* window = QApplication::activeModalWidget();
        if (!IsToolkitWindow(window)) return;
        // A window counts again each time it comes up (a file dialog shown anew after a "No").
        std::erase_if(m_seen, [](const QPointer<QWidget>& seen) { return !seen || !seen->isVisible(); });
        for (const QPointer<QWidget>& seen : m_seen)
            if (seen == window) return;
        m_seen.push_back(window);
        // Acts from a timer of its own: the polling goes on while the action runs a nested loop.
        QPointer<QWidget> guarded(window);
        QTimer::singleShot(0, window, [this, guarded] { Act(guarded); });
    }

    void Act(QPointer<QWidget> window) {
        if (!window) return;
        QApplication::setActiveWindow(window);
        if (m_actions.empty()) {
            const auto* box = qobject_cast<QMessageBox*>(window.data());
            m_unexpected.push_back((box ? box->text() : window->windowTitle()).toStdString());
            Cancel(window);
            return;
        }
        Action action = std::move(m_actions.front());
        m_actions.pop_front();
        ++m_handled;
        const bool shouldClose = action(window);
        QApplication::processEvents();
        if (window && window->isVisible()) {
            EXPECT_FALSE(shouldClose) << window->windowTitle().toStdString() << " did not take its keys";
            Cancel(window);
        } else {
            EXPECT_TRUE(shouldClose) << window->windowTitle().toStdString() << " closed";
        }
    }

    static void Cancel(QWidget* window) {
        if (auto* dialog = qobject_cast<QDialog*>(window)) dialog->reject();
        else window->close();
    }

    QTimer m_poll;
    std::deque<Action> m_actions;
    std::vector<QPointer<QWidget>> m_seen;
    std::vector<std::string> m_unexpected;
    int m_handled = 0;
};

// The real file dialogs, message boxes and print dialog for the time of a test.
class RealToolkitDialogs {
public:
    RealToolkitDialogs() = default;

private:
    QtFileDialogs m_files;
    QtMessageBoxes m_boxes;
    ScopedService<FileDialogService> m_installedFiles{m_files};
    ScopedService<MessageBoxService> m_installedBoxes{m_boxes};
    ScopedService<PrintDialogService> m_installedPrint{nullptr};  // the toolkit's own
};

}  // namespace toolkit_test
