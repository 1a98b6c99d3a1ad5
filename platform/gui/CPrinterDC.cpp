/*
 * Forwards the printer context's document and page calls to a PrinterJob it owns, turning each of
 * the job's true or false answers into the framework's 1 or 0.
 */
#include "platform/gui/CPrinterDC.h"

#include "platform/gui/qt/PrinterJob.h"

CPrinterDC::CPrinterDC(const PrinterSetup& setup)
    : printing_detail::JobHolder{std::make_unique<PrinterJob>(setup)}, CDC(job->Device()) {}

CPrinterDC::~CPrinterDC() = default;

bool CPrinterDC::HasOutput() const { return job->HasOutput(); }

int CPrinterDC::StartDoc(LPCTSTR docName) { return job->StartDoc(CString(docName)) ? 1 : 0; }

// A null DOCINFO fails with 0 and never reaches the job.
int CPrinterDC::StartDoc(const DOCINFO* info) { return info ? StartDoc(info->lpszDocName) : 0; }

int CPrinterDC::StartPage() { return job->StartPage() ? 1 : 0; }

int CPrinterDC::EndPage() { return job->EndPage() ? 1 : 0; }

int CPrinterDC::EndDoc() { return job->EndDoc() ? 1 : 0; }

int CPrinterDC::AbortDoc() { return job->AbortDoc() ? 1 : 0; }

void CPrinterDC::SetFormReach(double rightInches, double bottomInches) { job->SetFormReach(rightInches, bottomInches); }
