/*
 * Reads and writes the settings files in the program folder through archive callbacks that the
 * callers supply, and tells the user about any problem in a message box instead of throwing.
 * ExchangeSettingsTexts can serve inside such a callback in either direction, since it picks its
 * direction from the archive's mode.
 */
#include "document/SettingsFile.h"

#include "document/FileHelpers.h"

#include "platform/core/CException.h"
#include "platform/core/CFile.h"
#include "platform/core/CommandLine.h"
#include "platform/core/MessageBox.h"

bool ExchangeSettingsTexts(CArchive& ar, std::span<CString* const> texts) {
    // A storing failure is not caught here: its exception passes to the caller, and inside
    // WriteSettingsFile it is caught and reported.
    if (ar.IsStoring()) {
        for (CString* text : texts) ar << *text;
        return true;
    }
    // Texts read before a failure keep their new values; only the false answer tells the caller to
    // clear them.
    try {
        for (CString* text : texts) ar >> *text;
    } catch (const CArchiveException&) {
        return false;
    } catch (const CFileException&) {
        return false;
    }
    return true;
}

void ReadSettingsFile(const char* fileName, const std::function<void(CArchive&)>& read) {
    const CString path = CommandLine::GetProgramFolder() + fileName;
    CFile file;
    const FileJudgement found = file.OpenJudged(path);
    if (found.kind == FileKind::missing) return;
    // Only a plain file goes on to be read; every other kind returns before any archive is made.
    if (found.kind != FileKind::plain) {
        CString message;
        // When OccupantOfFile names what stands at the path, the message says so; otherwise the
        // unreadable kind gets its own message and the rest get the generic one.
        if (const char* occupant = OccupantOfFile(found.kind))
            message.Format("A beállítások fájljának helyén %s áll, a program nem olvassa be és nem írja felül:\n%s",
                           occupant, path.GetString());
        else
            message.Format(found.kind == FileKind::unreadable ? "A beállítások fájlját ez a felhasználó nem olvashatja:\n%s"
                                                               : "A beállítások fájlja nem olvasható:\n%s",
                           path.GetString());
        AfxMessageBox(message, MB_OK | MB_ICONWARNING);
        return;
    }
    CArchive ar(&file, CArchive::load, 4096);
    // Exceptions from the callback are not caught, so the archive and the file are closed only
    // when it returns normally.
    read(ar);
    ar.Close();
    file.Close();
}

bool WriteSettingsFile(const char* fileName, const std::function<void(CArchive&)>& write) {
    const CString path = CommandLine::GetProgramFolder() + fileName;
    CFile file;
    CFileException error;
    bool written = false;
    // If Open fails, it fills error, and the message below takes its cause from there.
    if (file.Open(path, CFile::modeCreate | CFile::modeWrite | modeOwnName, &error)) {
        try {
            CArchive ar(&file, CArchive::store);
            write(ar);
            // The archive is closed before the file so that its buffer is flushed; a failure at
            // either close lands in a handler, and written stays false.
            ar.Close();
            file.Close();
            written = true;
        } catch (const CFileException& failure) {
            file.Abort();
            error = failure;
        } catch (const CException&) {
            file.Abort();
            // Any other exception is reported as a generic file failure on this path.
            error = CFileException(CFileException::genericException, 0, path);
        }
    }
    if (!written) {
        CString why;
        // An invalid-file cause leads to judging the path again, so that a link, folder or device
        // standing there can be named.
        const char* occupant = error.m_cause == CFileException::invalidFile ? OccupantOfFile(JudgeFileName(path).kind) : nullptr;
        if (occupant)
            why.Format("A fájl helyén %s áll, a program nem írja felül.", occupant);
        else
            why = FileFailureReason(error.m_cause);
        CString message;
        message.Format("A beállítások mentése nem sikerült:\n%s\n%s", path.GetString(), why.GetString());
        AfxMessageBox(message, MB_OK | MB_ICONERROR);
    }
    return written;
}
