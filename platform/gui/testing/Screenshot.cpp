#include "platform/gui/testing/Screenshot.h"

#include <QPixmap>
#include <QWidget>

#include "platform/gui/qt/WindowRecord.h"

namespace ui {

bool SaveScreenshot(CWnd& window, const CString& path) {
    if (!window.m_hWnd) return false;
    return window.m_hWnd->widget->grab().save(ToQt(path), "PNG");
}

}  // namespace ui
