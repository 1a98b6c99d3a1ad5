// Every figure of a site sheet, in one answer, as GetOfferPagePremiums gives the offer page's: the
// sums, the factors, rates and premiums of each cover row, and the site's premiums as the page
// counts them. The page asks with its values standing in for the site's record
// (AskWithSiteValues), so that the sheet shows what the printed offer will show.
#pragma once

#include <array>
#include <cstdint>

#include "document/CTavrin.h"
#include "document/CoverFigures.h"
#include "engine/SitePremiums.h"

struct SitePageFigures {
    // Sums insured, eFt
    SiteSumFigures Sums;
    ULONGLONG BuildingSum = 0;
    ULONGLONG MachinerySum = 0;
    ULONGLONG StockSum = 0;
    ULONGLONG CashSum = 0;
    ULONGLONG AdditionalCostsSum = 0;
    ULONGLONG PropertySum = 0;  // the site's whole sum insured
    // The covers' rows
    PropertyCoverFigures Property;
    BurglaryCoverFigures Burglary;
    std::array<EquipmentRowFigures, 4> EquipmentRows{};
    EquipmentCoverFigures Equipment;
    ComputerCoverFigures Computers;
    std::array<GlassRowFigures, 4> GlassRows{};
    std::int64_t GlassSum = 0;     // the rows' sums, held at the 64-bit bounds
    ULONGLONG GlassPremium = 0;    // the rows' premiums, whether or not itemised glass counts
    // The winery's rate while its premium counts (a winery activity at a limit priced for the
    // user), else 0; and whether the summary shows the winery's limit and premium.
    double WineryRate = 0;
    bool WineryShown = false;
    // The premiums as the page counts them: a high winery limit that awaits its approval counts
    // nothing meanwhile, so the site is priced at limit "---" (as the contract premium is).
    SiteCoverPremiums Premiums;
};

// The figures of site siteIndex (0-based) of offer. The modules' automatic minimums may move the
// premium factors of the winery and solar modules, as pricing the site does.
SitePageFigures GetSitePageFigures(CTavrin& offer, int siteIndex);
