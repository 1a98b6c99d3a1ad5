/*
 * Keeps an optional copy of a bitmap and stretches the whole image into the target rectangle on a
 * printer device context. PrintOnPage checks for a bitmap and a context, then DrawBitmap checks
 * the rectangle and image sizes. SetBitmap and SetTargetRect have to come first, and every failure
 * throws std::runtime_error.
 */
#include "output/GBitmapPrinter.h"

#include <stdexcept>

namespace printer {

namespace {

// SetDocName keeps only this many leading characters of a longer name.
constexpr int kDocNameLength = 259;

}  // namespace

void GBitmapPrinter::SetBitmap(const BmpImage& bitmap) { m_copy = bitmap; }

void GBitmapPrinter::PrintOnPage(CDC* dc) {
    if (!m_copy) throw std::runtime_error("No bitmap defined.");
    if (!dc) throw std::runtime_error("Invalid printer DC.");
    DrawBitmap(*dc);
}

void GBitmapPrinter::DrawBitmap(CDC& dc) {
    const int width = m_target.right - m_target.left;
    const int height = m_target.bottom - m_target.top;
    if (width <= 0 || height <= 0) throw std::runtime_error("Invalid target rectangle.");
    if (!m_copy || m_copy->image.width <= 0 || m_copy->image.height <= 0) throw std::runtime_error("Error getting DIB info.");
    const CanvasImage& image = m_copy->image;
    // The image is scaled from its origin to the target. For example, a 100x50 image in a 400x200
    // target is drawn four times larger. A return of 0 is failure.
    if (dc.StretchDIBits(m_target.left, m_target.top, width, height, 0, 0, image.width, image.height, image) == 0) {
        throw std::runtime_error("Error printing DIB.");
    }
}

void GBitmapPrinter::SetDocName(const CString& name) { m_docName = name.Left(kDocNameLength); }

void GBitmapPrinter::SetTargetRect(const RECT& target) { m_target = target; }

}  // namespace printer
