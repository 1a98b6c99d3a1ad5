#include "platform/gui/qt/PrinterJob.h"

#include <algorithm>

#include <QPrintEngine>
#include <cups/cups.h>

#include "platform/canvas/PrinterDefaults.h"

namespace {

// The print system's job options, as pairs of name and value, that the toolkit's print engine
// hands to the print system with the job.
constexpr auto kJobOptions = QPrintEngine::PrintEnginePropertyKey(0xfe00);

// Sets one of the options the toolkit's print engine hands to the print system with the job.
void SetJobOption(QPrinter& printer, const QString& name, const QString& value) {
    QPrintEngine* engine = printer.printEngine();
    QStringList options = engine->property(kJobOptions).toStringList();
    const qsizetype at = options.indexOf(name);
    if (at >= 0 && at % 2 == 0 && at + 1 < options.size()) {
        options[at + 1] = value;
    } else {
        options << name << value;
    }
    engine->setProperty(kJobOptions, options);
}

// The value of one of the job's options; empty when the job does not set it.
QString JobOption(const QPrinter& printer, const QString& name) {
    const QStringList options = printer.printEngine()->property(kJobOptions).toStringList();
    for (qsizetype at = 0; at + 1 < options.size(); at += 2)
        if (options[at] == name) return options[at + 1];
    return {};
}

// Whether a choice of the driver's colour option prints in shades of grey: drivers name it "Gray",
// "Grayscale", "KGray", "Mono", "Monochrome", "BlackWhite" and the like.
bool IsGreyChoice(const QString& choice) {
    const QString name = choice.toLower();
    return name.contains(u"gray") || name.contains(u"grey") || name.contains(u"mono") || name.startsWith(u"black");
}

// The toolkit keeps the page order chosen in the print dialog on the printer but does not pass it
// on with the job: the print system puts the pages last to first when the user chose it. For a
// queue the user chooses grey with the driver's colour option under the printer's properties,
// which goes with the job as the driver's own option; the document is then drawn grey as well.
void PassOnDialogChoices(QPrinter& printer) {
    if (printer.outputFormat() != QPrinter::NativeFormat) return;
    if (printer.pageOrder() == QPrinter::LastPageFirst)
        SetJobOption(printer, QStringLiteral("outputorder"), QStringLiteral("reverse"));
    if (IsGreyChoice(JobOption(printer, QStringLiteral("ColorModel")))) printer.setColorMode(QPrinter::GrayScale);
}

// The forms are laid out on an A4 page, drawn from the printable area's top-left corner. A page
// whose drawings all fall inside the paper's printable area prints at its own size; otherwise the
// whole A4 page is scaled down by one factor to fit the printable area.
double FitToPaper(const QPageLayout& layout, const QSizeF& reach) {
    constexpr double kTolerance = 1.0;  // points
    const QRectF printable = layout.paintRect(QPageLayout::Point);
    if (printable.isEmpty()) return 1.0;
    if (reach.width() <= printable.width() + kTolerance && reach.height() <= printable.height() + kTolerance) return 1.0;
    QSizeF form = QPageSize(QPageSize::A4).size(QPageSize::Point);
    if (layout.orientation() == QPageLayout::Landscape) form.transpose();
    return std::min({1.0, printable.width() / form.width(), printable.height() / form.height()});
}

// The toolkit hands the job to the print system as its painter ends, without saying whether the
// print system took it: the print library keeps the answer to its last request. A queue refusing
// jobs, a queue removed since the dialog or a scheduler gone leave the document unprinted; a
// stopped queue takes the job and holds it.
bool PrintSystemTookTheJob(const QPrinter& printer) {
    if (printer.outputFormat() != QPrinter::NativeFormat || !printer.outputFileName().isEmpty()) return true;
    const ipp_status_t answer = cupsLastError();
    return answer >= IPP_STATUS_OK && answer < IPP_STATUS_REDIRECTION_OTHER_SITE;
}

}  // namespace

PrinterJob::PrinterJob(const PrinterSetup& setup)
    : m_chosen(setup.chosen ? setup.chosen : std::make_shared<ChosenPrinter>()),
      m_printer(m_chosen->printer),
      m_device(&m_printer, nullptr, {}) {
    if (!setup.chosen) {
        if (!setup.outputFile.IsEmpty()) {
            m_printer.setOutputFormat(QPrinter::PdfFormat);
            m_printer.setOutputFileName(QString::fromUtf8(setup.outputFile.GetString()));
        } else if (!setup.printerName.IsEmpty()) {
            m_printer.setPrinterName(QString::fromUtf8(setup.printerName.GetString()));
        }
        m_printer.setPageSize(QPageSize(QPageSize::A4));
    }
    m_device.OnReset([this](const DEVMODE& settings) {
        m_orientation = settings.dmOrientation == DMORIENT_LANDSCAPE ? QPageLayout::Landscape : QPageLayout::Portrait;
        if (!m_inPage) {
            m_printer.setPageOrientation(m_orientation);
            UpdateMetrics();
        }
    });
    UpdateMetrics();
}

void PrinterJob::SetFormReach(double rightInches, double bottomInches) {
    m_reach = QSizeF(rightInches, bottomInches) * 72.0;
    if (!m_inPage) UpdateMetrics();
}

// The program draws on the printable area as it would be at the scale the paper takes. A page
// scaled down is centred on the printable area: across by the page's own centring of its drawings
// on a width wider than theirs, down by the room the A4 page leaves.
void PrinterJob::UpdateMetrics() {
    const QPageLayout layout = m_printer.pageLayout();
    const QRect printable = layout.paintRectPixels(m_printer.resolution());
    QSizeF form = QPageSize(QPageSize::A4).size(QPageSize::Point);
    if (layout.orientation() == QPageLayout::Landscape) form.transpose();
    m_scale = FitToPaper(layout, m_reach.isEmpty() ? form : m_reach);
    int height = static_cast<int>(printable.height() / m_scale);
    m_top = 0;
    if (m_scale < 1.0) {
        const int formHeight = static_cast<int>(form.height() / 72.0 * m_printer.resolution());
        if (formHeight < height) {
            m_top = (printable.height() - formHeight * m_scale) / 2;
            height = formHeight;
        }
    }
    m_device.SetMetrics({static_cast<int>(printable.width() / m_scale), height, m_printer.resolution(),
                         m_printer.resolution(), true});
}

bool PrinterJob::HasOutput() const {
    if (m_printer.outputFormat() == QPrinter::NativeFormat) return !m_printer.printerName().isEmpty();
    return !m_printer.outputFileName().isEmpty();
}

bool PrinterJob::StartDoc(const CString& name) {
    if (m_docStarted || !HasOutput()) return false;
    m_printer.setDocName(QString::fromUtf8(name.GetString()));
    m_printer.setCreator(QStringLiteral("Corvalinde"));
    PassOnDialogChoices(m_printer);
    // The pages start with the application's printer settings, which the page layout reads.
    if (!PrinterDeviceDefaults()) PrinterDeviceDefaults() = DEVMODE{};
    m_docStarted = true;
    return true;
}

bool PrinterJob::StartPage() {
    if (!m_docStarted || m_inPage) return false;
    m_printer.setPageOrientation(m_orientation);
    if (m_pages == 0) {
        if (!m_painter.begin(&m_printer)) return false;
    } else if (!m_printer.newPage()) {
        return false;
    }
    UpdateMetrics();
    m_painter.resetTransform();
    m_painter.translate(0, m_top);
    m_painter.scale(m_scale, m_scale);
    m_device.SetPainter(&m_painter);
    m_inPage = true;
    ++m_pages;
    return true;
}

bool PrinterJob::EndPage() {
    if (!m_inPage) return false;
    m_inPage = false;
    return true;
}

bool PrinterJob::EndDoc() {
    if (!m_docStarted) return false;
    m_docStarted = false;
    m_device.SetPainter(nullptr);
    // The print system turns every page of a job whose printer ends in landscape: each page
    // already carries its own orientation.
    m_printer.setPageOrientation(QPageLayout::Portrait);
    if (m_pages == 0) return true;
    return m_painter.end() && PrintSystemTookTheJob(m_printer);
}

bool PrinterJob::AbortDoc() {
    if (!m_docStarted) return false;
    m_docStarted = false;
    m_device.SetPainter(nullptr);
    if (m_pages > 0) {
        m_printer.abort();
        m_painter.end();
    }
    return true;
}
