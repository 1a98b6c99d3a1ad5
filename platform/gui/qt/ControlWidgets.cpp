#include "platform/gui/qt/ControlWidgets.h"

#include <QAbstractItemView>
#include <QAccessible>
#include <QButtonGroup>
#include <QCalendarWidget>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QStyleOptionComboBox>
#include <QStyleOptionTabWidgetFrame>
#include <QStylePainter>
#include <QWheelEvent>

#include "platform/gui/qt/InputNotice.h"
#include "platform/gui/qt/KeyboardMark.h"
#include "platform/gui/qt/TypedDate.h"
#include "platform/gui/qt/WindowRecord.h"

namespace {

// Reaches the button's own reaction to a new check state (a check box publishes its state there).
struct CheckStateAccess : QAbstractButton {
    using QAbstractButton::checkStateSet;
};

bool IsPartlyChecked(const QAbstractButton& button) {
    const auto* box = qobject_cast<const QCheckBox*>(&button);
    return box && box->checkState() == Qt::PartiallyChecked;
}

}  // namespace

void SetButtonChecked(QAbstractButton& button, bool checked) {
    if (checked || !button.isCheckable() || !button.isChecked() || button.autoExclusive() || button.group() ||
        IsPartlyChecked(button)) {
        button.setChecked(checked);
        return;
    }
    // Taking the button's checkability away and back drops its check without the search; the
    // rest is what setChecked does after the change.
    button.setCheckable(false);
    button.setCheckable(true);
    QPointer<QAbstractButton> alive(&button);
    (button.*static_cast<void (QAbstractButton::*)()>(&CheckStateAccess::checkStateSet))();
    if (!alive) return;
    button.update();
    emit button.toggled(false);
    if (!alive) return;
    QAccessible::State state;
    state.checked = true;
    QAccessibleStateChangeEvent event(&button, state);
    QAccessible::updateAccessibility(&event);
}

void ButtonWidget::nextCheckState() {
    if (!isCheckable() || m_autoCheck) QPushButton::nextCheckState();
}

void ButtonWidget::paintEvent(QPaintEvent* event) {
    PaintButton(event);
    // Pressed or ticked, the style draws the sunken panel with its own outline.
    const bool framed = m_framed && isFlat() && !isDown() && !(isCheckable() && isChecked());
    const bool keyboard = ShowsKeyboardFocus(*this);
    if (!framed && !keyboard) return;
    // The frame and the keyboard's mark take the caption's colour, which the window keeps readable
    // on the ground the button stands on: the style's grey and its selection colour both fade on
    // a coloured page. A caption painted in its ground's colour (an icon's button) gives way to
    // black or white; a disabled button keeps its greyed caption's colour. The mark stands inside
    // the frame, so the button keeps its outline.
    const QPalette::ColorGroup group = isEnabled() ? QPalette::Active : QPalette::Disabled;
    const QColor caption = palette().color(group, QPalette::ButtonText);
    const QColor ground = palette().color(group, isFlat() ? QPalette::Window : QPalette::Button);
    const QColor ink = isEnabled() ? MarkColourOn(ground, caption) : caption;
    QPainter painter(this);
    if (framed) {
        painter.setPen(ink);
        painter.drawRect(rect().adjusted(0, 0, -1, -1));
    }
    if (keyboard) DrawKeyboardMark(painter, rect().adjusted(3, 3, -3, -3), ink);
}

void ButtonWidget::PaintButton(QPaintEvent* event) {
    const bool pressedIn = isCheckable() && isChecked();
    if (!m_multiLine && !pressedIn) {
        QPushButton::paintEvent(event);
        return;
    }
    QStylePainter painter(this);
    QStyleOptionButton option;
    initStyleOption(&option);
    // A push-like box that is ticked stays pressed in on the selection's light colour: its state
    // reads at a glance, not by a shade of grey.
    if (pressedIn) option.palette.setColor(QPalette::Button, option.palette.color(QPalette::Highlight).lighter(160));
    if (!m_multiLine) {
        painter.drawControl(QStyle::CE_PushButton, option);
        return;
    }
    const QString caption = option.text;
    option.text.clear();
    painter.drawControl(QStyle::CE_PushButton, option);
    const QRect area = style()->subElementRect(QStyle::SE_PushButtonContents, &option, this).adjusted(2, 2, -2, -2);
    painter.setPen(palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::ButtonText));
    painter.drawText(area, Qt::AlignCenter | Qt::TextWordWrap | Qt::TextShowMnemonic, caption);
}

namespace {

struct TickBoxLook {
    QStyle::PrimitiveElement box;
    QStyle::ControlElement label;
    QStyle::SubElement boxPlace, labelPlace, captionPlace;
    bool round;
};

constexpr TickBoxLook kCheckBoxLook{QStyle::PE_IndicatorCheckBox, QStyle::CE_CheckBoxLabel, QStyle::SE_CheckBoxIndicator,
                                    QStyle::SE_CheckBoxContents, QStyle::SE_CheckBoxFocusRect, false};
constexpr TickBoxLook kRadioLook{QStyle::PE_IndicatorRadioButton, QStyle::CE_RadioButtonLabel, QStyle::SE_RadioButtonIndicator,
                                 QStyle::SE_RadioButtonContents, QStyle::SE_RadioButtonFocusRect, true};

// The box and its caption as the style draws them without the keyboard, a pixel in from the
// control's edges, where the keyboard's mark runs round them: a box as high as its control is
// drawn that much smaller.
void PaintTickBox(QAbstractButton& button, QStyleOptionButton option, const TickBoxLook& look) {
    const bool keyboard = ShowsKeyboardFocus(button);
    option.state &= ~QStyle::State_HasFocus;
    const QRect room = button.rect().adjusted(1, 1, -1, -1);
    option.rect = option.direction == Qt::RightToLeft ? option.rect.adjusted(0, 0, -1, 0) : option.rect.adjusted(1, 0, 0, 0);
    QStyle* style = button.style();
    QRect box = style->subElementRect(look.boxPlace, &option, &button);
    if (box.height() > room.height()) {
        const int side = room.height();
        const int left = option.direction == Qt::RightToLeft ? box.right() + 1 - side : box.left();
        box = QRect(left, room.top(), side, side);
    }
    QStylePainter painter(&button);
    QStyleOptionButton part = option;
    part.rect = box;
    painter.drawPrimitive(look.box, part);
    part.rect = style->subElementRect(look.labelPlace, &option, &button);
    painter.drawControl(look.label, part);
    // A disabled box keeps the style's greyed look.
    if (!button.isEnabled()) return;
    // The frame and the mark take the caption's colour, which the window keeps readable on the
    // ground the box stands on; the style's grey and its focus colour fade on a coloured band.
    const QColor ink = MarkColourOn(GroundOf(button), option.palette.color(QPalette::Active, QPalette::WindowText));
    painter.setPen(ink);
    painter.setBrush(Qt::NoBrush);
    if (look.round) {
        painter.setRenderHint(QPainter::Antialiasing, true);
        painter.drawEllipse(QRectF(box).adjusted(0.5, 0.5, -0.5, -0.5));
        painter.setRenderHint(QPainter::Antialiasing, false);
    } else {
        painter.drawRect(box.adjusted(0, 0, -1, -1));
    }
    if (!keyboard) return;
    QRect around = box;
    if (!option.text.isEmpty() || !option.icon.isNull()) around |= style->subElementRect(look.captionPlace, &option, &button);
    DrawKeyboardMark(painter, around.adjusted(-1, -1, 1, 1) & button.rect(), ink);
}

}  // namespace

void CheckBoxWidget::paintEvent(QPaintEvent*) {
    QStyleOptionButton option;
    initStyleOption(&option);
    PaintTickBox(*this, option, kCheckBoxLook);
}

void RadioWidget::paintEvent(QPaintEvent*) {
    QStyleOptionButton option;
    initStyleOption(&option);
    PaintTickBox(*this, option, kRadioLook);
}

void RadioWidget::nextCheckState() {
    if (!m_autoCheck) return;
    setChecked(true);
    HWND self = HWND__::Of(this);
    if (!self || !parentWidget()) return;
    // The siblings of this button's group, in creation order.
    std::vector<HWND> siblings;
    for (QObject* child : parentWidget()->children())
        if (HWND record = HWND__::Of(child)) siblings.push_back(record);
    auto at = std::find(siblings.begin(), siblings.end(), self);
    auto first = at;
    while (first != siblings.begin() && !((*first)->style & WS_GROUP)) --first;
    auto last = at + 1;
    while (last != siblings.end() && !((*last)->style & WS_GROUP)) ++last;
    for (auto it = first; it != last; ++it)
        if (auto* radio = dynamic_cast<RadioWidget*>((*it)->widget); radio && radio != this) SetButtonChecked(*radio, false);
}

void ComboBoxWidget::showPopup() {
    NotifyParent(HWND__::Of(this), CBN_DROPDOWN);
    view()->setMinimumWidth(std::max(droppedWidth, width()));
    QComboBox::showPopup();
}

bool OpensDropDown(const QKeyEvent& event) {
    const Qt::KeyboardModifiers modifiers = event.modifiers() & ~Qt::KeypadModifier;
    if (event.key() == Qt::Key_F4) return modifiers == Qt::NoModifier;
    return (event.key() == Qt::Key_Down || event.key() == Qt::Key_Up) && modifiers == Qt::AltModifier;
}

void ComboBoxWidget::keyPressEvent(QKeyEvent* event) {
    if (OpensDropDown(*event)) {
        showPopup();
        event->accept();
        return;
    }
    QComboBox::keyPressEvent(event);
}

void ComboBoxWidget::hidePopup() {
    QComboBox::hidePopup();
    NotifyParent(HWND__::Of(this), CBN_CLOSEUP);
}

bool TabBarWidget::MayChangeTo(int index) {
    if (index < 0 || index == currentIndex()) return true;
    NMHDR header{};
    return NotifyParent(HWND__::Of(parentWidget()), header, TCN_SELCHANGING) == 0;
}

void TabBarWidget::mousePressEvent(QMouseEvent* event) {
    auto press = [this, event] {
        if (event->button() == Qt::LeftButton && !MayChangeTo(tabAt(event->position().toPoint()))) return;
        QTabBar::mousePressEvent(event);
    };
    HWND control = HWND__::Of(parentWidget());
    if (!control || event->button() != Qt::LeftButton) {
        press();
        return;
    }
    const QPoint p = mapTo(parentWidget(), event->position().toPoint());
    control->Route(WM_LBUTTONDOWN, MK_LBUTTON,
                   MAKELPARAM(static_cast<WORD>(static_cast<short>(p.x())), static_cast<WORD>(static_cast<short>(p.y()))),
                   press);
}

void TabBarWidget::keyPressEvent(QKeyEvent* event) {
    int target = currentIndex();
    if (event->key() == Qt::Key_Left) target = currentIndex() - 1;
    if (event->key() == Qt::Key_Right) target = currentIndex() + 1;
    if (target >= 0 && target < count() && !MayChangeTo(target)) return;
    QTabBar::keyPressEvent(event);
}

// The wheel changes no page: a user scrolling with the pointer near the top of a page would land on
// another page. The turn goes on to the tab control's window, as from any control that takes none;
// pages change by a click or the keyboard.
void TabBarWidget::wheelEvent(QWheelEvent* event) { event->ignore(); }

TabControlWidget::TabControlWidget(QWidget* parent) : QWidget(parent), bar(new TabBarWidget(this)) {
    bar->setDrawBase(false);
    bar->setExpanding(false);
}

void TabControlWidget::resizeEvent(QResizeEvent*) {
    bar->setGeometry(0, 0, width(), bar->sizeHint().height());
}

void TabControlWidget::paintEvent(QPaintEvent* event) {
    QStyleOptionTabWidgetFrame option;
    option.initFrom(this);
    const int top = bar->sizeHint().height() - style()->pixelMetric(QStyle::PM_TabBarBaseOverlap, nullptr, this);
    option.rect = QRect(0, top, width(), height() - top);
    option.shape = QTabBar::RoundedNorth;
    option.tabBarSize = bar->sizeHint();
    option.selectedTabRect = bar->tabRect(bar->currentIndex());
    const qreal ratio = devicePixelRatioF();
    const bool same = m_frameRatio == ratio && m_frameDrawn.rect == option.rect && m_frameDrawn.state == option.state &&
                      m_frameDrawn.tabBarSize == option.tabBarSize &&
                      m_frameDrawn.selectedTabRect == option.selectedTabRect &&
                      m_frameDrawn.direction == option.direction && m_framePalette == option.palette.cacheKey();
    if (!same) {
        // The first paint of a frame (the whole control as the window comes onto the screen, or
        // after a change of size, tab or look) draws it straight; the next keeps it for its spots.
        m_frame = QPixmap();
        m_frameDrawn = option;
        m_framePalette = option.palette.cacheKey();
        m_frameRatio = ratio;
        QPainter painter(this);
        for (const QRect& spot : event->region()) {
            painter.setClipRect(spot);
            style()->drawPrimitive(QStyle::PE_FrameTabWidget, &option, &painter, this);
        }
        return;
    }
    if (m_frame.isNull()) {
        m_frame = QPixmap(size() * ratio);
        m_frame.setDevicePixelRatio(ratio);
        m_frame.fill(Qt::transparent);
        QPainter frame(&m_frame);
        frame.setClipRect(rect());
        style()->drawPrimitive(QStyle::PE_FrameTabWidget, &option, &frame, this);
    }
    QPainter painter(this);
    for (const QRect& spot : event->region()) {
        painter.setClipRect(spot);
        painter.drawPixmap(spot, m_frame, QRectF(QPointF(spot.topLeft()) * ratio, QSizeF(spot.size()) * ratio));
    }
}

namespace {
// Announces the calendar's drop-down and close-up, and opens it at today's month for a field
// without a date.
class CalendarWatcher : public QObject {
public:
    explicit CalendarWatcher(DateWidget* field) : QObject(field), m_field(field) {}

    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Show) {
            // The calendar opens at the month it announces; for a field without a date, at today,
            // marked but not taken until it is clicked.
            if (!m_field->HasDate()) {
                const QDate today = QDate::currentDate();
                QCalendarWidget* calendar = m_field->calendarWidget();
                const QSignalBlocker quiet(calendar);
                calendar->setSelectedDate(today);
                calendar->setCurrentPage(today.year(), today.month());
            }
            NMHDR header{};
            NotifyParent(HWND__::Of(m_field), header, DTN_DROPDOWN);
        } else if (event->type() == QEvent::Hide) {
            NMHDR header{};
            NotifyParent(HWND__::Of(m_field), header, DTN_CLOSEUP);
        }
        (void)watched;
        return false;
    }

private:
    DateWidget* m_field;
};
}  // namespace

DateWidget::DateWidget(QWidget* parent) : QDateEdit(parent) {
    setCalendarPopup(true);
    setDisplayFormat("yyyy.MM.dd.");
    setMinimumDate(NoDate());
    setSpecialValueText(" ");
    setDate(NoDate());
}

void DateWidget::mousePressEvent(QMouseEvent* event) {
    FinishTyping();
    if (!m_calendarMade) MakeCalendar();
    QDateEdit::mousePressEvent(event);
}

void DateWidget::SetShownDate(QDate date) {
    m_typing = false;
    m_typed.clear();
    const QSignalBlocker block(this);
    setDate(date);
}

namespace {
const QString kDateExample = QStringLiteral("A dátumot így írja: 2026.12.15. (év, hónap, nap)");

bool IsDateCharacter(const QString& typed) {
    return typed.size() == 1 && ((typed[0] >= u'0' && typed[0] <= u'9') || typed[0] == u'.' || typed[0] == u' ');
}
}  // namespace

void DateWidget::keyPressEvent(QKeyEvent* event) {
    const bool plain = !(event->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier));
    const QString typed = event->text();
    if (plain && typed.size() == 1 && typed[0].isPrint()) {
        // Any other character is refused where it is typed, and so is one that would make the
        // text no date ("13" as a month); the text typed so far stays.
        if (!IsDateCharacter(typed)) m_refusedWhileTyping = m_typing;
        if (!IsDateCharacter(typed) || !TypeCharacter(typed[0])) ShowInputNotice(this, kDateExample);
        event->accept();
        return;
    }
    if (plain && (event->key() == Qt::Key_Backspace || event->key() == Qt::Key_Delete)) {
        // A new text in place of the date shown, or the last character typed taken back.
        if (m_typing && event->key() == Qt::Key_Backspace) m_typed.chop(1);
        else if (!m_typing) m_typing = true;
        m_refusedWhileTyping = false;  // corrected
        ShowTyped();
        event->accept();
        return;
    }
    if (m_typing && event->key() == Qt::Key_Escape) {
        EndTyping();
        event->accept();
        return;
    }
    FinishTyping();
    if (OpensDropDown(*event)) {
        OpenCalendar();
        event->accept();
        return;
    }
    QDateEdit::keyPressEvent(event);
}

// The keys open the calendar a click on the arrow opens, the field's date untouched: the toolkit's
// date edit opens it only on a press of its arrow (and takes Alt+Down as a step down).
void DateWidget::OpenCalendar() {
    if (!m_calendarMade) MakeCalendar();
    QStyleOptionComboBox option;
    option.initFrom(this);
    option.editable = true;
    option.subControls = QStyle::SC_All;
    const QPointF arrow = style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxArrow, this).center();
    QMouseEvent press(QEvent::MouseButtonPress, arrow, mapToGlobal(arrow), Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QDateEdit::mousePressEvent(&press);
}

void DateWidget::focusOutEvent(QFocusEvent* event) {
    FinishTyping();
    QDateEdit::focusOutEvent(event);
}

// The next control, not the date's next part: leaving takes what was typed (focusOutEvent).
bool DateWidget::focusNextPrevChild(bool next) { return QWidget::focusNextPrevChild(next); }

bool DateWidget::TypeCharacter(QChar ch) {
    const QString typed = (m_typing ? m_typed : QString()) + ch;
    if (!ReadTypedDate(typed).possible) {
        m_refusedWhileTyping = m_typing;
        return false;
    }
    if (!m_typing) m_refusedWhileTyping = false;
    m_typing = true;
    m_typed = typed;
    ShowTyped();
    return true;
}

// The text typed so far stands in the field, the caret after it; the field's date is untouched.
void DateWidget::ShowTyped() {
    const QSignalBlocker quiet(lineEdit());
    lineEdit()->setText(m_typed);
    lineEdit()->setCursorPosition(static_cast<int>(m_typed.size()));
}

void DateWidget::EndTyping() {
    m_typing = false;
    m_typed.clear();
    setDate(this->date());  // shows the date again
}

void DateWidget::FinishTyping() {
    if (!m_typing) return;
    const QString typed = m_typed.trimmed();
    const QDate date = ReadTypedDate(typed).date;
    EndTyping();
    if (typed.isEmpty()) return;
    if (date.isValid() && date > NoDate() && !m_refusedWhileTyping) {
        setDate(date);
        // What a notice said of an earlier text no longer holds.
        HideInputNotice(this);
        // The page reads a typed date as it reads one chosen in the calendar.
        NMHDR header{};
        NotifyParent(HWND__::Of(this), header, DTN_USERSTRING);
        return;
    }
    ShowInputNotice(this, QStringLiteral("A beírt szöveg nem érvényes dátum, a mező %1. %2")
                              .arg(HasDate() ? QStringLiteral("dátuma nem változott") : QStringLiteral("üres maradt"), kDateExample));
}

void DateWidget::MakeCalendar() {
    m_calendarMade = true;
    auto* calendar = new QCalendarWidget(this);
    setCalendarWidget(calendar);
    // The field takes a day when it is chosen (a click on it, Enter), not each day the arrows mark
    // on the way: Esc, or a click elsewhere, then closes the calendar with the date as it was.
    QObject::disconnect(calendar, &QCalendarWidget::selectionChanged, calendar->parentWidget(), nullptr);
    calendar->installEventFilter(new CalendarWatcher(this));
}

QDate DateWidget::NoDate() { return QDate(1752, 9, 14); }
