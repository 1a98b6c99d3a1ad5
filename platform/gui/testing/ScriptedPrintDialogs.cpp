/*
 * Answers print dialogs from a queue of choices, counting each run and recording the output file
 * the dialog proposed.
 */
#include "platform/gui/testing/ScriptedPrintDialogs.h"

#include <gtest/gtest.h>

namespace doubles {

bool ScriptedPrintDialogs::Run(PrinterSetup& setup, DWORD, CWnd*) {
    ++m_shown;
    m_proposed.push_back(setup.outputFile);
    if (m_script.empty()) {
        ADD_FAILURE() << "a print dialog opened without a script";
        return false;
    }
    const std::optional<CString> choice = m_script.front();
    m_script.pop_front();
    // A queued nullopt is a cancel, and the setup keeps what the dialog proposed.
    if (!choice) return false;
    // An empty choice clears both the printer and the file; any path selects the "PDF" printer
    // writing to that path.
    setup.printerName = choice->IsEmpty() ? CString() : CString("PDF");
    setup.outputFile = *choice;
    return true;
}

void ScriptedPrintDialogs::Finish() {
    for (size_t i = 0; i < m_script.size(); ++i) ADD_FAILURE() << "a scripted print dialog never opened";
    m_script.clear();
    m_shown = 0;
    m_proposed.clear();
}

ScriptedPrintDialogs& PrintDialogs() {
    static ScriptedPrintDialogs dialogs;
    return dialogs;
}

}  // namespace doubles
