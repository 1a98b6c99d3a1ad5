// One further building of a site ("Több épület"): its number in the site's list, its address and
// characteristics and its eight sums insured. Rows of the site's equipment and computer tables
// may belong to it by its number.
#pragma once

#include "document/CCim.h"
#include "document/CEpuletjellemzok.h"
#include "platform/core/AfxTypes.h"
#include "platform/core/CArchive.h"

class CTelephely;

class CKiterjesztett {
public:
    // Every member by its initialiser alone. Without a constructor of its own, a new building is
    // first zero-filled as a whole; a site reads up to 150 of them.
    CKiterjesztett() {}
    CKiterjesztett& CopyFrom(const CKiterjesztett& other);
    int CountDifferences(const CKiterjesztett& other) const;
    void Reset();
    void Serialize(CArchive& ar);

    ULONGLONG GetForeignTotal() const;
    // All eight sums per square metre of floor area (integer division); 0 without a floor area.
    ULONGLONG GetSumPerArea() const;
    // The sums of the building's rows in the equipment and computer tables of site (0-based index).
    static ULONGLONG GetSiteEquipmentSum(int site, int number);
    static ULONGLONG GetSiteComputerSum(int site, int number);
    // The five own sums and both table sums of the building.
    ULONGLONG GetOwnTotal(int site, int number) const;
    // 1 when the building's sum per square metre of floor area, raised by the site's value
    // provision, is below 100 000 Ft and neither the offer nor the site's clauses explain it
    // (document/CTelephelyClauses.cpp).
    int IsPossiblyUnderinsured(const CTelephely& site) const;

    int Number = 0;  // 1-based position in the site's list
    CCim Address;
    CEpuletjellemzok Building;
    int BuildingOwn = 0;
    int MachineryOwn = 0;
    int StockOwn = 0;
    int CashSum = 0;
    int AdditionalCosts = 0;
    int BuildingForeign = 0;
    int MachineryForeign = 0;
    int StockForeign = 0;
};
