/*
 * Gives a Qt push button the icon and colour behaviour of CButtonST. SetIcon loads an icon,
 * derives an "away" copy (the same, greyed or darkened) and hands both to a HoverIcons filter
 * owned by the button, which swaps them on Enter and Leave. The flat, border, transparent and
 * colour setters only record state in members and call Apply. Apply rebuilds the whole style sheet
 * from that state every time, so the setters can be called in any order.
 */
#include "platform/gui/CButtonST.h"

#include <QEvent>
#include <QPushButton>

#include "platform/gui/qt/ControlColours.h"
#include "platform/gui/qt/Icons.h"
#include "platform/gui/qt/WindowRecord.h"

namespace {

// An unset colour gives an empty string, so the rule built in Apply leaves that property out and
// the style's default stays.
QString Css(const std::optional<COLORREF>& colour) {
    return colour ? QStringLiteral("rgb(%1,%2,%3)").arg(GetRValue(*colour)).arg(GetGValue(*colour)).arg(GetBValue(*colour))
                  : QString();
}

// With kind BTNST_AUTO_GRAY each pixel becomes its grey level; any other kind scales each colour
// channel to three quarters, so 200 becomes 150. Alpha is kept in both cases, so transparent edges
// stay transparent.
QPixmap Derived(const QPixmap& pixmap, int kind) {
    // Converting to ARGB32 makes every scan line an array of QRgb, which the loop below writes in
    // place.
    QImage image = pixmap.toImage().convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < image.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            const QRgb p = line[x];
            if (kind == CButtonST::BTNST_AUTO_GRAY) {
                const int grey = qGray(p);
                line[x] = qRgba(grey, grey, grey, qAlpha(p));
            } else {
                line[x] = qRgba(qRed(p) * 3 / 4, qGreen(p) * 3 / 4, qBlue(p) * 3 / 4, qAlpha(p));
            }
        }
    }
    return QPixmap::fromImage(image);
}

// Shows the "in" icon while the pointer is over the button, the "out" icon otherwise.
class HoverIcons : public QObject {
public:
    static constexpr const char* kName = "corvaHoverIcons";

    // Parented to the button, so it is deleted with it; the fixed object name lets SetIcon find it
    // again and replace it.
    HoverIcons(QPushButton* button, QIcon in, QIcon out) : QObject(button), m_in(std::move(in)), m_out(std::move(out)) {
        setObjectName(kName);
        button->setIcon(m_out);
        button->installEventFilter(this);
    }
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Enter) static_cast<QPushButton*>(watched)->setIcon(m_in);
        if (event->type() == QEvent::Leave) static_cast<QPushButton*>(watched)->setIcon(m_out);
        // Returning false lets the button still handle Enter and Leave itself.
        return false;
    }

private:
    QIcon m_in;
    QIcon m_out;
};

}  // namespace

DWORD CButtonST::SetIcon(int iconId, int outIcon) {
    auto* button = WidgetOf<QPushButton>(m_hWnd);
    HICON icon = LoadIconResource(static_cast<UINT>(iconId));
    if (!button || !icon) return BTNST_INVALIDRESOURCE;
    const QIcon in = IconOf(icon);
    const QSize size(32, 32);
    // The derived icon is made from a 32 by 32 pixmap of the loaded one.
    const QIcon out = outIcon == BTNST_SAME ? in : QIcon(Derived(in.pixmap(size), outIcon));
    // Deletes the filter of an earlier call first, so only one filter swaps icons; when there is
    // none, the deleted pointer is null and nothing happens.
    delete button->findChild<QObject*>(HoverIcons::kName, Qt::FindDirectChildrenOnly);
    new HoverIcons(button, in, out);
    // Leaves 3 pixels of margin on each side and caps each side at 32: a 30 by 40 button gets a 24
    // by 32 icon.
    button->setIconSize(QSize(std::min(button->width() - 6, 32), std::min(button->height() - 6, 32)));
    return BTNST_OK;
}

// The repaint flag is not read; Apply restyles the button at once.
DWORD CButtonST::SetFlat(BOOL flat, BOOL) {
    m_flat = flat != FALSE;
    Apply();
    return BTNST_OK;
}

DWORD CButtonST::DrawBorder(BOOL enable, BOOL) {
    m_border = enable != FALSE;
    Apply();
    return BTNST_OK;
}

DWORD CButtonST::DrawTransparent(BOOL) {
    m_transparent = true;
    Apply();
    return BTNST_OK;
}

DWORD CButtonST::SetColor(BYTE index, COLORREF colour, BOOL) {
    // An index outside the six colour slots is refused and nothing changes.
    if (index >= BTNST_MAX_COLORS) return BTNST_INVALIDRESOURCE;
    m_colours[index] = colour;
    Apply();
    return BTNST_OK;
}

DWORD CButtonST::EnableBalloonTooltip() { return BTNST_OK; }

void CButtonST::SetTooltipText(LPCTSTR text, BOOL activate) {
    // When activate is FALSE the tool tip is cleared.
    if (auto* button = WidgetOf<QPushButton>(m_hWnd)) button->setToolTip(activate ? ToQt(text) : QString());
}

void CButtonST::Apply() {
    auto* button = WidgetOf<QPushButton>(m_hWnd);
    if (!button) return;
    KeepOwnColours(m_hWnd);
    // Only a flat button with its border turned off loses the border; a flat button with the
    // border on still gets the grey 1px line.
    const QString border = m_flat && !m_border ? QStringLiteral("none") : QStringLiteral("1px solid rgb(120,120,120)");
    auto rule = [](const QString& background, const QString& text) {
        QString css;
        if (!background.isEmpty()) css += QStringLiteral("background-color:%1;").arg(background);
        if (!text.isEmpty()) css += QStringLiteral("color:%1;").arg(text);
        return css;
    };
    // Transparent replaces the away colours entirely, while the hover and focus colours still
    // apply.
    const QString out = m_transparent ? QStringLiteral("background:transparent;") : rule(Css(m_colours[BTNST_COLOR_BK_OUT]), Css(m_colours[BTNST_COLOR_FG_OUT]));
    const QString in = rule(Css(m_colours[BTNST_COLOR_BK_IN]), Css(m_colours[BTNST_COLOR_FG_IN]));
    const QString focus = rule(Css(m_colours[BTNST_COLOR_BK_FOCUS]), Css(m_colours[BTNST_COLOR_FG_FOCUS]));
    button->setFlat(m_flat);
    button->setStyleSheet(QStringLiteral("QPushButton{border:%1;border-radius:2px;%2} QPushButton:hover{%3} QPushButton:focus{%4}")
                              .arg(border, out, in, focus));
}
