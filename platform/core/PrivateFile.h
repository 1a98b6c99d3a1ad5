// Files that hold a secret of the program's user (the password file). CFile::Open takes this flag
// besides its own: such a file is opened only as a plain file under its own name, never through a
// symbolic link in its place (refused as invalidFile), and is written readable and writable by its
// owner only, whatever the file it replaces allowed.
#pragma once

#include "platform/core/AfxTypes.h"

inline constexpr UINT modePrivateFile = 0x10000;
