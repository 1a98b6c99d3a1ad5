// The postal-code directory of settlements and the postal codes of flood-endangered settlements.
#pragma once

#include "platform/core/AfxTypes.h"
#include "platform/core/CString.h"

struct PostalCodeEntry {
    int Code;
    const char* Settlement;
};

// The directory: ascending by code, a code once for each settlement that shares it. Read it through
// the functions below.
extern const PostalCodeEntry g_PostalCodeTable[];
extern const int g_PostalCodeTableSize;

int PostalCodeCount();
// The entry at index; code 0 and an empty name outside the directory.
PostalCodeEntry GetPostalCodeEntry(int index);

// Binary search of the directory. When the code is found: the name of the entry the search landed
// on, count the number of entries with the code and firstIndex the first of them (the settlement
// picker offers entries firstIndex .. firstIndex + count - 1 when count is above 1). When it is not
// found: an empty name and count 0 (firstIndex is then -1).
CString LookupPostalCode(int code, int& count, int& firstIndex);

// 1 when the code belongs to a flood-endangered settlement.
int IsFloodZonePostalCode(int code);
