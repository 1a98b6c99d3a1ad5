// The tab control's frame and the program's scroll bars are drawn in pieces (a spot of the frame
// at a time, a bar in strips) so that Qt's painter keeps the drawing on the program's own thread;
// the pictures are those of Qt drawing them straight.
#include <gtest/gtest.h>

#include <QDir>
#include <QImage>
#include <QScrollBar>
#include <QTabBar>
#include <QWidget>

#include <memory>

#include <QStyleFactory>

#include "platform/gui/qt/ControlWidgets.h"

namespace {
// The threads the process runs: Qt's painter starts its pool of threads at its first split fill.
int ThreadsOfTheProcess() {
    return static_cast<int>(QDir(QStringLiteral("/proc/self/task")).entryList(QDir::Dirs | QDir::NoDotAndDotDot).size());
}

// What the widget draws of the region (the whole widget for an empty one) over a blue-grey ground.
QImage Drawn(QWidget& widget, const QRegion& region = {}) {
    QImage image(widget.size(), QImage::Format_ARGB32_Premultiplied);
    image.fill(QColor(200, 220, 240));
    widget.render(&image, QPoint(), region);
    return image;
}
}  // namespace

TEST(ControlDrawing, TheTabFrameAroundAPageIsDrawnOnTheProgramsThreadAsTheFrameAlone) {
    TabControlWidget control(nullptr);
    control.resize(805, 520);
    control.bar->addTab(QStringLiteral("Ajánlat"));
    control.bar->addTab(QStringLiteral("Részletező_1"));
    control.bar->setCurrentIndex(1);
    // A page over the middle of the frame leaves the frame a paint region of several rectangles.
    QWidget page(&control);
    page.setAutoFillBackground(true);
    page.setPalette(QColor(255, 250, 220));
    page.setGeometry(6, 32, 780, 470);

    const int threads = ThreadsOfTheProcess();
    const QImage aroundThePage = Drawn(control);
    EXPECT_EQ(ThreadsOfTheProcess(), threads);

    page.hide();
    QImage expected = Drawn(control);
    page.show();
    page.render(&expected, page.pos());
    EXPECT_TRUE(aroundThePage == expected);
}

TEST(ControlDrawing, AScrollBarInStripsLooksAsQtsOwnAndStartsNoThread) {
    struct Case {
        const char* name;
        int value;
        bool enabled;
        QRegion region;
    };
    const std::vector<Case> cases{
        {"whole, at the top", 0, true, {}},
        {"whole, in the middle", 250, true, {}},
        {"whole, at the end", 500, true, {}},
        {"whole, disabled", 120, false, {}},
        {"a spot across two strips", 250, true, QRegion(0, 50, 14, 40)},
        {"two spots", 400, true, QRegion(0, 0, 14, 20) + QRegion(3, 300, 8, 150)},
    };
    // The program's style draws a tall bar in strips; Qt's Fusion, whose look it keeps, draws it straight.
    const std::unique_ptr<QStyle> fusion(QStyleFactory::create(QStringLiteral("Fusion")));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QScrollBar inStrips(Qt::Vertical);
        QScrollBar straight(Qt::Vertical);
        straight.setStyle(fusion.get());
        for (QScrollBar* bar : {static_cast<QScrollBar*>(&inStrips), &straight}) {
            bar->resize(14, 488);
            bar->setRange(0, 500);
            bar->setPageStep(300);
            bar->setValue(c.value);
            bar->setEnabled(c.enabled);
        }
        const int threads = ThreadsOfTheProcess();
        const QImage drawn = Drawn(inStrips, c.region);
        EXPECT_EQ(ThreadsOfTheProcess(), threads);
        EXPECT_TRUE(drawn == Drawn(straight, c.region));
    }
}
