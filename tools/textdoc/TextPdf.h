// Sets a text source's blocks as an A4 PDF with libharu: the insurer's logo and rules on every
// page, a footer line with the page number.
#pragma once

#include <string>
#include <vector>

#include "tools/textdoc/TextSource.h"

struct PdfLook {
    std::string logoPath;  // JPEG
    std::string footer;    // UTF-8, at the foot of every page
    std::string title;     // the document information's title, ASCII
};

// Writes the PDF; false (with the reason on the standard error stream, and no file left behind)
// when it could not.
bool WriteTextPdf(const std::vector<Block>& blocks, const PdfLook& look, const std::string& outputPath);
