/*
 * Supplies the default activation service, which raises a window's top-level window and asks the
 * window system to activate it; a window without a handle is ignored.
 */
#include "platform/gui/WindowActivation.h"

#include <QWidget>

#include "platform/gui/CWnd.h"
#include "platform/gui/qt/WindowRecord.h"

namespace {

class RaiseAndActivate : public WindowActivationService {
public:
    void Activate(CWnd& window) override {
        if (!window.m_hWnd) return;
        QWidget* top = window.m_hWnd->widget->window();
        top->raise();
        top->activateWindow();
    }
};

}  // namespace

template <>
WindowActivationService& Service<WindowActivationService>::Default() {
    static RaiseAndActivate activation;
    return activation;
}
