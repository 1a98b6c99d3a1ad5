#include "platform/gui/FocusWatch.h"

#include <QPointer>

#include "platform/gui/qt/WindowRecord.h"

void WatchFocusInside(CWnd& outer, std::function<void(CWnd& control)> taken) {
    if (outer.m_hWnd) outer.m_hWnd->focusWatch = std::move(taken);
}

void TellFocusWatchers(HWND gained) {
    const QPointer<HWND__> control(gained);
    for (QPointer<HWND__> outer = control ? control->Parent() : nullptr; control && outer; outer = outer->Parent())
        if (outer->focusWatch) outer->focusWatch(control->Target());
}
