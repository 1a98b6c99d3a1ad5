// The frame every PDF document of the program is written in: the pages are drawn from their form
// templates, the document is saved to the file the user chose and opened with the desktop's viewer.
#pragma once

#include <functional>
#include <vector>

#include "output/CFormDataSource.h"
#include "output/RenderTemplatePdf.h"
#include "platform/core/CString.h"

struct PdfPage {
    PdfPageRequest request;   // the pass is set for each of the two passes
    bool landscape = false;
    std::function<void()> prepare;  // runs just before the page is drawn
};

// Draws the pages, writes the document to the path (".pdf" added when missing), appends the
// product information when asked, and opens the file. 0 when the document was written; 1 when
// it was not, after the user was told why, and nothing is opened.
int WritePdfDocument(CFormDataSource& source, const CString& path, const std::vector<PdfPage>& pages,
                     bool withProductInfo);

// The path with the ".pdf" extension, added when it has another or none.
CString WithPdfExtension(const CString& path);

// Opens the file with the desktop's viewer: -1 when there is no file name, else 0.
int OpenWithShell(const char* fileName);

// What the user is told when the product information could not be appended: the result's code,
// and, when the merged file could not be written, why (a CFileException cause).
CString ProductInfoFailureMessage(int result, int writeCause);
