// The busy cursor shown while a long step runs, restored when the step's scope ends.
#pragma once

#include "platform/core/Service.h"

class BusyCursorService {
public:
    virtual ~BusyCursorService() = default;
    // Calls nest: the cursor returns to normal after the last End.
    virtual void Begin() = 0;
    virtual void End() = 0;
};

template <>
BusyCursorService& Service<BusyCursorService>::Default();

class CWaitCursor {
public:
    CWaitCursor() { Service<BusyCursorService>::Get().Begin(); }
    ~CWaitCursor() { Service<BusyCursorService>::Get().End(); }
    CWaitCursor(const CWaitCursor&) = delete;
    CWaitCursor& operator=(const CWaitCursor&) = delete;
};
