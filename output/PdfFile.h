// Reading and writing whole PDF files. A file is written to a temporary file beside it that
// replaces it only when every byte has reached the disk, so a failed write leaves the previous
// file as it was.
#pragma once

#include <span>
#include <vector>

#include "platform/core/AfxTypes.h"
#include "platform/core/CString.h"

// False when the file cannot be read.
bool ReadPdfFile(const CString& path, std::vector<BYTE>& bytes);

// The cause of a failed write (a CFileException cause), or CFileException::none.
int WritePdfFile(const CString& path, std::span<const BYTE> bytes);
// The same for a file made of parts, written one after the other.
int WritePdfFile(const CString& path, std::span<const std::span<const BYTE>> parts);

// Why a write failed, in the user's words (a CFileException cause).
const char* PdfWriteFailureReason(int cause);

// Tells the user in Hungarian that the PDF file could not be written, and why.
void ReportPdfWriteFailure(const CString& path, int cause);
