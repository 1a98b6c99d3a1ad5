/*
 * Clears, loads, saves and exchanges the approvers' names and positions through the shared
 * settings-file helpers; Texts fixes the file order of the four fields.
 */
#include "document/CKonfig.h"

#include "document/SettingsFile.h"

void CKonfig::Clear() {
    for (CString* text : Texts()) text->Empty();
}

void CKonfig::LoadFromFile() {
    ReadSettingsFile("Corvalinde.cfg", [this](CArchive& ar) { Serialize(ar); });
}

bool CKonfig::SaveToFile() {
    return WriteSettingsFile("Corvalinde.cfg", [this](CArchive& ar) { Serialize(ar); });
}

void CKonfig::Serialize(CArchive& ar) {
    if (!ExchangeSettingsTexts(ar, Texts())) Clear();
}

std::array<CString*, 4> CKonfig::Texts() {
    return {&ApproverName1, &ApproverPosition1, &ApproverName2, &ApproverPosition2};
}
