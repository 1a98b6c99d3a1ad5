/*
 * Supplies the default busy-cursor service, whose Begin and End do nothing, so CWaitCursor changes
 * no cursor until another service is installed.
 */
#include "platform/core/WaitCursor.h"

namespace {

class NoBusyCursor : public BusyCursorService {
public:
    void Begin() override {}
    void End() override {}
};

}  // namespace

template <>
BusyCursorService& Service<BusyCursorService>::Default() {
    static NoBusyCursor cursor;
    return cursor;
}
