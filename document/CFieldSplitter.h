// Splits a text into fields at any of a set of delimiter characters; used to read dates typed as
// "12.03.2018", "12/03/2018" or "12-03-2018".
#pragma once

#include <vector>

#include "platform/core/CString.h"

class CFieldSplitter {
public:
    // Keeps at most the first nine delimiter characters and splits at once. In quote mode every
    // double quote is dropped (a quote never protects a delimiter).
    CFieldSplitter(const CString& text, const CString& delimiters, int quoteMode);

    // Every delimiter ends a field, so there is always one field more than delimiters: an empty text
    // gives one empty field and "1//2" gives "1", "" and "2". Returns 1.
    int Split();
    int GetFieldCount() const { return static_cast<int>(m_fields.size()); }
    // Field n counted from 1; an empty text outside 1..count.
    CString GetField(int n) const;

private:
    int m_quoteMode;
    CString m_delimiters;
    std::vector<CString> m_fields;
    CString m_text;
};
