// The print dialog: the user chooses a printer or a PDF file; a CPrinterDC then prints on it.
// The dialog runs over a service, so that tests choose a PDF file instead of a person.
#pragma once

#include <memory>

#include "platform/core/CString.h"
#include "platform/core/Service.h"
#include "platform/gui/CWnd.h"

inline constexpr DWORD PD_ALLPAGES = 0x00000000;
inline constexpr DWORD PD_SELECTION = 0x00000001;
inline constexpr DWORD PD_PAGENUMS = 0x00000002;
inline constexpr DWORD PD_NOSELECTION = 0x00000004;
inline constexpr DWORD PD_NOPAGENUMS = 0x00000008;
inline constexpr DWORD PD_RETURNDC = 0x00000100;
inline constexpr DWORD PD_USEDEVMODECOPIES = 0x00040000;
inline constexpr DWORD PD_HIDEPRINTTOFILE = 0x00100000;

// The printer the print dialog hands back, with every choice the user made there (copies, paper
// size, double-sided printing, page set and order, the print system's job options).
struct ChosenPrinter;

// The printer a job goes to: the printer chosen in the dialog; else a named printer, or a PDF file
// when outputFile is set. Handed to the dialog, outputFile is the file it proposes for its PDF
// output.
struct PrinterSetup {
    CString printerName;
    CString outputFile;
    std::shared_ptr<ChosenPrinter> chosen;
};

class PrintDialogService {
public:
    virtual ~PrintDialogService() = default;
    // False when the user cancelled.
    virtual bool Run(PrinterSetup& setup, DWORD flags, CWnd* parent) = 0;
};

template <>
PrintDialogService& Service<PrintDialogService>::Default();

struct PRINTDLG {
    DWORD Flags;
};

class CPrintDialog {
public:
    explicit CPrintDialog(BOOL printSetupOnly,
                          DWORD flags = PD_ALLPAGES | PD_USEDEVMODECOPIES | PD_NOPAGENUMS | PD_HIDEPRINTTOFILE | PD_NOSELECTION,
                          CWnd* parent = nullptr);

    // The file the dialog proposes when the user writes a PDF file rather than printing on paper.
    void ProposeFile(const CString& path) { m_setup.outputFile = path; }
    // IDOK with a printer chosen, or IDCANCEL.
    INT_PTR DoModal();
    const PrinterSetup& GetSetup() const { return m_setup; }
    CString GetDeviceName() const { return m_setup.printerName; }

    PRINTDLG m_pd;

private:
    CWnd* m_parent;
    PrinterSetup m_setup;
};

