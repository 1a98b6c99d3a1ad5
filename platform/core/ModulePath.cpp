/*
 * Finds the position of a path's last separator and asks the system for the running executable's
 * full path. On Windows the path comes from GetModuleFileNameW and is converted to UTF-8;
 * elsewhere it is read from the /proc/self/exe link. Both answer an empty string when the system
 * gives no path.
 */
#include "platform/core/ModulePath.h"

#include <algorithm>

// Each separator is searched from the end and the furthest position kept. For example, on Windows
// "a/b\c" gives '/' at 1 and '\' at 3, so the answer is 3.
int FindLastPathSeparator(const CString& path) {
    int last = -1;
    for (const char* separator = kPathSeparators; *separator; ++separator)
        last = std::max(last, path.ReverseFind(static_cast<char32_t>(*separator)));
    return last;
}

#ifdef _WIN32
#define NOMINMAX
#include <windows.h>

#include <string>

CString GetModulePath() {
    std::wstring path(32768, L'\0');
    const DWORD length = ::GetModuleFileNameW(nullptr, path.data(), static_cast<DWORD>(path.size()));
    // A length equal to the buffer size means the path was cut short, so it is refused just as a
    // failure is.
    if (length == 0 || length >= path.size()) return CString();
    // The first call only measures the UTF-8 byte count; the second fills a buffer of exactly that
    // size.
    const int bytes = ::WideCharToMultiByte(CP_UTF8, 0, path.data(), static_cast<int>(length), nullptr, 0, nullptr, nullptr);
    std::string utf8(static_cast<size_t>(bytes), '\0');
    ::WideCharToMultiByte(CP_UTF8, 0, path.data(), static_cast<int>(length), utf8.data(), bytes, nullptr, nullptr);
    return CString(utf8);
}
#else
#include <filesystem>
#include <system_error>

CString GetModulePath() {
    std::error_code error;
    const std::filesystem::path path = std::filesystem::read_symlink("/proc/self/exe", error);
    return error ? CString() : CString(path.string());
}
#endif
