#include "platform/gui/qt/Icons.h"

#include <cstdint>
#include <map>
#include <memory>

#include <QPixmap>

#include "platform/core/LittleEndian.h"
#include "platform/core/Resources.h"

namespace {
// The numbers at a place of the file; the caller has checked that their bytes are there.
std::uint16_t Word(std::span<const BYTE> bytes, std::size_t at) {
    return little_endian::Read<std::uint16_t>(bytes.data() + at);
}
std::uint32_t Dword(std::span<const BYTE> bytes, std::size_t at) {
    return little_endian::Read<std::uint32_t>(bytes.data() + at);
}
}  // namespace

QImage FirstIconPicture(std::span<const BYTE> bytes) {
    // The directory: reserved 0, kind 1 (icon), the number of pictures, then an entry of 16 bytes
    // for each: width, height, colours, reserved, planes, bits, size and offset of its bitmap.
    constexpr std::size_t kDirectory = 6;
    constexpr std::size_t kEntry = 16;
    constexpr std::size_t kInfoHeader = 40;
    if (bytes.size() < kDirectory + kEntry || Word(bytes, 0) != 0 || Word(bytes, 2) != 1 || Word(bytes, 4) == 0)
        return {};
    const std::size_t size = Dword(bytes, kDirectory + 8);
    const std::size_t offset = Dword(bytes, kDirectory + 12);
    if (offset > bytes.size() || size > bytes.size() - offset || size < kInfoHeader) return {};
    const std::span<const BYTE> bitmap = bytes.subspan(offset, size);
    // A 32-bit uncompressed bitmap, its rows bottom up, twice the picture's height: the colours
    // (blue, green, red, alpha) and then the one-bit mask of the transparent points.
    const auto width = static_cast<int>(Dword(bitmap, 4));
    const auto height = static_cast<int>(Dword(bitmap, 8)) / 2;
    if (Dword(bitmap, 0) != kInfoHeader || Word(bitmap, 14) != 32 || Dword(bitmap, 16) != 0 ||
        width <= 0 || height <= 0 || width > 256 || height > 256)
        return {};
    const std::size_t colourRow = static_cast<std::size_t>(width) * 4;
    const std::size_t maskRow = (static_cast<std::size_t>(width) + 31) / 32 * 4;
    if (bitmap.size() < kInfoHeader + (colourRow + maskRow) * static_cast<std::size_t>(height)) return {};
    QImage picture(width, height, QImage::Format_ARGB32);
    bool anyAlpha = false;
    for (int y = 0; y < height; ++y) {
        const std::size_t row = kInfoHeader + colourRow * static_cast<std::size_t>(height - 1 - y);
        auto* line = reinterpret_cast<QRgb*>(picture.scanLine(y));
        for (int x = 0; x < width; ++x) {
            const std::size_t at = row + static_cast<std::size_t>(x) * 4;
            line[x] = qRgba(bitmap[at + 2], bitmap[at + 1], bitmap[at], bitmap[at + 3]);
            anyAlpha = anyAlpha || bitmap[at + 3] != 0;
        }
    }
    // Without an alpha channel the mask says what is transparent: that is left to the reader.
    return anyAlpha ? picture.convertToFormat(QImage::Format_ARGB32_Premultiplied) : QImage();
}

HICON LoadIconResource(UINT id) {
    static std::map<UINT, std::unique_ptr<HICON__>> loaded;
    if (auto found = loaded.find(id); found != loaded.end()) return found->second.get();
    const std::span<const BYTE> bytes = FindIcon(id);
    if (bytes.empty()) return nullptr;
    // The common kind is read here; another goes to the toolkit's image reader, whose plugins
    // take a noticeable part of the start to load.
    QPixmap pixmap = QPixmap::fromImage(FirstIconPicture(bytes));
    if (pixmap.isNull() && !pixmap.loadFromData(bytes.data(), static_cast<uint>(bytes.size()))) return nullptr;
    auto icon = std::make_unique<HICON__>(HICON__{QIcon(pixmap)});
    return loaded.emplace(id, std::move(icon)).first->second.get();
}

QIcon IconOf(HICON icon) { return icon ? icon->icon : QIcon(); }
