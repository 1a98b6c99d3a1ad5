#include "platform/gui/qt/WindowText.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QDateEdit>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextEdit>

#include "platform/canvas/CanvasDevice.h"
#include "platform/gui/qt/Icons.h"
#include "platform/gui/qt/RichText.h"

namespace {

void SetEditText(HWND hwnd, const CString& text) {
    {
        // The text the edit already holds is not set again: the edit is not redrawn, and its
        // caret and undo stay as they were.
        const QSignalBlocker block(hwnd->widget);
        if (auto* line = qobject_cast<QLineEdit*>(hwnd->widget)) {
            if (const QString shown = ToQt(text); line->text() != shown) {
                line->setText(shown);
                line->setCursorPosition(0);
            }
        } else if (auto* plain = qobject_cast<QPlainTextEdit*>(hwnd->widget)) {
            if (const QString shown = ToWidgetLines(text); plain->toPlainText() != shown) plain->setPlainText(shown);
        }
    }
    // An edit announces every change of its text, also one the program made, and also one that
    // left it as it was: the handlers may count on it.
    NotifyParent(hwnd, EN_UPDATE);
    NotifyParent(hwnd, EN_CHANGE);
}
}  // namespace

QString WithoutMnemonics(const QString& caption) {
    QString shown;
    shown.reserve(caption.size());
    for (qsizetype i = 0; i < caption.size(); ++i) {
        if (caption[i] == u'&' && i + 1 < caption.size()) ++i;
        else if (caption[i] == u'&') continue;
        shown += caption[i];
    }
    return shown;
}

QString ToWidgetLines(const CString& text) {
    QString lines = ToQt(text);
    lines.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    return lines;
}

CString FromWidgetLines(const QString& text) {
    QString lines = text;
    lines.replace(QLatin1String("\n"), QLatin1String("\r\n"));
    return FromQt(lines);
}

CString WindowText(HWND hwnd) {
    QWidget* w = hwnd->widget;
    switch (hwnd->kind) {
    case WindowKind::Button:
        if (auto* group = qobject_cast<QGroupBox*>(w)) return FromQt(group->title());
        if (auto* button = qobject_cast<QAbstractButton*>(w)) return FromQt(button->text());
        return CString();
    case WindowKind::Static:
        return hwnd->caption;
    case WindowKind::Edit:
        if (auto* line = qobject_cast<QLineEdit*>(w)) return FromQt(line->text());
        if (auto* plain = qobject_cast<QPlainTextEdit*>(w)) return FromWidgetLines(plain->toPlainText());
        return CString();
    case WindowKind::ComboBox:
        return FromQt(static_cast<QComboBox*>(w)->currentText());
    case WindowKind::RichEdit:
        return FromWidgetLines(static_cast<QTextEdit*>(w)->toPlainText());
    case WindowKind::DateTime:
        return FromQt(static_cast<QDateEdit*>(w)->text().trimmed());
    case WindowKind::Dialog:
    case WindowKind::Window:
        return FromQt(w->windowTitle());
    default:
        return CString();
    }
}

namespace {
// The controls beside the label that count as its neighbours: those its page shows (whether the
// page itself is shown now or not), not a frame the label stands in.
template <class Visit>
void ForEachNeighbour(const QLabel& label, Visit visit) {
    const QWidget* parent = label.parentWidget();
    if (!parent) return;
    for (const QObject* child : parent->children()) {
        const auto* sibling = qobject_cast<const QWidget*>(child);
        if (!sibling || sibling == &label || sibling->isWindow() || !sibling->isVisibleTo(parent)) continue;
        if (sibling->geometry().contains(label.geometry())) continue;
        visit(sibling->geometry());
    }
}

// Whether the place would cover a control beside the label or reach out of its parent.
bool CoversASibling(const QLabel& label, const QRect& place) {
    const QWidget* parent = label.parentWidget();
    if (!parent) return false;
    if (place.left() < 0 || place.right() >= parent->width()) return true;
    bool covers = false;
    ForEachNeighbour(label, [&](const QRect& neighbour) { covers = covers || neighbour.intersects(place); });
    return covers;
}

// The pixels the label may grow by to the left and to the right before it would cover a control
// of its row or reach out of its parent.
std::pair<int, int> RoomBeside(const QLabel& label) {
    const QRect place = label.geometry();
    int left = place.left(), right = label.parentWidget()->width() - 1 - place.right();
    ForEachNeighbour(label, [&](const QRect& neighbour) {
        if (neighbour.bottom() < place.top() || neighbour.top() > place.bottom()) return;
        if (neighbour.right() < place.left()) left = std::min(left, place.left() - neighbour.right() - 1);
        if (neighbour.left() > place.right()) right = std::min(right, neighbour.left() - place.right() - 1);
    });
    return {std::max(left, 0), std::max(right, 0)};
}

// The width a figure takes in the font: its advance, or the ink of its letters where that reaches
// further.
int FigureWidth(const QFont& font, const QString& text) {
    const QFontMetrics metrics(font);
    const QRect ink = metrics.boundingRect(QRect(0, 0, 1 << 20, 1 << 20), Qt::AlignLeft | Qt::AlignTop, text);
    return std::max(metrics.horizontalAdvance(text), ink.width());
}

// The font a step smaller, in the unit it is given in; false when it is as small as it goes.
bool Shrink(QFont& font) {
    if (font.pixelSize() > 0) {
        if (font.pixelSize() <= 2) return false;
        font.setPixelSize(font.pixelSize() - 1);
    } else {
        if (font.pointSizeF() <= 2) return false;
        font.setPointSizeF(font.pointSizeF() - 0.5);
    }
    return true;
}

// The font a label had before a figure was drawn smaller in it.
constexpr const char* kFigureFontProperty = "corvaFontBeforeFigure";

// A figure (a word of one line with a digit in it: an amount, "Díj:1.234") is never shown cut, and
// a label that grows for it covers no other control: a label too narrow for it grows, away from
// the side its text keeps to or else towards it; where both would cover a neighbour it takes the
// room its row leaves on both sides, and the figure is drawn smaller for what is still missing.
void WidenToShowFigure(QLabel& label) {
    if (const QVariant before = label.property(kFigureFontProperty); before.isValid()) {
        label.setFont(before.value<QFont>());
        label.setProperty(kFigureFontProperty, QVariant());
    }
    const QString text = label.text();
    const bool hasDigit = std::any_of(text.begin(), text.end(), [](QChar c) { return c >= u'0' && c <= u'9'; });
    if (!hasDigit || text.contains(u'\n') || text.contains(u' ')) return;
    // A framed label keeps half an x of room inside its frame unless told otherwise.
    const int indent = label.indent() >= 0 ? label.indent()
                       : label.frameWidth() > 0 ? label.fontMetrics().horizontalAdvance(u'x') / 2 : 0;
    const int missing = FigureWidth(label.font(), text) + indent - label.contentsRect().width();
    if (missing <= 0) return;
    const QRect place = label.geometry();
    const Qt::Alignment alignment = label.alignment();
    const int away = alignment & Qt::AlignRight ? missing : alignment & Qt::AlignHCenter ? (missing + 1) / 2 : 0;
    const QRect preferred = place.adjusted(-away, 0, missing - away, 0);
    const QRect other = place.adjusted(away - missing, 0, away, 0);
    if (!CoversASibling(label, preferred)) {
        label.setGeometry(preferred);
        return;
    }
    if (!CoversASibling(label, other)) {
        label.setGeometry(other);
        return;
    }
    // The side away from the text's own first, then the other.
    const auto [roomLeft, roomRight] = RoomBeside(label);
    int left = 0, right = 0;
    if (alignment & Qt::AlignRight) {
        left = std::min(missing, roomLeft);
        right = std::min(missing - left, roomRight);
    } else {
        right = std::min(missing, roomRight);
        left = std::min(missing - right, roomLeft);
    }
    label.setGeometry(place.adjusted(-left, 0, right, 0));
    const QFont own = label.font();
    QFont smaller = own;
    auto width = [&](const QFont& font) { return FigureWidth(font, text) + indent; };
    while (width(smaller) > label.contentsRect().width())
        if (!Shrink(smaller)) break;
    label.setFont(smaller);
    label.setProperty(kFigureFontProperty, QVariant::fromValue(own));
}
}  // namespace

void SetWindowTextNow(HWND hwnd, const CString& text) {
    QWidget* w = hwnd->widget;
    switch (hwnd->kind) {
    case WindowKind::Button:
        if (auto* group = qobject_cast<QGroupBox*>(w)) group->setTitle(ToQt(text));
        else if (auto* button = qobject_cast<QAbstractButton*>(w)) button->setText(ToQt(text));
        break;
    case WindowKind::Static: {
        hwnd->caption = text;
        const QString caption = ToQt(text);
        if (auto* label = qobject_cast<QLabel*>(w)) {
            label->setText(hwnd->style & SS_NOPREFIX ? caption : WithoutMnemonics(caption));
            WidenToShowFigure(*label);
        }
        break;
    }
    case WindowKind::Edit:
        SetEditText(hwnd, text);
        break;
    case WindowKind::ComboBox:
        if (auto* combo = static_cast<QComboBox*>(w); combo->isEditable()) combo->setEditText(ToQt(text));
        break;
    case WindowKind::RichEdit:
        SetRichText(hwnd, text);
        break;
    case WindowKind::Dialog:
    case WindowKind::Window:
        w->setWindowTitle(ToQt(text));
        break;
    default:
        break;
    }
}

QFont ToQFont(const LOGFONT& logFont, const QFont& base) {
    QFont font(base);
    if (!logFont.lfFaceName.IsEmpty()) font.setFamily(QString::fromUtf8(InstalledFaceName(logFont.lfFaceName)));
    if (logFont.lfHeight < 0) font.setPixelSize(-logFont.lfHeight);
    // A positive height is the character cell; the em is about seven eighths of it.
    if (logFont.lfHeight > 0) font.setPixelSize(std::max(1, static_cast<int>(std::lround(logFont.lfHeight * 7.0 / 8.0))));
    font.setBold(logFont.lfWeight >= 600);
    font.setItalic(logFont.lfItalic != 0);
    font.setUnderline(logFont.lfUnderline != 0);
    font.setStrikeOut(logFont.lfStrikeOut != 0);
    return font;
}

LOGFONT ToLogFont(const QFont& font) {
    LOGFONT logFont;
    const int pixels = font.pixelSize() > 0 ? font.pixelSize() : static_cast<int>(std::lround(font.pointSizeF() * 96.0 / 72.0));
    logFont.lfHeight = -pixels;
    logFont.lfWeight = font.bold() ? 700 : 400;
    logFont.lfItalic = font.italic() ? 1 : 0;
    logFont.lfUnderline = font.underline() ? 1 : 0;
    logFont.lfStrikeOut = font.strikeOut() ? 1 : 0;
    logFont.lfFaceName = FromQt(font.family());
    return logFont;
}

CFont& WindowFont(HWND hwnd) {
    if (!hwnd->font) {
        const LOGFONT logFont = ToLogFont(hwnd->widget->font());
        hwnd->font.emplace();
        hwnd->font->CreateFontIndirect(&logFont);
    }
    return *hwnd->font;
}

void SetWindowFont(HWND hwnd, const CFont& font) {
    hwnd->font = font;
    hwnd->widget->setFont(ToQFont(font.GetLogFont(), QApplication::font()));
}

HICON SetWindowIcon(HWND hwnd, HICON icon, bool big) {
    const char* property = big ? "corvaBigIcon" : "corvaSmallIcon";
    HICON previous = static_cast<HICON>(hwnd->widget->property(property).value<void*>());
    hwnd->widget->setProperty(property, QVariant::fromValue(static_cast<void*>(icon)));
    if (icon && hwnd->widget->isWindow()) hwnd->widget->setWindowIcon(IconOf(icon));
    return previous;
}
