// Date pickers. A picker may hold no date: an invalid or null date shows an empty field, and
// GetTime then reports the null status.
#pragma once

#include "platform/core/COleDateTime.h"
#include "platform/gui/CWnd.h"

struct NMDATETIMECHANGE {
    NMHDR nmhdr;
    DWORD dwFlags;  // GDT_VALID or GDT_NONE
};

inline constexpr DWORD GDT_VALID = 0;
inline constexpr DWORD GDT_NONE = 1;

class CDateTimeCtrl : public CWnd {
public:
    BOOL Create(DWORD style, const RECT& rect, CWnd* parent, UINT id);
    // TRUE with the date (midnight), or TRUE with a null date when the field shows none. A date
    // being typed into the field is taken first, as leaving the field takes it.
    BOOL GetTime(COleDateTime& time) const;
    // A date that is not valid empties the field. No DTN_DATETIMECHANGE follows.
    BOOL SetTime(const COleDateTime& time);
};
