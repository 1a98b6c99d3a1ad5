/*
 * Builds the sample offers that the document tests print by filling the global current offer
 * g_Offer and the global cover-sheet settings in place. SetUpParties resets both and fills the
 * shared party, intermediary and signatory data, so every builder that goes through it starts from
 * a cleared offer. The builders then stack: SetUpOneSiteOffer adds site 0, SetUpEveryCoverOffer
 * adds glass and header sums on it, and SetUpOfferLevelCovers adds the offer-wide covers.
 * AddSolarPlant and AddWinery change only the site they are given and reset nothing.
 * ThreeDistinctSitesOfferPages holds the page texts expected for the offer SetUpThreeDistinctSites
 * builds, so the two must change together.
 */
#include "SampleOffers.h"

#include "document/ActivityTable.h"
#include "document/CFedlap.h"
#include "document/MoneyText.h"
#include "tests/document/RecordFileSupport.h"

void SetUpParties() {
    // Resetting first discards whatever an earlier test or builder left in g_Offer, so every
    // builder that starts here gets the same base.
    g_Offer.ResetAll();
    g_Offer.PartyName = "Minta Kereskedelmi Kft.";
    g_Offer.PartyPostalCode = 6720;
    g_Offer.PartyTown = "Szeged";
    g_Offer.PartyStreet = "Kárász utca 12.";
    g_Offer.BrokerName = "Tóth Ügynökség Bt.";
    g_Offer.BrokerCode = "TA-4411";
    g_Offer.OfferNumber = "12345";
    g_Offer.OfferCheckDigit = "6";
    // The cover-sheet settings are a second global, separate from g_Offer, so they are cleared and
    // refilled here as well.
    g_CoverSheetSettings.Clear();
    g_CoverSheetSettings.Clerk = "Kiss Júlia";
    g_CoverSheetSettings.LeftSignatoryName = "Dr. Nagy Ferenc";
    g_CoverSheetSettings.LeftSignatoryPosition = "igazgató";
    g_CoverSheetSettings.RightSignatoryName = "Szabó Éva";
    g_CoverSheetSettings.RightSignatoryPosition = "üzletkötő";
}

void SetUpPropertySite(int index, int buildingSum) {
    CTelephely& site = g_Offer.Sites.at(static_cast<size_t>(index));
    // The activity row is looked up by its code, so the site follows the activity table rather
    // than a fixed row number.
    site.ActivityIndex = ActivityRowOf("5212");
    site.Address.PostalCode = 6720;
    site.Address.Town = "Szeged";
    // The house number is index + 1, so each site of a multi-site offer gets a street of its own:
    // site 0 gets number 1, site 2 gets number 3.
    site.Address.Street = "Tisza Lajos körút " + IntToString(index + 1) + ".";
    site.BuildingOwn = buildingSum;
    // Machinery and stock stay fixed whatever buildingSum is: with a building of 30 000 the site
    // insures 30 000 + 4 000 + 2 500 = 36 500 eFt in all.
    site.MachineryOwn = 4'000;
    site.StockOwn = 2'500;
    site.HazardClass = {3, 1, 2};
    // Class rates are set only for the first two hazard kinds, from the classes just stored (3 and
    // 1); the third kind gets no rate here.
    site.ClassRate[0] = CTavrin::GetClassRate(0, 3);
    site.ClassRate[1] = CTavrin::GetClassRate(1, 1);
    // One electrical equipment row: the tests read back a sum of 1 500 at own rate 20, which
    // becomes rate 14 with the 0.7 multiplier and a premium of 21 000.
    site.EquipmentCategory[0] = 16;
    site.EquipmentOwnRate[0] = 20;
    site.EquipmentSum[0] = 1'500;
    site.EquipmentName[0] = "pénztárgép";
}

void SetUpOneSiteOffer() {
    SetUpParties();
    SetUpPropertySite(0, 30'000);
}

void SetUpEveryCoverOffer() {
    SetUpOneSiteOffer();
    CTelephely& site = g_Offer.Sites[0];
    // Glass goes into row 0 of site 0: an area of 10 at a unit price of 20 gives a glass sum of
    // 200.
    site.GlassKind[0] = 1;
    site.GlassArea[0] = 10;
    site.GlassUnitPrice[0] = 20;
    CAjanlat& header = g_Offer.Header;
    header.CourierRobberySum = 1'000;
    header.InterruptionBasis = 10'000;
    header.TransitValue1 = 500;
    header.Turnover = 15'000;
    header.EmployeeCount = 5;
    header.PupilCount = 30;
    // A zero in this flag keeps product liability among the covers.
    header.NoProductLiability = 0;
}

void SetUpOfferLevelCovers() {
    SetUpEveryCoverOffer();
    CAjanlat& h = g_Offer.Header;
    // The tests show that glass cover kind 1 takes the itemised glass rows of the sites off the
    // sheet and out of the site's annual premium.
    h.GlassCoverKind = 1;
    h.GlassLimitChoice = 2;
    h.TransitVehicleName1 = "Ford Transit";
    h.TransitVehiclePlate1 = "ABC-123";
    h.SolarInterruption.Amount = 12'000;
    h.SolarInterruption.CoverKind = 1;
    h.SolarInterruption.PeriodIndex = 1;
}

void AddSolarPlant(CTelephely& site) {
    site.Solar.SumInsured = 6'000;
    site.Solar.NamedPerilsModule = 1;
    site.Solar.FixedDeductibleChoice = 3;
    site.Solar.Answers = {1, 0, 1, 0, 1, 0, 1};
    // Six limit entries, one for each risk of the named-perils module.
    site.Solar.Limits = {1, 2, 1, 2, 1, 2};
}

void AddWinery(CTelephely& site) {
    // The winery cover depends on this activity: the tests show that on another activity it prints
    // nothing and stays out of the annual premium.
    site.ActivityIndex = ActivityRowOf("1593");
    site.Winery.Amount = 2'000;
    site.Winery.LimitIndex = 3;
}

namespace {

// Repeats a numbered sentence, with subject inserted and ending in CRLF, as many times as asked,
// so the text grows in step with the count and runs past the clause boxes. Zero or fewer sentences
// give an empty string.
CString LongClause(const char* subject, int sentences) {
    CString text;
    for (int sentence = 1; sentence <= sentences; ++sentence) {
        text.AppendFormat("%d. A biztosító kockázatviselése %s csak akkor terjed ki, ha a készleteket a padlószinttől "
                          "legalább 10 cm magasan tárolják, és a tárolás módja megfelel a vonatkozó előírásoknak.\r\n",
                          sentence, subject);
    }
    return text;
}

}  // namespace

void SetUpSeveralSitesWithLongClauses() {
    SetUpParties();
    // SiteCount must be set before the loop, which uses it as its bound.
    g_Offer.SiteCount = 3;
    for (int index = 0; index < g_Offer.SiteCount; ++index) {
        // The building sums rise by 5 000 per site: 20 000, 25 000 and 30 000 for sites 0, 1 and
        // 2.
        SetUpPropertySite(index, 20'000 + 5'000 * index);
        CZaradek& clauses = g_Offer.Sites[static_cast<size_t>(index)].Clauses;
        clauses.FreeTextClause = 1;
        clauses.FreeText = LongClause("a telephely raktárában", 14);
    }
    g_Offer.Header.ClauseFlags = 1;
    g_Offer.Header.SpecialAgreementFreeText = LongClause("az ajánlat minden telephelyén", 30);
}

void SetUpFixedTermDirectDebitOffer() {
    SetUpOneSiteOffer();
    CAjanlat& header = g_Offer.Header;
    header.TermKind = 1;
    header.FixedTermStart = COleDateTime(2027, 1, 1, 0, 0, 0);
    header.FixedTermEnd = COleDateTime(2027, 12, 31, 0, 0, 0);
    header.PaymentMethod = 0;
    // The chained assignment stores the same payer choice in the mandate and in the offer's own
    // field, so the two stay equal.
    g_Offer.Mandate.PayerChoice = g_Offer.MandatePayerChoice = 1;
    // The mandate holder is the contracting party itself, which matches a debit from the party's
    // own account.
    g_Offer.Mandate.HolderName = g_Offer.MandateHolderName = g_Offer.PartyName;
}

namespace {

// One row of kDistinctSites: the site's printed name, its activity code, its address, and its own
// building, machinery and stock sums in eFt.
struct DistinctSite {
    const char* name;
    const char* code;
    int postalCode;
    const char* town;
    const char* street;
    int building, machinery, stock;
};

// Names, towns, activities and sums that no other site of the offer shares, so that a page that
// shows the wrong site shows it plainly.
constexpr DistinctSite kDistinctSites[] = {
    {"Belvárosi üzlet", "5212", 6720, "Szeged", "Kárász utca 5.", 30'000, 4'000, 2'500},
    {"Halászcsárda", "5530", 9021, "Győr", "Baross Gábor út 17.", 45'000, 6'000, 1'200},
    {"Textilraktár", "5241", 7621, "Pécs", "Király utca 40.", 12'000, 2'000, 8'000},
};

}  // namespace

void SetUpThreeDistinctSites() {
    SetUpParties();
    g_Offer.SiteCount = 3;
    for (int index = 0; index < 3; ++index) {
        const DistinctSite& d = kDistinctSites[index];
        CTelephely& site = g_Offer.Sites[static_cast<size_t>(index)];
        // The activity must be set before the loop below, which derives the hazard classes from
        // it.
        site.ActivityIndex = ActivityRowOf(d.code);
        for (int kind = 0; kind < 3; ++kind) {
            const auto k = static_cast<size_t>(kind);
            // Each hazard kind takes its class from the site's activity and its rate from that
            // class, so the rates differ by activity. The expected pages show fire class 4 for
            // 5212 and class 3 for 5530.
            site.HazardClass[k] = GetActivityHazardClass(kind, site.ActivityIndex, 1);
            site.ClassRate[k] = CTavrin::GetClassRate(kind, site.HazardClass[k]);
        }
        site.Address.Name = d.name;
        site.Address.PostalCode = d.postalCode;
        site.Address.Town = d.town;
        site.Address.Street = d.street;
        site.BuildingOwn = d.building;
        site.MachineryOwn = d.machinery;
        site.StockOwn = d.stock;
    }
}

// The pages follow the sites in order: each site's sheet is followed by a page with its own
// premium. In each row, the last list holds the other sites' names or premiums.
std::vector<pagetext::PageRow> ThreeDistinctSitesOfferPages() {
    // Property covers: the size factor of 110 700 eFt in all (36 500 + 52 200 + 22 000) is 0.8; a
    // basic rate is class rate × 0.85 × 0.8 to two decimals, the extended rate 0.68 ‰. Burglary:
    // class rate × 0.6 × 0.95 (23 700 eFt in all) to two decimals.
    return {
        {1, {"Minta Kereskedelmi Kft.", "Tóth Ügynökség Bt.", "TA-4411", "532123456", "1. oldal, összesen: 10"}, {}},
        // Site 1, shop 5212, fire class 4: 0.94 × 0.85 × 0.8 = 0.64 + 0.68 = 1.32 ‰.
        {2,
         {"Belvárosi üzlet", "Kárász utca 5.", "Szeged", "Iparcikk jellegű bolti vegyes kiskereskedelem",
          "5212", "30.000", "36.500",  // 30 000 + 4 000 + 2 500
          "48.180",                    // 36 500 × 1.32
          "14.430",                    // (4 000 + 2 500) × 2.22 (3.9 × 0.6 × 0.95 = 2.223)
          "2. oldal, összesen: 10"},
         {"Halászcsárda", "Textilraktár"}},
        {3, {"62.610 Ft"}, {"77.580", "69.540"}},  // 48 180 + 14 430
        // Site 2, restaurant 5530, fire class 3: 0.74 × 0.85 × 0.8 = 0.50 + 0.68 = 1.18 ‰.
        {4,
         {"Halászcsárda", "Baross Gábor út 17.", "9021", "Győr", "Éttermi vendéglátás", "5530",
          "52.200",  // 45 000 + 6 000 + 1 200
          "61.596",  // 52 200 × 1.18
          "15.984"},  // 7 200 × 2.22
         {"Belvárosi üzlet", "Textilraktár"}},
        {5, {"77.580 Ft"}, {"62.610", "69.540"}},  // 61 596 + 15 984
        // Site 3, textile shop 5241, fire class 4, burglary class 4: 7.1 × 0.6 × 0.95 = 4.05.
        {6,
         {"Textilraktár", "Király utca 40.", "7621", "Pécs", "Textil-kiskereskedelem", "5241",
          "22.000",  // 12 000 + 2 000 + 8 000
          "29.040",  // 22 000 × 1.32
          "40.500"},  // 10 000 × 4.05
         {"Belvárosi üzlet", "Halászcsárda"}},
        {7, {"69.540 Ft"}, {"62.610", "77.580"}},  // 29 040 + 40 500
        {8, {"A szerződés egészére vonatkozó fedezetek", "8. oldal, összesen: 10"}, {}},
        {9,
         {"Telephelyek száma: 3", "110.700",
          "138.816",      // 48 180 + 61 596 + 29 040
          "70.914",       // 14 430 + 15 984 + 40 500
          "209.730 Ft",   // 138 816 + 70 914
          "12.584 Ft",    // quarterly 6 %: 209 730 × 0.06 = 12 583.8
          "222.314 Ft",   // 209 730 + 12 584
          "55.579 Ft"},   // 222 314 / 4 = 55 578.5
         {}},
        {10, {"A szerződő nyilatkozatai", "532123456", "10. oldal, összesen: 10"}, {}},
    };
}

void ListGrantedApprovals(int count) {
    CEngedelyezes& approvals = g_Offer.Approvals;
    // Clearing first keeps repeated calls from piling up. The list text is built from the sorted
    // approvals, so sorting must come first. A count of zero or less leaves no approvals.
    approvals.ClearApprovals();
    for (int id = 1; id <= count; ++id) approvals.AddGrantedApproval(id);
    approvals.SortApprovalsByAuthority();
    approvals.BuildApprovalListText();
}
