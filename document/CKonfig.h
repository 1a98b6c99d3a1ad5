// The approval-request settings kept in "Corvalinde.cfg": the two approvers' names and positions.
#pragma once

#include <array>

#include "platform/core/CArchive.h"
#include "platform/core/CString.h"

class CKonfig {
public:
    // Every text empty.
    void Clear();
    // Reads "Corvalinde.cfg" from the program folder; a missing or damaged file leaves it empty.
    void LoadFromFile();
    // Writes the file in the program folder; a failure is told to the user and keeps the old file.
    bool SaveToFile();
    // The four texts in order; a failed read clears the whole object.
    void Serialize(CArchive& ar);

    CString ApproverName1;
    CString ApproverPosition1;
    CString ApproverName2;
    CString ApproverPosition2;

private:
    std::array<CString*, 4> Texts();  // in file order
};

extern CKonfig g_Config;
