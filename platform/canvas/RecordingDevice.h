// A drawing surface for tests: it paints nothing and records every drawing call, with fixed
// metrics so that tests can compute where a text must land.
//
// Metrics, for a font of em size h device pixels (whatever the face, weight or style):
//   every character advances h / 2 pixels (at least 1), tabs and blanks included;
//   ascent h, descent h / 4, line height (tmHeight) h + h / 4, internal leading h / 4,
//   no external leading, average character width h / 2, widest character h.
// Device: 600 pixels per inch both ways and a printable area of 4960 x 7016 pixels (A4 less a
// small margin) unless the constructor is told otherwise; a printer unless told otherwise.
#pragma once

#include <ostream>
#include <vector>

#include "platform/canvas/CanvasDevice.h"

struct CanvasRecord {
    enum class Kind { Text, Polyline, Polygon, Image, Reset };
    Kind kind = Kind::Text;
    // Text
    DeviceFont font;
    TextRun run;
    // Polyline, Polygon
    std::vector<POINT> points;
    DevicePen pen;
    DeviceBrush brush;
    // Image: the destination, the source part, and the image's size
    RECT dest;
    RECT source;
    SIZE imageSize;
    // Reset
    DEVMODE settings;
};

class RecordingDevice : public CanvasDevice {
public:
    RecordingDevice(int horzRes = 4960, int vertRes = 7016, int dpiX = 600, int dpiY = 600, bool printing = true);

    int GetDeviceCaps(int index) const override;
    bool IsPrinting() const override { return m_printing; }
    TEXTMETRIC GetTextMetrics(const DeviceFont& font) override;
    int GetTextWidth(const DeviceFont& font, std::string_view utf8) override;
    void DrawText(const DeviceFont& font, const TextRun& run) override;
    void DrawPolyline(std::span<const POINT> points, const DevicePen& pen) override;
    void DrawPolygon(std::span<const POINT> points, const DevicePen& pen, const DeviceBrush& brush) override;
    void DrawImage(const RECT& dest, const CanvasImage& image, const RECT& source) override;
    void ResetDevice(const DEVMODE& settings) override;

    const std::vector<CanvasRecord>& Records() const { return m_records; }
    std::vector<CanvasRecord> Records(CanvasRecord::Kind kind) const;
    std::vector<CanvasRecord> Texts() const { return Records(CanvasRecord::Kind::Text); }
    void Clear() { m_records.clear(); }

    // The advance of one character in a font of the given em size.
    static int CharWidth(int pixelHeight) { return pixelHeight / 2 > 0 ? pixelHeight / 2 : 1; }

private:
    int m_horzRes, m_vertRes, m_dpiX, m_dpiY;
    bool m_printing;
    std::vector<CanvasRecord> m_records;
};

// Readable values in test messages.
inline void PrintTo(const POINT& p, std::ostream* os) { *os << "(" << p.x << ", " << p.y << ")"; }
inline void PrintTo(const SIZE& s, std::ostream* os) { *os << s.cx << " x " << s.cy; }
inline void PrintTo(const RECT& r, std::ostream* os) {
    *os << "(" << r.left << ", " << r.top << ", " << r.right << ", " << r.bottom << ")";
}
