#include "platform/gui/qt/ControlColours.h"

#include <QAbstractButton>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

#include "platform/canvas/CDC.h"
#include "platform/canvas/RecordingDevice.h"
#include "platform/gui/qt/QtPainterDevice.h"

namespace {
const char* const kOwnColours = "corvaOwnColours";
const char* const kColoured = "corvaColoured";

bool IsReadOnlyEdit(const QWidget* widget) {
    if (auto* line = qobject_cast<const QLineEdit*>(widget)) return line->isReadOnly();
    if (auto* plain = qobject_cast<const QPlainTextEdit*>(widget)) return plain->isReadOnly();
    return false;
}

// The message a window's colours are asked with, and the window that answers; 0 for none.
UINT ColourMessage(HWND hwnd, HWND& asked) {
    asked = hwnd->Parent();
    switch (hwnd->kind) {
    case WindowKind::Dialog:
        asked = hwnd;
        return WM_CTLCOLORDLG;
    case WindowKind::Static:
        return WM_CTLCOLORSTATIC;
    case WindowKind::Button:
        return qobject_cast<QPushButton*>(hwnd->widget) ? WM_CTLCOLORBTN : WM_CTLCOLORSTATIC;
    case WindowKind::Edit:
        return IsReadOnlyEdit(hwnd->widget) || !hwnd->widget->isEnabled() ? WM_CTLCOLORSTATIC : WM_CTLCOLOREDIT;
    case WindowKind::ListBox:
        return WM_CTLCOLORLISTBOX;
    default:
        return 0;
    }
}

void SetColours(QWidget* widget, HWND hwnd, const QColor& text, const QColor* background) {
    QPalette palette = widget->palette();
    const bool edit = hwnd->kind == WindowKind::Edit || hwnd->kind == WindowKind::ListBox;
    for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive}) {
        palette.setColor(group, edit ? QPalette::Text : QPalette::WindowText, text);
        palette.setColor(group, QPalette::ButtonText, text);
        if (background) palette.setColor(group, edit ? QPalette::Base : QPalette::Window, *background);
    }
    // A disabled caption, check box or radio button keeps its window's ground; only its text greys.
    if (background && !edit) palette.setColor(QPalette::Disabled, QPalette::Window, *background);
    if (palette != widget->palette()) widget->setPalette(palette);
    const bool fill = background != nullptr && !edit;
    // A button fills its ground with the button colour; the colour its window gives is that of the
    // ground it stands on (around a push button's face, behind a check box), as for a caption.
    if (fill && widget->backgroundRole() != QPalette::Window) widget->setBackgroundRole(QPalette::Window);
    if (widget->autoFillBackground() != fill) widget->setAutoFillBackground(fill);
    widget->setProperty(kColoured, true);
}

void RestoreColours(QWidget* widget) {
    if (!widget->property(kColoured).toBool()) return;
    widget->setProperty(kColoured, false);
    widget->setPalette(QPalette());
    widget->setAutoFillBackground(false);
}

// A read-only edit its window leaves uncoloured shows the dialog's face behind its text, as the
// system draws one, so that a field that takes no input does not look like one that does.
void ShowFace(QWidget* widget) {
    QPalette palette;
    for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive})
        palette.setColor(group, QPalette::Base, palette.color(group, QPalette::Window));
    if (palette != widget->palette()) widget->setPalette(palette);
    if (widget->autoFillBackground()) widget->setAutoFillBackground(false);
    widget->setProperty(kColoured, true);
}
}  // namespace

void KeepOwnColours(HWND hwnd) { hwnd->widget->setProperty(kOwnColours, true); }

void PrepareEditColours(HWND hwnd) {
    if (hwnd->kind != WindowKind::Edit) return;
    if (IsReadOnlyEdit(hwnd->widget) || hwnd->widget->property(kColoured).toBool()) ApplyControlColours(hwnd);
}

void ApplyControlColours(HWND hwnd) {
    if (hwnd->widget->property(kOwnColours).toBool()) return;
    HWND asked = nullptr;
    const UINT message = ColourMessage(hwnd, asked);
    if (!message || !asked) return;
    RecordingDevice device(hwnd->widget->width(), hwnd->widget->height(), 96, 96, false);
    CDC dc(device);
    const auto brush = reinterpret_cast<HBRUSH>(
        ::SendMessage(asked, message, reinterpret_cast<WPARAM>(&dc), reinterpret_cast<LPARAM>(hwnd)));
    const COLORREF text = dc.GetTextColor();
    if (!brush && text == RGB(0, 0, 0)) {
        if (hwnd->kind == WindowKind::Edit && IsReadOnlyEdit(hwnd->widget)) ShowFace(hwnd->widget);
        else RestoreColours(hwnd->widget);
        return;
    }
    // A hollow brush or the transparent mode leaves the parent's background showing.
    const bool transparent = (brush && brush->IsHollow()) || (!brush && dc.GetBkMode() == TRANSPARENT);
    const QColor background = brush && !brush->IsHollow() ? ToQColor(brush->Colour()) : ToQColor(dc.GetBkColor());
    SetColours(hwnd->widget, hwnd, ToQColor(text), transparent || !brush ? nullptr : &background);
}
