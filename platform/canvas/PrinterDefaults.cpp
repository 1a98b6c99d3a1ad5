/*
 * A single static, empty on first call and shared by every caller.
 */
#include "platform/canvas/PrinterDefaults.h"

std::optional<DEVMODE>& PrinterDeviceDefaults() {
    static std::optional<DEVMODE> defaults;
    return defaults;
}
