// What a start takes up to its window painted, for the start benchmark and its bare program alike
// (Qt alone, so that the bare program links nothing of ours).
#pragma once

#include <QCoreApplication>
#include <QEvent>
#include <QEventLoop>
#include <QMainWindow>
#include <QTimer>
#include <QWidget>

#include <time.h>
#include <unistd.h>

#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

#include "LikeWindow.h"

// How long the process has run, in milliseconds: its start time in /proc/self/stat (clock ticks
// since boot) against the boot clock.
inline double MillisecondsSinceProcessStart() {
    std::ifstream file("/proc/self/stat");
    std::string stat((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    // The fields after the command name, which is in parentheses and may hold blanks; the start
    // time is the 22nd field, the 20th after the name.
    std::istringstream fields(stat.substr(stat.rfind(')') + 2));
    std::string field;
    for (int i = 0; i < 20; ++i) fields >> field;
    const double startSeconds = std::stod(field) / static_cast<double>(sysconf(_SC_CLK_TCK));
    timespec now{};
    clock_gettime(CLOCK_BOOTTIME, &now);
    return (static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) / 1e9 - startSeconds) * 1000.0;
}

// The processor time the process has used so far (all its threads), in milliseconds: the figure a
// loaded machine disturbs least.
inline double ProcessorMilliseconds() {
    timespec used{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &used);
    return static_cast<double>(used.tv_sec) * 1000.0 + static_cast<double>(used.tv_nsec) / 1e6;
}

// What a start took up to its window painted: time since the process started and processor time.
struct StartFigures {
    double wallMs = 0;
    double processorMs = 0;
    static StartFigures Now() { return {MillisecondsSinceProcessStart(), ProcessorMilliseconds()}; }
};

// Notes when a widget's first painting ended and ends a wait for it; the wait also ends after ten
// seconds, so that a window that never comes onto the screen gives no figure instead of hanging.
// The painting of the widget and its children has ended at the first event after the widget's
// paint that is no paint (the next thing the program does: the declaration made over the main
// window), or at the end of the wait, whichever comes first.
class FirstPaint : public QObject {
public:
    explicit FirstPaint(QWidget& widget) : m_widget(widget) { m_widget.installEventFilter(this); }
    ~FirstPaint() override {
        m_widget.removeEventFilter(this);
        QCoreApplication::instance()->removeEventFilter(this);
    }
    FirstPaint(const FirstPaint&) = delete;
    FirstPaint& operator=(const FirstPaint&) = delete;

    // Runs the events, as the one loop of a program does, until the widget has painted.
    bool Wait() {
        if (!m_painted) {
            QEventLoop loop;
            m_loops.push_back(&loop);
            QTimer::singleShot(10'000, &loop, &QEventLoop::quit);
            loop.exec();
            m_loops.pop_back();
        }
        if (m_painted) NotePaintingEnded();
        return m_painted;
    }

    // What the start had taken when the painting ended.
    const StartFigures& Painted() const { return m_ended; }

protected:
    bool eventFilter(QObject* object, QEvent* event) override {
        if (!m_painted) {
            if (object == &m_widget && event->type() == QEvent::Paint) {
                m_painted = true;
                QCoreApplication::instance()->installEventFilter(this);
                // Each waiting loop, a declaration's inside the main window's too, ends once the paint has run.
                for (QEventLoop* loop : m_loops) loop->quit();
            }
        } else if (event->type() != QEvent::Paint) {
            NotePaintingEnded();
        }
        return false;
    }

private:
    void NotePaintingEnded() {
        if (m_ended.wallMs > 0) return;
        m_ended = StartFigures::Now();
        QCoreApplication::instance()->removeEventFilter(this);
    }

    QWidget& m_widget;
    std::vector<QEventLoop*> m_loops;
    bool m_painted = false;
    StartFigures m_ended;
};

// An empty main window of the given size, shown until it has painted.
inline StartFigures ShowBareWindowUntilPainted(int width, int height) {
    QMainWindow window;
    window.resize(width, height);
    FirstPaint painted(window);
    window.show();
    painted.Wait();
    return painted.Painted();
}

// The like program's window (LikeWindow.h) of the given size, shown until it has painted.
inline StartFigures ShowLikeWindowUntilPainted(int width, int height) {
    QWidget window;
    BuildLikeMainWindow(window, width, height);
    FirstPaint painted(window);
    window.show();
    painted.Wait();
    return painted.Painted();
}
