// A picture of a window as it is drawn now, for a developer to look at the layout.
#pragma once

#include "platform/core/CString.h"
#include "platform/gui/CWnd.h"

namespace ui {

// Saves the window as a PNG file; false when it could not be written.
bool SaveScreenshot(CWnd& window, const CString& path);

}  // namespace ui
