// Scrolling of the tall pages (the offer page, the general-data page, the site sheet and the
// pages of the clause dialogs): each is a child window with a vertical scroll bar that moves its
// child windows. Every such page holds a ScrollForm and hands its WM_MOUSEWHEEL, WM_VSCROLL and
// WM_SIZE to the three handlers below, and the page follows the keyboard on its own: a control of
// the page that takes it is scrolled into view.
//
//     BOOL CDlgAjanlat::OnMouseWheel(UINT flags, short delta, CPoint point) {
//         return ScrollFormByWheel(*this, m_scrollForm, flags, delta, point);
//     }
#pragma once

#include "platform/gui/CScrollBar.h"

struct ScrollForm {
    CRect formRect;         // the page's window rectangle before any scrolling
    int position = 0;       // P: pixels scrolled down
    int visibleHeight = 0;  // V: the client height of the last WM_SIZE

    // In the page's OnInitDialog: the form rectangle, P back to 0, and from now on each control
    // of the page that takes the keyboard is brought into view (ScrollFormToShow).
    void Init(CWnd& page);
    int Height() const { return formRect.Height(); }
    // R, the largest position.
    int Range() const { return Height() - visibleHeight; }
};

// The line step (R / 20) and the page step (R / 10), each at least 5 pixels.
int ScrollLineStep(int range);
int ScrollPageStep(int range);

// One line step per wheel message, whatever its delta; the message then goes on to the page's
// default processing.
BOOL ScrollFormByWheel(CWnd& page, ScrollForm& form, UINT flags, short delta, CPoint point);
// Line and page steps, and the thumb; any other code (top, bottom, end of scroll) does nothing.
void ScrollFormByBar(CWnd& page, ScrollForm& form, UINT code, UINT thumbPosition, CScrollBar* bar);
// Back to the top, the page's children with it.
void ScrollFormToTop(CWnd& page, ScrollForm& form);
// Scrolls by the least that shows the control whole (its top when it is taller than the view),
// within the form; the scroll bar follows.
void ScrollFormToShow(CWnd& page, ScrollForm& form, CWnd& control);
// The scroll bar takes the new view; when the view now reaches past the end of the form, the
// content moves back so that its end is at the view's end.
void ResizeScrollForm(CWnd& page, ScrollForm& form, UINT type, int width, int height);
