// A device context on a printer, with the framework's printing protocol: StartDoc, then per page
// StartPage and EndPage, then EndDoc (or AbortDoc). ResetDC with an orientation before StartPage
// turns the pages that follow.
#pragma once

#include <memory>

#include "platform/canvas/CDC.h"
#include "platform/gui/CPrintDialog.h"

struct DOCINFO {
    int cbSize;
    LPCTSTR lpszDocName;
    LPCTSTR lpszOutput;
};

class PrinterJob;

namespace printing_detail {
struct JobHolder {
    std::unique_ptr<PrinterJob> job;
};
}  // namespace printing_detail

class CPrinterDC : private printing_detail::JobHolder, public CDC {
public:
    explicit CPrinterDC(const PrinterSetup& setup);
    ~CPrinterDC();

    // Whether the job goes anywhere: to a printer of the print system or into a file. A job that
    // goes nowhere starts no document.
    bool HasOutput() const;
    // Positive on success, 0 or less on failure, as the system's calls answer.
    int StartDoc(LPCTSTR docName);
    int StartDoc(const DOCINFO* info);
    int StartPage();
    int EndPage();
    int EndDoc();
    int AbortDoc();
    // How far the next pages' drawings reach, in inches from the printable area's top-left corner:
    // a page that does not fit the printable area is scaled down to fit. Until told, the pages
    // reach as far as an A4 page.
    void SetFormReach(double rightInches, double bottomInches);
};
