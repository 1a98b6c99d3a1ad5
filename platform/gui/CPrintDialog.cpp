#include "platform/gui/CPrintDialog.h"

#include <initializer_list>

#include <QGroupBox>
#include <QLineEdit>
#include <QPrintDialog>
#include <QPrinter>
#include <QShowEvent>

#include "platform/gui/qt/ModalOrder.h"
#include "platform/gui/qt/PrinterJob.h"
#include "platform/gui/qt/ScreenPlace.h"
#include "platform/gui/qt/WindowRecord.h"

namespace {

// The toolkit's print dialog with the choices the flags allow: without page numbers it offers no
// range of pages (the print system would print that range, out of the program's page numbering),
// without a selection no selection. Among its printers it always offers the toolkit's PDF file
// output, as the desktop's print dialogs do, proposing the given file; where the print system has
// no queue it is the dialog's choice. It writes a PDF file, never the printer's own data, so that
// there is no print-to-file for PD_HIDEPRINTTOFILE to hide. The dialog opens centred over its
// owner; the windows it opens, the printer's properties among them, stand centred over it and give it
// the keyboard back.
class ProgramPrintDialog : public QPrintDialog {
public:
    ProgramPrintDialog(QPrinter* printer, QWidget* owner, DWORD flags, const CString& proposedFile)
        : QPrintDialog(printer, owner), m_flags(flags) {
        PrintDialogOptions options = PrintShowPageSize | PrintToFile;
        if (!(flags & PD_NOSELECTION)) options |= PrintSelection;
        if (!(flags & PD_NOPAGENUMS)) options |= PrintPageRange;
        setOptions(options);
        if (auto* file = findChild<QLineEdit*>(QStringLiteral("filename")); file && !proposedFile.IsEmpty())
            file->setText(ToQt(proposedFile));
        LookAfterItsWindows(this);
    }

    // The toolkit shows its range choices anew each time the dialog is shown.
    void setVisible(bool visible) override {
        QPrintDialog::setVisible(visible);
        if (!visible) return;
        if (m_flags & PD_NOPAGENUMS) Hide({"printRange", "from", "label_3", "to", "pagesRadioButton", "pagesLineEdit"});
        if (m_flags & PD_NOSELECTION) Hide({"printSelection"});
    }

protected:
    void showEvent(QShowEvent* event) override {
        QPrintDialog::showEvent(event);
        if (!event->spontaneous()) PlaceOverOwner(this);
    }

private:
    void Hide(std::initializer_list<const char*> names) {
        auto* range = findChild<QGroupBox*>(QStringLiteral("gbPrintRange"));
        if (!range) return;
        for (const char* name : names)
            if (auto* widget = range->findChild<QWidget*>(QLatin1String(name))) widget->hide();
    }

    DWORD m_flags;
};

class QtPrintDialogs : public PrintDialogService {
public:
    bool Run(PrinterSetup& setup, DWORD flags, CWnd* parent) override {
        auto chosen = std::make_shared<ChosenPrinter>();
        QPrinter& printer = chosen->printer;
        // The forms are laid out on A4: the dialog proposes it.
        printer.setPageSize(QPageSize(QPageSize::A4));
        QWidget* owner = parent && parent->m_hWnd ? parent->m_hWnd->widget->window() : ToolkitWindowOwner();
        const KeyboardBackAfterToolkitWindow keyboardBack;
        ProgramPrintDialog dialog(&printer, owner, flags, setup.outputFile);
        if (dialog.exec() != QDialog::Accepted) return false;
        setup.printerName = FromQt(printer.printerName());
        setup.outputFile = printer.outputFormat() == QPrinter::PdfFormat ? FromQt(printer.outputFileName()) : CString();
        setup.chosen = std::move(chosen);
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
