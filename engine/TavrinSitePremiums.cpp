// Sums of the site premiums over the sites in use, the computer premium with its band minimums and
// the cover state of the equipment covers. The "Except" forms leave out the site being edited.
#include "document/CTavrin.h"
#include "engine/SitePremiums.h"
#include "engine/SiteSums.h"

namespace {

unsigned AddPremiums(unsigned a, unsigned b) {
    return SaturatedPremium(static_cast<std::uint64_t>(a) + b);
}

}  // namespace

unsigned CTavrin::SumSitePropertyPremiums() const { return SumSitePropertyPremiumsExcept(0); }

unsigned CTavrin::SumSitePropertyPremiumsExcept(int site) const {
    return SumSitePremiums(*this, &CTelephely::GetPropertyPremium, site);
}

unsigned CTavrin::SumSiteExtendedCoverPremiums() const { return SumSitePremiums(*this, &CTelephely::GetExtendedCoverPremium); }

unsigned CTavrin::SumSiteBurglaryPremiums() const { return SumSiteBurglaryPremiumsExcept(0); }

unsigned CTavrin::SumSiteBurglaryPremiumsExcept(int site) const {
    return SumSitePremiums(*this, &CTelephely::GetBurglaryPremium, site);
}

unsigned CTavrin::SumSiteElectricalPremiums() const { return SumSitePremiums(*this, &CTelephely::GetElectricalPremium); }

unsigned CTavrin::SumSiteDataBackupPremiums() const { return SumSiteDataBackupPremiumsExcept(0); }

unsigned CTavrin::SumSiteDataBackupPremiumsExcept(int site) const {
    return SaturatedPremium(SumSites(*this, CountedDataBackupPremium, site));
}

unsigned CTavrin::SumSiteWineryPremiums() { return SumSiteWineryPremiumsExcept(0); }

unsigned CTavrin::SumSiteWineryPremiumsExcept(int site) {
    return SaturatedPremium(SumSites(*this, SiteWineryPremium, site));
}

unsigned CTavrin::SumSiteSolarPremiums() { return SumSiteSolarPremiumsExcept(0); }

unsigned CTavrin::SumSiteSolarPremiumsExcept(int site) {
    return SaturatedPremium(SumSites(*this, [](CTelephely& s) { return s.Solar.GetAnnualPremium(); }, site));
}

// The laptop transport cover with the minimum of the band of all laptop rows, plus the first
// tariff with the minimum of the band of all computer sums.
unsigned CTavrin::CalcComputerPremiumExcept(unsigned base, unsigned extra, unsigned computerSum, unsigned laptopSum,
                                            int site) const {
    const unsigned extras = AddPremiums(SumSitePremiums(*this, &CTelephely::GetComputerExtraPremium, site), extra);
    const unsigned bases = AddPremiums(SumSitePremiums(*this, &CTelephely::GetComputerBasePremium, site), base);
    const UINT laptopSums = SumSiteAmounts(*this, &CTelephely::GetFlaggedComputerSum, site) + laptopSum;
    const UINT computerSums = SumSiteAmounts(*this, &CTelephely::GetComputerSum, site) + computerSum;
    return AddPremiums(ApplyComputerMinimumB(extras, laptopSums), ApplyComputerMinimum(bases, computerSums));
}

unsigned CTavrin::GetComputerPremium() const { return CalcComputerPremiumExcept(0, 0, 0, 0, 0); }

unsigned CTavrin::GetEquipmentPremium() const { return AddPremiums(SumSiteElectricalPremiums(), GetComputerPremium()); }

int CTavrin::CalcCoverState(unsigned electrical, unsigned computers) {
    if (computers != 0 && electrical == 0) return 1;
    if (computers == 0 && electrical != 0) return 2;
    return 0;
}

int CTavrin::GetComputerCoverState(int siteIndex) const {
    const CTelephely* site = SiteAt(siteIndex);
    return site ? CalcCoverState(site->GetElectricalPremium(), site->GetComputerPremium()) : 0;
}

int CTavrin::GetOfferComputerCoverState() const {
    return CalcCoverState(SumSiteElectricalPremiums(), SumSitePremiums(*this, &CTelephely::GetComputerPremium));
}
