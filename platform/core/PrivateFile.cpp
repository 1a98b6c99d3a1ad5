/*
 * Judges what stands under a file name and opens a file for reading only when a plain file stands
 * there, reporting what it saw in a FileJudgement. On Windows, symlink_status judges the name
 * before the open. Elsewhere, lstat judges a name, while OpenJudgedFile opens with O_NOFOLLOW and
 * judges the opened descriptor with fstat. A failed look or open is turned into a kind through
 * KindOfFailure.
 */
#include "platform/core/PrivateFile.h"

#include <cerrno>

#ifdef _WIN32
#include <filesystem>
#else
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace {

#ifdef _WIN32
namespace fs = std::filesystem;

FileJudgement JudgeName(const std::string& utf8) {
    std::error_code error;
    // The bytes are passed as a u8string so the path is read as UTF-8 rather than in the narrow
    // code page.
    const fs::file_status status = fs::symlink_status(fs::path(std::u8string(utf8.begin(), utf8.end())), error);
    FileJudgement judgement;
    switch (status.type()) {
    case fs::file_type::not_found: judgement.kind = FileKind::missing; break;
    case fs::file_type::regular: judgement.kind = FileKind::plain; break;
    case fs::file_type::directory: judgement.kind = FileKind::folder; break;
    case fs::file_type::symlink: judgement.kind = FileKind::link; break;
    // The system could not tell, so the default kind, unknown, is kept.
    case fs::file_type::none:
    case fs::file_type::unknown: break;
    default: judgement.kind = FileKind::other; break;
    }
    return judgement;
}
#else
// The judgement of what a status describes: its kind, and for a plain file its mode and owner.
FileJudgement JudgeStatus(const struct stat& info) {
    FileJudgement judgement;
    if (S_ISREG(info.st_mode)) {
        judgement.kind = FileKind::plain;
        // Either the group or the others write bit is enough; the owner's own bits are not looked
        // at.
        judgement.othersMayWrite = (info.st_mode & (S_IWGRP | S_IWOTH)) != 0;
        // A file owned by uid 0 is not counted as another's.
        judgement.ownedByOther = info.st_uid != ::geteuid() && info.st_uid != 0;
    } else if (S_ISDIR(info.st_mode)) {
        judgement.kind = FileKind::folder;
    } else if (S_ISLNK(info.st_mode)) {
        judgement.kind = FileKind::link;
    } else {
        judgement.kind = FileKind::other;
    }
    return judgement;
}

// What a failed look or open says of the name. Opened without following, a link in the name's
// place fails with ELOOP.
FileKind KindOfFailure(int error) {
    switch (error) {
    case ENOENT:
    // ENOTDIR means a component of the path is not a folder, so nothing can stand under the full
    // name.
    case ENOTDIR: return FileKind::missing;
    case ELOOP: return FileKind::link;
    case EACCES:
    case EPERM: return FileKind::unreadable;
    default: return FileKind::unknown;
    }
}

FileJudgement JudgeName(const std::string& utf8) {
    struct stat info {};
    // lstat does not follow a link, so a link is judged as a link, not as its target.
    if (::lstat(utf8.c_str(), &info) == 0) return JudgeStatus(info);
    FileJudgement judgement;
    judgement.kind = KindOfFailure(errno);
    return judgement;
}
#endif

}  // namespace

FileJudgement JudgeFileName(const CString& path) { return JudgeName(path.Utf8()); }

#ifdef _WIN32
std::FILE* OpenJudgedFile(const std::string& utf8Path, FileJudgement& judgement) {
    judgement = JudgeName(utf8Path);
    // Every kind other than plain answers null, with the judgement saying why.
    if (judgement.kind != FileKind::plain) return nullptr;
    std::FILE* file = _wfopen(fs::path(std::u8string(utf8Path.begin(), utf8Path.end())).c_str(), L"rb");
    // The mode and owner flags stay false here, as they always do on Windows.
    if (!file) judgement.kind = errno == EACCES ? FileKind::unreadable : errno == ENOENT ? FileKind::missing : FileKind::unknown;
    return file;
}
#else
std::FILE* OpenJudgedFile(const std::string& utf8Path, FileJudgement& judgement) {
    // O_NOFOLLOW makes a link fail with ELOOP, O_NONBLOCK keeps the open from waiting on a pipe
    // with no writer, and O_CLOEXEC keeps the descriptor from started programs.
    const int fd = ::open(utf8Path.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        // errno is saved because the lstat below may overwrite it; it is restored before returning
        // so the caller sees the open's own error.
        const int error = errno;
        judgement = FileJudgement{};
        judgement.kind = KindOfFailure(error);
        // A folder or a device this user may not open is still named as what it is.
        struct stat info {};
        // Only a name that is not a plain file is judged again, so a folder or device refused to
        // this user is named as a folder or other, while a refused plain file stays unreadable.
        if (judgement.kind == FileKind::unreadable && ::lstat(utf8Path.c_str(), &info) == 0 && !S_ISREG(info.st_mode))
            judgement = JudgeStatus(info);
        errno = error;
        return nullptr;
    }
    struct stat info {};
    if (::fstat(fd, &info) != 0) {
        judgement = FileJudgement{};
    } else {
        judgement = JudgeStatus(info);
        // Blocking reads are restored for the plain file before it is wrapped in a stream. If
        // fcntl or fdopen fails, the code falls through and the descriptor is closed.
        if (judgement.kind == FileKind::plain && ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK) == 0)
            if (std::FILE* file = ::fdopen(fd, "rb")) return file;
        // A plain file that could not be turned into a stream is reported as unknown, so a null
        // stream is never paired with the kind plain.
        if (judgement.kind == FileKind::plain) judgement.kind = FileKind::unknown;
    }
    // close may change errno, so the earlier error is kept across it.
    const int error = errno;
    ::close(fd);
    errno = error;
    return nullptr;
}
#endif
