// The product-information appendix: every full offer written as a PDF file carries the insurer's
// product information (RCDATA 156) after its own pages.
#pragma once

#include <span>
#include <vector>

#include "platform/core/AfxTypes.h"
#include "platform/core/CString.h"

// What became of the appendix; the full offer's builder shows every code but the first.
enum AppendResult : int {
    kAppendDone = 0,
    kAppendNoContext = 1,      // the PDF library could not start
    kAppendNoDocument = 2,     // the merged document could not be created
    kAppendInputFailed = 3,    // the offer or the product information could not be read, or a page copied
    kAppendSaveFailed = 4,     // the merged document could not be written
};

// Appends the product information to the offer PDF at that path. The offer file is replaced only
// when the merged document has been written in full; otherwise it stays as it was. When the file
// could not be written, writeCause (when given) gets the CFileException cause.
int AppendProductInfo(const CString& offerPdfPath, int* writeCause = nullptr);

// The pages of first followed by the pages of second, each keeping its content, resources and
// page boxes.
int MergePdfDocuments(std::span<const BYTE> first, std::span<const BYTE> second, std::vector<BYTE>& merged);
