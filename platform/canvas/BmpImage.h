// Reading a Windows bitmap file (BMP, uncompressed, 1, 4, 8, 24 or 32 bits per pixel) into a
// picture the canvas draws.
#pragma once

#include <optional>
#include <span>

#include "platform/canvas/CanvasDevice.h"

struct BmpImage {
    CanvasImage image;
    int bitsPerPixel = 0;
};

// Nothing for bytes that are not such a bitmap (or are cut short).
std::optional<BmpImage> DecodeBmp(std::span<const BYTE> bytes);
