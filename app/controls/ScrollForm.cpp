/*
 * Scrolls a tall page by moving its child windows while ScrollForm keeps the position, the view
 * height and the form's height. Each handler works out a movement kept between 0 and Range().
 * ScrollBy then applies it to the position, the bar and the children together.
 */
#include "app/controls/ScrollForm.h"

#include <algorithm>

#include "platform/gui/FocusWatch.h"

namespace {

LRESULT PassOn(CWnd& page) {
    const MSG* message = page.GetCurrentMessage();
    return page.DefWindowProc(message->message, message->wParam, message->lParam);
}

// A positive movement scrolls down, so the children move up by the same amount.
void ScrollBy(CWnd& page, ScrollForm& form, int movement) {
    form.position += movement;
    page.SetScrollPos(SB_VERT, form.position, TRUE);
    page.ScrollWindow(0, -movement);
}

// Up (negative) by a step but not above the top, or down by a step but not past R.
int StepUp(const ScrollForm& form, int step) { return -std::min(step, form.position); }
int StepDown(const ScrollForm& form, int step) { return std::min(step, form.Range() - form.position); }

}  // namespace

void ScrollForm::Init(CWnd& page) {
    page.GetWindowRect(&formRect);
    position = 0;
    // The focus callback holds the page and this form by reference, so both must outlive the
    // watch.
    WatchFocusInside(page, [&page, this](CWnd& control) { ScrollFormToShow(page, *this, control); });
}

// Example: a range of 300 gives a line step of 15 and a page step of 30; a range of 40 gives 5 for
// both.
int ScrollLineStep(int range) { return std::max(range / 20, 5); }

int ScrollPageStep(int range) { return std::max(range / 10, 5); }

BOOL ScrollFormByWheel(CWnd& page, ScrollForm& form, UINT, short delta, CPoint) {
    const int step = ScrollLineStep(form.Range());
    if (delta < 0 && form.position < form.Range()) ScrollBy(page, form, StepDown(form, step));
    else if (delta >= 0 && form.position > 0) ScrollBy(page, form, StepUp(form, step));
    return static_cast<BOOL>(PassOn(page));
}

void ScrollFormByBar(CWnd& page, ScrollForm& form, UINT code, UINT thumbPosition, CScrollBar*) {
    int movement = 0;
    switch (code) {
    case SB_LINEUP:
    case SB_LINEDOWN:
    case SB_PAGEUP:
    case SB_PAGEDOWN: {
        const bool down = code == SB_LINEDOWN || code == SB_PAGEDOWN;
        if (down ? form.position >= form.Range() : form.position <= 0) return;
        const int step = code == SB_LINEUP || code == SB_LINEDOWN ? ScrollLineStep(form.Range()) : ScrollPageStep(form.Range());
        movement = down ? StepDown(form, step) : StepUp(form, step);
        break;
    }
    case SB_THUMBPOSITION:
    case SB_THUMBTRACK:
        // The thumb reports an absolute position, turned here into a movement from the current
        // one.
        movement = static_cast<int>(thumbPosition) - form.position;
        break;
    default:
        return;
    }
    ScrollBy(page, form, movement);
    PassOn(page);
}

void ScrollFormToTop(CWnd& page, ScrollForm& form) {
    if (form.position != 0) ScrollBy(page, form, -form.position);
}

void ScrollFormToShow(CWnd& page, ScrollForm& form, CWnd& control) {
    if (form.visibleHeight <= 0) return;  // not laid out yet: nothing is out of sight
    CRect rect;
    control.GetWindowRect(&rect);
    page.ScreenToClient(&rect);
    // Example: with a view 400 high, a control from 380 to 440 scrolls down 40, while one from 100
    // to 600 scrolls down 100, putting its top at the view's top.
    const int below = rect.bottom - form.visibleHeight;
    // Up to its top, or down to its bottom; one taller than the view shows its top.
    const int movement = rect.top < 0 ? rect.top : below > 0 ? std::min(below, rect.top) : 0;
    const int bounded = std::clamp(movement, -form.position, std::max(form.Range() - form.position, 0));
    if (bounded != 0) ScrollBy(page, form, bounded);
}

void ResizeScrollForm(CWnd& page, ScrollForm& form, UINT, int, int height) {
    PassOn(page);
    form.visibleHeight = height;
    const int end = std::max(form.Range(), 0);
    if (form.position > end) {
        // Example: a form 1000 high at position 700 whose view grows to 500 has an end of 500, so
        // the children move down 200.
        page.ScrollWindow(0, form.position - end);
        form.position = end;
    }
    SCROLLINFO info{sizeof(SCROLLINFO), SIF_ALL, 0, form.Height(), static_cast<UINT>(std::max(height, 0)), form.position, 0};
    page.SetScrollInfo(SB_VERT, &info, TRUE);
}
