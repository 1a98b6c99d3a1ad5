#include "platform/gui/CPrintDialog.h"

#include <QApplication>
#include <QPrintDialog>
#include <QPrinter>

#include "platform/gui/qt/WindowRecord.h"

namespace {

class QtPrintDialogs : public PrintDialogService {
public:
    bool Run(PrinterSetup& setup, DWORD flags, CWnd* parent) override {
        QPrinter printer(QPrinter::HighResolution);
        QWidget* owner = parent && parent->m_hWnd ? parent->m_hWnd->widget->window() : QApplication::activeWindow();
        QPrintDialog dialog(&printer, owner);
        QAbstractPrintDialog::PrintDialogOptions options = QAbstractPrintDialog::PrintShowPageSize;
        if (!(flags & PD_HIDEPRINTTOFILE)) options |= QAbstractPrintDialog::PrintToFile;
        if (!(flags & PD_NOSELECTION)) options |= QAbstractPrintDialog::PrintSelection;
        if (!(flags & PD_NOPAGENUMS)) options |= QAbstractPrintDialog::PrintPageRange;
        dialog.setOptions(options);
        if (dialog.exec() != QDialog::Accepted) return false;
        setup.printerName = FromQt(printer.printerName());
        setup.outputFile = printer.outputFormat() == QPrinter::PdfFormat ? FromQt(printer.outputFileName()) : CString();
        return true;
    }
};

}  // namespace

template <>
PrintDialogService& Service<PrintDialogService>::Default() {
    static QtPrintDialogs dialogs;
    return dialogs;
}

CPrintDialog::CPrintDialog(BOOL, DWORD flags, CWnd* parent) : m_pd{flags}, m_parent(parent) {}

INT_PTR CPrintDialog::DoModal() {
    return Service<PrintDialogService>::Get().Run(m_setup, m_pd.Flags, m_parent) ? IDOK : IDCANCEL;
}
