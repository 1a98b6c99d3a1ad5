// The small offer that the tests of loaded files start from: one site of a given activity with
// 12 000 eFt of own buildings, and the liabilities priced on 40 000 eFt of turnover.
#pragma once

#include "bench/LargestOffer.h"
#include "document/CTavrin.h"
#include "site/SiteHandlerRules.h"

namespace acceptance_test {

// The activity of the classification's code, with the hazard classes and rates it gives.
inline void SetActivity(CTelephely& site, const char* code) {
    site.ActivityIndex = ActivityRowOfCode(code);
    const ActivityClasses classes = ActivityClassesOf(site.ActivityIndex);
    site.HazardClass = classes.HazardClass;
    site.ClassRate = classes.ClassRate;
}

// As a new offer otherwise: paid quarterly, by cheque, six employees, the product/service
// liability's limit the second of its list.
inline void FillOneSiteOffer(const char* activity) {
    g_Offer.ResetAll();
    g_Offer.SiteCount = 1;
    CTelephely& site = g_Offer.Sites[0];
    SetActivity(site, activity);
    site.BuildingOwn = 12'000;
    site.Address.PostalCode = 1051;
    CAjanlat& header = g_Offer.Header;
    header.Turnover = 40'000;
    header.EmployeeCount = 6;
    header.ProductLiabilityLimitChoice = 1;
    header.NoProductLiability = 0;
}

}  // namespace acceptance_test
