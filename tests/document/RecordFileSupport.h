// Writes a record's block into memory and reads it back as a file of a given format version.
#pragma once

#include <vector>

#include "document/ActivityTable.h"
#include "document/CTavrin.h"
#include "platform/core/CArchive.h"
#include "platform/core/CFile.h"
#include "tests/document/BlockBytes.h"

template <class Record>
std::vector<BYTE> StoreBlock(Record& record) {
    return blocks::Store(record);
}

// Reads the block as the offer reader does: g_Offer's LoadVersion names the file's version.
template <class Record>
void LoadBlock(Record& record, const std::vector<BYTE>& bytes, int version) {
    blocks::LoadVersionScope scope(version);
    CMemFile file(bytes.data(), static_cast<UINT>(bytes.size()));
    CArchive ar(&file, CArchive::load);
    record.Serialize(ar);
}

// The row of an activity code in the activity table; -1 when there is none.
inline int ActivityRowOf(const char* code) {
    for (int row = 0; row < kActivityRowCount; ++row)
        if (CString(g_ActivityTable[static_cast<size_t>(row)].Code) == code) return row;
    return -1;
}
