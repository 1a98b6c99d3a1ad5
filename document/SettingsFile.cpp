#include "document/SettingsFile.h"

#include "platform/core/CException.h"
#include "platform/core/CFile.h"
#include "platform/core/CommandLine.h"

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
