// Files the program writes from its built-in resources, file-name extensions, and the busy cursor.
#pragma once

#include <vector>

#include "platform/core/AfxTypes.h"
#include "platform/core/CString.h"
#include "platform/core/PrivateFile.h"

// The bytes of the built-in file (RCDATA) of that number; FALSE when there is none.
BOOL LoadResourceToBuffer(std::vector<BYTE>& buffer, UINT id);
// Writes the built-in file to path (created, or its former contents replaced). A file that cannot
// be created or written is reported to the user and not opened. When it was written and open is
// set, it is opened with the desktop's viewer, after asking first when ask is set. 0 when the file
// was written or there is no such resource, -1 when writing failed.
int WriteResourceFile(const CString& path, UINT id, bool open, bool ask);
// Why a file could not be written, in Hungarian, for a CFileException cause: the sentence the
// program's messages about a failed save end with.
const char* FileFailureReason(int cause);
// What stands in a file's place in the words of the messages ("egy mappa"), when it is a folder, a
// link or a device, which the program neither reads nor writes over; nullptr for any other kind.
const char* OccupantOfFile(FileKind kind);
// TRUE when the file can be opened for reading.
BOOL FileExists(const CString& path);
// Gives the trimmed path the extension: a different one (compared in lower case) is replaced, a
// missing one appended; "a.pdf" becomes "a.tvd", "a.TVD" stays. Only the file's own name is looked
// at, so a dot in a folder name is no extension.
void ForceFileExtension(CString& path, const CString& extension);
// A text typed by the user made fit to be one file name: no folder separators, drive colons,
// control characters or characters a file name cannot hold or a file dialog takes for a pattern
// (* ? " < > |), and no dots or blanks at its ends (so ".." cannot name a folder).
CString AsFileName(const CString& text);
// Shows the busy cursor (on) or the normal one again (off).
void ShowWaitCursor(bool on);
