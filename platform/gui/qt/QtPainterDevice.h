// The drawing surface of paper output on a Qt painter: a printer page, a print-preview page or a
// control on the screen. Fonts are resolved to the installed faces at the device's pixel size;
// measuring works without a painter (for a device context that only measures).
#pragma once

#include <functional>

#include <QFont>
#include <QPaintDevice>
#include <QPainter>

#include "platform/canvas/CanvasDevice.h"

class QtPainterDevice : public CanvasDevice {
public:
    struct Metrics {
        int horzRes = 0;
        int vertRes = 0;
        int dpiX = 96;
        int dpiY = 96;
        bool printing = false;
    };

    // `measuring` decides how text is measured (the printer, the widget); `painter` may be null.
    QtPainterDevice(QPaintDevice* measuring, QPainter* painter, const Metrics& metrics);

    void SetPainter(QPainter* painter) { m_painter = painter; }
    void SetMetrics(const Metrics& metrics) { m_metrics = metrics; }
    // A printer takes the orientation for its next page through this.
    void OnReset(std::function<void(const DEVMODE&)> reset) { m_reset = std::move(reset); }

    int GetDeviceCaps(int index) const override;
    bool IsPrinting() const override { return m_metrics.printing; }
    TEXTMETRIC GetTextMetrics(const DeviceFont& font) override;
    int GetTextWidth(const DeviceFont& font, std::string_view utf8) override;
    void DrawText(const DeviceFont& font, const TextRun& run) override;
    void DrawPolyline(std::span<const POINT> points, const DevicePen& pen) override;
    void DrawPolygon(std::span<const POINT> points, const DevicePen& pen, const DeviceBrush& brush) override;
    void DrawImage(const RECT& dest, const CanvasImage& image, const RECT& source) override;
    void ResetDevice(const DEVMODE& settings) override;

    QFont ToQFont(const DeviceFont& font) const;

private:
    QPaintDevice* m_measuring;
    QPainter* m_painter;
    Metrics m_metrics;
    std::function<void(const DEVMODE&)> m_reset;
};

QColor ToQColor(COLORREF colour);
