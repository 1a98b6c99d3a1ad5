// A picture of a window as it is drawn now, for a developer to look at the layout.
#pragma once

#include "platform/core/CString.h"
#include "platform/gui/CWnd.h"

namespace ui {

// Saves the window as a PNG file; false when it could not be written.
bool SaveScreenshot(CWnd& window, const CString& path);
// Saves the window with a popup of it (a picker, a drop-down) drawn over it where the popup stands
// on the screen; the picture grows where the popup reaches beyond the window.
bool SaveScreenshotWithPopup(CWnd& window, CWnd& popup, const CString& path);

}  // namespace ui
