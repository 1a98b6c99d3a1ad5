#include "platform/gui/CPrintDialog.h"

#include <initializer_list>

#include <QGroupBox>
#include <QPrintDialog>
#include <QPrinter>
#include <QRadioButton>
#include <QShowEvent>

#include "platform/gui/qt/ModalOrder.h"
#include "platform/gui/qt/PrinterJob.h"
#include "platform/gui/qt/ScreenPlace.h"
#include "platform/gui/qt/WindowRecord.h"

namespace {

// The toolkit's print dialog with the choices the flags allow: without page numbers it offers no
// range of pages (the print system would print that range, out of the program's page numbering),
// without a selection no selection. It opens centred over its owner, and has the keyboard back
// after the printer's properties.
class ProgramPrintDialog : public QPrintDialog {
public:
    ProgramPrintDialog(QPrinter* printer, QWidget* owner, DWORD flags) : QPrintDialog(printer, owner), m_flags(flags) {
        PrintDialogOptions options = PrintShowPageSize;
        if (!(flags & PD_HIDEPRINTTOFILE)) options |= PrintToFile;
        if (!(flags & PD_NOSELECTION)) options |= PrintSelection;
        if (!(flags & PD_NOPAGENUMS)) options |= PrintPageRange;
        setOptions(options);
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
        ProgramPrintDialog dialog(&printer, owner, flags);
        if (dialog.exec() != QDialog::Accepted) return false;
        // For a queue of the print system the toolkit takes the colour from the printer's
        // properties alone: greyscale chosen among the options holds as well.
        if (auto* grey = dialog.findChild<QRadioButton*>(QStringLiteral("grayscale")); grey && grey->isChecked())
            printer.setColorMode(QPrinter::GrayScale);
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
