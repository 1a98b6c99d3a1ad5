// The default processing of window messages, by window kind: what a control or dialog does with
// a message that no handler of the program took (or that a handler passed on with Default).
#pragma once

#include "platform/gui/qt/WindowRecord.h"

LRESULT DefaultWindowProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);
