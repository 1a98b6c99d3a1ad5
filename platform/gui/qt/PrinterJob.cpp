#include "platform/gui/qt/PrinterJob.h"

#include "platform/canvas/PrinterDefaults.h"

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

void PrinterJob::UpdateMetrics() {
    const QRect paper = m_printer.pageLayout().paintRectPixels(m_printer.resolution());
    m_device.SetMetrics({paper.width(), paper.height(), m_printer.resolution(), m_printer.resolution(), true});
}

bool PrinterJob::StartDoc(const CString& name) {
    if (m_docStarted) return false;
    m_printer.setDocName(QString::fromUtf8(name.GetString()));
    m_printer.setCreator(QStringLiteral("Corvalinde"));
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
