// Files of the program. A file opened to be created is written to a temporary file in the
// target's folder and replaces the target only when Close() has written, flushed and synced all of
// it; a write that fails or is abandoned leaves the previous file as it was. The replaced file
// keeps its permissions; saving through a symbolic link replaces the file the link points to; a
// file whose mode bits make it read-only (for this user) is refused (readOnly) rather than replaced, and a
// name longer than its folder allows is refused (nameTooLong) before anything is written. Only
// plain files are opened: a folder, a named pipe or a device is refused (invalidFile).
#pragma once

#include <cstdio>
#include <string>
#include <vector>

#include "platform/core/AfxTypes.h"
#include "platform/core/CException.h"
#include "platform/core/CString.h"
#include "platform/core/PrivateFile.h"

class CFile {
public:
    enum OpenFlags : UINT {
        modeRead = 0x0000,
        modeWrite = 0x0001,
        modeReadWrite = 0x0002,
        shareCompat = 0x0000,
        shareExclusive = 0x0010,
        shareDenyWrite = 0x0020,
        shareDenyRead = 0x0030,
        shareDenyNone = 0x0040,
        modeNoInherit = 0x0080,
        modeCreate = 0x1000,
        modeNoTruncate = 0x2000,
        typeText = 0x4000,
        typeBinary = 0x8000,
    };
    enum SeekPosition : UINT { begin = 0, current = 1, end = 2 };

    CFile() = default;
    // Opens or throws CFileException.
    CFile(LPCTSTR fileName, UINT openFlags);
    // A file still open is abandoned: a pending replacement is discarded, the target stays untouched.
    virtual ~CFile();
    CFile(const CFile&) = delete;
    CFile& operator=(const CFile&) = delete;

    // FALSE on failure, with the reason in *error when given. Sharing flags are accepted and
    // have no effect; text and binary mode are the same.
    virtual BOOL Open(LPCTSTR fileName, UINT openFlags, CFileException* error = nullptr);
    // Opens a file for reading under its own name only (never through a symbolic link) and judges
    // what it opened: the file is open only when the judgement finds a plain file, whatever its
    // mode and owner (the caller decides by them whether to read it).
    FileJudgement OpenJudged(LPCTSTR fileName);

    virtual UINT Read(void* buffer, UINT count);  // bytes read; fewer only at the end of the file
    virtual void Write(const void* buffer, UINT count);
    virtual ULONGLONG Seek(LONGLONG offset, UINT from);
    void SeekToBegin() { Seek(0, begin); }
    ULONGLONG SeekToEnd() { return Seek(0, end); }
    virtual ULONGLONG GetLength() const;
    virtual ULONGLONG GetPosition() const;
    virtual void Flush();
    // Finishes the file; for a created file, this is where the target is replaced. Throws
    // CFileException when anything written did not reach the disk (the target is then untouched).
    virtual void Close();
    // Closes without throwing and discards a pending replacement.
    virtual void Abort();

    const CString& GetFilePath() const { return m_path; }

protected:
    [[noreturn]] void ThrowError(int cause, int osError = 0) const;

private:
    enum class LastOp { none, read, write };

    void SwitchTo(LastOp op);
    bool FlushStream();
    void Commit();
    void Discard();

    std::FILE* m_file = nullptr;
    CString m_path;
    std::string m_tempPath;      // while a replacement is pending
    std::string m_replacedPath;  // the file the replacement replaces (a link's target)
    LastOp m_lastOp = LastOp::none;
    bool m_failed = false;   // a write failed: the file must not replace its target
};

// Test seam of the file layer: makes a disk file's operation fail as the operating system would,
// so that tests of failed saves run under any user (root writes even where the mode bits refuse).
// While a CFileFault lives, the next operation of its kind fails with the given errno, which the
// caller sees as the CFileException that errno gives (CFileException::CauseFromErrno); the
// operations after it succeed again. `after` lets that many operations of the kind succeed first.
//
//     CFileFault full(CFileFault::write, ENOSPC);
//     EXPECT_THROW(SaveOfferFile(path), CFileException);   // cause diskFull; the old file stays
//     EXPECT_TRUE(full.Fired());
//
// The kinds: open (CFile::Open and the constructor, for reading or writing, including the
// temporary file of a replacement), write (CFile::Write), flush (CFile::Flush, and the flush
// before Close() finishes a file or replaces its target), rename (Close() replacing the target).
// A second fault of the same kind takes the first one's place until it ends. In-memory files are
// never affected. Meant for tests only, on one thread.
class CFileFault {
public:
    enum Operation { open, write, flush, rename };

    CFileFault(Operation operation, int osError, int after = 0);
    ~CFileFault();
    CFileFault(const CFileFault&) = delete;
    CFileFault& operator=(const CFileFault&) = delete;

    // Whether the operation has failed yet.
    bool Fired() const;

    // Used by CFile: true, with the errno to fail with, when a fault takes this operation.
    static bool Hits(Operation operation, int& osError);

private:
    struct Slot {
        bool armed = false;
        int osError = 0;
        int after = 0;
        bool fired = false;
    };
    static Slot s_slots[4];

    Operation m_operation;
    Slot m_previous;
};

// A file in memory: a growable buffer, or a read-only view of bytes that outlive it.
class CMemFile : public CFile {
public:
    CMemFile() = default;
    CMemFile(const BYTE* data, UINT size) : m_view(data), m_size(size) {}
    ~CMemFile() override = default;

    UINT Read(void* buffer, UINT count) override;
    void Write(const void* buffer, UINT count) override;  // throws on a read-only view
    ULONGLONG Seek(LONGLONG offset, UINT from) override;
    ULONGLONG GetLength() const override { return m_size; }
    ULONGLONG GetPosition() const override { return m_position; }
    void Flush() override {}
    void Close() override {}
    void Abort() override {}

    // The bytes written; the file is empty afterwards.
    std::vector<BYTE> Detach();

private:
    const BYTE* Data() const { return m_view ? m_view : m_buffer.data(); }

    std::vector<BYTE> m_buffer;
    const BYTE* m_view = nullptr;
    size_t m_size = 0;
    size_t m_position = 0;
};
