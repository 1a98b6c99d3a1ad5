// Offers the document tests print: each sets up the current offer g_Offer (reset first) and the
// cover-sheet settings.
#pragma once

#include <functional>
#include <vector>

#include "DocumentPages.h"
#include "document/CTavrin.h"

// The party, the intermediary and the cover-sheet texts every sample offer shares.
void SetUpParties();

// One site with the basic and extended cover, burglary and electrical equipment.
void SetUpOneSiteOffer();

// One site with a premium for every cover kind of the coverage table, itemised glass, and the
// four liability kinds.
void SetUpEveryCoverOffer();

// The site of SetUpOneSiteOffer as site number (0-based) index, with a premium of its own.
void SetUpPropertySite(int index, int buildingSum);

// Every cover of the whole offer on top of SetUpEveryCoverOffer: first-loss glass, courier
// robbery, interruption (fire class 3, 3 months), transit with both extras and a named vehicle,
// the four liability kinds (class 2) and the solar plants' interruption.
void SetUpOfferLevelCovers();

// One row of a table of field cases: what the case changes in a sample offer, the field asked
// for and the text expected.
struct FieldCase {
    const char* name;
    std::function<void(CTavrin&)> set;
    int field;
    const char* expected;
};

// A solar plant with the named-perils module and its six risks, and a winery cover, on a site.
void AddSolarPlant(CTelephely& site);
void AddWinery(CTelephely& site);

// Three sites, each with a long clause of its own, and a long special agreement of the offer: the
// clauses run over their boxes onto the clause sheet and its continuations.
void SetUpSeveralSitesWithLongClauses();

// One site, a fixed term of a year, paid by direct debit from the contracting party's account.
void SetUpFixedTermDirectDebitOffer();

// Three sites with their own names, towns, streets, activities (5212 shop, 5530 restaurant, 5241
// textile shop) and sums: building 30 000 / 45 000 / 12 000, machinery 4 000 / 6 000 / 2 000,
// stock 2 500 / 1 200 / 8 000 eFt.
void SetUpThreeDistinctSites();
// What the ten pages of that offer's full offer show, on paper as in the PDF file.
std::vector<pagetext::PageRow> ThreeDistinctSitesOfferPages();

// The approvals 1 to count granted, sorted by authority, and the approval request's list built
// from them.
void ListGrantedApprovals(int count);
