// The program's exceptions. They are thrown by value and caught by const reference; a handler
// that only needs "something went wrong" catches CException.
#pragma once

#include <exception>
#include <string>

#include "platform/core/CString.h"
#include "platform/core/MessageBox.h"

class CException : public std::exception {
public:
    const char* what() const noexcept override { return "Other error."; }
    // Shows the exception's message in a message box; returns the button chosen.
    int ReportError(UINT type = MB_OK) const;
};

// Opening, reading or writing a file failed.
class CFileException : public CException {
public:
    enum Cause {
        none,
        genericException,
        fileNotFound,
        badPath,
        tooManyOpenFiles,
        accessDenied,
        invalidFile,
        removeCurrentDir,
        directoryFull,
        badSeek,
        hardIO,
        sharingViolation,
        lockViolation,
        diskFull,
        endOfFile,
        nameTooLong,  // a file name longer than the file system holds
        readOnly,     // a file whose mode bits let no one write it is not replaced
    };

    CFileException() = default;
    CFileException(int cause, int osError, const CString& fileName)
        : m_cause(cause), m_lOsError(osError), m_strFileName(fileName) {}

    // The cause that best describes an operating-system error number (errno).
    static int CauseFromErrno(int osError);

    const char* what() const noexcept override { return "Error opening file."; }

    int m_cause = none;
    int m_lOsError = 0;
    CString m_strFileName;
};

// An archive could not be read: the input ended early or holds something it cannot.
class CArchiveException : public CException {
public:
    enum Cause { none, genericException, endOfFile };

    explicit CArchiveException(int cause = none) : m_cause(cause) {}

    const char* what() const noexcept override { return "Archive Exception"; }

    int m_cause = none;
};

class CMemoryException : public CException {
public:
    const char* what() const noexcept override { return "Out of memory."; }
};

// An operation was refused and the user has already been told why.
class CUserException : public CException {
public:
    const char* what() const noexcept override { return "Operation cancelled."; }
};
