/*
 * Maps operating-system error numbers to file-exception causes, and shows an exception's message
 * in a message box.
 */
#include "platform/core/CException.h"

#include <cerrno>

int CFileException::CauseFromErrno(int osError) {
    switch (osError) {
    case 0: return none;
    case ENOENT: return fileNotFound;
    case ENOTDIR:
    case ENAMETOOLONG: return badPath;
    case EMFILE:
    case ENFILE: return tooManyOpenFiles;
    case EACCES:
    case EPERM:
    case EROFS:
    case EISDIR: return accessDenied;
    case ENOSPC:
#ifdef EDQUOT
    case EDQUOT:
#endif
        return diskFull;
    case EIO: return hardIO;
    case EINVAL:
    case ESPIPE: return badSeek;
    // Any errno not listed here gives genericException.
    default: return genericException;
    }
}

int CException::ReportError(UINT type) const { return AfxMessageBox(what(), type); }
