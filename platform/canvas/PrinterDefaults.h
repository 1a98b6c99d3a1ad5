// The application's default printer settings: the print job starts its pages with them, the
// page layout reads the orientation from them, and the per-page orientation is written into them.
#pragma once

#include <optional>

#include "platform/canvas/CanvasTypes.h"

// None until a printer has been set up (the print job does that); tests set them as they need.
std::optional<DEVMODE>& PrinterDeviceDefaults();

// The framework's reading of the defaults: FALSE when there are none.
inline BOOL GetPrinterDeviceDefaults(DEVMODE* settings) {
    const std::optional<DEVMODE>& defaults = PrinterDeviceDefaults();
    if (!defaults || !settings) return FALSE;
    *settings = *defaults;
    return TRUE;
}
