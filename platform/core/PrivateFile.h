// The files of the program's user beside the executable: the password file and the two settings
// files. They are read and written only under their own names: a symbolic link, a folder or a
// device in a file's place is never read or written through. What a read finds is judged on the
// file it opened, not on the name looked at before, so that nothing put in the file's place
// between a look and the open is ever read. CFile::Open takes these flags besides its own.
#pragma once

#include <cstdio>
#include <string>

#include "platform/core/AfxTypes.h"
#include "platform/core/CString.h"

// Opened under its own name only: a symbolic link in its place is refused (invalidFile), never
// followed; a replaced file keeps its permissions.
inline constexpr UINT modeOwnName = 0x20000;
// A secret of the program's user (the password file): opened under its own name only, and written
// readable and writable by its owner only, whatever the file it replaces allowed. A file that
// belongs to another user is replaced for this one, whatever its mode bits say.
inline constexpr UINT modePrivateFile = 0x10000;

// What stands under a file's name.
enum class FileKind {
    missing,
    plain,
    folder,
    link,
    other,       // a named pipe, a device
    unreadable,  // this user may not read it (or may not reach its folder)
    unknown,     // the system failed to tell or to open it
};
// Files carry no mode bits or owners on Windows: there both flags stay false.
struct FileJudgement {
    FileKind kind = FileKind::unknown;
    // A plain file whose group or others may write it, so that its contents may be anyone's.
    bool othersMayWrite = false;
    // A plain file that belongs neither to the user the program runs as nor to the administrator.
    bool ownedByOther = false;
};

// What stands under the name, the name itself looked at (a link is not followed): what a write,
// which replaces the name, would replace.
FileJudgement JudgeFileName(const CString& path);

// Used by CFile: opens the file for reading under its own name, without waiting on a pipe or a
// device, and judges it on the file opened. Answers the stream when a plain file was opened (its
// mode and owner judged, the caller decides whether to read it), else null.
std::FILE* OpenJudgedFile(const std::string& utf8Path, FileJudgement& judgement);
