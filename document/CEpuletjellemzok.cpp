/*
 * Value operations of a building's characteristics: copy, count the fields that differ, reset to
 * the member initialisers and exchange with an archive.
 */
#include "document/CEpuletjellemzok.h"

#include "document/RecordProtocol.h"

CEpuletjellemzok& CEpuletjellemzok::CopyFrom(const CEpuletjellemzok& other) {
    *this = other;
    return *this;
}

int CEpuletjellemzok::CountDifferences(const CEpuletjellemzok& other) const {
    // The five fields go to the record helper as member pointers; it gives the count of those that
    // differ.
    return record::CountDifferences(*this, other, &CEpuletjellemzok::StructureChoice,
                                    &CEpuletjellemzok::PermanentlyOccupied, &CEpuletjellemzok::ConstructionYear,
                                    &CEpuletjellemzok::FloorCount, &CEpuletjellemzok::FloorArea);
}

void CEpuletjellemzok::Reset() { *this = CEpuletjellemzok(); }

void CEpuletjellemzok::Serialize(CArchive& ar) {
    // This order is the file layout, so reordering it breaks reading existing files.
    record::ExchangeAll(ar, StructureChoice, PermanentlyOccupied, ConstructionYear, FloorCount, FloorArea);
}
