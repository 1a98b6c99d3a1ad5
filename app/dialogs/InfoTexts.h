// The program's information texts: reading a text resource into a string, and the two stream-in
// callbacks that hand a rich text to a rich edit, from a string or from a memory file.
#pragma once

#include "platform/core/CString.h"
#include "platform/gui/CRichEditCtrl.h"

// The text resource (RCDATA) of that number: its bytes up to the first NUL, followed by two NUL
// characters that count in the length. When there is no such resource the text is left as it was.
// Always TRUE.
BOOL LoadRcDataText(CString& text, UINT id);

// Stream-in over a CString (the cookie): hands out at most `size` bytes from the front of the
// string and removes them from it.
DWORD StreamInCallback(DWORD_PTR cookie, BYTE* buffer, LONG size, LONG* read);

// Stream-in over a CMemFile (the cookie): reads at most `size` bytes.
DWORD ReadMemFileCallback(DWORD_PTR cookie, BYTE* buffer, LONG size, LONG* read);
