// Notes when a widget is painted, so that a benchmark's figure runs to the drawing of what the
// user waits for.
#pragma once

#include <QApplication>
#include <QEvent>
#include <QWidget>

class PaintWatch : public QObject {
public:
    explicit PaintWatch(QWidget& widget) : m_widget(widget) { m_widget.installEventFilter(this); }
    ~PaintWatch() override { m_widget.removeEventFilter(this); }
    PaintWatch(const PaintWatch&) = delete;
    PaintWatch& operator=(const PaintWatch&) = delete;

    // Runs the events until the widget has been painted since the last call (at most a thousand
    // rounds); whether it was.
    bool WaitForPaint() {
        for (int round = 0; round < 1000 && !m_painted; ++round) QApplication::processEvents();
        const bool painted = m_painted;
        m_painted = false;
        return painted;
    }

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Paint) m_painted = true;
        return false;
    }

private:
    QWidget& m_widget;
    bool m_painted = false;
};
