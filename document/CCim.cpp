#include "document/CCim.h"

#include "document/RecordProtocol.h"

CCim& CCim::CopyFrom(const CCim& other) {
    *this = other;
    return *this;
}

int CCim::CountDifferences(const CCim& other) const {
    return record::CountDifferences(*this, other, &CCim::PostalCode, &CCim::Name, &CCim::Town, &CCim::Street);
}

void CCim::Reset() { *this = CCim(); }

void CCim::Serialize(CArchive& ar) {
    record::ExchangeAll(ar, PostalCode, Name, Street, Town);  // the street comes before the town
    RepairKnownPostalCode();
}

// Offers were saved with Tiszainoka under the postal code of another settlement; the right code is
// put in place whenever the address passes through a file, so the next save writes it corrected.
void CCim::RepairKnownPostalCode() {
    if (PostalCode != 6060) return;
    CString town = Town;
    if (town.Trim(" ") == "Tiszainoka") PostalCode = 5464;
}
