/*
 * Wraps one PDF library document and keeps the library's errors on this object: the constructor
 * registers PdfErrorHandler with this object as its user data, and every later method checks
 * Failed() before and after its library calls, giving null or false once an error is recorded.
 * JPEG images and Times faces are cached per document, so repeated requests reuse one library
 * object. A finished document is read out either as one copied byte buffer or as spans into the
 * library's own memory-stream buffers. MeasuringDocument hands out one function-local instance,
 * created on its first call.
 */
#include "output/CPdfDocument.h"

#include <cstdio>

#include "platform/core/Resources.h"

CPdfDocument::CPdfDocument() {
    // Registering the handler in the creating call, with this object as user data, means even the
    // compression-mode call below records its errors here.
    m_doc = HPDF_New(&PdfErrorHandler, this);
    if (!m_doc) {
        std::printf("error: cannot create PdfDoc object\n");
        return;
    }
    HPDF_SetCompressionMode(m_doc, HPDF_COMP_ALL);
}

CPdfDocument::~CPdfDocument() {
    // m_doc stays null when creation failed, so only a created document is freed.
    if (m_doc) HPDF_Free(m_doc);
}

void HPDF_STDCALL PdfErrorHandler(HPDF_STATUS errorNumber, HPDF_STATUS detailNumber, void* userData) {
    std::printf("ERROR: error_no=%04X, detail_no=%u\n", static_cast<unsigned>(errorNumber),
                static_cast<unsigned>(detailNumber));
    auto* self = static_cast<CPdfDocument*>(userData);
    // Later errors are still printed but leave the recorded first error and detail unchanged.
    if (self->m_errorNumber == HPDF_OK) {
        self->m_errorNumber = errorNumber;
        self->m_errorDetail = detailNumber;
    }
}

HPDF_Page CPdfDocument::AddA4Page(bool landscape) {
    if (Failed()) return nullptr;
    HPDF_Page page = HPDF_AddPage(m_doc);
    if (!page) return nullptr;
    HPDF_Page_SetSize(page, HPDF_PAGE_SIZE_A4, landscape ? HPDF_PAGE_LANDSCAPE : HPDF_PAGE_PORTRAIT);
    // The size call's status is not read; its error shows up through the handler as Failed().
    return Failed() ? nullptr : page;
}

bool CPdfDocument::SaveToMemory(std::vector<BYTE>& bytes) {
    bytes.clear();
    if (Failed() || HPDF_SaveToStream(m_doc) != HPDF_OK || Failed()) return false;
    // Reading exactly the stream's size never meets its end, which the library would report
    // as an error.
    HPDF_UINT32 size = HPDF_GetStreamSize(m_doc);
    bytes.resize(size);
    // bytes is resized before the size check, so an empty stream returns false with an empty
    // buffer; the reset rewinds the stream to its start for the read.
    if (size == 0 || HPDF_ResetStream(m_doc) != HPDF_OK) return false;
    HPDF_UINT32 read = size;
    // Any short read or recorded error clears bytes, so the caller never holds part of a document.
    if (HPDF_ReadFromStream(m_doc, bytes.data(), &read) != HPDF_OK || read != size || Failed()) {
        bytes.clear();
        return false;
    }
    return true;
}

bool CPdfDocument::SaveToPieces(std::vector<std::span<const BYTE>>& pieces) {
    pieces.clear();
    // The document's memory stream, filled by the save, is read in place.
    if (Failed() || HPDF_SaveToStream(m_doc) != HPDF_OK || Failed() || !m_doc->stream) return false;
    const HPDF_UINT count = HPDF_MemStream_GetBufCount(m_doc->stream);
    for (HPDF_UINT index = 0; index < count; ++index) {
        HPDF_UINT length = 0;
        const HPDF_BYTE* piece = HPDF_MemStream_GetBufPtr(m_doc->stream, index, &length);
        if (!piece || Failed()) {
            pieces.clear();
            return false;
        }
        // Empty buffers are skipped; a save that yields no non-empty buffer returns false.
        if (length > 0) pieces.emplace_back(piece, length);
    }
    return !pieces.empty();
}

HPDF_Image CPdfDocument::JpegImage(UINT resourceId) {
    // Null results are cached as well, so a missing or unreadable resource is tried only once.
    auto known = m_images.find(resourceId);
    if (known != m_images.end()) return known->second;
    HPDF_Image image = nullptr;
    std::span<const BYTE> bytes = FindRcData(resourceId);
    if (!bytes.empty() && !Failed()) {
        image = HPDF_LoadJpegImageFromMem(m_doc, bytes.data(), static_cast<HPDF_UINT>(bytes.size()));
    }
    m_images.emplace(resourceId, image);
    return image;
}

HPDF_Font CPdfDocument::TimesFont(bool bold, bool italic) {
    static const char* const kFaces[2][2] = {{"Times-Roman", "Times-Italic"}, {"Times-Bold", "Times-BoldItalic"}};
    // The cache slot is indexed [bold][italic] like kFaces: bold true, italic false picks
    // "Times-Bold".
    HPDF_Font& font = m_times[bold ? 1 : 0][italic ? 1 : 0];
    // A null result is left in the slot, so the next call looks the face up again.
    if (!font) font = HPDF_GetFont(m_doc, kFaces[bold ? 1 : 0][italic ? 1 : 0], "CP1250");
    return font;
}

CPdfDocument& MeasuringDocument() {
    static CPdfDocument document;
    return document;
}
