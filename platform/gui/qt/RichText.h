// The Qt side of rich edits: rich text into a QTextDocument, character formats with the
// protected mark, and the EN_PROTECTED question before an edit.
#pragma once

#include <QTextCharFormat>
#include <QTextDocument>

#include "platform/gui/CRichEditCtrl.h"
#include "platform/gui/RtfReader.h"
#include "platform/gui/qt/WindowRecord.h"

// WM_SETTEXT of a rich edit: plain text, or rich text when it starts with "{\rtf".
void SetRichText(HWND hwnd, const CString& text);
// Inserts a document at the cursor with its formats.
void InsertRtf(QTextCursor& cursor, const RtfDocument& document);

QTextCharFormat ToQtFormat(const CHARFORMAT& format);
CHARFORMAT FromQtFormat(const QTextCharFormat& format);
bool IsProtected(const QTextCharFormat& format);

// Asks the parent with EN_PROTECTED (when the program wants it) before `message` changes text
// that holds a protected character; false when the parent refused the edit.
bool RichEditAllows(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);
// The same for a message that changes the characters of `range` rather than the selection.
bool RichEditAllows(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam, CHARRANGE range);
