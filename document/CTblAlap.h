// The base-data table of a site with several buildings: 50 rows of a building's name, address and
// eight sums insured.
#pragma once

#include <array>

#include "document/CRowTable.h"
#include "platform/core/AfxTypes.h"
#include "platform/core/CArchive.h"
#include "platform/core/CString.h"

// One row, its 21 words in the order of the grid.
struct BaseDataRow {
    CString Name;
    int PostalCode = 0;
    CString Town;
    CString Street;
    // The eight sums (eFt), words 4..11.
    int BuildingOwn = 0;
    int BuildingForeign = 0;
    int MachineryOwn = 0;
    int MachineryForeign = 0;
    int StockOwn = 0;
    int StockForeign = 0;
    int CashSum = 0;
    int AdditionalCosts = 0;
    // Words 12, 13 and 14..20: stored, copied and compared, never shown.
    int ReservedInt = 0;
    CString ReservedText;
    std::array<int, 7> ReservedInts{};

    bool operator==(const BaseDataRow&) const = default;
    // 1 when a text is not blank or a number is not 0.
    bool HasData() const;
    void Exchange(CArchive& ar);
};

class CTblAlap : public CRowTable<BaseDataRow> {
public:
    // The table as the user knows it, from the table editor's caption.
    static constexpr const char* kTitle = "Alapadatok";
    // The sum over the rows of sum column 0..7 (building own .. additional costs); 0 for another.
    LONGLONG SumColumn(int column) const;
};
