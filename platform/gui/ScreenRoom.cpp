#include "platform/gui/ScreenRoom.h"

#include <QApplication>
#include <QScreen>
#include <QStyle>
#include <QWidget>

#include "platform/gui/qt/WindowRecord.h"

int ClientHeightRoom(CWnd& window) {
    if (!window.m_hWnd) return 0;
    QWidget* widget = window.m_hWnd->widget;
    const QWidget* owner = widget->isVisible() || !widget->parentWidget() ? widget : widget->parentWidget()->window();
    const QScreen* screen = owner->screen() ? owner->screen() : QApplication::primaryScreen();
    // A window not yet on the screen knows no frame: its caption and borders are the style's. (Making
    // it exist to ask would leave it where it was made, and a dialog would no longer open centred.)
    int frame = widget->frameGeometry().height() - widget->geometry().height();
    if (frame == 0 && !widget->testAttribute(Qt::WA_WState_Created))
        frame = widget->style()->pixelMetric(QStyle::PM_TitleBarHeight) + 2 * widget->style()->pixelMetric(QStyle::PM_DefaultFrameWidth);
    return screen->availableGeometry().height() - frame;
}
