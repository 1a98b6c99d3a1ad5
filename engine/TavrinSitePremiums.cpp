// Sums of the site premiums over the sites in use, the computer premium with its band minimums and
// the cover state of the equipment covers. The "Except" forms leave out the site being edited.
#include "document/CTavrin.h"
#include "engine/SitePremiums.h"
#include "engine/SiteSums.h"

namespace {

ULONGLONG AddPremiums(ULONGLONG a, ULONGLONG b) { return AddToTotal(a, b); }

}  // namespace

ULONGLONG CTavrin::SumSitePropertyPremiums() const { return SumSitePropertyPremiumsExcept(0); }

ULONGLONG CTavrin::SumSitePropertyPremiumsExcept(int site) const {
    return SumSitePremiums(*this, &CTelephely::GetPropertyPremium, site);
}

ULONGLONG CTavrin::SumSiteExtendedCoverPremiums() const { return SumSitePremiums(*this, &CTelephely::GetExtendedCoverPremium); }

ULONGLONG CTavrin::SumSiteBurglaryPremiums() const { return SumSiteBurglaryPremiumsExcept(0); }

ULONGLONG CTavrin::SumSiteBurglaryPremiumsExcept(int site) const {
    return SumSitePremiums(*this, &CTelephely::GetBurglaryPremium, site);
}

ULONGLONG CTavrin::SumSiteElectricalPremiums() const { return SumSitePremiums(*this, &CTelephely::GetElectricalPremium); }

ULONGLONG CTavrin::SumSiteDataBackupPremiums() const { return SumSiteDataBackupPremiumsExcept(0); }

ULONGLONG CTavrin::SumSiteDataBackupPremiumsExcept(int site) const {
    return SaturatedPremium(SumSites(*this, CountedDataBackupPremium, site));
}

ULONGLONG CTavrin::SumSiteWineryPremiums() { return SumSiteWineryPremiumsExcept(0); }

ULONGLONG CTavrin::SumSiteWineryPremiumsExcept(int site) {
    return SaturatedPremium(SumSites(*this, SiteWineryPremium, site));
}

ULONGLONG CTavrin::SumSiteSolarPremiums() { return SumSiteSolarPremiumsExcept(0); }

ULONGLONG CTavrin::SumSiteSolarPremiumsExcept(int site) {
    return SaturatedPremium(SumSites(*this, [](CTelephely& s) { return s.Solar.GetAnnualPremium(); }, site));
}

// The laptop transport cover with the minimum of the band of all laptop rows, plus the first
// tariff with the minimum of the band of all computer sums.
ULONGLONG CTavrin::CalcComputerPremiumExcept(ULONGLONG base, ULONGLONG extra, ULONGLONG computerSum, ULONGLONG laptopSum,
                                            int site) const {
    const ULONGLONG extras = AddPremiums(SumSitePremiums(*this, &CTelephely::GetComputerExtraPremium, site), extra);
    const ULONGLONG bases = AddPremiums(SumSitePremiums(*this, &CTelephely::GetComputerBasePremium, site), base);
    const ULONGLONG laptopSums = SumSiteAmounts(*this, &CTelephely::GetFlaggedComputerSum, site) + laptopSum;
    const ULONGLONG computerSums = SumSiteAmounts(*this, &CTelephely::GetComputerSum, site) + computerSum;
    return AddPremiums(ApplyComputerMinimumB(extras, laptopSums), ApplyComputerMinimum(bases, computerSums));
}

ULONGLONG CTavrin::GetComputerPremium() const { return CalcComputerPremiumExcept(0, 0, 0, 0, 0); }

ULONGLONG CTavrin::GetEquipmentPremium() const { return AddPremiums(SumSiteElectricalPremiums(), GetComputerPremium()); }

int CTavrin::CalcCoverState(ULONGLONG electrical, ULONGLONG computers) {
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
