/*
 * Value operations and sums of one further building: copy, compare, reset and exchange. Totals
 * cover its own and foreign sums, and its rows in the owning site's equipment and computer tables,
 * found through the global offer.
 */
#include "document/CKiterjesztett.h"

#include "document/CTavrin.h"
#include "document/RecordProtocol.h"

CKiterjesztett& CKiterjesztett::CopyFrom(const CKiterjesztett& other) {
    *this = other;
    return *this;
}

int CKiterjesztett::CountDifferences(const CKiterjesztett& other) const {
    using C = CKiterjesztett;
    return record::CountDifferences(*this, other, &C::Number, &C::Address, &C::Building, &C::BuildingOwn,
                                    &C::MachineryOwn, &C::StockOwn, &C::CashSum, &C::AdditionalCosts,
                                    &C::BuildingForeign, &C::MachineryForeign, &C::StockForeign);
}

void CKiterjesztett::Reset() { *this = CKiterjesztett(); }

void CKiterjesztett::Serialize(CArchive& ar) {
    // The file puts the eight sums first and the number, address and characteristics last, unlike
    // the order used in the comparison.
    record::ExchangeAll(ar, BuildingOwn, MachineryOwn, StockOwn, CashSum, AdditionalCosts, BuildingForeign,
                        MachineryForeign, StockForeign, Number, Address, Building);
}

ULONGLONG CKiterjesztett::GetForeignTotal() const {
    // Each int is widened before adding, so three large sums cannot overflow an int.
    return static_cast<ULONGLONG>(BuildingForeign) + static_cast<ULONGLONG>(MachineryForeign) +
           static_cast<ULONGLONG>(StockForeign);
}

ULONGLONG CKiterjesztett::GetSumPerArea() const {
    if (Building.FloorArea == 0) return 0;
    // Summed in signed 64 bits and divided before the cast: 12 000 000 over 120 m² gives 100 000,
    // and over 130 m² gives 92 307.
    const LONGLONG sums = LONGLONG{BuildingOwn} + MachineryOwn + StockOwn + CashSum + AdditionalCosts +
                          BuildingForeign + MachineryForeign + StockForeign;
    return static_cast<ULONGLONG>(sums / Building.FloorArea);
}

ULONGLONG CKiterjesztett::GetSiteEquipmentSum(int site, int number) {
    const CTelephely* owner = g_Offer.SiteAt(site);
    // A site index the offer does not resolve gives 0 instead of a sum.
    return owner ? owner->EquipmentTable.GetSumInsuredForBuilding(number) : 0;
}

ULONGLONG CKiterjesztett::GetSiteComputerSum(int site, int number) {
    const CTelephely* owner = g_Offer.SiteAt(site);
    return owner ? owner->ComputerTable.GetSumInsuredForBuilding(number) : 0;
}

ULONGLONG CKiterjesztett::GetOwnTotal(int site, int number) const {
    const ULONGLONG own = static_cast<ULONGLONG>(BuildingOwn) + static_cast<ULONGLONG>(MachineryOwn) + static_cast<ULONGLONG>(StockOwn) +
                     static_cast<ULONGLONG>(CashSum) + static_cast<ULONGLONG>(AdditionalCosts);
    return own + GetSiteEquipmentSum(site, number) + GetSiteComputerSum(site, number);
}
