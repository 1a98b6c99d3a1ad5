// The program's modal windows in the order they opened. The last one up takes the keyboard and the
// mouse and blocks every window opened before it, whatever the toolkit would make of a window
// shown again: it puts the modal window shown last on top, so the main window shown again after a
// print preview stood in for it would otherwise take the keys from under the dialog it opened.
#pragma once

#include <functional>

class QWidget;

// A modal window's loop starts and ends (DoModal).
void ModalWindowOpened(QWidget* window);
void ModalWindowClosed(QWidget* window);

// Shows a window. A modal window opened before the modal windows that are up now comes back
// under them: they stay over it and blocking it, and the last of them keeps the keyboard.
void ShowInModalOrder(QWidget* window, const std::function<void()>& show);

// The modal window on top, the last one active: the owner of a dialog or message box opened
// without a parent (null while no modal window is open).
QWidget* TopModalWindow();

// The owner of one of the toolkit's own windows that the program opens without a parent: the
// modal window on top, else the active window.
QWidget* ToolkitWindowOwner();

// Whether a modal window above it blocks the window: neither the modal window on top nor one of its
// own windows (a preview it opened).
bool IsBlockedByModalWindow(const QWidget* window);

// The keyboard back to the modal window on top, once a window over it has gone, unless a window
// of its own (or it) already has it.
void ReturnKeyboardToTopModalWindow();

// The windows one of the toolkit's dialogs opens itself (the print dialog's printer properties and
// its warnings, the file dialog's messages and questions) stand centred over the window that opened
// them, as every window of the program does, and give the keyboard back to the modal window on top
// when they close: the toolkit places them by a frame it guesses, and on a display without a
// window manager they leave the keyboard nowhere.
void LookAfterItsWindows(QWidget* dialog);

// Gives the keyboard back to the modal window on top when it ends: for the time of one of the
// toolkit's own modal windows (a file dialog, the print dialog, a message box), which leave the
// keyboard nowhere when they close on a display without a window manager.
class KeyboardBackAfterToolkitWindow {
public:
    KeyboardBackAfterToolkitWindow() = default;
    KeyboardBackAfterToolkitWindow(const KeyboardBackAfterToolkitWindow&) = delete;
    KeyboardBackAfterToolkitWindow& operator=(const KeyboardBackAfterToolkitWindow&) = delete;
    ~KeyboardBackAfterToolkitWindow() { ReturnKeyboardToTopModalWindow(); }
};
