/*
 * Decides whether a second picture of a control shows a frame around an area: strongly changed
 * pixels are tallied per edge band and compared against a quarter of each side.
 */
#include "platform/gui/testing/PixelContrast.h"

#include <algorithm>

#include "platform/gui/qt/KeyboardMark.h"

namespace ui {

bool MarksAllAround(const QImage& before, const QImage& after, const QRect& area) {
    const QRect inside = area.intersected(before.rect()).intersected(after.rect());
    if (inside.isEmpty()) return false;
    // The band is a quarter of the shorter side, at least 1: a 40x20 area gives a band 5 pixels
    // deep.
    const int band = std::max(1, std::min(inside.width(), inside.height()) / 4);
    // The changed pixels by side; one near a corner counts for both of its sides.
    int top = 0, bottom = 0, left = 0, right = 0;
    for (int y = inside.top(); y <= inside.bottom(); ++y)
        for (int x = inside.left(); x <= inside.right(); ++x) {
            if (::ContrastRatio(before.pixelColor(x, y), after.pixelColor(x, y)) < 3) continue;
            top += y < inside.top() + band;
            bottom += y > inside.bottom() - band;
            left += x < inside.left() + band;
            right += x > inside.right() - band;
        }
    const int across = inside.width() / 4;
    const int down = inside.height() / 4;
    // For a 40x20 area, top and bottom each need 10 changed pixels and left and right need 5.
    return top >= across && bottom >= across && left >= down && right >= down;
}

}  // namespace ui
