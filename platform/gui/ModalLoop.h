// How a modal dialog runs: the program's own loop on the GUI's events, or, in tests, a script
// that works the dialog and ends it. DoModal hands every dialog, initialised and shown, to the
// installed service.
#pragma once

#include "platform/core/Service.h"

class CDialog;

class ModalLoopService {
public:
    virtual ~ModalLoopService() = default;
    // Returns once the dialog has ended.
    virtual void Run(CDialog& dialog) = 0;
    // EndDialog of a running dialog, so that its loop can stop.
    virtual void Ended(CDialog& dialog) = 0;
};

template <>
ModalLoopService& Service<ModalLoopService>::Default();
