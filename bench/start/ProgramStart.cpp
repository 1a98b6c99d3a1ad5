// The program's first start for the start benchmark (bench_Startup, FirstStart/program): linked
// with the program's libraries as the program is, and nothing of the benchmarks', it sets its GUI
// up, shows the main window, and prints the milliseconds from its process's start to the window
// painted, the processor time used by then and the main window's size.
#include <cstdio>
#include <cstdlib>

#include "platform/gui/qt/GuiSetup.h"
#include "bench/start/StartThePainted.h"

int main(int argc, char** argv) {
    if (!std::getenv("QT_QPA_PLATFORM")) setenv("QT_QPA_PLATFORM", "offscreen", 1);
    GuiSetup gui(argc, argv);
    EndWhenPainted loop;
    StartTheProgram(loop);
    const StartFigures& figures = loop.firstPainted;
    std::printf("%.3f %.3f %d %d\n", figures.wallMs, figures.processorMs, loop.width, loop.height);
    return figures.wallMs > 0 ? 0 : 1;
}
