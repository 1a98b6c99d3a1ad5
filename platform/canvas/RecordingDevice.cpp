/*
 * Implements the test surface. Device caps come from the constructor's values, and metrics and
 * widths are computed from the em size alone. Each drawing call and each reset is appended as one
 * CanvasRecord to a list in call order, which tests read back whole or filtered by kind.
 */
#include "platform/canvas/RecordingDevice.h"

#include "platform/core/CodePage1250.h"

RecordingDevice::RecordingDevice(int horzRes, int vertRes, int dpiX, int dpiY, bool printing)
    : m_horzRes(horzRes), m_vertRes(vertRes), m_dpiX(dpiX), m_dpiY(dpiY), m_printing(printing) {}

int RecordingDevice::GetDeviceCaps(int index) const {
    switch (index) {
        case HORZRES: return m_horzRes;
        case VERTRES: return m_vertRes;
        case LOGPIXELSX: return m_dpiX;
        case LOGPIXELSY: return m_dpiY;
        default: return 0;
    }
}

// For example, pixelHeight 20 gives ascent 20, descent and internal leading 5, tmHeight 25 and
// average width 10. Integer division makes pixelHeight 3 give descent 0 and tmHeight 3.
TEXTMETRIC RecordingDevice::GetTextMetrics(const DeviceFont& font) {
    int h = font.pixelHeight;
    TEXTMETRIC tm;
    tm.tmAscent = h;
    tm.tmDescent = h / 4;
    tm.tmHeight = h + h / 4;
    tm.tmInternalLeading = h / 4;
    tm.tmAveCharWidth = CharWidth(h);
    tm.tmMaxCharWidth = h;
    tm.tmWeight = font.weight;
    return tm;
}

// The width is the character count times CharWidth, so at pixelHeight 20 a five-character text is
// 50 pixels wide; blanks and tabs count like any other character.
int RecordingDevice::GetTextWidth(const DeviceFont& font, std::string_view utf8) {
    return static_cast<int>(utf8::CharCount(utf8)) * CharWidth(font.pixelHeight);
}

void RecordingDevice::DrawText(const DeviceFont& font, const TextRun& run) {
    CanvasRecord r;
    r.kind = CanvasRecord::Kind::Text;
    r.font = font;
    r.run = run;
    m_records.push_back(std::move(r));
}

void RecordingDevice::DrawPolyline(std::span<const POINT> points, const DevicePen& pen) {
    CanvasRecord r;
    r.kind = CanvasRecord::Kind::Polyline;
    r.points.assign(points.begin(), points.end());
    r.pen = pen;
    m_records.push_back(std::move(r));
}

void RecordingDevice::DrawPolygon(std::span<const POINT> points, const DevicePen& pen, const DeviceBrush& brush) {
    CanvasRecord r;
    r.kind = CanvasRecord::Kind::Polygon;
    r.points.assign(points.begin(), points.end());
    r.pen = pen;
    r.brush = brush;
    m_records.push_back(std::move(r));
}

// Only the image's size is kept, not its pixels.
void RecordingDevice::DrawImage(const RECT& dest, const CanvasImage& image, const RECT& source) {
    CanvasRecord r;
    r.kind = CanvasRecord::Kind::Image;
    r.dest = dest;
    r.source = source;
    r.imageSize = {image.width, image.height};
    m_records.push_back(std::move(r));
}

void RecordingDevice::ResetDevice(const DEVMODE& settings) {
    CanvasRecord r;
    r.kind = CanvasRecord::Kind::Reset;
    r.settings = settings;
    m_records.push_back(std::move(r));
}

// Matching records are copied in the order they were drawn.
std::vector<CanvasRecord> RecordingDevice::Records(CanvasRecord::Kind kind) const {
    std::vector<CanvasRecord> out;
    for (const CanvasRecord& r : m_records)
        if (r.kind == kind) out.push_back(r);
    return out;
}
