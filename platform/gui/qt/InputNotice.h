// A short notice beside a control that tells the user why what was typed or pasted was not
// taken, as a balloon that neither takes the focus nor waits for an answer: it goes away after a
// few seconds, or with the window.
#pragma once

#include <QString>

class QWidget;

// Shows the notice under the control (above it when the screen has no room below), in place of
// any notice shown before.
void ShowInputNotice(QWidget* control, const QString& text);
// Takes the notice away when it speaks of that control: what it said no longer holds.
void HideInputNotice(QWidget* control);

// The characters of the text that the program's files cannot hold (Windows-1250), each once,
// in their order.
QString CharactersOutsideCodePage(const QString& text);
// Tells the user at the control that those characters cannot be typed, when there are any.
void NoticeRefusedCharacters(QWidget* control, const QString& refused);
