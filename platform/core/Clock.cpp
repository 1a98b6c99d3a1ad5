/*
 * Supplies the default clock, the machine's local time read with each platform's reentrant
 * local-time call, and derives today's midnight from whichever clock is installed.
 */
#include "platform/core/Clock.h"

#include <ctime>

namespace {

class LocalClock : public Clock {
public:
    COleDateTime Now() const override {
        const std::time_t now = std::time(nullptr);
        std::tm local{};
#ifdef _WIN32
        localtime_s(&local, &now);
#else
        localtime_r(&now, &local);
#endif
        // A leap second is shown as the last second of its minute.
        return COleDateTime(local.tm_year + 1900, local.tm_mon + 1, local.tm_mday, local.tm_hour, local.tm_min,
                            local.tm_sec > 59 ? 59 : local.tm_sec);
    }
};

}  // namespace

template <>
Clock& Service<Clock>::Default() {
    static LocalClock clock;
    return clock;
}

// Goes through CurrentTime, so an installed test clock fixes the day too: 14:35:07 becomes
// 00:00:00 of that day.
COleDateTime Clock::Today() {
    const COleDateTime now = CurrentTime();
    return COleDateTime(now.GetYear(), now.GetMonth(), now.GetDay(), 0, 0, 0);
}
