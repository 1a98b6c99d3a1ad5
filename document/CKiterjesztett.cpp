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
    record::ExchangeAll(ar, BuildingOwn, MachineryOwn, StockOwn, CashSum, AdditionalCosts, BuildingForeign,
                        MachineryForeign, StockForeign, Number, Address, Building);
}

UINT CKiterjesztett::GetForeignTotal() const {
    return static_cast<UINT>(BuildingForeign) + static_cast<UINT>(MachineryForeign) +
           static_cast<UINT>(StockForeign);
}

UINT CKiterjesztett::GetSumPerArea() const {
    if (Building.FloorArea == 0) return 0;
    const LONGLONG sums = LONGLONG{BuildingOwn} + MachineryOwn + StockOwn + CashSum + AdditionalCosts +
                          BuildingForeign + MachineryForeign + StockForeign;
    return static_cast<UINT>(sums / Building.FloorArea);
}

UINT CKiterjesztett::GetSiteEquipmentSum(int site, int number) {
    const CTelephely* owner = g_Offer.SiteAt(site);
    return owner ? owner->EquipmentTable.GetSumInsuredForBuilding(number) : 0;
}

UINT CKiterjesztett::GetSiteComputerSum(int site, int number) {
    const CTelephely* owner = g_Offer.SiteAt(site);
    return owner ? owner->ComputerTable.GetSumInsuredForBuilding(number) : 0;
}

UINT CKiterjesztett::GetOwnTotal(int site, int number) const {
    const UINT own = static_cast<UINT>(BuildingOwn) + static_cast<UINT>(MachineryOwn) + static_cast<UINT>(StockOwn) +
                     static_cast<UINT>(CashSum) + static_cast<UINT>(AdditionalCosts);
    return own + GetSiteEquipmentSum(site, number) + GetSiteComputerSum(site, number);
}
