// The start benchmark's bare program: Qt Widgets alone, showing an empty main window of the size
// given as "WIDTHxHEIGHT" (the program's main window's). Prints the milliseconds from its
// process's start to the window painted and the processor time used by then.
#include <QApplication>

#include <cstdio>

#include "StartClock.h"

int main(int argc, char** argv) {
    int width = 0;
    int height = 0;
    if (argc < 2 || std::sscanf(argv[1], "%dx%d", &width, &height) != 2 || width <= 0 || height <= 0) {
        std::fprintf(stderr, "usage: %s WIDTHxHEIGHT\n", argv[0]);
        return 2;
    }
    QApplication app(argc, argv);
    const StartFigures figures = ShowBareWindowUntilPainted(width, height);
    std::printf("%.3f %.3f\n", figures.wallMs, figures.processorMs);
    return figures.wallMs > 0 ? 0 : 1;
}
