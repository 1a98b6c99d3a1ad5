// An amount written out in Hungarian words, as the direct-debit mandate prints it.
#pragma once

#include "platform/core/CString.h"

// "nulla" for 0; otherwise the groups of milliárd, millió, ezer and the rest, each group after the
// first joined with "-": 2021 gives "kettőezer-huszonegy".
CString FormatAmountInWords(unsigned int amount);
// Appends the group value / divisor (when value reaches the divisor) followed by groupWord to out;
// returns value % divisor, the remainder for the next group.
unsigned int AppendAmountGroupInWords(CString& out, unsigned int value, unsigned int divisor,
                                      const char* groupWord);
