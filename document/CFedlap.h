// The cover-sheet settings kept across offers in "Corvalinde.fd": the two signatories, the contact
// data and the clerk, and the three print colours that replace the form templates' tints.
#pragma once

#include <array>

#include "platform/core/AfxTypes.h"
#include "platform/core/CArchive.h"
#include "platform/core/CString.h"

class CFedlap {
public:
    CFedlap() { Clear(); }

    // Every text empty, the print colours at their defaults.
    void Clear();
    // Reads "Corvalinde.fd" from the program folder; a missing or damaged file leaves the texts empty.
    void LoadFromFile();
    // Writes the file in the program folder; a failure is told to the user and keeps the old file.
    bool SaveToFile();
    // The eight texts in order; a failed read clears the whole object.
    void Serialize(CArchive& ar);

    CString RightSignatoryName;
    CString RightSignatoryPosition;
    CString LeftSignatoryName;
    CString LeftSignatoryPosition;
    CString Email;
    CString Phone;
    CString Fax;
    CString Clerk;  // "ügyintéző"

    // Not stored: colour 1 replaces the template tint RGB(254, 249, 240), colour 2 RGB(251, 236, 199),
    // colour 3 RGB(245, 205, 104).
    std::array<COLORREF, 3> PrintColours{};

private:
    std::array<CString*, 8> Texts();  // in file order
};

extern CFedlap g_CoverSheetSettings;
