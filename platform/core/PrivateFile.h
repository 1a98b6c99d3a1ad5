// Files that hold a secret of the program's user (the password file). CFile::Open takes this flag
// besides its own: such a file is opened only as a plain file under its own name, never through a
// symbolic link in its place (refused as invalidFile), and is written readable and writable by its
// owner only, whatever the file it replaces allowed.
#pragma once

#include "platform/core/AfxTypes.h"
#include "platform/core/CString.h"

inline constexpr UINT modePrivateFile = 0x10000;

// What stands under a private file's name, the name itself looked at (a link is not followed).
enum class PrivateFileKind { missing, plain, folder, link, other, unknown };
struct PrivateFileStatus {
    PrivateFileKind kind = PrivateFileKind::unknown;
    // A plain file whose group or others may write it, so that its contents may be anyone's. Files
    // carry no such bits on Windows: there it is never set.
    bool othersMayWrite = false;
};
PrivateFileStatus StatusOfPrivateFile(const CString& path);
