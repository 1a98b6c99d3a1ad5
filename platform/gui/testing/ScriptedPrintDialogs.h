// Print dialogs in tests: each dialog a test expects either chooses a PDF file as the printer, is
// confirmed with neither a printer nor a file (as a dialog that lists none), or is cancelled. A
// print dialog nobody scripted fails the test and is cancelled. The PDF file each dialog proposed
// is kept.
#pragma once

#include <deque>
#include <optional>
#include <vector>

#include "platform/gui/CPrintDialog.h"

namespace doubles {

class ScriptedPrintDialogs : public PrintDialogService {
public:
    void ExpectFile(const CString& pdfPath) { m_script.push_back(pdfPath); }
    void ExpectCancel() { m_script.push_back(std::nullopt); }
    void ExpectNoPrinter() { m_script.push_back(CString()); }
    int Shown() const { return m_shown; }
    const std::vector<CString>& Proposed() const { return m_proposed; }

    bool Run(PrinterSetup& setup, DWORD flags, CWnd* parent) override;
    void Finish();

private:
    std::deque<std::optional<CString>> m_script;
    int m_shown = 0;
    std::vector<CString> m_proposed;
};

ScriptedPrintDialogs& PrintDialogs();

}  // namespace doubles
