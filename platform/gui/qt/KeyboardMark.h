// Where the keyboard is: the mark a control draws while it has the keyboard, and the lists'
// first step with the arrow keys.
#pragma once

#include <QAbstractItemView>
#include <QKeyEvent>
#include <QPaintEvent>

class QPainter;

// The contrast of two colours as the accessibility guidelines reckon it, by their relative
// luminance: 1 (the same) to 21.
double ContrastRatio(const QColor& a, const QColor& b);

// The colour to mark on the ground with: the one preferred where it stands out against the ground
// by at least 3:1, else black or white, whichever stands out more.
QColor MarkColourOn(const QColor& ground, const QColor& preferred);

// The colour a control stands on: its own filled background, else the colour painted under its
// middle by the sibling below it (a group box's caption band or body), else its parent's.
QColor GroundOf(const QWidget& control);

// What a control that paints a ground for the controls over it (a group box with a caption band
// and a body) tells GroundOf: the colours, and how far the band reaches down from its top.
void SetPaintedGround(QWidget& widget, const QColor& body, const QColor& band, int bandHeight);

// The control has the keyboard and its window was last moved about by keys, as the desktop
// decides when to show where the keyboard is.
bool ShowsKeyboardFocus(const QWidget& widget);

// Watches the user's presses for the whole program: whether the latest was a key's or a mouse
// button's, and why the keyboard last came to a control. A window that comes onto the screen
// after a key shows where the keyboard is from its first paint, as one moved about by Tab.
class KeyboardUse : public QObject {
public:
    using QObject::QObject;
    bool eventFilter(QObject* receiver, QEvent* event) override;
};

// Whether the latest press was of a key: LastPressWasAKey (platform/gui/KeyState.h). A run that
// starts afresh (each test of a test program) forgets the presses before it.
void ForgetThePresses();
// How the keyboard came to the control that has it now (Tab, a click, the window activated ...).
Qt::FocusReason LastFocusReason();
// From now on the window shows where the keyboard is, as after a Tab.
void ShowKeyboardFocusIn(QWidget& window);

// A dotted rectangle along the inside of the area, as the desktop marks the control that has the
// keyboard; the colour is one that stands out against the ground the mark is drawn on.
void DrawKeyboardMark(QPainter& painter, const QRect& area, const QColor& colour);

// The first Up or Down in a list where nothing is selected selects the row the list marks (the
// first when the keyboard has just come in) instead of stepping past it. True when it did.
bool SelectMarkedRow(QAbstractItemView& view, const QKeyEvent& event);

// The row the list marks, outlined while the list has the keyboard.
void MarkCurrentRow(QAbstractItemView& view);

// A list box or report list that takes the arrow keys and shows its marked row as the desktop's
// lists do.
template <class View>
class KeyboardListView : public View {
public:
    using View::View;

protected:
    void keyPressEvent(QKeyEvent* event) override {
        if (SelectMarkedRow(*this, *event)) {
            event->accept();
            return;
        }
        View::keyPressEvent(event);
    }
    void paintEvent(QPaintEvent* event) override {
        View::paintEvent(event);
        MarkCurrentRow(*this);
    }
};
