#include "document/SettingsFile.h"

#include "platform/core/CException.h"
#include "platform/core/CFile.h"
#include "platform/core/CommandLine.h"
#include "platform/core/MessageBox.h"

bool ExchangeSettingsTexts(CArchive& ar, std::span<CString* const> texts) {
    if (ar.IsStoring()) {
        for (CString* text : texts) ar << *text;
        return true;
    }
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
    CFile file;
    if (!file.Open(CommandLine::GetProgramFolder() + fileName, CFile::modeRead)) return;
    CArchive ar(&file, CArchive::load, 4096);
    read(ar);
    ar.Close();
    file.Close();
}

bool WriteSettingsFile(const char* fileName, const std::function<void(CArchive&)>& write) {
    const CString path = CommandLine::GetProgramFolder() + fileName;
    CFile file;
    bool written = false;
    if (file.Open(path, CFile::modeCreate | CFile::modeWrite)) {
        try {
            CArchive ar(&file, CArchive::store);
            write(ar);
            ar.Close();
            file.Close();
            written = true;
        } catch (const CException&) {
            file.Abort();
        }
    }
    if (!written) {
        CString message;
        message.Format("A beállítások mentése nem sikerült:\n%s", path.GetString());
        AfxMessageBox(message, MB_OK | MB_ICONERROR);
    }
    return written;
}
