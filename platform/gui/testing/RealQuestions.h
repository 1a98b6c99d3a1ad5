// The program's own message boxes in place of the scripted ones, answered with keys as a person
// answers them once the box is on the screen with the keyboard: headless with the toolkit's own
// key events, on an X display with the X server's (RealInput.h).
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <QApplication>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QImage>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>

#include "platform/core/MessageBox.h"
#include "platform/core/Service.h"
#include "platform/gui/qt/QtServices.h"
#include "platform/gui/qt/WindowText.h"
#include "platform/gui/testing/RealInput.h"

namespace real_input {

// The real message boxes for the time of a test.
class RealMessageBoxes {
private:
    QtMessageBoxes m_boxes;
    ScopedService<MessageBoxService> m_installed{m_boxes};
};

// What a question showed when it came up.
struct QuestionSeen {
    std::string text;
    std::string withTheKeyboard;  // the caption of the button that has the keyboard
    std::string defaultButton;    // the caption of the button Enter presses
    bool cameUp = false;
    QImage look;  // the box as it came up
};

// Arms a watch for the next message box: once it is on the screen with the keyboard, notes what it
// shows and presses the keys on it. Call it before the step that asks.
inline void AnswerTheNextQuestionWith(std::vector<Key> keys, QuestionSeen& seen) {
    auto* poll = new QTimer;
    auto waited = std::make_shared<QElapsedTimer>();
    waited->start();
    QObject::connect(poll, &QTimer::timeout, [poll, keys, &seen, waited] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        const bool ready = box && box->isVisible() && QGuiApplication::focusWindow() == box->windowHandle();
        if (!ready && waited->elapsed() < 10000) return;
        poll->stop();
        poll->deleteLater();
        if (!ready) return;
        seen.cameUp = true;
        seen.look = box->grab().toImage();
        seen.text = box->text().toStdString();
        if (auto* focus = qobject_cast<QPushButton*>(QApplication::focusWidget()))
            seen.withTheKeyboard = WithoutMnemonics(focus->text()).toStdString();
        if (QPushButton* byEnter = box->defaultButton()) seen.defaultButton = WithoutMnemonics(byEnter->text()).toStdString();
        for (const Key& key : keys) Press(key);
    });
    poll->start(20);
}

// Takes the step that asks a Yes/No question and presses Enter on the question: it must have come
// up with the text, "Nem" having the keyboard and being the button Enter presses.
inline QuestionSeen EnterOnTheQuestion(const std::function<void()>& ask, const char* text) {
    QuestionSeen seen;
    AnswerTheNextQuestionWith({kReturn}, seen);
    ask();
    EXPECT_TRUE(seen.cameUp) << "no question";
    EXPECT_EQ(seen.text, text);
    EXPECT_EQ(seen.withTheKeyboard, "Nem");
    EXPECT_EQ(seen.defaultButton, "Nem");
    return seen;
}

}  // namespace real_input
