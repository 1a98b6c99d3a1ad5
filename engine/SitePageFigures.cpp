/*
 * Gathers every figure of one site sheet into one SitePageFigures: the site's premiums as the page
 * counts them, its sums, each cover's rows and factors, the winery's rate and whether it is shown,
 * and the glass rows with their totals. GetSitePageFigures opens a BandingSumsScope first, so
 * every premium question inside reuses the offer-wide banding sums, then fills the struct from the
 * site's getters.
 */
#include "engine/SitePageFigures.h"

#include "document/Rounding.h"
#include "engine/PagePremiums.h"
#include "engine/PageValues.h"
#include "engine/SiteSums.h"

namespace {

SiteCoverPremiums CountedPremiums(CTavrin& offer, int siteIndex, const CTelephely& site) {
    // A site whose high winery limit awaits approval is priced on a copy with Winery.LimitIndex 0,
    // asked in place of its record, so the pending winery adds nothing; any other site is priced
    // as stored.
    if (!WineryAwaitsApproval(site)) return GetSiteCoverPremiums(offer, siteIndex);
    CTelephely values = site;
    values.Winery.LimitIndex = 0;
    return AskWithSiteValues(offer, siteIndex, values, [&] { return GetSiteCoverPremiums(offer, siteIndex); });
}

void AddSums(const CTelephely& site, SitePageFigures& f) {
    f.Sums = site.GetSumFigures();
    f.BuildingSum = site.GetBuildingSum();
    f.MachinerySum = site.GetMachinerySum();
    f.StockSum = site.GetStockSum();
    f.CashSum = site.GetCashSum();
    f.AdditionalCostsSum = site.GetAdditionalCostsSum();
    f.PropertySum = site.GetTotalSumInsured();
}

// The rows' sums and premiums are added without wrapping.
void AddGlass(const CTelephely& site, SitePageFigures& f) {
    std::uint64_t premiums = 0;
    for (std::size_t row = 0; row < f.GlassRows.size(); ++row) {
        f.GlassRows[row] = site.GetGlassRowFigures(static_cast<int>(row));
        f.GlassSum = AddSaturated(f.GlassSum, f.GlassRows[row].SumInsured);
        premiums += f.GlassRows[row].Premium;
    }
    f.GlassPremium = SaturatedPremium(premiums);
}

}  // namespace

// One answer: the sums of all sites that band the site premiums are worked out once for all its
// questions.
SitePageFigures GetSitePageFigures(CTavrin& offer, int siteIndex) {
    // Held until the return, so the banding sums are computed once for every premium asked below
    // and dropped with the answer.
    const BandingSumsScope bandingSums(offer);
    const CTelephely& site = SiteOf(offer, siteIndex);
    SitePageFigures f;
    f.Premiums = CountedPremiums(offer, siteIndex, site);
    AddSums(site, f);
    f.Property = site.GetPropertyCoverFigures();
    f.Burglary = site.GetBurglaryCoverFigures();
    for (std::size_t row = 0; row < f.EquipmentRows.size(); ++row)
        f.EquipmentRows[row] = site.GetElectricalRowFigures(static_cast<int>(row));
    f.Equipment = site.GetElectricalCoverFigures();
    f.Computers = site.GetComputerCoverFigures();
    const bool wineryPriced = CBoraszat::IsWineryActivity(site.ActivityIndex) && WineryLimitIsPriced(site.Winery.LimitIndex);
    f.WineryRate = wineryPriced ? CBoraszat::GetLimitRate(site.Winery.LimitIndex) : 0.0;
    // The summary also shows an approved high limit whose premium is 0.
    f.WineryShown = f.Premiums.Winery != 0 || CBoraszat::IsHighLimitApproved(site.Winery.LimitIndex) != 0;
    AddGlass(site, f);
    return f;
}
