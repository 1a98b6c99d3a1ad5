#include "platform/gui/qt/DialogStyle.h"

#include <QImage>
#include <QPaintDevice>
#include <QPainter>
#include <QStyleFactory>
#include <QStyleOption>

#include <algorithm>
#include <cmath>

namespace {
// A tall scroll bar (a page's) is drawn in strips of this many rows. Qt's painter hands a fill of
// a hundred rows or more (the bar's groove) to a pool of threads, which it starts at the first such
// fill and wakes at each: far dearer than the drawing of a bar, and most of the painting of a start.
constexpr int kStripRows = 32;

bool Opaque(const QImage& picture) {
    for (int y = 0; y < picture.height(); ++y) {
        const auto* pixel = reinterpret_cast<const QRgb*>(picture.constScanLine(y));
        if (std::any_of(pixel, pixel + picture.width(), [](QRgb p) { return qAlpha(p) != 255; })) return false;
    }
    return true;
}
}  // namespace

DialogStyle::DialogStyle() : QProxyStyle(QStyleFactory::create(QStringLiteral("Fusion"))) {}

int DialogStyle::styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                           QStyleHintReturn* data) const {
    if (hint == SH_ComboBox_Popup) return 0;
    return QProxyStyle::styleHint(hint, option, widget, data);
}

void DialogStyle::drawComplexControl(ComplexControl control, const QStyleOptionComplex* option, QPainter* painter,
                                     const QWidget* widget) const {
    if (control == CC_ScrollBar && option && painter && DrawScrollBarInStrips(*option, *painter, widget)) return;
    QProxyStyle::drawComplexControl(control, option, painter, widget);
}

// Each strip is drawn by a painter of its own rows of one picture, so that nothing the style draws
// reaches beyond them; the picture is then laid on the bar strip by strip. A bar that leaves any
// pixel of the picture see-through is drawn straight instead, so the bar looks the same either way.
bool DialogStyle::DrawScrollBarInStrips(const QStyleOptionComplex& option, QPainter& painter,
                                        const QWidget* widget) const {
    const QRect& rect = option.rect;
    const qreal ratio = painter.device() ? painter.device()->devicePixelRatio() : 1;
    if (rect.height() < 3 * kStripRows || rect.isEmpty() || ratio != std::floor(ratio) ||
        painter.transform().type() > QTransform::TxTranslate)
        return false;
    const int scale = static_cast<int>(ratio);
    QImage picture(rect.size() * scale, QImage::Format_ARGB32_Premultiplied);
    picture.fill(Qt::transparent);
    for (int top = 0; top < rect.height(); top += kStripRows) {
        const int rows = std::min(kStripRows, rect.height() - top);
        QImage strip(picture.scanLine(top * scale), picture.width(), rows * scale, picture.bytesPerLine(),
                     picture.format());
        strip.setDevicePixelRatio(ratio);
        QPainter stripPainter(&strip);
        stripPainter.setRenderHints(painter.renderHints());
        stripPainter.setPen(painter.pen());
        stripPainter.setBrush(painter.brush());
        stripPainter.setFont(painter.font());
        stripPainter.setLayoutDirection(painter.layoutDirection());
        stripPainter.translate(-rect.left(), -rect.top() - top);
        QProxyStyle::drawComplexControl(CC_ScrollBar, &option, &stripPainter, widget);
    }
    if (!Opaque(picture)) return false;
    picture.setDevicePixelRatio(ratio);
    for (int top = 0; top < rect.height(); top += kStripRows) {
        const int rows = std::min(kStripRows, rect.height() - top);
        painter.drawImage(QPoint(rect.left(), rect.top() + top), picture,
                          QRect(0, top * scale, picture.width(), rows * scale));
    }
    return true;
}
