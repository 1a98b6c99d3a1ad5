/*
 * Makes the Qt label behind a static control and shapes it by the type bits of its style: an icon
 * named by the spec text, a text-less frame or rectangle, or an aligned plain-text label.
 * CreateStaticWidget picks the shape. WireStatic runs once the record exists and sets the text for
 * every kind except icons. SetIcon keeps the current icon handle as a property on the label, so
 * the next call can return it.
 */
#include "platform/gui/CStatic.h"

#include <QLabel>

#include "platform/core/Resources.h"
#include "platform/gui/qt/Icons.h"
#include "platform/gui/qt/WindowFactory.h"
#include "platform/gui/qt/WindowText.h"

namespace {

// The horizontal placement comes from the type bits and the vertical from SS_CENTERIMAGE. For
// example, SS_RIGHT with SS_CENTERIMAGE gives right and vertically centred, while plain SS_LEFT
// gives left and top.
Qt::Alignment AlignmentOf(DWORD style) {
    const DWORD kind = style & SS_TYPEMASK;
    Qt::Alignment alignment = kind == SS_CENTER ? Qt::AlignHCenter : kind == SS_RIGHT ? Qt::AlignRight : Qt::AlignLeft;
    return alignment | (style & SS_CENTERIMAGE ? Qt::AlignVCenter : Qt::AlignTop);
}

// The frames and rectangles a static can be instead of a text.
void ShapeFrame(QFrame* frame, DWORD kind) {
    switch (kind) {
    case SS_ETCHEDHORZ: frame->setFrameStyle(QFrame::HLine | QFrame::Sunken); break;
    case SS_ETCHEDVERT: frame->setFrameStyle(QFrame::VLine | QFrame::Sunken); break;
    case SS_ETCHEDFRAME: frame->setFrameStyle(QFrame::Box | QFrame::Sunken); break;
    default: frame->setFrameStyle(QFrame::Box | QFrame::Plain); break;
    }
}

// "#128": the icon of that resource number.
HICON IconNamed(const char* text) {
    const QString name = QString::fromUtf8(text);
    bool ok = false;
    // Only '#' followed by a number counts: "#7" gives 7, while "abc" or "#x" leave ok false and
    // yield nullptr.
    const uint id = name.startsWith(u'#') ? name.mid(1).toUInt(&ok) : 0;
    return ok ? LoadIconResource(id) : nullptr;
}

}  // namespace

QWidget* CreateStaticWidget(const ControlSpec& spec, QWidget* parent) {
    const DWORD kind = spec.style & SS_TYPEMASK;
    auto* label = new QLabel(parent);
    label->setTextFormat(Qt::PlainText);
    if (kind == SS_ICON) {
        if (HICON icon = IconNamed(spec.text)) label->setPixmap(IconOf(icon).pixmap(32, 32));
        return label;
    }
    if ((kind >= SS_BLACKRECT && kind <= SS_WHITEFRAME) || (kind >= SS_ETCHEDHORZ && kind <= SS_ETCHEDFRAME)) {
        ShapeFrame(label, kind);
        return label;
    }
    label->setAlignment(AlignmentOf(spec.style));
    label->setWordWrap(kind == SS_LEFT || kind == SS_CENTER || kind == SS_RIGHT);
    if (spec.style & SS_SUNKEN) label->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    else if (spec.style & WS_BORDER) label->setFrameStyle(QFrame::Box | QFrame::Plain);
    // An end ellipsis turns wrapping off again, overriding the choice made above, so the text
    // stays on one line.
    if (spec.style & SS_ENDELLIPSIS) label->setWordWrap(false);
    return label;
}

void WireStatic(HWND hwnd, const ControlSpec& spec) {
    const DWORD kind = spec.style & SS_TYPEMASK;
    if (kind != SS_ICON) SetWindowTextNow(hwnd, CString(spec.text));
}

BOOL CStatic::Create(LPCTSTR text, DWORD style, const RECT& rect, CWnd* parent, UINT id) {
    return CWnd::Create("Static", text, style, rect, parent, id);
}

HICON CStatic::SetIcon(HICON icon) {
    auto* label = WidgetOf<QLabel>(m_hWnd);
    if (!label) return nullptr;
    HICON previous = static_cast<HICON>(label->property("corvaIcon").value<void*>());
    label->setProperty("corvaIcon", QVariant::fromValue(static_cast<void*>(icon)));
    label->setPixmap(IconOf(icon).pixmap(32, 32));
    return previous;
}

int CStatic::GetTextHeight() const {
    const auto* label = m_hWnd ? qobject_cast<const QLabel*>(m_hWnd->widget) : nullptr;
    if (!label) return 0;
    // heightForWidth returns -1 when the label's height doesn't depend on its width, for example
    // with wrapping off; the size hint's height is used then.
    const int height = label->heightForWidth(label->width());
    return height >= 0 ? height : label->sizeHint().height();
}
