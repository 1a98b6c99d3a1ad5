#include "platform/core/CFile.h"

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <random>
#include <vector>

#ifdef _WIN32
#include <io.h>
#else
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

#include "platform/core/PrivateFile.h"

namespace fs = std::filesystem;

namespace {

// The errno Open() reports for something that is not a plain file (a pipe, a device, a folder).
constexpr int kNotAFile = -1;
// The errno Open() reports for a file whose mode bits make it read-only.
constexpr int kReadOnlyFile = -2;

// How a disk file is opened besides its mode: under its own name only (a link in its place is
// refused), and for a private file, created for its owner alone.
struct Guard {
    bool ownName = false;
    bool privateFile = false;
};

fs::path PathOf(const std::string& utf8) {
    return fs::path(std::u8string(utf8.begin(), utf8.end()));
}

std::string Utf8Of(const fs::path& path) {
    const std::u8string text = path.u8string();
    return std::string(text.begin(), text.end());
}

#ifdef _WIN32
std::FILE* OpenStream(const std::string& utf8Path, const char* mode, Guard guard) {
    std::error_code ignored;
    if (guard.ownName && fs::is_symlink(PathOf(utf8Path), ignored)) {
        errno = kNotAFile;
        return nullptr;
    }
    const std::wstring wideMode(mode, mode + std::strlen(mode));
    std::FILE* file = _wfopen(PathOf(utf8Path).c_str(), wideMode.c_str());
    if (file && !fs::is_regular_file(PathOf(utf8Path), ignored)) {
        std::fclose(file);
        errno = kNotAFile;
        return nullptr;
    }
    return file;
}
#else
// Opens only plain files. The file is opened without waiting, so that a named pipe or a device is
// refused instead of blocking the program, and truncated only once it is known to be a plain file.
// A file opened under its own name is never reached through a symbolic link; a private file is
// created for its owner alone.
std::FILE* OpenStream(const std::string& utf8Path, const char* mode, Guard guard) {
    const bool plus = std::strchr(mode, '+') != nullptr;
    int flags = O_NONBLOCK | O_CLOEXEC | (plus ? O_RDWR : mode[0] == 'r' ? O_RDONLY : O_WRONLY);
    if (mode[0] == 'w') flags |= O_CREAT;
    if (std::strchr(mode, 'x')) flags |= O_EXCL;
    if (guard.ownName) flags |= O_NOFOLLOW;
    const int fd = ::open(utf8Path.c_str(), flags, guard.privateFile ? 0600 : 0666);
    if (fd < 0) {
        if (errno == EISDIR || (guard.ownName && errno == ELOOP)) errno = kNotAFile;
        return nullptr;
    }
    struct stat info {};
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        ::close(fd);
        errno = kNotAFile;
        return nullptr;
    }
    const bool truncates = mode[0] == 'w' && !(flags & O_EXCL);
    if (::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK) != 0 || (truncates && ::ftruncate(fd, 0) != 0)) {
        const int error = errno;
        ::close(fd);
        errno = error;
        return nullptr;
    }
    const char* streamMode = plus ? (mode[0] == 'r' ? "r+b" : "w+b") : (mode[0] == 'r' ? "rb" : "wb");
    std::FILE* file = ::fdopen(fd, streamMode);
    if (!file) {
        const int error = errno;
        ::close(fd);
        errno = error;
    }
    return file;
}
#endif

// Every open of a disk file, where the test seam's open fault strikes as the operating system would.
std::FILE* OpenDiskFile(const std::string& utf8Path, const char* mode, Guard guard) {
    int injected = 0;
    if (CFileFault::Hits(CFileFault::open, injected)) return nullptr;
    return OpenStream(utf8Path, mode, guard);
}

int SeekStream(std::FILE* file, LONGLONG offset, int whence) {
#ifdef _WIN32
    return _fseeki64(file, offset, whence);
#else
    return fseeko(file, static_cast<off_t>(offset), whence);
#endif
}

LONGLONG TellStream(std::FILE* file) {
#ifdef _WIN32
    return _ftelli64(file);
#else
    return static_cast<LONGLONG>(ftello(file));
#endif
}

// Forces the written bytes of a stream out of the operating system's cache onto the disk.
bool SyncStream(std::FILE* file) {
#ifdef _WIN32
    return _commit(_fileno(file)) == 0;
#else
    return fsync(fileno(file)) == 0;
#endif
}

// Makes a finished rename survive a crash: the folder's entry must reach the disk too.
void SyncFolderOf(const std::string& path) {
#ifndef _WIN32
    std::string folder = PathOf(path).parent_path().string();
// GCC 12 takes the copy inside std::string's assignment for an overlapping one: a false alarm.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wrestrict"
    if (folder.empty()) folder = ".";
#pragma GCC diagnostic pop
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY);
    if (fd >= 0) {
        ::fsync(fd);
        ::close(fd);
    }
#else
    (void)path;
#endif
}

// The file that saving to a path replaces: the final target of a symbolic link, so that the link
// stays a link and the file it points to gets the new contents.
fs::path ReplacedFile(const fs::path& path) {
    fs::path file = path;
    for (int hop = 0; hop < 40; ++hop) {
        std::error_code error;
        if (!fs::is_symlink(file, error)) break;
        const fs::path link = fs::read_symlink(file, error);
        if (error) break;
        file = link.is_absolute() ? link : file.parent_path() / link;
    }
    return file;
}

// Whether the file's mode bits let this process change it: the owner's, the group's or the
// others' bit, whichever the process falls under. The administrator may write any file that has
// a write bit at all, but a file made read-only for everyone stays read-only for it too (the
// operating system would let it replace the file anyway, so the bits are read, not access()).
bool ModeAllowsWriting(const fs::path& file) {
#ifdef _WIN32
    std::error_code error;
    const fs::perms perms = fs::status(file, error).permissions();
    return error || (perms & fs::perms::owner_write) != fs::perms::none;
#else
    struct stat info {};
    if (::stat(file.c_str(), &info) != 0) return true;  // a new file
    const uid_t user = ::geteuid();
    if (user == 0) return (info.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) != 0;
    if (info.st_uid == user) return info.st_mode & S_IWUSR;
    bool inGroup = info.st_gid == ::getegid();
    const int count = ::getgroups(0, nullptr);
    if (!inGroup && count > 0) {
        std::vector<gid_t> groups(static_cast<size_t>(count));
        const int got = ::getgroups(count, groups.data());
        for (int i = 0; i < got && !inGroup; ++i) inGroup = groups[static_cast<size_t>(i)] == info.st_gid;
    }
    return info.st_mode & (inGroup ? S_IWGRP : S_IWOTH);
#endif
}

// The errno that refuses replacing this file, or 0: a file made read-only keeps its contents, a
// folder or device (or, for a file under its own name, a symbolic link) is never replaced, and a
// name longer than the file system holds is refused before anything is written. A private file
// of another user is replaced for this one: its mode bits speak for its owner only.
int RefusalToReplace(const fs::path& file, Guard guard) {
    std::error_code error;
    const fs::file_status status = guard.ownName ? fs::symlink_status(file, error) : fs::status(file, error);
    if (fs::exists(status)) {
        if (!fs::is_regular_file(status)) return kNotAFile;
        const bool another = guard.privateFile && JudgeFileName(CString(Utf8Of(file).c_str())).ownedByOther;
        if (!another && !ModeAllowsWriting(file)) return kReadOnlyFile;
    }
#ifndef _WIN32
    const fs::path folder = file.has_parent_path() ? file.parent_path() : fs::path(".");
    const long nameMax = ::pathconf(folder.c_str(), _PC_NAME_MAX);
    if (file.filename().native().size() > static_cast<size_t>(nameMax > 0 ? nameMax : 255)) return ENAMETOOLONG;
#endif
    return 0;
}

// Creates a new temporary file beside the target, under a name short enough for any folder and
// with the permissions the target has (a private file: its owner's alone); never reuses an
// existing name. When it cannot be created, errno holds why (nothing after the failed open may
// overwrite it).
std::FILE* CreateTempBeside(const fs::path& target, std::string& tempPath, Guard guard) {
    std::random_device random;
    const fs::path folder = target.parent_path();
    for (int attempt = 0; attempt < 100; ++attempt) {
        char name[16];
        std::snprintf(name, sizeof name, ".~%08x", static_cast<unsigned>(random()));
        tempPath = Utf8Of(folder / name);
        std::FILE* file = OpenDiskFile(tempPath, "w+bx", guard);
        if (!file && errno == EEXIST) continue;
        if (!file || guard.privateFile) return file;
        std::error_code error;
        const fs::file_status status = fs::status(target, error);
        if (fs::exists(status)) fs::permissions(PathOf(tempPath), status.permissions(), error);
        return file;
    }
    return nullptr;
}

const char* StreamMode(UINT flags) {
    const bool create = flags & CFile::modeCreate;
    const bool keep = flags & CFile::modeNoTruncate;
    if (flags & CFile::modeReadWrite) return create && !keep ? "w+b" : "r+b";
    if (flags & CFile::modeWrite) return create && !keep ? "wb" : "r+b";
    return "rb";
}

}  // namespace

CFileFault::Slot CFileFault::s_slots[4];

CFileFault::CFileFault(Operation operation, int osError, int after)
    : m_operation(operation), m_previous(s_slots[operation]) {
    s_slots[operation] = Slot{true, osError, after, false};
}

CFileFault::~CFileFault() {
    s_slots[m_operation] = m_previous;
}

bool CFileFault::Fired() const {
    return s_slots[m_operation].fired;
}

bool CFileFault::Hits(Operation operation, int& osError) {
    Slot& slot = s_slots[operation];
    if (!slot.armed || slot.fired) return false;
    if (slot.after > 0) {
        --slot.after;
        return false;
    }
    slot.fired = true;
    osError = slot.osError;
    errno = osError;
    return true;
}

CFile::CFile(LPCTSTR fileName, UINT openFlags) {
    CFileException error;
    if (!Open(fileName, openFlags, &error)) throw error;
}

CFile::~CFile() {
    Abort();
}

BOOL CFile::Open(LPCTSTR fileName, UINT openFlags, CFileException* error) {
    Abort();
    m_path = fileName ? fileName : "";
    m_failed = false;
    m_lastOp = LastOp::none;
    const bool writes = openFlags & (modeWrite | modeReadWrite);
    const bool replaces = writes && (openFlags & modeCreate) && !(openFlags & modeNoTruncate);
    const Guard guard{(openFlags & (modeOwnName | modePrivateFile)) != 0, (openFlags & modePrivateFile) != 0};
    if (replaces) {
        const fs::path named = PathOf(m_path.Utf8());
        const fs::path target = guard.ownName ? named : ReplacedFile(named);
        m_replacedPath = Utf8Of(target);
        errno = RefusalToReplace(target, guard);
        if (errno == 0) m_file = CreateTempBeside(target, m_tempPath, guard);
        if (!m_file) m_tempPath.clear();
    } else {
        m_file = OpenDiskFile(m_path.Utf8(), StreamMode(openFlags), guard);
        if (!m_file && writes && (openFlags & modeCreate) && errno == ENOENT)
            m_file = OpenDiskFile(m_path.Utf8(), (openFlags & modeReadWrite) ? "w+b" : "wb", guard);
    }
    if (m_file) return TRUE;
    const int osError = errno;
    if (error) {
        const int cause = osError == kNotAFile      ? CFileException::invalidFile
                          : osError == kReadOnlyFile ? CFileException::readOnly
                                                     : CFileException::CauseFromErrno(osError);
        *error = CFileException(cause, osError < 0 ? 0 : osError, m_path);
    }
    return FALSE;
}

FileJudgement CFile::OpenJudged(LPCTSTR fileName) {
    Abort();
    m_path = fileName ? fileName : "";
    m_failed = false;
    m_lastOp = LastOp::none;
    FileJudgement judgement;
    int injected = 0;
    if (CFileFault::Hits(CFileFault::open, injected))
        judgement.kind = injected == EACCES || injected == EPERM ? FileKind::unreadable
                         : injected == ENOENT                    ? FileKind::missing
                                                                 : FileKind::unknown;
    else
        m_file = OpenJudgedFile(m_path.Utf8(), judgement);
    return judgement;
}

void CFile::ThrowError(int cause, int osError) const {
    throw CFileException(cause, osError, m_path);
}

// A stream must be repositioned between reading and writing.
void CFile::SwitchTo(LastOp op) {
    if (m_lastOp != LastOp::none && m_lastOp != op) SeekStream(m_file, 0, SEEK_CUR);
    m_lastOp = op;
}

UINT CFile::Read(void* buffer, UINT count) {
    if (!m_file) ThrowError(CFileException::genericException);
    if (count == 0) return 0;
    SwitchTo(LastOp::read);
    const size_t got = std::fread(buffer, 1, count, m_file);
    if (got < count && std::ferror(m_file)) ThrowError(CFileException::hardIO, errno);
    return static_cast<UINT>(got);
}

void CFile::Write(const void* buffer, UINT count) {
    if (!m_file) ThrowError(CFileException::genericException);
    if (count == 0) return;
    SwitchTo(LastOp::write);
    int injected = 0;
    if (CFileFault::Hits(CFileFault::write, injected) || std::fwrite(buffer, 1, count, m_file) != count) {
        m_failed = true;
        const int osError = errno;
        ThrowError(CFileException::CauseFromErrno(osError), osError);
    }
}

ULONGLONG CFile::Seek(LONGLONG offset, UINT from) {
    if (!m_file) ThrowError(CFileException::genericException);
    const int whence = from == current ? SEEK_CUR : from == end ? SEEK_END : SEEK_SET;
    if (SeekStream(m_file, offset, whence) != 0) ThrowError(CFileException::badSeek, errno);
    m_lastOp = LastOp::none;
    return GetPosition();
}

ULONGLONG CFile::GetPosition() const {
    if (!m_file) ThrowError(CFileException::genericException);
    const LONGLONG position = TellStream(m_file);
    if (position < 0) ThrowError(CFileException::badSeek, errno);
    return static_cast<ULONGLONG>(position);
}

ULONGLONG CFile::GetLength() const {
    if (!m_file) ThrowError(CFileException::genericException);
    const LONGLONG here = TellStream(m_file);
    if (here < 0 || SeekStream(m_file, 0, SEEK_END) != 0) ThrowError(CFileException::badSeek, errno);
    const LONGLONG length = TellStream(m_file);
    SeekStream(m_file, here, SEEK_SET);
    return static_cast<ULONGLONG>(length);
}

void CFile::Flush() {
    if (!m_file) return;
    if (!FlushStream()) {
        m_failed = true;
        const int osError = errno;
        ThrowError(CFileException::CauseFromErrno(osError), osError);
    }
}

void CFile::Close() {
    if (!m_file) return;
    if (m_tempPath.empty()) {
        const bool ok = FlushStream();
        const int osError = errno;
        std::fclose(m_file);
        m_file = nullptr;
        if (!ok) ThrowError(CFileException::CauseFromErrno(osError), osError);
        return;
    }
    Commit();
}

// Replaces the target with the temporary file, or leaves the target as it was and throws.
void CFile::Commit() {
    const bool written = !m_failed && FlushStream() && SyncStream(m_file);
    int osError = errno;
    const bool closed = std::fclose(m_file) == 0;
    if (written && !closed) osError = errno;
    m_file = nullptr;
    std::error_code renameError;
    int injected = 0;
    if (written && closed && CFileFault::Hits(CFileFault::rename, injected))
        renameError.assign(injected, std::generic_category());
    else if (written && closed)
        fs::rename(PathOf(m_tempPath), PathOf(m_replacedPath), renameError);
    if (written && closed && !renameError) {
        m_tempPath.clear();
        SyncFolderOf(m_replacedPath);
        return;
    }
    Discard();
    if (renameError) osError = renameError.value();
    ThrowError(osError ? CFileException::CauseFromErrno(osError) : CFileException::genericException, osError);
}

bool CFile::FlushStream() {
    int injected = 0;
    return !CFileFault::Hits(CFileFault::flush, injected) && std::fflush(m_file) == 0;
}

void CFile::Discard() {
    if (m_tempPath.empty()) return;
    std::error_code ignored;
    fs::remove(PathOf(m_tempPath), ignored);
    m_tempPath.clear();
}

void CFile::Abort() {
    if (m_file) std::fclose(m_file);
    m_file = nullptr;
    Discard();
}

UINT CMemFile::Read(void* buffer, UINT count) {
    const size_t available = m_position < m_size ? m_size - m_position : 0;
    const size_t n = count < available ? count : available;
    if (n > 0) std::memcpy(buffer, Data() + m_position, n);
    m_position += n;
    return static_cast<UINT>(n);
}

void CMemFile::Write(const void* buffer, UINT count) {
    if (m_view) ThrowError(CFileException::accessDenied);
    if (count == 0) return;
    if (m_position + count > m_buffer.size()) m_buffer.resize(m_position + count);
    std::memcpy(m_buffer.data() + m_position, buffer, count);
    m_position += count;
    if (m_position > m_size) m_size = m_position;
}

ULONGLONG CMemFile::Seek(LONGLONG offset, UINT from) {
    const LONGLONG base = from == current ? static_cast<LONGLONG>(m_position)
                          : from == end   ? static_cast<LONGLONG>(m_size)
                                          : 0;
    if (offset < -base) ThrowError(CFileException::badSeek);
    m_position = static_cast<size_t>(base + offset);
    return m_position;
}

std::vector<BYTE> CMemFile::Detach() {
    std::vector<BYTE> bytes = m_view ? std::vector<BYTE>(m_view, m_view + m_size) : std::move(m_buffer);
    bytes.resize(m_size);
    m_buffer.clear();
    m_view = nullptr;
    m_size = 0;
    m_position = 0;
    return bytes;
}
