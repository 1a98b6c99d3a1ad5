// A clock that shows one moment, installed for the lifetime of the object.
#pragma once

#include "platform/core/Clock.h"

class FixedClock : public Clock {
public:
    explicit FixedClock(COleDateTime now) : m_now(now), m_scope(*this) {}
    COleDateTime Now() const override { return m_now; }

private:
    COleDateTime m_now;
    ScopedService<Clock> m_scope;
};
