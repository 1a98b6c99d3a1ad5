// Bitmaps on a printed page.
#pragma once

#include "output/DrawState.h"

// Draws bitmap resource resourceId into the state's rectangle (logical units, without the
// centring offset) and returns 1. A bitmap of up to 8 bits per pixel fills the rectangle; a
// deeper one is drawn from a source of 1063 x 184 pixels starting at its lower left corner,
// whatever its own size, so the logo (1063 x 143) fills the lower 143/184 of its rectangle and
// leaves the strip above it untouched. A missing or unreadable bitmap draws nothing.
int DrawPageBitmap(DrawState* state, int resourceId);
