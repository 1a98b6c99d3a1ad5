/*
 * Measures a window's controls as their widgets lay them out and reports each layout problem as a
 * Fault carrying the window name, the control id and a description. ControlsOf gathers the child
 * controls with their geometry. TextAreaOf picks the rectangle a label or button draws its text
 * into, and CutText measures the text there in the widget's font, so FaultsOf and WrittenTextFault
 * share one measurement. FaultsOf checks text fit on hidden controls too, but checks overlaps only
 * among visible ones. PlacementFaultsOf compares the window's frame with the screen's available
 * area and with its owner's frame, and Describe turns a Fault into one report line.
 */
#include "LayoutCheck.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QFontMetrics>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QStyleOptionButton>

#include "platform/gui/qt/WindowRecord.h"
#include "platform/gui/qt/WindowText.h"

namespace layout_check {

namespace {

struct Control {
    HWND record;
    QRect rect;  // in the window's client coordinates
};

// True for group boxes and for static rectangles, frames and etched lines, which enclose or
// underline other controls by design. The two ranges rely on the Win32 SS_ constants being
// consecutive within each group.
bool IsFrame(const HWND__& record) {
    if (record.kind == WindowKind::Button) return (record.style & BS_TYPEMASK) == BS_GROUPBOX;
    if (record.kind != WindowKind::Static) return false;
    const DWORD kind = record.style & SS_TYPEMASK;
    return (kind >= SS_BLACKRECT && kind <= SS_WHITEFRAME) || (kind >= SS_ETCHEDHORZ && kind <= SS_ETCHEDFRAME);
}

// The controls of the window, pages of their own excepted: those a user sees now, or with the
// hidden ones too (a handler shows them when the offer asks for them).
std::vector<Control> ControlsOf(CWnd& window, bool withHidden) {
    std::vector<Control> controls;
    for (QObject* child : window.m_hWnd->widget->children()) {
        HWND record = HWND__::Of(child);
        // Dialog-kind children are embedded pages, which are checked as windows of their own.
        if (!record || record->kind == WindowKind::Dialog || (!withHidden && record->widget->isHidden())) continue;
        // A control with no area shows nothing, and its empty rectangle would intersect nothing
        // anyway.
        if (record->widget->width() <= 0 || record->widget->height() <= 0) continue;
        controls.push_back({record, record->widget->geometry()});
    }
    return controls;
}

// Where the text of a control goes, as its widget lays it out, and whether it wraps there.
struct TextArea {
    QRect rect;
    QString text;
    bool wraps = false;
    int alignment = Qt::AlignLeft | Qt::AlignTop;
};

std::optional<TextArea> LabelArea(QLabel& label, const QString& text) {
    if (!label.pixmap().isNull() || text.isEmpty()) return std::nullopt;
    // contentsRect already leaves out the frame; the margin is taken off on all four sides inside
    // it.
    QRect area = label.contentsRect().adjusted(label.margin(), label.margin(), -label.margin(), -label.margin());
    // A framed label keeps half an "x" free at the side it is aligned to.
    int indent = label.indent();
    // A negative indent means automatic. With a frame the text moves in by half an "x"; for
    // example, an advance of 8 with margin 0 gives an indent of 4.
    if (indent < 0 && label.frameWidth() > 0) indent = label.fontMetrics().horizontalAdvance(u'x') / 2 - label.margin();
    if (indent > 0) {
        if (label.alignment() & Qt::AlignLeft) area.setLeft(area.left() + indent);
        if (label.alignment() & Qt::AlignRight) area.setRight(area.right() - indent);
    }
    return TextArea{area, text, label.wordWrap(), static_cast<int>(label.alignment())};
}

std::optional<TextArea> ButtonArea(QAbstractButton& button, const HWND__& record, const QString& text) {
    if (text.isEmpty()) return std::nullopt;
    QStyleOptionButton option;
    option.initFrom(&button);
    option.text = text;
    option.icon = button.icon();
    option.iconSize = button.iconSize();
    // The style reports a different contents rectangle for each button kind. The default flag lets
    // it reserve the default button's extra frame, which narrows the area.
    QStyle::SubElement contents = QStyle::SE_PushButtonContents;
    if (qobject_cast<QCheckBox*>(&button)) contents = QStyle::SE_CheckBoxContents;
    else if (qobject_cast<QRadioButton*>(&button)) contents = QStyle::SE_RadioButtonContents;
    else if (auto* push = qobject_cast<QPushButton*>(&button); push && push->isDefault())
        option.features |= QStyleOptionButton::DefaultButton;
    QRect area = button.style()->subElementRect(contents, &option, &button);
    // Only push buttons wrap; a check box or radio button with BS_MULTILINE is still measured on
    // one line.
    const bool multiLine = contents == QStyle::SE_PushButtonContents && (record.style & BS_MULTILINE);
    if (multiLine) area.adjust(2, 2, -2, -2);  // as the multi-line button draws its caption
    // Mnemonic markers are stripped so that the "&" is not counted as drawn width.
    return TextArea{area, WithoutMnemonics(text), multiLine, Qt::AlignCenter};
}

// The text the control shows now, or the one given.
std::optional<TextArea> TextAreaOf(const HWND__& record, const std::optional<QString>& given) {
    if (auto* label = qobject_cast<QLabel*>(record.widget); label && record.kind == WindowKind::Static)
        return LabelArea(*label, given.value_or(label->text()));
    if (auto* button = qobject_cast<QAbstractButton*>(record.widget); button && record.kind == WindowKind::Button) {
        // An owner-drawn button paints its own text, so there is no style area to measure.
        if ((record.style & BS_TYPEMASK) == BS_OWNERDRAW) return std::nullopt;
        return ButtonArea(*button, record, given.value_or(button->text()));
    }
    return std::nullopt;
}

std::optional<std::string> CutText(const HWND__& record, const std::optional<QString>& given = std::nullopt) {
    const std::optional<TextArea> area = TextAreaOf(record, given);
    if (!area) return std::nullopt;
    const QFontMetrics metrics(record.widget->font());
    const int flags = area->alignment | (area->wraps ? Qt::TextWordWrap : 0);
    // The height of 100000 leaves wrapped text its full height instead of clipping it. For
    // example, text that wraps to two lines of 15 pixels in a 120-pixel-wide area measures 120 x
    // 30, and that is cut in a 23-pixel-high control.
    const QRect needed = metrics.boundingRect(QRect(0, 0, area->rect.width(), 100000), flags, area->text);
    // The text fits only when both its width and its height fit.
    if (needed.width() <= area->rect.width() && needed.height() <= area->rect.height()) return std::nullopt;
    return "\"" + area->text.toStdString() + "\" needs " + std::to_string(needed.width()) + " x " +
           std::to_string(needed.height()) + " pixels, has " + std::to_string(area->rect.width()) + " x " +
           std::to_string(area->rect.height());
}

std::optional<std::string> CutGroupCaption(const HWND__& record) {
    auto* group = qobject_cast<QGroupBox*>(record.widget);
    if (!group || group->title().isEmpty()) return std::nullopt;
    // The caption stands on the frame's top edge, between its corners.
    const int room = group->width() - 2 * group->fontMetrics().horizontalAdvance(u'x');
    const int needed = group->fontMetrics().horizontalAdvance(WithoutMnemonics(group->title()));
    if (needed <= room) return std::nullopt;
    return "caption \"" + group->title().toStdString() + "\" needs " + std::to_string(needed) + " pixels, has " +
           std::to_string(room);
}

std::string IdOf(const HWND__& record) { return std::to_string(static_cast<int>(record.id)); }

}  // namespace

std::vector<Fault> FaultsOf(CWnd& window, const std::string& name) {
    std::vector<Fault> faults;
    for (const Control& control : ControlsOf(window, true)) {
        const HWND__& record = *control.record;
        const int id = static_cast<int>(record.id);
        if (auto cut = CutText(record)) faults.push_back({name, id, "text cut: " + *cut});
        if (auto cut = CutGroupCaption(record)) faults.push_back({name, id, "text cut: " + *cut});
    }
    // Overlaps count only between controls a user sees now.
    const std::vector<Control> controls = ControlsOf(window, false);
    for (size_t i = 0; i < controls.size(); ++i) {
        const HWND__& record = *controls[i].record;
        const int id = static_cast<int>(record.id);
        if (IsFrame(record)) continue;
        for (size_t j = i + 1; j < controls.size(); ++j) {
            // With j above i, each pair is tested once. A frame on either side is skipped, and the
            // fault is filed under the first control, naming the second.
            if (IsFrame(*controls[j].record) || !controls[i].rect.intersects(controls[j].rect)) continue;
            faults.push_back({name, id, "lies across " + IdOf(*controls[j].record)});
        }
    }
    return faults;
}

std::optional<Fault> WrittenTextFault(CWnd& window, const std::string& name, int id, const CString& text) {
    CWnd* control = window.GetDlgItem(id);
    // A missing control becomes a fault rather than nothing, so a wrong id in a caller's list
    // cannot pass unnoticed.
    if (!control || !control->m_hWnd) return Fault{name, id, "has no such control for \"" + text.Utf8() + "\""};
    // The given text replaces the current one, so the control need not show it now.
    const std::optional<std::string> cut = CutText(*control->m_hWnd, ToQt(text));
    if (!cut) return std::nullopt;
    return Fault{name, id, "written text cut: " + *cut};
}

std::vector<Fault> PlacementFaultsOf(CWnd& window, const std::string& name, CWnd* owner) {
    std::vector<Fault> faults;
    const QWidget* widget = window.m_hWnd->widget;
    const QRect screen = widget->screen()->availableGeometry();
    const QRect frame = widget->frameGeometry();
    // Gives a phrase only when the frame goes past that edge. For example, a frame left of -12
    // against a screen left of 0 gives "12 px left of ".
    auto side = [](int outside, const char* where) {
        return outside > 0 ? std::to_string(outside) + " px " + where + " " : std::string();
    };
    if (!screen.contains(frame))
        faults.push_back({name, 0,
                          "opens outside the screen: " + side(screen.left() - frame.left(), "left of") +
                              side(frame.right() - screen.right(), "right of") +
                              side(screen.top() - frame.top(), "above") +
                              side(frame.bottom() - screen.bottom(), "below") + "its edge"});
    if (owner) {
        const QRect under = owner->m_hWnd->widget->frameGeometry();
        // The window is over its owner if either frame holds the other's centre. Both tests are
        // needed because a small dialog over a large owner need not cover the owner's centre.
        if (!frame.contains(under.center()) && !under.contains(frame.center()))
            faults.push_back({name, 0, "does not open over the window that opened it"});
    }
    return faults;
}

std::string Describe(const Fault& fault) {
    // A control of 0 stands for the window itself, so the line reads only "name: what".
    return fault.window + (fault.control ? " control " + std::to_string(fault.control) : std::string()) + ": " + fault.what;
}

}  // namespace layout_check
