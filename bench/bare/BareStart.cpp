// The start benchmark's baselines, Qt Widgets alone: "like:WIDTHxHEIGHT" shows the like program's
// window (LikeWindow.h: the main window's row of controls over 16 tabs, the page shown holding the
// first site page's kinds and number of controls), "WIDTHxHEIGHT" an empty main window, either of
// the size given (the program's main window's). Prints the milliseconds from its process's start
// to the window painted and the processor time used by then.
#include <QApplication>

#include <cstdio>
#include <cstring>

#include "StartClock.h"

int main(int argc, char** argv) {
    constexpr const char kLike[] = "like:";
    const bool like = argc >= 2 && std::strncmp(argv[1], kLike, sizeof kLike - 1) == 0;
    int width = 0;
    int height = 0;
    if (argc < 2 || std::sscanf(argv[1] + (like ? sizeof kLike - 1 : 0), "%dx%d", &width, &height) != 2 || width <= 0 ||
        height <= 0) {
        std::fprintf(stderr, "usage: %s [like:]WIDTHxHEIGHT\n", argv[0]);
        return 2;
    }
    QApplication app(argc, argv);
    const StartFigures figures = like ? ShowLikeWindowUntilPainted(width, height) : ShowBareWindowUntilPainted(width, height);
    std::printf("%.3f %.3f\n", figures.wallMs, figures.processorMs);
    return figures.wallMs > 0 ? 0 : 1;
}
