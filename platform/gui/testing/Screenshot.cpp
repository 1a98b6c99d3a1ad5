/*
 * Saves PNG pictures of a window, either alone or with a popup drawn at its on-screen offset from
 * the window.
 */
#include "platform/gui/testing/Screenshot.h"

#include <QPainter>
#include <QPixmap>
#include <QWidget>

#include "platform/gui/qt/WindowRecord.h"

namespace ui {

bool SaveScreenshot(CWnd& window, const CString& path) {
    if (!window.m_hWnd) return false;
    return window.m_hWnd->widget->grab().save(ToQt(path), "PNG");
}

bool SaveScreenshotWithPopup(CWnd& window, CWnd& popup, const CString& path) {
    if (!window.m_hWnd || !popup.m_hWnd) return false;
    QWidget* under = window.m_hWnd->widget;
    QWidget* over = popup.m_hWnd->widget;
    const QPixmap back = under->grab();
    const QPixmap front = over->grab();
    // The offset comes from both screen positions, so a popup to the left of or above the window
    // gives a negative offset.
    const QPoint offset = over->mapToGlobal(QPoint(0, 0)) - under->mapToGlobal(QPoint(0, 0));
    const QRect frontRect(offset, front.size());
    const QRect whole = QRect(QPoint(0, 0), back.size()).united(frontRect);
    QPixmap picture(whole.size());
    picture.fill(Qt::white);
    {
        QPainter painter(&picture);
        // Drawing at minus the union's top-left moves a negative offset to 0; white shows wherever
        // neither picture reaches.
        painter.drawPixmap(-whole.topLeft(), back);
        painter.drawPixmap(frontRect.topLeft() - whole.topLeft(), front);
    }
    return picture.save(ToQt(path), "PNG");
}

}  // namespace ui
