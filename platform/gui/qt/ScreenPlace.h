// Where a window opens on the screen: centred over the window it belongs to (or the screen), and
// wholly inside the screen's work area. The program's own dialogs and the toolkit's windows that
// it opens (message boxes, file dialogs, the print dialog) stand there alike.
#pragma once

#include <QMargins>
#include <QRect>

class QWidget;

// The frame the window stands in: its own once the window manager has framed it; before that a
// window with a caption is taken to get a frame like its owner's, from the same window manager.
QMargins FrameMarginsExpected(QWidget* window, const QWidget* owner);

// The work area of the screen the window opens on: its owner's, else the one at its centre.
QRect WorkAreaFor(const QWidget* window, const QWidget* owner);

// Places the window, centred over its owner (or the screen) where centre holds, so that its frame
// stands wholly inside the work area; one larger than the work area keeps its top left corner,
// with the caption, on it. To be called before the window is first mapped (before a dialog shows
// or from its show event), so that it appears where it belongs.
void PlaceOnScreen(QWidget* window, QWidget* owner, bool centre);

// One of the toolkit's dialogs that the program opens, centred over the window it was given as
// parent, as the program's own dialogs are: from its show event, once the dialog has its size.
void PlaceOverOwner(QWidget* dialog);
