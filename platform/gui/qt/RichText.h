// The text of a rich edit: WM_SETTEXT takes plain text or, when it starts with "{\rtf", rich text.
#pragma once

#include "platform/gui/qt/WindowRecord.h"

void SetRichText(HWND hwnd, const CString& text);
