// The room a window has on the screen it opens on.
#pragma once

#include "platform/gui/CWnd.h"

// The height of client area that the window's frame and caption leave inside the work area of the
// screen it stands on (its owner's while it is not shown yet); a scaled screen has less than its
// pixels, 720 points on a screen of 1 080 pixels at 150 %.
int ClientHeightRoom(CWnd& window);
