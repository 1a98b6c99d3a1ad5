/*
 * Reads a whole file into a byte vector and writes byte spans to a file with CFile. File errors
 * become CFileException cause codes and, on request, a Hungarian message.
 */
#include "output/PdfFile.h"

#include "document/FileHelpers.h"

#include "platform/core/CException.h"
#include "platform/core/CFile.h"
#include "platform/core/MessageBox.h"

bool ReadPdfFile(const CString& path, std::vector<BYTE>& bytes) {
    CFile file;
    // An open failure returns false without any exception.
    if (!file.Open(path, CFile::modeRead | CFile::typeBinary)) return false;
    try {
        bytes.resize(static_cast<size_t>(file.GetLength()));
        UINT read = bytes.empty() ? 0 : file.Read(bytes.data(), static_cast<UINT>(bytes.size()));
        file.Close();
        // A short read returns false, and so does an empty file.
        return read == bytes.size() && !bytes.empty();
    } catch (const CFileException&) {
        file.Abort();
        return false;
    }
}

int WritePdfFile(const CString& path, std::span<const BYTE> bytes) {
    // The single span is written as a one-part list.
    return WritePdfFile(path, std::span<const std::span<const BYTE>>(&bytes, 1));
}

int WritePdfFile(const CString& path, std::span<const std::span<const BYTE>> parts) {
    CFileException error;
    CFile file;
    // An open failure returns the cause that Open filled into error.
    if (!file.Open(path, CFile::modeCreate | CFile::modeWrite | CFile::typeBinary, &error)) return error.m_cause;
    try {
        for (std::span<const BYTE> part : parts) file.Write(part.data(), static_cast<UINT>(part.size()));
        file.Close();
        return CFileException::none;
    } catch (const CFileException& failure) {
        // Abort closes the file without throwing again, so the cause of the first failure is the
        // one returned.
        file.Abort();
        return failure.m_cause;
    }
}

const char* PdfWriteFailureReason(int cause) { return FileFailureReason(cause); }

void ReportPdfWriteFailure(const CString& path, int cause) {
    CString message;
    message.Format("A PDF fájl nem készült el:\n%s\n\n%s", path.GetString(), PdfWriteFailureReason(cause));
    AfxMessageBox(message, MB_OK | MB_ICONERROR);
}
