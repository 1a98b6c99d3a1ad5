// The premiums of one site and the site's total, as every place that shows a site's total adds
// them: the site sheet's summary, the printed site sheet and, summed over the sites, the offer
// page. Each inclusion rule lives here once.
#pragma once

#include "document/CTavrin.h"

// The premiums of a site (forints). A premium that does not count is 0.
struct SiteCoverPremiums {
    ULONGLONG Basic = 0;          // basic and extended cover
    ULONGLONG Burglary = 0;
    ULONGLONG Equipment = 0;      // electrical-equipment rows and table
    ULONGLONG Computers = 0;      // computer rows and table, with the transport cover
    ULONGLONG DataRecovery = 0;   // only beside a computer premium of the site
    ULONGLONG Glass = 0;          // itemised glass; 0 under first-loss glass
    ULONGLONG Winery = 0;         // a winery activity's
    ULONGLONG Solar = 0;
    ULONGLONG Total = 0;          // all of them, held at the largest premium
};

// The data backup of a site counts only beside a computer premium of the same site.
ULONGLONG CountedDataBackupPremium(const CTelephely& site);

// The data backup of the offer's sites, leaving out site number exceptSite (1-based; 0 leaves out
// none): it counts only while the offer has a computer premium.
ULONGLONG CountedDataBackupPremiums(const CTavrin& offer, ULONGLONG offerComputerPremium, int exceptSite = 0);

// The winery premium of a site whose activity is a winery activity, else 0.
ULONGLONG SiteWineryPremium(CTelephely& site);

// Site siteIndex (0-based) of offer as the engine prices it: the site's record, or the page's
// values while they stand in for it. The modules' automatic minimums may move the premium factors
// of the winery and solar modules, as pricing the site does.
SiteCoverPremiums GetSiteCoverPremiums(CTavrin& offer, int siteIndex);
