// The mark a check box or radio button shows while it has the keyboard, read from the pictures
// the toolkit paints, box by box as Tab reaches them.
#pragma once

#include <vector>

class QWidget;

namespace tick_box_marks {

// A box whose mark was looked at: the window (or page) it was found in, by the caller's number, and
// the box's own id.
struct BoxSeen {
    int where;
    int id;
};

// A check box or radio button (not a push-like one).
bool IsTickBox(const QWidget* widget);

// Tab round the window from the control that has the keyboard back to it: every check box and
// radio button of the window (on it or on a page of it) that Tab reaches shows, with the keyboard,
// a dotted mark round its box and its caption, whose pixels stand 3:1 from what the same pixels
// show without it, and its box's frame holds 3:1 against its ground either way.
void ExpectTickBoxMarks(QWidget* window, int where, std::vector<BoxSeen>& seen);

}  // namespace tick_box_marks
