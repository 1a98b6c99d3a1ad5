#include "TickBoxMarks.h"

#include <algorithm>
#include <map>

#include <QApplication>
#include <QCheckBox>
#include <QImage>
#include <QRadioButton>
#include <QScrollBar>

#include "platform/gui/qt/KeyboardMark.h"
#include "platform/gui/qt/WindowRecord.h"
#include "platform/gui/testing/PixelContrast.h"
#include "platform/gui/testing/RealInput.h"
#include "platform/gui/testing/UserInput.h"

namespace tick_box_marks {

namespace {

// The smallest rectangle holding the pixels of the area that stand at least 3:1 from `ground` in
// `picture`, or from the same pixel of `other` when given; empty for none.
QRect StandingOut(const QImage& picture, const QRect& area, const QColor& ground, const QImage* other = nullptr) {
    QRect found;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            if (ContrastRatio(picture.pixelColor(x, y), other ? other->pixelColor(x, y) : ground) >= 3)
                found |= QRect(x, y, 1, 1);
    return found;
}

// The colour most of the few pixels round the control show: what it stands on.
QColor GroundAround(const QImage& picture, const QRect& control) {
    std::map<QRgb, int> counts;
    const QRect ring = control.adjusted(-3, -3, 3, 3).intersected(picture.rect());
    for (int y = ring.top(); y <= ring.bottom(); ++y)
        for (int x = ring.left(); x <= ring.right(); ++x)
            if (!control.contains(x, y)) ++counts[picture.pixel(x, y)];
    return counts.empty() ? QColor() : QColor(std::ranges::max_element(counts, {}, [](const auto& c) { return c.second; })->first);
}

// The box's frame on the row through its middle: the strongest of the first pixels that differ
// from the ground, from the left (or the right for a box with its text on the left).
double FrameContrast(const QImage& picture, const QRect& control, const QColor& ground, bool fromRight) {
    const int y = control.center().y();
    double strongest = 1;
    int seen = 0;
    for (int step = 0; step < control.width() && seen < 2; ++step) {
        const QColor pixel = picture.pixelColor(fromRight ? control.right() - step : control.left() + step, y);
        if (pixel == ground) continue;
        strongest = std::max(strongest, ContrastRatio(pixel, ground));
        ++seen;
    }
    return strongest;
}

// The box and the few pixels round it that its page shows; `control` is where the box stands in
// the picture.
QImage BoxOnItsPage(QWidget* box, QRect& control) {
    const QRect area = box->geometry().adjusted(-3, -3, 3, 3).intersected(box->parentWidget()->rect());
    control = box->geometry().translated(-area.topLeft());
    return box->parentWidget()->grab(area).toImage().scaled(area.size());
}

// The bar that scrolls the page the control stands on, when the page scrolls.
QScrollBar* BarScrolling(const QWidget* control) {
    return control->parentWidget()->findChild<QScrollBar*>(QStringLiteral("corvaVerticalBar"), Qt::FindDirectChildrenOnly);
}

}  // namespace

bool IsTickBox(const QWidget* widget) { return qobject_cast<const QCheckBox*>(widget) || qobject_cast<const QRadioButton*>(widget); }

namespace {

// A box as it stood with the keyboard: where, with the page scrolled how far, and its picture.
struct Marked {
    QWidget* box = nullptr;
    QRect at;
    int scrolled = 0;
    QImage picture;
};

// The box and its picture now, with the keyboard.
Marked Taken(QWidget* box) {
    Marked taken{box, box->geometry(), 0, {}};
    if (const QScrollBar* bar = BarScrolling(box)) taken.scrolled = bar->value();
    QRect control;
    taken.picture = BoxOnItsPage(box, control);
    return taken;
}

// Scrolls the page the box stands on to the position.
void ScrollPageOf(QWidget* box, int position) { ui::DragVerticalThumb(HWND__::Of(box->parentWidget())->Target(), position); }

// The mark of the box that had the keyboard, seen against the same pixels without it; the page is
// scrolled back to where it stood then and on to where it stands now.
void ExpectMarked(const Marked& marked, int where, std::vector<BoxSeen>& seen) {
    QScrollBar* bar = BarScrolling(marked.box);
    const int scrolledNow = bar ? bar->value() : 0;
    if (marked.box->geometry() != marked.at && bar) ScrollPageOf(marked.box, marked.scrolled);
    if (marked.box->geometry() == marked.at) {
        SCOPED_TRACE("box " + std::to_string(HWND__::Of(marked.box)->id) + " of " + std::to_string(where));
        QRect control;
        const QImage without = BoxOnItsPage(marked.box, control);
        const QColor ground = GroundAround(without, control);
        const QRect ink = StandingOut(without, control, ground);
        const QRect mark = StandingOut(marked.picture, control, ground, &without);
        EXPECT_FALSE(mark.isEmpty()) << "no mark";
        EXPECT_TRUE(mark.contains(ink)) << "the mark leaves the box or its caption out";
        EXPECT_TRUE(ui::MarksAllAround(without, marked.picture, mark)) << "the mark does not run all round";
        const bool textLeft = marked.box->layoutDirection() == Qt::RightToLeft;
        EXPECT_GE(FrameContrast(without, control, ground, textLeft), 3) << "the frame fades without the keyboard";
        EXPECT_GE(FrameContrast(marked.picture, control, ground, textLeft), 3) << "the frame fades with the keyboard";
        seen.push_back({where, static_cast<int>(HWND__::Of(marked.box)->id)});
    }
    if (bar && bar->value() != scrolledNow) ScrollPageOf(marked.box, scrolledNow);
}

}  // namespace

void ExpectTickBoxMarks(QWidget* window, int where, std::vector<BoxSeen>& seen) {
    using namespace real_input;
    QWidget* start = QApplication::focusWidget();
    ASSERT_TRUE(start && window->isAncestorOf(start)) << "the keyboard is not in the window";
    WaitForTheKeyboard(start->window());
    Marked marked;  // the box that had the keyboard before the last Tab
    bool rounded = false;
    for (int step = 0; step < 800; ++step) {
        QWidget* before = QApplication::focusWidget();
        PressUntil({"Tab", Qt::Key_Tab}, [before] { return QApplication::focusWidget() != before; });
        QWidget* now = QApplication::focusWidget();
        ASSERT_TRUE(now) << "Tab left the keyboard nowhere";
        const bool inView = now->parentWidget()->rect().contains(now->geometry());
        const Marked taken = IsTickBox(now) && window->isAncestorOf(now) && inView ? Taken(now) : Marked{};
        if (marked.box) ExpectMarked(marked, where, seen);
        marked = taken;
        // A window whose only control keeps the keyboard, or round to the first control again: a
        // box there is looked at after one more Tab.
        if (rounded || now == before) break;
        if (now == start) {
            if (!IsTickBox(now)) break;
            rounded = true;
        }
    }
}

}  // namespace tick_box_marks
