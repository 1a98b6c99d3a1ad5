#include "platform/core/PrivateFile.h"

#include <filesystem>

namespace fs = std::filesystem;

PrivateFileStatus StatusOfPrivateFile(const CString& path) {
    const std::string utf8 = path.Utf8();
    std::error_code error;
    const fs::file_status status = fs::symlink_status(fs::path(std::u8string(utf8.begin(), utf8.end())), error);
    PrivateFileStatus result;
    switch (status.type()) {
    case fs::file_type::not_found: result.kind = PrivateFileKind::missing; break;
    case fs::file_type::regular: result.kind = PrivateFileKind::plain; break;
    case fs::file_type::directory: result.kind = PrivateFileKind::folder; break;
    case fs::file_type::symlink: result.kind = PrivateFileKind::link; break;
    case fs::file_type::none:
    case fs::file_type::unknown: return result;
    default: result.kind = PrivateFileKind::other; break;
    }
#ifndef _WIN32
    constexpr fs::perms kOthersWrite = fs::perms::group_write | fs::perms::others_write;
    result.othersMayWrite = result.kind == PrivateFileKind::plain && (status.permissions() & kOthersWrite) != fs::perms::none;
#endif
    return result;
}
