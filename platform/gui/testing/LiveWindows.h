// What of the user interface is alive now, counted exactly: a test that opens and closes windows
// again and again finds by these counts a window or a window's object that stays behind.
#pragma once

namespace ui {

struct LiveWindows {
    int widgets = 0;  // the toolkit's widgets, its own (tool tips, pop-ups) included
    int windows = 0;  // those of them that are windows of the program (controls, dialogs, pages)
    int objects = 0;  // the program's window objects (CWnd), with a window or without one
};

// Counted after the deletions the event loop still owes have been carried out.
LiveWindows CountLiveWindows();

}  // namespace ui
