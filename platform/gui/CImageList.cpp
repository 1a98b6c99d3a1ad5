/*
 * Loads a bitmap resource into a QImage, turns every pixel of the mask colour fully transparent,
 * and cuts the strip from the left into pixmaps of the given width, each as tall as the bitmap.
 * Readers reach the pictures through GetImages.
 */
#include "platform/gui/CImageList.h"

#include <vector>

#include <QImage>
#include <QPixmap>

#include "platform/core/Resources.h"
#include "platform/gui/qt/ImageListImages.h"

CImageList::CImageList() : m_images(std::make_unique<Images>()) {}

CImageList::~CImageList() = default;

BOOL CImageList::Create(UINT bitmapId, int width, int, COLORREF mask) {
    const std::span<const BYTE> bytes = FindBitmap(bitmapId);
    QImage strip;
    // Fails before touching the earlier pictures when the resource is missing, the width is not
    // positive or the data does not decode.
    if (bytes.empty() || width <= 0 || !strip.loadFromData(bytes.data(), static_cast<int>(bytes.size()))) return FALSE;
    strip = strip.convertToFormat(QImage::Format_ARGB32);
    const QRgb transparent = qRgb(GetRValue(mask), GetGValue(mask), GetBValue(mask));
    // Only the RGB bits are compared; the loaded pixel's alpha is masked off.
    for (int y = 0; y < strip.height(); ++y)
        for (int x = 0; x < strip.width(); ++x)
            if ((strip.pixel(x, y) & 0xFFFFFF) == (transparent & 0xFFFFFF)) strip.setPixel(x, y, qRgba(0, 0, 0, 0));
    m_images->pictures.clear();
    // A leftover narrower than width is dropped: a 50-pixel strip cut at width 16 gives 3
    // pictures.
    for (int x = 0; x + width <= strip.width(); x += width)
        m_images->pictures.push_back(QPixmap::fromImage(strip.copy(x, 0, width, strip.height())));
    return TRUE;
}

int CImageList::GetImageCount() const { return static_cast<int>(m_images->pictures.size()); }
