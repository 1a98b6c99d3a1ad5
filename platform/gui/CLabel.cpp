/*
 * Wraps a QLabel and keeps every look setting in members. Each setter stores its value and calls
 * Apply, which rebuilds palette, font, frame and cursor from all members at once, so settings made
 * in any order combine. An optional left unset leaves that part of the label's current palette or
 * font as it is. Clicking a link label opens its window text and then passes the click on.
 */
#include "platform/gui/CLabel.h"

#include <QLabel>

#include "platform/canvas/CanvasDevice.h"
#include "platform/core/Shell.h"
#include "platform/gui/qt/ControlColours.h"
#include "platform/gui/qt/QtPainterDevice.h"
#include "platform/gui/qt/WindowRecord.h"
#include "platform/gui/qt/WindowText.h"

CLabel& CLabel::SetBkColor(COLORREF colour) {
    // The colours the label already has leave it as it is, undrawn.
    if (m_background == colour && !m_transparent) return *this;
    m_background = colour;
    m_transparent = false;
    Apply();
    return *this;
}

CLabel& CLabel::SetTextColor(COLORREF colour) {
    // The same colour again returns without calling Apply.
    if (m_text == colour) return *this;
    m_text = colour;
    Apply();
    return *this;
}

// Goes through the window text, so a link label opens the new text.
CLabel& CLabel::SetText(LPCTSTR text) {
    SetWindowText(text);
    return *this;
}

CLabel& CLabel::SetFontBold(BOOL bold) {
    m_bold = bold != FALSE;
    Apply();
    return *this;
}

CLabel& CLabel::SetFontItalic(BOOL italic) {
    m_italic = italic != FALSE;
    Apply();
    return *this;
}

CLabel& CLabel::SetFontUnderline(BOOL underline) {
    m_underline = underline != FALSE;
    Apply();
    return *this;
}

CLabel& CLabel::SetFontSize(int points) {
    m_points = points;
    Apply();
    return *this;
}

CLabel& CLabel::SetFontName(LPCTSTR face) {
    m_face = face;
    Apply();
    return *this;
}

CLabel& CLabel::SetBorder(BOOL border) {
    m_border = border != FALSE;
    Apply();
    return *this;
}

CLabel& CLabel::SetSunken(BOOL sunken) {
    m_sunken = sunken != FALSE;
    Apply();
    return *this;
}

CLabel& CLabel::SetTransparent(BOOL transparent) {
    m_transparent = transparent != FALSE;
    Apply();
    return *this;
}

CLabel& CLabel::SetLink(BOOL link) {
    m_link = link != FALSE;
    Apply();
    return *this;
}

void CLabel::Apply() {
    auto* label = WidgetOf<QLabel>(m_hWnd);
    if (!label) return;
    KeepOwnColours(m_hWnd);
    QPalette palette = label->palette();
    if (m_text) palette.setColor(QPalette::WindowText, ToQColor(*m_text));
    if (m_background) palette.setColor(QPalette::Window, ToQColor(*m_background));
    label->setPalette(palette);
    // The background is filled only when a colour was set and the label is not transparent; the
    // colour stays stored, so SetTransparent(FALSE) brings it back.
    label->setAutoFillBackground(m_background.has_value() && !m_transparent);

    QFont font = label->font();
    if (!m_face.IsEmpty()) font.setFamily(QString::fromUtf8(InstalledFaceName(m_face)));
    // A size of 0 or less keeps the font's current size.
    if (m_points > 0) font.setPointSize(m_points);
    if (m_bold) font.setBold(*m_bold);
    if (m_italic) font.setItalic(*m_italic);
    // A link is always underlined; otherwise underline follows SetFontUnderline once it has been
    // called and is left untouched before.
    if (m_underline || m_link) font.setUnderline(m_link || *m_underline);
    label->setFont(font);
    m_hWnd->font.reset();

    // A sunken panel takes precedence when both sunken and border are on.
    if (m_sunken) label->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    else if (m_border) label->setFrameStyle(QFrame::Box | QFrame::Plain);
    label->setCursor(m_link ? Qt::PointingHandCursor : Qt::ArrowCursor);
}

void CLabel::OnLButtonDown(UINT flags, CPoint point) {
    // The target is read from the label's text at click time.
    if (m_link) ShellOpen(GetWindowText());
    CWnd::OnLButtonDown(flags, point);
}

const MessageMap* CLabel::GetMessageMap() const {
    static const MessageMap map(CStatic::GetMessageMap(), {
        ON_WM_LBUTTONDOWN(&CLabel::OnLButtonDown),
    });
    return &map;
}
