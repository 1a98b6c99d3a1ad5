// The clock behind "now" and "today": the machine's local time, replaceable (tests fix it).
#pragma once

#include "platform/core/COleDateTime.h"
#include "platform/core/Service.h"

class Clock {
public:
    virtual ~Clock() = default;
    // The local time, to the second.
    virtual COleDateTime Now() const = 0;

    // The installed clock's time, and its day at 00:00.
    static COleDateTime CurrentTime() { return Service<Clock>::Get().Now(); }
    static COleDateTime Today();
};

template <>
Clock& Service<Clock>::Default();
