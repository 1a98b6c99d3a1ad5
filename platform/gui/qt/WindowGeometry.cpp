#include "platform/gui/qt/WindowGeometry.h"

#include <QAbstractScrollArea>
#include <QAbstractSlider>
#include <QStyle>
#include <QWheelEvent>

namespace {
const char* const kVerticalBar = "corvaVerticalBar";
const char* const kHorizontalBar = "corvaHorizontalBar";

QScrollBar* OwnBar(HWND hwnd, int bar) {
    if (bar == SB_CTL) return qobject_cast<QScrollBar*>(hwnd->widget);
    return hwnd->widget->findChild<QScrollBar*>(bar == SB_VERT ? kVerticalBar : kHorizontalBar, Qt::FindDirectChildrenOnly);
}

int BarThickness(const QWidget* widget) {
    return widget->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, widget);
}

bool IsOwnBar(const QObject* object) {
    return object->objectName() == kVerticalBar || object->objectName() == kHorizontalBar;
}

// The program's position of a scroll bar; Qt's own idea of it is overruled after every action.
int StoredPos(const QScrollBar* bar) { return bar->property("corvaPos").toInt(); }
void StorePos(QScrollBar* bar, int pos) {
    bar->setProperty("corvaPos", pos);
    const QSignalBlocker block(bar);
    bar->setValue(pos);
}

// The wheel over a window's own scroll bar is the window's, as over its content: the window
// scrolls by its own step, not by the bar's idea of a few lines.
class WheelToWindow : public QObject {
public:
    WheelToWindow(QScrollBar* bar, HWND window) : QObject(bar), m_window(window) {}

    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() != QEvent::Wheel || !m_window) return false;
        return m_window->TakeWheel(static_cast<QWheelEvent*>(event));
    }

private:
    QPointer<HWND__> m_window;
};

UINT ScrollCode(int action) {
    switch (action) {
    case QAbstractSlider::SliderSingleStepAdd: return SB_LINEDOWN;
    case QAbstractSlider::SliderSingleStepSub: return SB_LINEUP;
    case QAbstractSlider::SliderPageStepAdd: return SB_PAGEDOWN;
    case QAbstractSlider::SliderPageStepSub: return SB_PAGEUP;
    case QAbstractSlider::SliderToMinimum: return SB_TOP;
    case QAbstractSlider::SliderToMaximum: return SB_BOTTOM;
    default: return SB_THUMBTRACK;
    }
}
}  // namespace

CRect ClientRectOf(HWND hwnd) {
    int width = hwnd->widget->width();
    int height = hwnd->widget->height();
    if (QScrollBar* v = OwnBar(hwnd, SB_VERT); v && !v->isHidden()) width -= v->width();
    if (QScrollBar* h = OwnBar(hwnd, SB_HORZ); h && !h->isHidden()) height -= h->height();
    return CRect(0, 0, std::max(width, 0), std::max(height, 0));
}

CRect ScreenRectOf(HWND hwnd) {
    const QWidget* widget = hwnd->widget;
    if (widget->isWindow()) {
        const QRect frame = widget->frameGeometry();
        return CRect(frame.left(), frame.top(), frame.left() + frame.width(), frame.top() + frame.height());
    }
    const QPoint origin = widget->mapToGlobal(QPoint(0, 0));
    return CRect(origin.x(), origin.y(), origin.x() + widget->width(), origin.y() + widget->height());
}

void PlaceWindow(HWND hwnd, const CRect& rect) {
    QWidget* widget = hwnd->widget;
    if (hwnd->kind == WindowKind::ComboBox) {
        // A combo box's height is that of its dropped list; the field keeps its own height.
        const int field = widget->maximumHeight() < QWIDGETSIZE_MAX ? widget->maximumHeight() : widget->sizeHint().height();
        widget->setGeometry(rect.left, rect.top, std::max(rect.Width(), 0), field);
        return;
    }
    if (widget->isWindow()) {
        // The rectangle is the frame's, as GetWindowRect gives it; a dialog of fixed size keeps
        // being fixed, at its new size.
        const QSize frame = widget->frameGeometry().size() - widget->geometry().size();
        const QSize client(std::max(rect.Width() - frame.width(), 0), std::max(rect.Height() - frame.height(), 0));
        widget->move(rect.left, rect.top);
        if (widget->minimumSize() == widget->maximumSize()) widget->setFixedSize(client);
        else widget->resize(client);
    } else {
        widget->setGeometry(rect.left, rect.top, std::max(rect.Width(), 0), std::max(rect.Height(), 0));
    }
}

void ScrollChildren(HWND hwnd, int dx, int dy) {
    for (QObject* child : hwnd->widget->children()) {
        auto* widget = qobject_cast<QWidget*>(child);
        if (widget && !widget->isWindow() && !IsOwnBar(widget)) widget->move(widget->pos() + QPoint(dx, dy));
    }
    hwnd->widget->update();
}

void UpdateWindowScrollBars(HWND hwnd) {
    // A control that scrolls its own content (an edit, a rich edit, a list) shows its own bars;
    // another bar laid over it would hide the right edge of its text. A combo box's bar is that of
    // its dropped list, which the list shows itself: one laid over the field would cover its
    // arrow and make a drop-down list look like a spin box.
    if (qobject_cast<QAbstractScrollArea*>(hwnd->widget) || hwnd->kind == WindowKind::ComboBox) return;
    for (int bar : {SB_VERT, SB_HORZ}) {
        const bool wanted = (hwnd->style & (bar == SB_VERT ? WS_VSCROLL : WS_HSCROLL)) != 0;
        QScrollBar* existing = OwnBar(hwnd, bar);
        if (wanted && !existing) {
            auto* created = new QScrollBar(bar == SB_VERT ? Qt::Vertical : Qt::Horizontal, hwnd->widget);
            created->setObjectName(bar == SB_VERT ? kVerticalBar : kHorizontalBar);
            created->setRange(0, 0);
            created->show();
            WireScrollBarActions(created, hwnd, nullptr);
            created->installEventFilter(new WheelToWindow(created, hwnd));
        } else if (!wanted && existing) {
            delete existing;
        }
    }
    LayoutWindowScrollBars(hwnd);
}

void LayoutWindowScrollBars(HWND hwnd) {
    const int thickness = BarThickness(hwnd->widget);
    const int width = hwnd->widget->width();
    const int height = hwnd->widget->height();
    QScrollBar* v = OwnBar(hwnd, SB_VERT);
    QScrollBar* h = OwnBar(hwnd, SB_HORZ);
    if (v) {
        v->setGeometry(width - thickness, 0, thickness, height - (h ? thickness : 0));
        v->raise();
    }
    if (h) {
        h->setGeometry(0, height - thickness, width - (v ? thickness : 0), thickness);
        h->raise();
    }
}

bool SetWindowScrollInfo(HWND hwnd, int bar, const SCROLLINFO& info) {
    QScrollBar* scrollBar = OwnBar(hwnd, bar);
    if (!scrollBar) return false;
    const QSignalBlocker block(scrollBar);
    if (info.fMask & SIF_PAGE) scrollBar->setProperty("corvaPage", static_cast<int>(info.nPage));
    if (info.fMask & SIF_RANGE) {
        scrollBar->setProperty("corvaMin", info.nMin);
        scrollBar->setProperty("corvaMax", info.nMax);
    }
    const int minimum = scrollBar->property("corvaMin").toInt();
    const int maximum = scrollBar->property("corvaMax").toInt();
    const int page = scrollBar->property("corvaPage").toInt();
    // The largest position is the range's end less one page, as the system's scroll bars keep it.
    const int top = std::max(minimum, maximum - std::max(page - 1, 0));
    scrollBar->setRange(minimum, top);
    scrollBar->setPageStep(std::max(page, 1));
    if (info.fMask & SIF_POS) StorePos(scrollBar, std::clamp(info.nPos, minimum, top));
    else StorePos(scrollBar, std::clamp(StoredPos(scrollBar), minimum, top));
    return true;
}

bool GetWindowScrollInfo(HWND hwnd, int bar, SCROLLINFO& info, UINT mask) {
    const QScrollBar* scrollBar = OwnBar(hwnd, bar);
    if (!scrollBar) return false;
    info.fMask = mask;
    if (mask & SIF_RANGE) {
        info.nMin = scrollBar->property("corvaMin").toInt();
        info.nMax = scrollBar->property("corvaMax").toInt();
    }
    if (mask & SIF_PAGE) info.nPage = static_cast<UINT>(scrollBar->property("corvaPage").toInt());
    if (mask & SIF_POS) info.nPos = StoredPos(scrollBar);
    if (mask & SIF_TRACKPOS) info.nTrackPos = scrollBar->sliderPosition();
    return true;
}

void WireScrollBarActions(QScrollBar* bar, HWND receiver, HWND control) {
    const UINT message = bar->orientation() == Qt::Vertical ? WM_VSCROLL : WM_HSCROLL;
    const LPARAM from = reinterpret_cast<LPARAM>(control);
    QPointer<HWND__> target(receiver);
    auto send = [target, message, from](UINT code, int pos) {
        if (target) ::SendMessage(target, message, MAKEWPARAM(static_cast<WORD>(code), static_cast<WORD>(pos)), from);
    };
    QObject::connect(bar, &QAbstractSlider::actionTriggered, bar, [bar, send](int action) {
        if (action == QAbstractSlider::SliderNoAction) return;
        const UINT code = ScrollCode(action);
        send(code, bar->sliderPosition());
        // While the thumb is dragged it follows the mouse; otherwise it shows the program's position.
        if (action != QAbstractSlider::SliderMove) bar->setSliderPosition(StoredPos(bar));
    });
    QObject::connect(bar, &QAbstractSlider::sliderReleased, bar, [bar, send] {
        send(SB_THUMBPOSITION, bar->sliderPosition());
        send(SB_ENDSCROLL, 0);
        StorePos(bar, StoredPos(bar));
    });
}
