// What the text controls (edits, rich edits, the edit field of a combo box) do with keys and
// the clipboard by default: they refuse characters that Windows-1250 cannot hold, non-digits in
// a digits-only edit and text beyond the limit; Ctrl+C/X/V/Z become WM_COPY/CUT/PASTE/UNDO;
// a multi-line edit without ES_WANTRETURN gives Enter to the dialog's default button.
#pragma once

#include <QKeyEvent>

#include "platform/gui/qt/WindowRecord.h"

// True when Qt may process the typed character (the default processing of WM_CHAR).
bool AcceptsCharacter(HWND hwnd, char32_t ch);
// Key-downs a control processes itself; true when it did.
bool KeyDownAction(HWND hwnd, WORD virtualKey, const QKeyEvent* event);
// True for a text control the user cannot type into (a read-only edit or rich edit).
bool IsReadOnly(HWND hwnd);
// WM_COPY, WM_CUT, WM_PASTE, WM_CLEAR, WM_UNDO.
void ClipboardCommand(HWND hwnd, UINT message);

// The most characters the user may type into the control (EM_LIMITTEXT); 0: no limit.
void SetTextLimit(HWND hwnd, int limit);
int TextLimit(HWND hwnd);
// The length of the control's text as the program counts it (CR LF counts two).
int TextLength(HWND hwnd);
