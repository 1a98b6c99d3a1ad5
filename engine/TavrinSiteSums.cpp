// Sums over the sites in use that the site premiums are banded by.
#include "document/CTavrin.h"

namespace {

UINT SumOverSites(const CTavrin& offer, UINT (CTelephely::*sum)() const) {
    UINT total = 0;
    for (int site = 0; site < offer.SitesInUse(); ++site) total += (offer.Sites[static_cast<size_t>(site)].*sum)();
    return total;
}

}  // namespace

UINT CTavrin::SumSitePropertySums() const { return SumOverSites(*this, &CTelephely::GetTotalSumInsured); }

UINT CTavrin::SumSiteBurglarySums() const { return SumOverSites(*this, &CTelephely::GetBurglarySum); }

UINT CTavrin::SumSiteComputerSums() const { return SumOverSites(*this, &CTelephely::GetComputerSum); }
