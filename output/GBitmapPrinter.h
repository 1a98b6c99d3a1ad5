// The bitmap printer: keeps a device-independent copy of a bitmap and stretches it onto a printed
// page into a target rectangle. The program prints its palette bitmaps this way. Errors are
// thrown as std::runtime_error with the printer's own texts.
#pragma once

#include <optional>

#include "platform/canvas/BmpImage.h"
#include "platform/canvas/CDC.h"
#include "platform/core/CString.h"

namespace printer {

class GBitmapPrinter {
public:
    // Takes a copy of the bitmap; a later bitmap replaces it.
    void SetBitmap(const BmpImage& bitmap);

    // Draws the bitmap on the current page of dc ("No bitmap defined.", "Invalid printer DC.").
    void PrintOnPage(CDC* dc);
    // Stretches the bitmap into the target ("Invalid target rectangle.", "Error getting DIB info.",
    // "Error printing DIB.").
    void DrawBitmap(CDC& dc);

    const CString& GetDocName() const { return m_docName; }
    void SetDocName(const CString& name);  // at most 259 characters are kept
    const RECT& GetTargetRect() const { return m_target; }
    void SetTargetRect(const RECT& target);

private:
    std::optional<BmpImage> m_copy;
    CString m_docName;
    RECT m_target{};
};

}  // namespace printer
