// Colour steps of the shaded panels.
#pragma once

#include "platform/core/AfxTypes.h"

// The colour at step of steps on the way from one colour to the other, channel by channel with
// truncating integer arithmetic; step below 1 gives from (its top byte cleared).
COLORREF InterpolateColour(COLORREF from, COLORREF to, int steps, int step);
