// Where the running program's executable file lies, as the system reports it (not as it was
// started): the folder that resources written out next to the program go to.
#pragma once

#include "platform/core/CString.h"

// The path separators of the platform: "/", and on Windows "\" as well.
#ifdef _WIN32
inline constexpr const char* kPathSeparators = "\\/";
#else
inline constexpr const char* kPathSeparators = "/";
#endif

// The character position of the path's last separator, or -1.
int FindLastPathSeparator(const CString& path);

// The full path of the executable file; empty when the system does not tell.
CString GetModulePath();
