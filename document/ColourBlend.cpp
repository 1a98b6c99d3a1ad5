#include "document/ColourBlend.h"

namespace {

int Channel(COLORREF colour, int shift) { return static_cast<int>((colour >> shift) & 0xFF); }

}  // namespace

COLORREF InterpolateColour(COLORREF from, COLORREF to, int steps, int step) {
    // Without a step count there is no way to go: stay at the start rather than divide by zero.
    if (step < 1 || steps < 1) return from & 0x00FFFFFF;
    COLORREF result = 0;
    for (int shift = 0; shift <= 16; shift += 8) {
        const int a = Channel(from, shift);
        const int b = Channel(to, shift);
        const int value = (a * 256 + step * (((b - a) * 256) / steps)) / 256;
        result |= static_cast<COLORREF>(value & 0xFF) << shift;
    }
    return result;
}
