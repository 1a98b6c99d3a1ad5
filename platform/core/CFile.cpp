#include "platform/core/CFile.h"

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <random>

#ifdef _WIN32
#include <io.h>
#else
#include <fcntl.h>
#include <unistd.h>
#endif

namespace {

std::filesystem::path PathOf(const std::string& utf8) {
    return std::filesystem::path(std::u8string(utf8.begin(), utf8.end()));
}

std::FILE* OpenStream(const std::string& utf8Path, const char* mode) {
#ifdef _WIN32
    const std::wstring wideMode(mode, mode + std::strlen(mode));
    return _wfopen(PathOf(utf8Path).c_str(), wideMode.c_str());
#else
    return std::fopen(utf8Path.c_str(), mode);
#endif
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
    if (folder.empty()) folder = ".";
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY);
    if (fd >= 0) {
        ::fsync(fd);
        ::close(fd);
    }
#else
    (void)path;
#endif
}

// Creates a new temporary file beside the target; never reuses an existing name.
std::FILE* CreateTempBeside(const std::string& target, std::string& tempPath) {
    std::random_device random;
    for (int attempt = 0; attempt < 100; ++attempt) {
        char suffix[24];
        std::snprintf(suffix, sizeof suffix, ".%08x.tmp", static_cast<unsigned>(random()));
        tempPath = target + suffix;
        std::FILE* file = OpenStream(tempPath, "w+bx");
        if (file || errno != EEXIST) return file;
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
    if (replaces) {
        m_file = CreateTempBeside(m_path.Utf8(), m_tempPath);
        if (!m_file) m_tempPath.clear();
    } else {
        m_file = OpenStream(m_path.Utf8(), StreamMode(openFlags));
        if (!m_file && writes && (openFlags & modeCreate) && errno == ENOENT)
            m_file = OpenStream(m_path.Utf8(), (openFlags & modeReadWrite) ? "w+b" : "wb");
    }
    if (m_file) return TRUE;
    const int osError = errno;
    if (error) *error = CFileException(CFileException::CauseFromErrno(osError), osError, m_path);
    return FALSE;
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
    if (std::fwrite(buffer, 1, count, m_file) != count) {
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
    if (std::fflush(m_file) != 0) {
        m_failed = true;
        const int osError = errno;
        ThrowError(CFileException::CauseFromErrno(osError), osError);
    }
}

void CFile::Close() {
    if (!m_file) return;
    if (m_tempPath.empty()) {
        const bool ok = std::fflush(m_file) == 0;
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
    const bool written = !m_failed && std::fflush(m_file) == 0 && SyncStream(m_file);
    int osError = errno;
    const bool closed = std::fclose(m_file) == 0;
    if (written && !closed) osError = errno;
    m_file = nullptr;
    std::error_code renameError;
    if (written && closed) std::filesystem::rename(PathOf(m_tempPath), PathOf(m_path.Utf8()), renameError);
    if (written && closed && !renameError) {
        m_tempPath.clear();
        SyncFolderOf(m_path.Utf8());
        return;
    }
    Discard();
    if (renameError) osError = renameError.value();
    ThrowError(osError ? CFileException::CauseFromErrno(osError) : CFileException::genericException, osError);
}

void CFile::Discard() {
    if (m_tempPath.empty()) return;
    std::error_code ignored;
    std::filesystem::remove(PathOf(m_tempPath), ignored);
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
