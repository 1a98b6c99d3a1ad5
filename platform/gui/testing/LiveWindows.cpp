/*
 * Counts the toolkit's widgets, those that carry a program window record, and the live window
 * objects.
 */
#include "platform/gui/testing/LiveWindows.h"

#include <QApplication>
#include <QEvent>
#include <QWidget>

#include "platform/gui/qt/WindowRecord.h"

namespace ui {

LiveWindows CountLiveWindows() {
    // Deletions still owed through deleteLater run first, or a window just closed would still
    // count.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    LiveWindows live;
    const QWidgetList widgets = QApplication::allWidgets();
    live.widgets = static_cast<int>(widgets.size());
    for (const QWidget* widget : widgets)
        if (HWND__::Of(widget)) ++live.windows;
    live.objects = CWnd::LiveObjectCount();
    return live;
}

}  // namespace ui
