// An address: a site's or a further building's postal code, name, town and street.
#pragma once

#include "platform/core/CArchive.h"
#include "platform/core/CString.h"

class CCim {
public:
    CCim& CopyFrom(const CCim& other);
    int CountDifferences(const CCim& other) const;
    void Reset();
    void Serialize(CArchive& ar);

    int PostalCode = 0;
    CString Name;
    CString Town;
    CString Street;

private:
    void RepairKnownPostalCode();
};
