#include "document/RecordProtocol.h"

#include "document/CTavrin.h"

namespace record {

bool DatesDiffer(const COleDateTime& a, const COleDateTime& b) {
    // The date's own getters answer -1 for a date whose status is not valid.
    return a.GetYear() != b.GetYear() || a.GetMonth() != b.GetMonth() || a.GetDay() != b.GetDay();
}

int LoadVersion() { return g_Offer.LoadVersion; }

}  // namespace record
