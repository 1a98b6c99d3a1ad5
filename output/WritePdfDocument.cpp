#include "output/WritePdfDocument.h"

#include "output/AppendProductInfo.h"
#include "output/CPdfDocument.h"
#include "output/PdfFile.h"
#include "platform/core/CException.h"
#include "platform/core/MessageBox.h"
#include "platform/core/Shell.h"

namespace {

void ReportLibraryFailure(const CPdfDocument& document) {
    CString message;
    message.Format("A PDF dokumentum összeállítása nem sikerült. (hibakód: %04X, %u)",
                   static_cast<unsigned>(document.ErrorNumber()), static_cast<unsigned>(document.ErrorDetail()));
    AfxMessageBox(message, MB_OK | MB_ICONERROR);
}

bool DrawPages(CPdfDocument& document, CFormDataSource& source, const std::vector<PdfPage>& pages) {
    for (const PdfPage& page : pages) {
        if (page.prepare) page.prepare();
        HPDF_Page pdfPage = document.AddA4Page(page.landscape);
        PdfPageRequest request = page.request;
        for (int pass : {0, 1}) {
            request.pass = pass;
            RenderTemplatePdf(document, pdfPage, source, request);
        }
        if (!pdfPage || document.Failed()) return false;
    }
    return true;
}

}  // namespace

CString ProductInfoFailureMessage(int result, int writeCause) {
    CString message;
    message.Format("Az ajánlati PDF termékismertetővel való kiegészítése során hiba történt. (kód:%d)", result);
    // A file that could not be written says why, as the other PDF messages do.
    if (result == kAppendSaveFailed && writeCause != CFileException::none) {
        message += "\n\n";
        message += PdfWriteFailureReason(writeCause);
    }
    return message;
}

CString WithPdfExtension(const CString& path) {
    CString extension = path.Right(4);
    extension.MakeLower();
    return extension == ".pdf" ? path : path + ".pdf";
}

int OpenWithShell(const char* fileName) {
    if (!fileName || !*fileName) return -1;
    ShellOpen(fileName);
    return 0;
}

int WritePdfDocument(CFormDataSource& source, const CString& chosenPath, const std::vector<PdfPage>& pages,
                     bool withProductInfo) {
    const CString path = WithPdfExtension(chosenPath);
    // The saved document is written from the pieces the library holds it in.
    CPdfDocument document;
    std::vector<std::span<const BYTE>> bytes;
    if (!document.IsValid() || !DrawPages(document, source, pages) || !document.SaveToPieces(bytes)) {
        ReportLibraryFailure(document);
        return 1;
    }
    // The file is written once: with the product information when it can be appended, else
    // the document alone, followed by the message that says why it has no appendix.
    int appendResult = kAppendDone;
    int appendCause = CFileException::none;
    if (withProductInfo) appendResult = AppendProductInfo(path, bytes, &appendCause);
    if (!withProductInfo || appendResult != kAppendDone) {
        if (int cause = WritePdfFile(path, bytes); cause != CFileException::none) {
            ReportPdfWriteFailure(path, cause);
            return 1;
        }
        if (withProductInfo) AfxMessageBox(ProductInfoFailureMessage(appendResult, appendCause), MB_OK);
    }
    OpenWithShell(path);
    return 0;
}
