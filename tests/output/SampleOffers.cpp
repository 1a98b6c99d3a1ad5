#include "SampleOffers.h"

#include "document/ActivityTable.h"
#include "document/CFedlap.h"
#include "document/MoneyText.h"
#include "tests/document/RecordFileSupport.h"

void SetUpParties() {
    g_Offer.ResetAll();
    g_Offer.PartyName = "Minta Kereskedelmi Kft.";
    g_Offer.PartyPostalCode = 6720;
    g_Offer.PartyTown = "Szeged";
    g_Offer.PartyStreet = "Kárász utca 12.";
    g_Offer.BrokerName = "Tóth Ügynökség Bt.";
    g_Offer.BrokerCode = "TA-4411";
    g_Offer.OfferNumber = "12345";
    g_Offer.OfferCheckDigit = "6";
    g_CoverSheetSettings.Clear();
    g_CoverSheetSettings.Clerk = "Kiss Júlia";
    g_CoverSheetSettings.LeftSignatoryName = "Dr. Nagy Ferenc";
    g_CoverSheetSettings.LeftSignatoryPosition = "igazgató";
    g_CoverSheetSettings.RightSignatoryName = "Szabó Éva";
    g_CoverSheetSettings.RightSignatoryPosition = "üzletkötő";
}

void SetUpPropertySite(int index, int buildingSum) {
    CTelephely& site = g_Offer.Sites.at(static_cast<size_t>(index));
    site.ActivityIndex = ActivityRowOf("5212");
    site.Address.PostalCode = 6720;
    site.Address.Town = "Szeged";
    site.Address.Street = "Tisza Lajos körút " + IntToString(index + 1) + ".";
    site.BuildingOwn = buildingSum;
    site.MachineryOwn = 4'000;
    site.StockOwn = 2'500;
    site.HazardClass = {3, 1, 2};
    site.ClassRate[0] = CTavrin::GetClassRate(0, 3);
    site.ClassRate[1] = CTavrin::GetClassRate(1, 1);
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
    header.NoProductLiability = 0;
}

void SetUpOfferLevelCovers() {
    SetUpEveryCoverOffer();
    CAjanlat& h = g_Offer.Header;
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
    site.Solar.Limits = {1, 2, 1, 2, 1, 2};
}

void AddWinery(CTelephely& site) {
    site.ActivityIndex = ActivityRowOf("1593");
    site.Winery.Amount = 2'000;
    site.Winery.LimitIndex = 3;
}

namespace {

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
    g_Offer.SiteCount = 3;
    for (int index = 0; index < g_Offer.SiteCount; ++index) {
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
    g_Offer.Mandate.PayerChoice = g_Offer.MandatePayerChoice = 1;
    g_Offer.Mandate.HolderName = g_Offer.MandateHolderName = g_Offer.PartyName;
}

namespace {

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
        site.ActivityIndex = ActivityRowOf(d.code);
        for (int kind = 0; kind < 3; ++kind) {
            const auto k = static_cast<size_t>(kind);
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
