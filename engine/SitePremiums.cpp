/*
 * Works out a site's counted premiums, keeps the rules for when data backup, itemised glass and
 * winery count, and adds them into the site's total.
 */
#include "engine/SitePremiums.h"

#include "engine/PageValues.h"
#include "engine/SiteSums.h"

ULONGLONG CountedDataBackupPremium(const CTelephely& site) {
    return site.GetComputerPremium() != 0 ? static_cast<ULONGLONG>(site.DataRecovery.GetTotalPremium()) : 0u;
}

ULONGLONG CountedDataBackupPremiums(const CTavrin& offer, ULONGLONG offerComputerPremium, int exceptSite) {
    return offerComputerPremium != 0 ? offer.SumSiteDataBackupPremiumsExcept(exceptSite) : 0u;
}

ULONGLONG SiteWineryPremium(CTelephely& site) {
    return CBoraszat::IsWineryActivity(site.ActivityIndex) ? site.Winery.GetPremium() : 0u;
}

SiteCoverPremiums GetSiteCoverPremiums(CTavrin& offer, int siteIndex) {
    CTelephely& site = SiteOf(offer, siteIndex);
    SiteCoverPremiums p;
    p.Basic = site.GetPropertyPremium();
    p.Burglary = site.GetBurglaryPremium();
    p.Equipment = site.GetElectricalPremium();
    p.Computers = site.GetComputerPremium();
    p.DataRecovery = CountedDataBackupPremium(site);
    // Glass cover kind 0 counts the itemised glass premium; any other kind leaves it 0.
    p.Glass = HeaderOf(offer).GlassCoverKind == 0 ? site.GetItemisedGlassPremium() : 0u;
    p.Winery = SiteWineryPremium(site);
    p.Solar = site.Solar.GetAnnualPremium();
    // AddPremiums holds the total at the largest total instead of wrapping.
    p.Total = AddPremiums({p.Basic, p.Burglary, p.Equipment, p.Computers, p.DataRecovery, p.Glass, p.Winery, p.Solar});
    return p;
}
