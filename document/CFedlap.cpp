/*
 * Clears, loads, saves and exchanges the cover-sheet texts through the shared settings-file
 * helpers; Texts gives the eight fields in file order.
 */
#include "document/CFedlap.h"

#include "document/SettingsFile.h"

void CFedlap::Clear() {
    for (CString* text : Texts()) text->Empty();
    // The colours are not in the file, so these defaults are what Clear leaves.
    PrintColours = {RGB(236, 250, 255), RGB(204, 238, 255), RGB(130, 215, 255)};
}

void CFedlap::LoadFromFile() {
    ReadSettingsFile("Corvalinde.fd", [this](CArchive& ar) { Serialize(ar); });
}

bool CFedlap::SaveToFile() {
    return WriteSettingsFile("Corvalinde.fd", [this](CArchive& ar) { Serialize(ar); });
}

void CFedlap::Serialize(CArchive& ar) {
    if (!ExchangeSettingsTexts(ar, Texts())) Clear();
}

std::array<CString*, 8> CFedlap::Texts() {
    return {&RightSignatoryName, &RightSignatoryPosition, &LeftSignatoryName, &LeftSignatoryPosition,
            &Email, &Phone, &Fax, &Clerk};
}
