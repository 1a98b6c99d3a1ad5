// Bringing a window to the front with the keyboard focus (CWnd::SetForegroundWindow). The window
// system has the last word; on a desktop without a window manager a new window gets the keys only
// when its program asks for them. Tests install a recorder to see that a window asked.
#pragma once

#include "platform/core/Service.h"

class CWnd;

class WindowActivationService {
public:
    virtual ~WindowActivationService() = default;
    virtual void Activate(CWnd& window) = 0;
};

template <>
WindowActivationService& Service<WindowActivationService>::Default();
