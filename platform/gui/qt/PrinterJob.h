// One print job on a Qt printer: pages begin on StartPage with the orientation last set, text
// and drawings go through the painter device.
#pragma once

#include <QPainter>
#include <QPrinter>

#include "platform/gui/CPrintDialog.h"
#include "platform/gui/qt/QtPainterDevice.h"

class PrinterJob {
public:
    explicit PrinterJob(const PrinterSetup& setup);

    QtPainterDevice& Device() { return m_device; }
    bool StartDoc(const CString& name);
    bool StartPage();
    bool EndPage();
    bool EndDoc();
    bool AbortDoc();

private:
    void UpdateMetrics();

    QPrinter m_printer;
    QPainter m_painter;
    QtPainterDevice m_device;
    QPageLayout::Orientation m_orientation = QPageLayout::Portrait;
    bool m_docStarted = false;
    bool m_inPage = false;
    int m_pages = 0;
};
