/*
 * Carries the canvas's device calls onto Qt. Pens, rectangles, colours and fonts are translated on
 * each call, and text is measured with QFontMetrics on the measuring device. Every drawing call
 * returns at once while the painter is null, so the same object can serve for measuring alone. The
 * metrics answer GetDeviceCaps and IsPrinting.
 */
#include "platform/gui/qt/QtPainterDevice.h"

#include <QFontMetrics>
#include <QImage>
#include <QPolygon>

namespace {

// Any style other than the three dashed or dotted kinds, PS_DOT and PS_NULL draws as a solid line,
// unknown values included.
Qt::PenStyle PenStyleOf(int style) {
    switch (style) {
    case PS_DASH: return Qt::DashLine;
    case PS_DOT: return Qt::DotLine;
    case PS_DASHDOT: return Qt::DashDotLine;
    case PS_DASHDOTDOT: return Qt::DashDotDotLine;
    case PS_NULL: return Qt::NoPen;
    default: return Qt::SolidLine;
    }
}

// Qt's default square caps would stretch each end by half the pen width; flat caps end the line at
// its points.
QPen ToQPen(const DevicePen& pen) {
    QPen qpen(ToQColor(pen.colour));
    qpen.setStyle(PenStyleOf(pen.style));
    qpen.setWidth(pen.width);  // 0: the thinnest line the device draws
    qpen.setCapStyle(Qt::FlatCap);
    qpen.setJoinStyle(Qt::MiterJoin);
    return qpen;
}

QPolygon ToQPolygon(std::span<const POINT> points) {
    QPolygon polygon;
    polygon.reserve(static_cast<int>(points.size()));
    for (const POINT& p : points) polygon << QPoint(p.x, p.y);
    return polygon;
}

// RECT's right and bottom are exclusive, so {10, 20, 30, 25} becomes a 20 by 5 rectangle at (10,
// 20).
QRect ToQRect(const RECT& r) { return QRect(r.left, r.top, r.right - r.left, r.bottom - r.top); }

}  // namespace

QColor ToQColor(COLORREF colour) { return QColor(GetRValue(colour), GetGValue(colour), GetBValue(colour)); }

QtPainterDevice::QtPainterDevice(QPaintDevice* measuring, QPainter* painter, const Metrics& metrics)
    : m_measuring(measuring), m_painter(painter), m_metrics(metrics) {}

// Any index other than these four answers 0.
int QtPainterDevice::GetDeviceCaps(int index) const {
    switch (index) {
    case HORZRES: return m_metrics.horzRes;
    case VERTRES: return m_metrics.vertRes;
    case LOGPIXELSX: return m_metrics.dpiX;
    case LOGPIXELSY: return m_metrics.dpiY;
    default: return 0;
    }
}

// Weights of 600 and above become bold and all lower weights normal. The pixel height is raised to
// at least 1. With kerning off, a string's width does not depend on which letters stand next to
// each other.
QFont QtPainterDevice::ToQFont(const DeviceFont& font) const {
    QFont qfont(QString::fromUtf8(InstalledFaceName(font.faceName)));
    qfont.setPixelSize(std::max(font.pixelHeight, 1));
    qfont.setWeight(font.weight >= 600 ? QFont::Bold : QFont::Normal);
    qfont.setItalic(font.italic);
    qfont.setUnderline(font.underline);
    qfont.setStrikeOut(font.strikeOut);
    qfont.setKerning(false);
    qfont.setHintingPreference(QFont::PreferNoHinting);
    return qfont;
}

// Height is ascent plus descent, and internal leading is the part of it above the requested pixel
// height, never negative. A 16-pixel font with ascent 15 and descent 4 gives height 19 and
// internal leading 3.
TEXTMETRIC QtPainterDevice::GetTextMetrics(const DeviceFont& font) {
    const QFontMetrics metrics(ToQFont(font), m_measuring);
    TEXTMETRIC tm;
    tm.tmAscent = metrics.ascent();
    tm.tmDescent = metrics.descent();
    tm.tmHeight = metrics.ascent() + metrics.descent();
    tm.tmInternalLeading = std::max(0, static_cast<int>(tm.tmHeight) - std::max(font.pixelHeight, 1));
    tm.tmExternalLeading = std::max(0, metrics.leading());
    tm.tmAveCharWidth = metrics.averageCharWidth();
    tm.tmMaxCharWidth = metrics.maxWidth();
    tm.tmWeight = font.weight;
    return tm;
}

int QtPainterDevice::GetTextWidth(const DeviceFont& font, std::string_view utf8) {
    const QFontMetrics metrics(ToQFont(font), m_measuring);
    return metrics.horizontalAdvance(QString::fromUtf8(utf8.data(), static_cast<int>(utf8.size())));
}

// The run is drawn in a frame moved to its origin, with the text's top at the origin and its
// baseline one ascent below. Save and restore keep the clip, translation and rotation out of later
// calls. The opaque background spans the text's advance by its height, in the rotated frame.
void QtPainterDevice::DrawText(const DeviceFont& font, const TextRun& run) {
    if (!m_painter) return;
    const QFont qfont = ToQFont(font);
    const QFontMetrics metrics(qfont, m_measuring);
    const QString text = QString::fromUtf8(run.text.GetString(), run.text.ByteLength());
    m_painter->save();
    if (run.clipped) m_painter->setClipRect(ToQRect(run.clip));
    m_painter->translate(run.origin.x, run.origin.y);
    // Escapement is in tenths of a degree, counter-clockwise, while Qt rotates clockwise on a
    // y-down device. For example, 900 becomes -90 degrees, so the text runs upward.
    if (font.escapement != 0) m_painter->rotate(-font.escapement / 10.0);
    if (run.opaque)
        m_painter->fillRect(QRect(0, 0, metrics.horizontalAdvance(text), metrics.ascent() + metrics.descent()),
                            ToQColor(run.background));
    m_painter->setFont(qfont);
    m_painter->setPen(ToQColor(run.colour));
    m_painter->drawText(QPoint(0, metrics.ascent()), text);
    m_painter->restore();
}

// A null pen draws nothing here, whereas DrawPolygon still fills with its brush.
void QtPainterDevice::DrawPolyline(std::span<const POINT> points, const DevicePen& pen) {
    if (!m_painter || pen.style == PS_NULL) return;
    m_painter->save();
    m_painter->setPen(ToQPen(pen));
    m_painter->drawPolyline(ToQPolygon(points));
    m_painter->restore();
}

void QtPainterDevice::DrawPolygon(std::span<const POINT> points, const DevicePen& pen, const DeviceBrush& brush) {
    if (!m_painter) return;
    m_painter->save();
    m_painter->setPen(pen.style == PS_NULL ? QPen(Qt::NoPen) : ToQPen(pen));
    m_painter->setBrush(brush.hollow ? QBrush(Qt::NoBrush) : QBrush(ToQColor(brush.colour)));
    m_painter->drawPolygon(ToQPolygon(points));
    m_painter->restore();
}

// The pixels are read as rows of exactly width times three bytes, without padding. QImage uses
// that buffer without copying it. The source rectangle picks the part that is scaled into dest.
void QtPainterDevice::DrawImage(const RECT& dest, const CanvasImage& image, const RECT& source) {
    if (!m_painter || image.width <= 0 || image.height <= 0) return;
    const QImage picture(image.rgb.data(), image.width, image.height, image.width * 3, QImage::Format_RGB888);
    m_painter->drawImage(ToQRect(dest), picture, ToQRect(source));
}

// Without a callback from OnReset, the settings are dropped.
void QtPainterDevice::ResetDevice(const DEVMODE& settings) {
    if (m_reset) m_reset(settings);
}
