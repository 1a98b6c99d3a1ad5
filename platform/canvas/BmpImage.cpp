/*
 * Decodes an uncompressed Windows bitmap held in memory into top-down RGB pixels, three bytes
 * each. ReadHeader checks the signature, the size, the bit depth and that every pixel row lies
 * inside the bytes. DecodeBmp then checks that the palette fits and copies each pixel. Indexed
 * pixels are looked up in the palette, and the stored blue, green, red bytes are reordered to red,
 * green, blue.
 */
#include "platform/canvas/BmpImage.h"

#include <cstdlib>

namespace {

constexpr size_t kFileHeaderSize = 14;
constexpr size_t kInfoHeaderSize = 40;
constexpr std::uint32_t kUncompressed = 0;
constexpr std::uint32_t kBitFields = 3;

// Little-endian reads; the caller keeps the last byte read inside the span.
std::uint32_t U32(std::span<const BYTE> b, size_t at) {
    return b[at] | (b[at + 1] << 8) | (b[at + 2] << 16) | (static_cast<std::uint32_t>(b[at + 3]) << 24);
}
std::uint16_t U16(std::span<const BYTE> b, size_t at) { return static_cast<std::uint16_t>(b[at] | (b[at + 1] << 8)); }

struct Header {
    size_t pixelOffset;
    size_t headerSize;
    int width;
    int height;  // absolute
    bool bottomUp;
    int bits;
    std::uint32_t compression;
    std::uint32_t coloursUsed;
};

// Nothing unless the bytes start with "BM", hold both headers, and have a width and height from 1
// to 65535. The depth must be one of the five known ones and the pixels uncompressed, with bit
// fields allowed only at 32 bits.
std::optional<Header> ReadHeader(std::span<const BYTE> b) {
    if (b.size() < kFileHeaderSize + kInfoHeaderSize || b[0] != 'B' || b[1] != 'M') return std::nullopt;
    Header h;
    h.pixelOffset = U32(b, 10);
    h.headerSize = U32(b, kFileHeaderSize);
    int32_t height = static_cast<int32_t>(U32(b, kFileHeaderSize + 8));
    h.width = static_cast<int32_t>(U32(b, kFileHeaderSize + 4));
    h.height = std::abs(height);
    h.bottomUp = height > 0;
    h.bits = U16(b, kFileHeaderSize + 14);
    h.compression = U32(b, kFileHeaderSize + 16);
    h.coloursUsed = U32(b, kFileHeaderSize + 32);
    bool knownBits = h.bits == 1 || h.bits == 4 || h.bits == 8 || h.bits == 24 || h.bits == 32;
    bool plain = h.compression == kUncompressed || (h.bits == 32 && h.compression == kBitFields);
    if (h.width <= 0 || h.height <= 0 || h.width > 65535 || h.height > 65535 || !knownBits || !plain) return std::nullopt;
    // Rows are padded to whole 32-bit words: 3 pixels at 24 bits take (72 + 31) / 32 * 4 = 12
    // bytes.
    size_t stride = (static_cast<size_t>(h.width) * h.bits + 31) / 32 * 4;
    if (h.pixelOffset > b.size() || b.size() - h.pixelOffset < stride * h.height) return std::nullopt;
    return h;
}

}  // namespace

std::optional<BmpImage> DecodeBmp(std::span<const BYTE> b) {
    std::optional<Header> h = ReadHeader(b);
    if (!h) return std::nullopt;
    size_t paletteAt = kFileHeaderSize + h->headerSize;
    // Indexed depths take the colour count from the header, or 2 to the depth when it is zero,
    // e.g. 256 at 8 bits. Each palette entry takes four bytes.
    size_t colours = h->bits <= 8 ? (h->coloursUsed ? h->coloursUsed : (1u << h->bits)) : 0;
    if (colours && (paletteAt > b.size() || (b.size() - paletteAt) / 4 < colours)) return std::nullopt;
    size_t stride = (static_cast<size_t>(h->width) * h->bits + 31) / 32 * 4;
    BmpImage out;
    out.bitsPerPixel = h->bits;
    out.image.width = h->width;
    out.image.height = h->height;
    out.image.rgb.resize(static_cast<size_t>(h->width) * h->height * 3);
    for (int y = 0; y < h->height; ++y) {
        // A positive stored height means the file holds the bottom row first, so y = 0 reads the
        // last stored row.
        size_t row = h->pixelOffset + stride * static_cast<size_t>(h->bottomUp ? h->height - 1 - y : y);
        for (int x = 0; x < h->width; ++x) {
            size_t src;  // the blue, green, red bytes of the pixel
            if (h->bits > 8) {
                src = row + static_cast<size_t>(x) * (h->bits / 8);
            } else {
                size_t bit = static_cast<size_t>(x) * h->bits;
                // Pixels fill a byte from its high bits: at 4 bits, x = 0 shifts by 4 and x = 1 by
                // 0.
                int shift = 8 - h->bits - static_cast<int>(bit % 8);
                size_t index = (b[row + bit / 8] >> shift) & ((1u << h->bits) - 1);
                // An index past the palette is drawn with the first entry.
                src = paletteAt + 4 * (index < colours ? index : 0);
            }
            std::uint8_t* dst = &out.image.rgb[(static_cast<size_t>(y) * h->width + x) * 3];
            dst[0] = b[src + 2];
            dst[1] = b[src + 1];
            dst[2] = b[src];
        }
    }
    return out;
}
