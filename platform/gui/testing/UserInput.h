// What a person does to a dialog, through the same paths as the real mouse and keyboard: mouse
// clicks on controls, typed text, keys, choices in lists. Used by dialog scripts and GUI tests.
// After each action the messages it posted are delivered, as the message loop would.
// Each action refuses a control no person can reach, and fails the test naming it: one that is hidden
// (itself, or the page or window it lies on) or disabled (itself or a window it lies in).
#pragma once

#include "platform/core/CString.h"
#include "platform/gui/CWnd.h"

namespace ui {

// Clicks the middle of the dialog's control (a button, a check box, a tab ...).
void Click(CWnd& dialog, int id);
void Click(CWnd& control);
void DoubleClick(CWnd& control);
// Clicks the middle of the control the window system's way: the click goes to the control's window
// and from there to the control, so that a modal window above that window blocks it, as it blocks
// a person's mouse.
void ClickThroughWindow(CWnd& dialog, int id);
// A key pressed the window system's way on the window: it reaches the window's focus, unless a
// modal window above blocks the window.
void PressKeyOnWindow(CWnd& window, WORD virtualKey);
// Clicks a tab of a tab control.
void ClickTab(CWnd& tabControl, int index);
// Gives the control the focus and types the text, key by key.
void Type(CWnd& dialog, int id, const char* text);
void Type(CWnd& control, const char* text);
// A key on the control that has the focus (Enter, Esc, Tab, Delete ...), as a Windows virtual key,
// with Ctrl or Shift held when asked.
void PressKey(WORD virtualKey, bool control = false, bool shift = false);
void Focus(CWnd& dialog, int id);
// Chooses an item of a drop-down list with the keyboard, as a person does.
void ChooseItem(CWnd& dialog, int id, int index);
// Opens a date picker's calendar with a click on its arrow, picks the day in it and closes it with Enter, as a
// person does.
void ChooseDate(CWnd& dialog, int id, int year, int month, int day);
// Clicks a row of a list box or report list, or the check box of a report list's row.
void ClickRow(CWnd& dialog, int id, int row);
void ClickRowCheckBox(CWnd& dialog, int id, int row);
// Double-clicks a row of a report list or list box.
void DoubleClickRow(CWnd& dialog, int id, int row);
// Clicks a cell of a grid, opens it with F2, types the text over its content and presses Enter.
void EditGridCell(CWnd& grid, int row, int column, const char* text);
// The words of the notice shown beside a control of the window for what it did not take (a letter
// the program's files cannot hold); empty while none is shown.
CString ShownInputNotice(CWnd& window);
// Clicks a drop-down cell of a grid, opens it with F2, chooses the item with the keyboard and
// presses Enter.
void ChooseGridCellItem(CWnd& grid, int row, int column, int index);
// Turns the mouse wheel over the middle of the window (a control, a page ...): 120 is one notch,
// below 0 towards the user.
void TurnWheel(CWnd& window, int delta);
// The same at a point of the window's client area (what lies there gets the turn).
void TurnWheelAt(CWnd& window, CPoint point, int delta);
// Uses the window's own vertical scroll bar as a person does: a click on an arrow or on the track
// beside the thumb (SB_LINEUP, SB_LINEDOWN, SB_PAGEUP, SB_PAGEDOWN), or the keys that jump to an
// end (SB_TOP, SB_BOTTOM).
void UseVerticalScrollBar(CWnd& window, UINT code);
// Turns the mouse wheel over the window's own vertical scroll bar.
void TurnWheelOverVerticalBar(CWnd& window, int delta);
// Drags the thumb of the window's own vertical scroll bar to that position and lets it go.
void DragVerticalThumb(CWnd& window, int position);
// Delivers the messages windows have posted, as the message loop would now.
void ProcessPostedMessages();
// Whether the tests run on an X display (tests/on-x-display.sh) rather than headless.
bool OnXDisplay();

}  // namespace ui
