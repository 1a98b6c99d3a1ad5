#include "SampleOffers.h"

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
