/*
 * Works out where the keyboard is and how to mark it. Contrast helpers pick a mark colour that
 * stands out against the colour found under a control. The KeyboardUse filter records in file-wide
 * state whether the latest press was a key and why focus last moved, and the accessor functions
 * read that state. The dotted-mark drawing and the list helpers let item views select and outline
 * their current row.
 */
#include "platform/gui/qt/KeyboardMark.h"

#include <algorithm>
#include <cmath>

#include <QFocusEvent>
#include <QItemSelectionModel>
#include <QPainter>
#include <QVariant>
#include <QWidget>

#include "platform/gui/KeyState.h"

// Each channel is linearised from 0–255, then weighted into a luminance; the ratio is (lighter +
// 0.05) / (darker + 0.05), so black on white gives 1.05 / 0.05 = 21.
double ContrastRatio(const QColor& a, const QColor& b) {
    const auto luminance = [](const QColor& c) {
        const auto channel = [](int value) {
            const double s = value / 255.0;
            return s <= 0.03928 ? s / 12.92 : std::pow((s + 0.055) / 1.055, 2.4);
        };
        return 0.2126 * channel(c.red()) + 0.7152 * channel(c.green()) + 0.0722 * channel(c.blue());
    };
    const double la = luminance(a);
    const double lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// On a tie between black and white, black is chosen because the comparison is >=.
QColor MarkColourOn(const QColor& ground, const QColor& preferred) {
    if (ContrastRatio(preferred, ground) >= 3) return preferred;
    const QColor black(Qt::black);
    const QColor white(Qt::white);
    return ContrastRatio(black, ground) >= ContrastRatio(white, ground) ? black : white;
}

namespace {
constexpr char kGroundBody[] = "corvaGroundBody";
constexpr char kGroundBand[] = "corvaGroundBand";
constexpr char kGroundBandHeight[] = "corvaGroundBandHeight";
}  // namespace

void SetPaintedGround(QWidget& widget, const QColor& body, const QColor& band, int bandHeight) {
    widget.setProperty(kGroundBody, body);
    widget.setProperty(kGroundBand, band);
    widget.setProperty(kGroundBandHeight, bandHeight);
}

// Search order: the control's own autofilled background, then siblings under its centre, then the
// parent's background role.
QColor GroundOf(const QWidget& control) {
    if (control.autoFillBackground()) return control.palette().color(control.backgroundRole());
    const QWidget* parent = control.parentWidget();
    if (!parent) return control.palette().color(QPalette::Window);
    const QPoint middle = control.geometry().center();
    const QObjectList& siblings = parent->children();
    // The siblings below the control, the nearest first.
    auto below = std::find(siblings.rbegin(), siblings.rend(), &control);
    // If the control is missing from its parent's child list, the loop starts at rend and never
    // runs, so the parent's colour is returned. Otherwise it walks the siblings that come before
    // the control in that list.
    for (auto it = below == siblings.rend() ? below : below + 1; it != siblings.rend(); ++it) {
        const auto* sibling = qobject_cast<const QWidget*>(*it);
        if (!sibling || sibling->isHidden() || !sibling->geometry().contains(middle)) continue;
        if (const QVariant body = sibling->property(kGroundBody); body.isValid()) {
            // The band is the top strip of the sibling. With no band height set, toInt gives 0 and
            // the body colour is always used.
            const bool onBand = middle.y() - sibling->y() < sibling->property(kGroundBandHeight).toInt();
            return onBand ? sibling->property(kGroundBand).value<QColor>() : body.value<QColor>();
        }
        if (sibling->autoFillBackground()) return sibling->palette().color(sibling->backgroundRole());
    }
    return parent->palette().color(parent->backgroundRole());
}

bool ShowsKeyboardFocus(const QWidget& widget) {
    return widget.hasFocus() && widget.window()->testAttribute(Qt::WA_KeyboardFocusChange);
}

namespace {
// These are written only by KeyboardUse::eventFilter, so they change only while that filter is
// installed.
bool g_lastPressWasAKey = false;
Qt::FocusReason g_lastFocusReason = Qt::OtherFocusReason;
}  // namespace

bool KeyboardUse::eventFilter(QObject* receiver, QEvent* event) {
    switch (event->type()) {
    case QEvent::KeyPress: g_lastPressWasAKey = true; break;
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick: g_lastPressWasAKey = false; break;
    case QEvent::FocusIn: g_lastFocusReason = static_cast<QFocusEvent*>(event)->reason(); break;
    case QEvent::Show:
        // Before its first paint: a dialog opened by Space on a button, a question after Enter.
        if (auto* widget = qobject_cast<QWidget*>(receiver); widget && widget->isWindow() && g_lastPressWasAKey)
            ShowKeyboardFocusIn(*widget);
        break;
    default: break;
    }
    // Returning false lets every event reach its receiver; the filter only watches.
    return false;
}

bool LastPressWasAKey() { return g_lastPressWasAKey; }

void ForgetThePresses() { g_lastPressWasAKey = false; }

Qt::FocusReason LastFocusReason() { return g_lastFocusReason; }

void ShowKeyboardFocusIn(QWidget& window) {
    QWidget* top = window.window();
    // The attribute is set once; returning early avoids repainting again.
    if (top->testAttribute(Qt::WA_KeyboardFocusChange)) return;
    top->setAttribute(Qt::WA_KeyboardFocusChange);
    // The focus widget is repainted so its mark shows now, not at its next paint.
    if (QWidget* focus = top->focusWidget()) focus->update();
}

void DrawKeyboardMark(QPainter& painter, const QRect& area, const QColor& colour) {
    // Areas smaller than 2×2 get no mark.
    if (area.width() < 2 || area.height() < 2) return;
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, false);
    // Pen width 0 is a one-pixel cosmetic pen. Shrinking the rectangle by 1 keeps the outline
    // inside the area, since drawRect puts the right and bottom edges one pixel past the
    // rectangle.
    QPen pen(colour, 0);
    pen.setDashPattern({1, 1});
    painter.setPen(pen);
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(area.adjusted(0, 0, -1, -1));
    painter.restore();
}

bool SelectMarkedRow(QAbstractItemView& view, const QKeyEvent& event) {
    if (event.key() != Qt::Key_Up && event.key() != Qt::Key_Down) return false;
    // Any modifier other than the keypad flag leaves the key to the view.
    if (event.modifiers() & ~Qt::KeypadModifier) return false;
    QItemSelectionModel* selection = view.selectionModel();
    // If something is already selected, this returns false so the view steps from the selection as
    // usual.
    if (!selection || !view.model() || view.selectionMode() == QAbstractItemView::NoSelection ||
        selection->hasSelection())
        return false;
    QModelIndex row = view.currentIndex();
    if (!row.isValid()) row = view.model()->index(0, 0, view.rootIndex());
    if (!row.isValid()) return false;
    selection->setCurrentIndex(row, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    view.scrollTo(row);
    return true;
}

void MarkCurrentRow(QAbstractItemView& view) {
    const QModelIndex current = view.currentIndex();
    if (!current.isValid() || !ShowsKeyboardFocus(view)) return;
    QRect row = view.visualRect(current);
    // The row is widened to the full viewport so the mark spans every column.
    row.setLeft(0);
    row.setRight(view.viewport()->width() - 1);
    const bool selected = view.selectionModel() && view.selectionModel()->isSelected(current);
    QPainter painter(view.viewport());
    // On a selected row the highlighted-text colour is used, so the mark stands out against the
    // highlight.
    DrawKeyboardMark(painter, row, view.palette().color(selected ? QPalette::HighlightedText : QPalette::Text));
}
