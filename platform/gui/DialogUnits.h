// Dialog units: a template gives rectangles in units of the dialog font, a quarter of its average
// letter width across and an eighth of its height down. The base units come from the font as
// the system measures them: the width of the 52 letters A-Z a-z divided by 26, plus one, halved
// (that is, the average rounded); and the font's height.
#pragma once

#include "platform/canvas/CanvasTypes.h"
#include "platform/gui/CRect.h"

struct DialogBaseUnits {
    int x;
    int y;
};

constexpr DialogBaseUnits BaseUnitsOf(int widthOf52Letters, int fontHeight) {
    return DialogBaseUnits{(widthOf52Letters / 26 + 1) / 2, fontHeight};
}

constexpr int DialogUnitsToPixelsX(int x, DialogBaseUnits base) { return MulDiv(x, base.x, 4); }
constexpr int DialogUnitsToPixelsY(int y, DialogBaseUnits base) { return MulDiv(y, base.y, 8); }

// A rectangle given as left, top, width and height in dialog units, in pixels.
inline CRect DialogRectToPixels(int x, int y, int cx, int cy, DialogBaseUnits base) {
    const int left = DialogUnitsToPixelsX(x, base);
    const int top = DialogUnitsToPixelsY(y, base);
    return CRect(left, top, left + DialogUnitsToPixelsX(cx, base), top + DialogUnitsToPixelsY(cy, base));
}
