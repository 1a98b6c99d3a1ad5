// The text and font of a window, whatever its kind: captions, edit contents (with the CR LF line
// ends of a multi-line edit), static texts with their "&" marks, and the LOGFONT of its font.
#pragma once

#include <QFont>

#include "platform/gui/qt/WindowRecord.h"

CString WindowText(HWND hwnd);
// The default processing of WM_SETTEXT: sets the text; an edit announces the change.
void SetWindowTextNow(HWND hwnd, const CString& text);

// A static's caption as shown: "&&" is one "&", any other "&" only marks its letter.
QString WithoutMnemonics(const QString& caption);
// A multi-line edit's text: CR LF in the program, LF in the widget.
QString ToWidgetLines(const CString& text);
CString FromWidgetLines(const QString& text);

CFont& WindowFont(HWND hwnd);
void SetWindowFont(HWND hwnd, const CFont& font);
QFont ToQFont(const LOGFONT& logFont, const QFont& base);
LOGFONT ToLogFont(const QFont& font);

HICON SetWindowIcon(HWND hwnd, HICON icon, bool big);
