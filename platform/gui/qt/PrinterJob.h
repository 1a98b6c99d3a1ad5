// One print job on a Qt printer: pages begin on StartPage with the orientation last set, text
// and drawings go through the painter device. A printer chosen in the print dialog is printed on
// as the user set it up there (the page order included); each page's orientation is the
// program's. A page whose drawings do not all fit the paper's printable area is drawn as on A4 and
// scaled down to fit.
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
    // How far the next pages' drawings reach, in inches from the printable area's top-left corner;
    // until told, as far as the A4 page.
    void SetFormReach(double rightInches, double bottomInches);
    // Whether the job goes anywhere: to a queue of the print system or into a file.
    bool HasOutput() const;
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
    QSizeF m_reach;  // points; empty: the A4 page
    double m_scale = 1.0;
    double m_top = 0;  // device pixels above a page scaled down
    bool m_docStarted = false;
    bool m_inPage = false;
    int m_pages = 0;
};
