#include "platform/gui/TabOrder.h"

#include <algorithm>
#include <vector>

#include "platform/core/WindowStyles.h"
#include "platform/gui/qt/WindowRecord.h"

namespace {

// A tab stop, or a frame with what stands in it.
struct Placed {
    QWidget* widget = nullptr;
    QRect rect;
    bool frame = false;
    std::vector<Placed*> inside;

    // The height of the line the item stands on: a frame's caption, a control's own height.
    int LineHeight() const { return frame ? widget->fontMetrics().height() : rect.height(); }
};

bool IsFrame(const HWND__& record) {
    return record.kind == WindowKind::Button && (record.style & BS_TYPEMASK) == BS_GROUPBOX;
}

// A control Tab stops on, now or once it can be changed (a read-only field made editable later
// takes its place by the screen then too).
bool IsTabStop(const HWND__& record) {
    return (record.style & WS_TABSTOP) || (record.widget->focusPolicy() & Qt::TabFocus) == Qt::TabFocus;
}

// The smallest frame that holds the rectangle whole, or null.
Placed* FrameHolding(std::vector<Placed>& items, const Placed& item) {
    Placed* holder = nullptr;
    for (Placed& frame : items) {
        if (!frame.frame || &frame == &item || !frame.rect.contains(item.rect)) continue;
        if (frame.rect == item.rect) continue;
        const auto area = [](const QRect& r) { return static_cast<long long>(r.width()) * r.height(); };
        if (!holder || area(frame.rect) < area(holder->rect)) holder = &frame;
    }
    return holder;
}

// The items line by line from the top, each line from the left. An item belongs to the line of
// the topmost item not yet placed when its middle lies within that item's line.
void SortByLines(std::vector<Placed*>& items) {
    std::ranges::sort(items, [](const Placed* a, const Placed* b) {
        return a->rect.top() != b->rect.top() ? a->rect.top() < b->rect.top() : a->rect.left() < b->rect.left();
    });
    for (auto line = items.begin(); line != items.end();) {
        const int bottom = (*line)->rect.top() + (*line)->LineHeight();
        const auto end = std::find_if(line + 1, items.end(), [bottom](const Placed* item) {
            return item->rect.top() + item->LineHeight() / 2 >= bottom;
        });
        std::sort(line, end, [](const Placed* a, const Placed* b) { return a->rect.left() < b->rect.left(); });
        line = end;
    }
}

void AppendInOrder(std::vector<Placed*> items, std::vector<QWidget*>& order) {
    SortByLines(items);
    for (Placed* item : items) {
        if (item->frame) AppendInOrder(item->inside, order);
        else order.push_back(item->widget);
    }
}

}  // namespace

void OrderTabStopsByPlace(CWnd& dialog) {
    if (!dialog.m_hWnd) return;
    std::vector<Placed> items;
    for (QObject* child : dialog.m_hWnd->widget->children()) {
        const HWND__* record = HWND__::Of(child);
        if (!record || record->destroying) continue;
        if (IsFrame(*record) || IsTabStop(*record))
            items.push_back({record->widget, record->widget->geometry(), IsFrame(*record), {}});
    }
    std::vector<Placed*> outermost;
    for (Placed& item : items) {
        if (Placed* frame = FrameHolding(items, item)) frame->inside.push_back(&item);
        else outermost.push_back(&item);
    }
    std::vector<QWidget*> order;
    AppendInOrder(outermost, order);
    for (std::size_t i = 1; i < order.size(); ++i) QWidget::setTabOrder(order[i - 1], order[i]);
}
