#include "platform/gui/qt/PrinterJob.h"

#include <algorithm>

#include <QPrintEngine>

#include "platform/canvas/PrinterDefaults.h"

namespace {

// The print system's job options, as pairs of name and value, that the toolkit's print engine
// hands to the print system with the job.
constexpr auto kJobOptions = QPrintEngine::PrintEnginePropertyKey(0xfe00);

// The print system puts the pages last to first when the user chose it in the print dialog: the
// toolkit keeps that choice on the printer but does not pass it on with the job.
void PassOnPageOrder(QPrinter& printer) {
    if (printer.outputFormat() != QPrinter::NativeFormat || printer.pageOrder() != QPrinter::LastPageFirst) return;
    QPrintEngine* engine = printer.printEngine();
    QStringList options = engine->property(kJobOptions).toStringList();
    const qsizetype at = options.indexOf(QStringLiteral("outputorder"));
    if (at >= 0 && at % 2 == 0 && at + 1 < options.size()) {
        options[at + 1] = QStringLiteral("reverse");
    } else {
        options << QStringLiteral("outputorder") << QStringLiteral("reverse");
    }
    engine->setProperty(kJobOptions, options);
}

// The forms are laid out on an A4 page. On paper smaller than A4 in either direction the whole
// page is scaled down by one factor, so that an A4 page fits the paper's printable area; A4 and
// larger paper print the page at its own size.
double FitToPaper(const QPageLayout& layout) {
    constexpr double kToleranceMm = 0.5;
    const QSizeF paper = layout.pageSize().size(QPageSize::Millimeter);
    const QSizeF a4 = QPageSize(QPageSize::A4).size(QPageSize::Millimeter);
    const double shortSide = std::min(paper.width(), paper.height());
    const double longSide = std::max(paper.width(), paper.height());
    if (shortSide >= a4.width() - kToleranceMm && longSide >= a4.height() - kToleranceMm) return 1.0;
    QSizeF form = QPageSize(QPageSize::A4).size(QPageSize::Point);
    if (layout.orientation() == QPageLayout::Landscape) form.transpose();
    const QRectF printable = layout.paintRect(QPageLayout::Point);
    if (printable.isEmpty()) return 1.0;
    return std::min({1.0, printable.width() / form.width(), printable.height() / form.height()});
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

// The program draws on the printable area as it would be at the scale the paper takes.
void PrinterJob::UpdateMetrics() {
    const QPageLayout layout = m_printer.pageLayout();
    const QRect printable = layout.paintRectPixels(m_printer.resolution());
    m_scale = FitToPaper(layout);
    m_device.SetMetrics({static_cast<int>(printable.width() / m_scale), static_cast<int>(printable.height() / m_scale),
                         m_printer.resolution(), m_printer.resolution(), true});
}

bool PrinterJob::StartDoc(const CString& name) {
    if (m_docStarted) return false;
    m_printer.setDocName(QString::fromUtf8(name.GetString()));
    m_printer.setCreator(QStringLiteral("Corvalinde"));
    PassOnPageOrder(m_printer);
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
    return m_pages == 0 || m_painter.end();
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
