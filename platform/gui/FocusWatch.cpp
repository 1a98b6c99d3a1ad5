#include "platform/gui/FocusWatch.h"

#include <QPointer>

#include "platform/gui/qt/WindowRecord.h"

void WatchFocusInside(CWnd& outer, std::function<void(CWnd& control)> taken) {
    if (outer.m_hWnd) outer.m_hWnd->focusWatch = std::move(taken);
}

void TellFocusWatchers(HWND gained) {
    // A watch may do anything with the windows it is told of; none is used after it went.
    const QPointer<HWND__> control(gained);
    QPointer<HWND__> outer(control ? control->Parent() : nullptr);
    while (control && outer) {
        if (outer->focusWatch) outer->focusWatch(control->Target());
        outer = outer ? outer->Parent() : nullptr;
    }
}
