#include "platform/gui/CXPGroupBox.h"

#include <QPaintEngine>
#include <QPainter>
#include <QPainterPath>

#include "platform/gui/qt/ControlColours.h"
#include "platform/gui/qt/KeyboardMark.h"
#include "platform/gui/qt/QtPainterDevice.h"
#include "platform/gui/qt/WindowRecord.h"
#include "platform/gui/qt/WindowText.h"

namespace {
constexpr qreal kRadius = 4;
// How far the rounded frame, its line and its corners reach into the box from its sides.
constexpr int kFrameReach = 6;
}  // namespace

CXPGroupBox& CXPGroupBox::SetStyle(Style style) {
    m_style = style;
    Repaint();
    return *this;
}

CXPGroupBox& CXPGroupBox::SetCaptionBackgroundColor(COLORREF colour) {
    m_caption = colour;
    Repaint();
    return *this;
}

CXPGroupBox& CXPGroupBox::SetBackgroundColor(COLORREF colour) {
    m_body = colour;
    Repaint();
    return *this;
}

CXPGroupBox& CXPGroupBox::SetCaptionTextColor(COLORREF colour) {
    m_captionText = colour;
    Repaint();
    return *this;
}

CXPGroupBox& CXPGroupBox::SetBorderColor(COLORREF colour) {
    m_border = colour;
    Repaint();
    return *this;
}

CXPGroupBox& CXPGroupBox::SetFontBold(BOOL bold) {
    m_bold = bold != FALSE;
    Repaint();
    return *this;
}

void CXPGroupBox::Repaint() {
    if (!m_hWnd) return;
    KeepOwnColours(m_hWnd);
    m_hWnd->widget->update();
}

void CXPGroupBox::OnPaint() {
    QWidget* widget = m_hWnd->widget;
    QPainter painter(widget);
    QFont font = widget->font();
    font.setBold(m_bold);
    const QFontMetrics metrics(font);
    // A check box over the band or the body draws its frame and mark to stand out against them.
    SetPaintedGround(*widget, ToQColor(m_body), ToQColor(m_caption), m_style == Window ? metrics.height() + 4 : 0);
    // A control over the body drawn again (a figure that changed) needs only the body's colour
    // under it: the caption, the frame and its corners lie outside the body's inner part.
    const QRect inner = widget->rect().adjusted(kFrameReach, metrics.height() + kFrameReach, -kFrameReach, -kFrameReach);
    const QRegion spots = painter.deviceTransform().inverted().map(painter.paintEngine()->systemClip());
    if (!spots.isEmpty() && inner.contains(spots.boundingRect())) {
        for (const QRect& spot : spots) painter.fillRect(spot, ToQColor(m_body));
        return;
    }
    painter.setRenderHint(QPainter::Antialiasing);
    const QString caption = WithoutMnemonics(ToQt(GetWindowText()));
    const QRectF frame = QRectF(widget->rect()).adjusted(0.5, 0.5, -0.5, -0.5);
    QPainterPath outline;
    outline.addRoundedRect(frame, kRadius, kRadius);
    painter.fillPath(outline, ToQColor(m_body));
    painter.setPen(QPen(ToQColor(m_border), 1));
    if (m_style == Window) {
        // The caption band: rounded at the top, square where it meets the body.
        const QRectF band(frame.left(), frame.top(), frame.width(), metrics.height() + 4);
        QPainterPath top;
        top.addRoundedRect(band, kRadius, kRadius);
        painter.fillPath(top, ToQColor(m_caption));
        painter.fillRect(band.adjusted(0, kRadius, 0, 0), ToQColor(m_caption));
        painter.drawPath(outline);
    } else {
        // The frame line runs through the middle of the caption.
        QPainterPath line;
        line.addRoundedRect(frame.adjusted(0, metrics.height() / 2.0, 0, 0), kRadius, kRadius);
        painter.drawPath(line);
    }
    painter.setFont(font);
    const QRectF text(frame.left() + 8, m_style == Window ? frame.top() + 2 : 0, metrics.horizontalAdvance(caption) + 4,
                      metrics.height());
    if (m_style == Frame) painter.fillRect(text, ToQColor(m_body));
    painter.setPen(ToQColor(m_captionText));
    painter.drawText(text.adjusted(2, 0, 0, 0), Qt::AlignLeft | Qt::AlignVCenter, caption);
}

const MessageMap* CXPGroupBox::GetMessageMap() const {
    static const MessageMap map(CButton::GetMessageMap(), {
        ON_WM_PAINT(&CXPGroupBox::OnPaint),
    });
    return &map;
}
