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
