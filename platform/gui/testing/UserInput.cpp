#include "platform/gui/testing/UserInput.h"

#include <gtest/gtest.h>

#include <QAbstractItemView>
#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QCalendarWidget>
#include <QComboBox>
#include <QDateEdit>
#include <QLineEdit>
#include <QTableWidget>
#include <QRadioButton>
#include <QScrollBar>
#include <QWheelEvent>
#include <QWindow>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QStyleOptionSlider>
#include <QStyleOptionViewItem>
#include <QTest>
#include <QWindow>

#include "platform/core/VirtualKeys.h"
#include "platform/gui/qt/ControlWidgets.h"
#include "platform/gui/qt/KeyRouter.h"
#include "platform/gui/qt/WindowRecord.h"

// The toolkit lets this one function deliver an event as the window system does.
bool qt_sendSpontaneousEvent(QObject* receiver, QEvent* event) {
    return QCoreApplication::sendSpontaneousEvent(receiver, event);
}

namespace ui {

namespace {

// What a person sees of a control to name it in a failure: its id, or that of the control it is part of.
int IdOf(const QWidget* widget) {
    const HWND__* record = HWND__::Owning(widget);
    return record ? static_cast<int>(record->id) : 0;
}

// Whether a person can reach the control with the mouse or keyboard: it stands on a shown window, with
// every window it lies in shown (a page that is not the one shown hides its controls), and neither it
// nor any window it lies in is disabled. A test that acts on one that no person can reach fails here.
bool Reachable(const QWidget* widget, const char* action) {
    if (!widget) return false;
    if (!widget->isVisible() || widget->size().isEmpty()) {
        ADD_FAILURE() << "control " << IdOf(widget) << " is hidden: no user can " << action << " it";
        return false;
    }
    if (!widget->isEnabled()) {
        ADD_FAILURE() << "control " << IdOf(widget) << " is disabled: no user can " << action << " it";
        return false;
    }
    return true;
}

QWidget* WidgetOfItem(CWnd& dialog, int id) {
    CWnd* control = dialog.GetDlgItem(id);
    EXPECT_TRUE(control) << "the dialog has no control " << id;
    return control ? control->m_hWnd->widget : nullptr;
}

// Where a person clicks a control: the box of a check box or radio button, else the middle.
QPoint ClickPoint(QWidget* widget) {
    if (qobject_cast<QCheckBox*>(widget) || qobject_cast<QRadioButton*>(widget)) return QPoint(8, widget->height() / 2);
    return widget->rect().center();
}

// Gives the control the focus, unless it (or a part of it, such as a cell's editor) has it.
void Activate(QWidget* widget) {
    QApplication::setActiveWindow(widget->window());
    QWidget* focus = QApplication::focusWidget();
    if (focus != widget && !(focus && widget->isAncestorOf(focus))) widget->setFocus(Qt::MouseFocusReason);
}

QAbstractItemView* ViewOf(CWnd& dialog, int id) { return qobject_cast<QAbstractItemView*>(WidgetOfItem(dialog, id)); }

// Clicks the middle of a row's first cell, and then double-clicks it when asked.
// The row's place in the list, scrolled into view first as a person scrolls a long list.
QRect ShownRow(QAbstractItemView* view, int row) {
    const QModelIndex index = view->model()->index(row, 0);
    view->scrollTo(index);
    return view->visualRect(index);
}

void ClickRowTimes(CWnd& dialog, int id, int row, bool twice) {
    QAbstractItemView* view = ViewOf(dialog, id);
    if (!Reachable(view, twice ? "double-click a row of" : "click a row of")) return;
    Activate(view);
    const QRect item = ShownRow(view, row);
    QTest::mouseClick(view->viewport(), Qt::LeftButton, Qt::NoModifier, item.center());
    if (twice) QTest::mouseDClick(view->viewport(), Qt::LeftButton, Qt::NoModifier, item.center());
    ProcessPostedMessages();
}

}  // namespace

void Click(CWnd& control) {
    QWidget* widget = WidgetOf(control.m_hWnd);
    if (!Reachable(widget, "click")) return;
    QApplication::setActiveWindow(widget->window());
    QTest::mouseClick(widget, Qt::LeftButton, Qt::NoModifier, ClickPoint(widget));
    ProcessPostedMessages();
}

void Click(CWnd& dialog, int id) {
    if (CWnd* control = dialog.GetDlgItem(id)) Click(*control);
    else ADD_FAILURE() << "the dialog has no control " << id;
}

void DoubleClick(CWnd& control) {
    QWidget* widget = WidgetOf(control.m_hWnd);
    if (!Reachable(widget, "double-click")) return;
    QApplication::setActiveWindow(widget->window());
    QTest::mouseDClick(widget, Qt::LeftButton, Qt::NoModifier, ClickPoint(widget));
    ProcessPostedMessages();
}

void ClickThroughWindow(CWnd& dialog, int id) {
    QWidget* widget = WidgetOfItem(dialog, id);
    if (!Reachable(widget, "click")) return;
    QWindow* window = widget->window()->windowHandle();
    if (!window) {
        ADD_FAILURE() << "control " << id << " is not on a shown window";
        return;
    }
    QTest::mouseClick(window, Qt::LeftButton, Qt::NoModifier, widget->mapTo(widget->window(), ClickPoint(widget)));
    ProcessPostedMessages();
}

void PressKeyOnWindow(CWnd& window, WORD virtualKey) {
    QWindow* handle = window.m_hWnd ? window.m_hWnd->widget->window()->windowHandle() : nullptr;
    if (!handle) {
        ADD_FAILURE() << "the window is not shown";
        return;
    }
    QTest::keyClick(handle, static_cast<Qt::Key>(QtKeyOf(virtualKey)));
    ProcessPostedMessages();
}

void ClickTab(CWnd& tabControl, int index) {
    auto* control = WidgetOf<TabControlWidget>(tabControl.m_hWnd);
    if (!Reachable(control, "click a tab of")) return;
    if (index < 0 || index >= control->bar->count() || !control->bar->isTabVisible(index) || !control->bar->isTabEnabled(index)) {
        ADD_FAILURE() << "tab " << index << " of control " << IdOf(control) << " is not there to click";
        return;
    }
    QApplication::setActiveWindow(control->window());
    QTest::mouseClick(control->bar, Qt::LeftButton, Qt::NoModifier, control->bar->tabRect(index).center());
    ProcessPostedMessages();
}

void Focus(CWnd& dialog, int id) {
    QWidget* widget = WidgetOfItem(dialog, id);
    if (Reachable(widget, "give the focus to")) Activate(widget);
}

void Type(CWnd& control, const char* text) {
    if (!Reachable(WidgetOf(control.m_hWnd), "type into")) return;
    Activate(control.m_hWnd->widget);
    for (const char32_t ch : QString::fromUtf8(text).toUcs4()) {
        QWidget* target = QApplication::focusWidget();
        const QString typed = QString::fromUcs4(&ch, 1);
        const Qt::Key key = ch < 0x80 ? static_cast<Qt::Key>(QChar(ch).toUpper().unicode()) : Qt::Key_unknown;
        QTest::sendKeyEvent(QTest::Click, target, key, typed, Qt::NoModifier);
        ProcessPostedMessages();
    }
}

void Type(CWnd& dialog, int id, const char* text) {
    if (CWnd* control = dialog.GetDlgItem(id)) Type(*control, text);
    else ADD_FAILURE() << "the dialog has no control " << id;
}

void PressKey(WORD virtualKey, bool control, bool shift) {
    QWidget* target = QApplication::focusWidget() ? QApplication::focusWidget() : QApplication::activeWindow();
    if (!target) {
        ADD_FAILURE() << "no window has the focus";
        return;
    }
    Qt::KeyboardModifiers modifiers = Qt::NoModifier;
    if (control) modifiers |= Qt::ControlModifier;
    if (shift) modifiers |= Qt::ShiftModifier;
    QTest::keyClick(target, static_cast<Qt::Key>(QtKeyOf(virtualKey)), modifiers);
    ProcessPostedMessages();
}

void ChooseItem(CWnd& dialog, int id, int index) {
    auto* combo = qobject_cast<QComboBox*>(WidgetOfItem(dialog, id));
    if (!combo || index < 0 || index >= combo->count()) {
        ADD_FAILURE() << "control " << id << " has no item " << index;
        return;
    }
    if (!Reachable(combo, "choose in")) return;
    QAbstractItemView* view = combo->view();
    const QModelIndex wanted = view->model()->index(index, combo->modelColumn());
    if (!(view->model()->flags(wanted) & Qt::ItemIsEnabled)) {
        ADD_FAILURE() << "item " << index << " of control " << id << " is disabled: no user can choose it";
        return;
    }
    Activate(combo);
    combo->showPopup();
    view->scrollTo(wanted);  // a long list shows only some of its items at once
    const QRect item = view->visualRect(wanted);
    QTest::mouseClick(view->viewport(), Qt::LeftButton, Qt::NoModifier, item.center());
    if (view->isVisible()) combo->hidePopup();
    ProcessPostedMessages();
}

void ChooseDate(CWnd& dialog, int id, int year, int month, int day) {
    auto* field = qobject_cast<QDateEdit*>(WidgetOfItem(dialog, id));
    if (!field || !field->calendarPopup()) {
        ADD_FAILURE() << "control " << id << " is no date picker";
        return;
    }
    if (!Reachable(field, "choose a date in")) return;
    Activate(field);
    QStyleOptionComboBox arrow;
    arrow.initFrom(field);
    arrow.editable = true;
    arrow.subControls = QStyle::SC_All;
    const QRect button = field->style()->subControlRect(QStyle::CC_ComboBox, &arrow, QStyle::SC_ComboBoxArrow, field);
    QTest::mouseClick(field, Qt::LeftButton, Qt::NoModifier, button.center());
    QCalendarWidget* calendar = field->calendarWidget();
    if (!calendar->isVisible()) {
        ADD_FAILURE() << "the calendar of " << id << " did not open";
        return;
    }
    calendar->setSelectedDate(QDate(year, month, day));
    auto* days = calendar->findChild<QAbstractItemView*>("qt_calendar_calendarview");
    QTest::keyClick(days ? static_cast<QWidget*>(days) : calendar, Qt::Key_Return);
    if (calendar->isVisible()) ADD_FAILURE() << "the calendar of " << id << " did not close";
    ProcessPostedMessages();
}

void ClickRow(CWnd& dialog, int id, int row) { ClickRowTimes(dialog, id, row, false); }

void ClickRowCheckBox(CWnd& dialog, int id, int row) {
    QAbstractItemView* view = ViewOf(dialog, id);
    if (!Reachable(view, "tick a row of")) return;
    Activate(view);
    QStyleOptionViewItem option;
    option.initFrom(view);
    option.rect = ShownRow(view, row);
    option.features |= QStyleOptionViewItem::HasCheckIndicator;
    const QRect box = view->style()->subElementRect(QStyle::SE_ItemViewItemCheckIndicator, &option, view);
    QTest::mouseClick(view->viewport(), Qt::LeftButton, Qt::NoModifier, box.center());
    ProcessPostedMessages();
}

void DoubleClickRow(CWnd& dialog, int id, int row) { ClickRowTimes(dialog, id, row, true); }

namespace {

// Clicks the cell and opens its editor with F2, as a person does; the editor has the focus.
bool OpenGridCell(CWnd& grid, int row, int column) {
    auto* table = grid.m_hWnd ? qobject_cast<QTableWidget*>(grid.m_hWnd->widget) : nullptr;
    if (!table || !table->item(row, column)) {
        ADD_FAILURE() << "the grid has no cell " << row << ", " << column;
        return false;
    }
    if (!Reachable(table, "edit a cell of")) return false;
    Activate(table);
    table->scrollToItem(table->item(row, column));
    const QRect cell = table->visualItemRect(table->item(row, column));
    QTest::mouseClick(table->viewport(), Qt::LeftButton, Qt::NoModifier, cell.center());
    PressKey(VK_F2);
    return true;
}

}  // namespace

void EditGridCell(CWnd& grid, int row, int column, const char* text) {
    if (!OpenGridCell(grid, row, column)) return;
    if (auto* edit = qobject_cast<QLineEdit*>(QApplication::focusWidget())) edit->selectAll();
    PressKey(VK_DELETE);
    Type(grid, text);
    PressKey(VK_RETURN);
}

CString ShownInputNotice(CWnd& window) {
    if (!window.m_hWnd) return CString();
    const auto* notice = window.m_hWnd->widget->window()->findChild<QLabel*>(QStringLiteral("corvaInputNotice"));
    return notice && notice->isVisible() ? CString(notice->text().toUtf8().toStdString()) : CString();
}

void ChooseGridCellItem(CWnd& grid, int row, int column, int index) {
    if (!OpenGridCell(grid, row, column)) return;
    PressKey(VK_HOME);
    for (int step = 0; step < index; ++step) PressKey(VK_DOWN);
    PressKey(VK_RETURN);
}

namespace {
// Sent to the window on the screen, as the window system sends it: the toolkit finds the widget
// under the point, passes what that widget leaves to its parents, and keeps it from a window that
// a modal window blocks.
void TurnWheelAt(QWidget* widget, QPoint point, int delta) {
    QWidget* top = widget->window();
    QWindow* screenWindow = top->windowHandle();
    if (!screenWindow || !widget->isVisible()) {
        ADD_FAILURE() << "control " << IdOf(widget) << " is hidden: no user can turn the wheel over it";
        return;
    }
    const QPointF global = widget->mapToGlobal(QPointF(point));
    QWheelEvent wheel(top->mapFromGlobal(global), global, QPoint(), QPoint(0, delta), Qt::NoButton, Qt::NoModifier,
                      Qt::NoScrollPhase, false);
    qt_sendSpontaneousEvent(screenWindow, &wheel);
    ProcessPostedMessages();
}

void TurnWheelOver(QWidget* widget, int delta) { TurnWheelAt(widget, widget->rect().center(), delta); }
}  // namespace

void TurnWheel(CWnd& window, int delta) {
    if (window.m_hWnd) TurnWheelOver(window.m_hWnd->widget, delta);
}

void TurnWheelAt(CWnd& window, CPoint point, int delta) {
    if (window.m_hWnd) TurnWheelAt(window.m_hWnd->widget, QPoint(point.x, point.y), delta);
}

namespace {
// The window's own bar (WS_VSCROLL), not a scroll-bar control it holds.
QScrollBar* VerticalBarOf(CWnd& window) {
    QScrollBar* bar = window.m_hWnd ? window.m_hWnd->widget->findChild<QScrollBar*>(QStringLiteral("corvaVerticalBar"), Qt::FindDirectChildrenOnly) : nullptr;
    EXPECT_TRUE(bar) << "the window has no vertical scroll bar";
    return Reachable(bar, "scroll with the scroll bar of") ? bar : nullptr;
}

// Clicks a part of the bar: an arrow, or the track above or below the thumb. The track beside a
// thumb at its end is not there to click; the bar is then asked for the step as its keys would.
void ClickBarPart(QScrollBar* bar, QStyle::SubControl part, QAbstractSlider::SliderAction action) {
    QStyleOptionSlider option;
    option.initFrom(bar);
    option.orientation = bar->orientation();
    option.minimum = bar->minimum();
    option.maximum = bar->maximum();
    option.sliderPosition = bar->sliderPosition();
    option.sliderValue = bar->value();
    option.singleStep = bar->singleStep();
    option.pageStep = bar->pageStep();
    option.subControls = QStyle::SC_All;
    const QRect rect = bar->style()->subControlRect(QStyle::CC_ScrollBar, &option, part, bar);
    if (rect.isEmpty()) bar->triggerAction(action);
    else QTest::mouseClick(bar, Qt::LeftButton, Qt::NoModifier, rect.center());
}
}  // namespace

void UseVerticalScrollBar(CWnd& window, UINT code) {
    QScrollBar* bar = VerticalBarOf(window);
    if (!bar) return;
    switch (code) {
    case SB_LINEUP: ClickBarPart(bar, QStyle::SC_ScrollBarSubLine, QAbstractSlider::SliderSingleStepSub); break;
    case SB_LINEDOWN: ClickBarPart(bar, QStyle::SC_ScrollBarAddLine, QAbstractSlider::SliderSingleStepAdd); break;
    case SB_PAGEUP: ClickBarPart(bar, QStyle::SC_ScrollBarSubPage, QAbstractSlider::SliderPageStepSub); break;
    case SB_PAGEDOWN: ClickBarPart(bar, QStyle::SC_ScrollBarAddPage, QAbstractSlider::SliderPageStepAdd); break;
    case SB_TOP: bar->triggerAction(QAbstractSlider::SliderToMinimum); break;
    case SB_BOTTOM: bar->triggerAction(QAbstractSlider::SliderToMaximum); break;
    default: ADD_FAILURE() << "no action of a person gives scroll code " << code; break;
    }
    ProcessPostedMessages();
}

void TurnWheelOverVerticalBar(CWnd& window, int delta) {
    if (QScrollBar* bar = VerticalBarOf(window)) TurnWheelOver(bar, delta);
}

void DragVerticalThumb(CWnd& window, int position) {
    QScrollBar* bar = VerticalBarOf(window);
    if (!bar) return;
    bar->setSliderDown(true);
    bar->setSliderPosition(position);
    bar->setSliderDown(false);
    ProcessPostedMessages();
}

void ProcessPostedMessages() { QCoreApplication::sendPostedEvents(); }

bool OnXDisplay() { return QGuiApplication::platformName() == QLatin1String("xcb"); }

}  // namespace ui
