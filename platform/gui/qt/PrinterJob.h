// One print job on a Qt printer: pages begin on StartPage with the orientation last set, text
// and drawings go through the painter device. A printer chosen in the print dialog is printed on
// as the user set it up there (the page order included); each page's orientation is the
// program's. On paper smaller than A4 each page is drawn as on A4 and scaled down to fit.
#pragma once

#include <memory>

#include <QPainter>
#include <QPrinter>

#include "platform/gui/CPrintDialog.h"
#include "platform/gui/qt/QtPainterDevice.h"

struct ChosenPrinter {
    QPrinter printer{QPrinter::HighResolution};
};

class PrinterJob {
public:
    explicit PrinterJob(const PrinterSetup& setup);

    QtPainterDevice& Device() { return m_device; }
    const QPrinter& Printer() const { return m_printer; }
    bool StartDoc(const CString& name);
    bool StartPage();
    bool EndPage();
    bool EndDoc();
    bool AbortDoc();

private:
    void UpdateMetrics();

    std::shared_ptr<ChosenPrinter> m_chosen;
    QPrinter& m_printer;
    QPainter m_painter;
    QtPainterDevice m_device;
    QPageLayout::Orientation m_orientation = QPageLayout::Portrait;
    double m_scale = 1.0;
    bool m_docStarted = false;
    bool m_inPage = false;
    int m_pages = 0;
};
