// Where Tab goes in a dialog.
#pragma once

class CWnd;

// The first control of the dialog (or page) that Tab reaches: shown, enabled and a tab stop; null
// when it has none.
CWnd* FirstTabStopOf(const CWnd& dialog);

// Gives the keyboard to the dialog's (or page's) first tab stop as a key would bring it there: its
// window shows from now on where the keyboard is, as after a Tab. False when it has none.
bool GiveKeyboardToFirstTabStop(CWnd& dialog);

// Puts the dialog's tab stops into the order they stand on the screen: frame by frame, and in
// each frame line by line from the top, left to right within a line; a frame inside a frame takes
// its turn where it stands and is gone through whole. Controls made after the dialog's template
// (which Tab would otherwise reach last) take their places among the template's.
void OrderTabStopsByPlace(CWnd& dialog);
