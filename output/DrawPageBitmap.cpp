/*
 * Draws a bitmap resource into a DrawState rectangle. Shallow bitmaps go through GBitmapPrinter,
 * and deeper ones are stretched directly on the device context.
 */
#include "output/DrawPageBitmap.h"

#include "output/GBitmapPrinter.h"
#include "platform/canvas/BmpImage.h"
#include "platform/core/Resources.h"

namespace {

constexpr int kSourceWidth = 1063;
constexpr int kSourceHeight = 184;

}  // namespace

int DrawPageBitmap(DrawState* state, int resourceId) {
    std::optional<BmpImage> bitmap = DecodeBmp(FindBitmap(static_cast<UINT>(resourceId)));
    if (!bitmap) return 1;
    // The size is taken from the state's rectangle, and both drawing paths place the image at its
    // top left corner.
    int width = state->right - state->left;
    int height = state->bottom - state->top;
    const CanvasImage& image = bitmap->image;
    if (bitmap->bitsPerPixel <= 8) {
        printer::GBitmapPrinter bitmapPrinter;
        bitmapPrinter.SetBitmap(*bitmap);
        bitmapPrinter.SetTargetRect(RECT{state->left, state->top, state->left + width, state->top + height});
        bitmapPrinter.PrintOnPage(state->dc);
    } else {
        state->dc->StretchDIBits(state->left, state->top, width, height, 0, 0, kSourceWidth, kSourceHeight, image);
    }
    return 1;
}
