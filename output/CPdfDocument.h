// One PDF document of the PDF library, owned for the time one document is built.
//
// The library reports its errors to a callback, PdfErrorHandler. It records the first error in the
// document and returns to the library, which then returns an error code from the call that failed;
// the builder asks Failed() after each page and after saving and gives up there. No error ever
// jumps or unwinds through our frames.
#pragma once

#include <hpdf.h>

#include <map>
#include <span>
#include <vector>

#include "platform/core/AfxTypes.h"

class CPdfDocument;

// The library's error callback; userData is the CPdfDocument whose library call failed. Writes the
// error to the standard output (the program's window shows nothing of it), records the first
// error of the document and returns.
void HPDF_STDCALL PdfErrorHandler(HPDF_STATUS errorNumber, HPDF_STATUS detailNumber, void* userData);

class CPdfDocument {
public:
    CPdfDocument();  // IsValid() tells whether the library could create the document
    ~CPdfDocument();
    CPdfDocument(const CPdfDocument&) = delete;
    CPdfDocument& operator=(const CPdfDocument&) = delete;

    bool IsValid() const { return m_doc != nullptr; }
    HPDF_Doc Handle() const { return m_doc; }

    // An A4 page, portrait or landscape; null after an error.
    HPDF_Page AddA4Page(bool landscape);

    // The first error the library reported, or HPDF_OK.
    bool Failed() const { return m_errorNumber != HPDF_OK; }
    HPDF_STATUS ErrorNumber() const { return m_errorNumber; }
    HPDF_STATUS ErrorDetail() const { return m_errorDetail; }

    // The finished document's bytes; false after an error.
    bool SaveToMemory(std::vector<BYTE>& bytes);
    // The same bytes in the pieces the library holds them in, without copying them: valid while
    // the document lives and is not saved again.
    bool SaveToPieces(std::vector<std::span<const BYTE>>& pieces);

    // A JPEG resource embedded once per document however many pages show it; null when the
    // resource is missing or not a JPEG the library reads.
    HPDF_Image JpegImage(UINT resourceId);

    // One of the four Times faces with the Windows-1250 encoding, looked up once per document.
    HPDF_Font TimesFont(bool bold, bool italic);

private:
    friend void HPDF_STDCALL PdfErrorHandler(HPDF_STATUS, HPDF_STATUS, void*);

    HPDF_Doc m_doc = nullptr;
    HPDF_STATUS m_errorNumber = HPDF_OK;
    HPDF_STATUS m_errorDetail = 0;
    std::map<UINT, HPDF_Image> m_images;
    HPDF_Font m_times[2][2] = {};
};

// A document kept for measuring: its Times faces measure a text as a page of any document sets it.
CPdfDocument& MeasuringDocument();
