// The printable base offer of the print gate's tests: the one-site sample with its equipment in a
// tariff category, a payment rule chosen, the building's characteristics given and an offer number
// that passes its check; saved as loaded, so that no approval has changed.
#pragma once

#include "SampleOffers.h"
#include "document/ShellGlobals.h"

inline void SetUpPrintableOffer() {
    SetUpOneSiteOffer();
    CTelephely& site = g_Offer.Sites[0];
    site.EquipmentCategory[0] = 1;
    site.EquipmentOwnRate[0] = 0;
    site.ActivityDescription = "élelmiszer-kiskereskedelem";
    site.Building.FloorArea = 240;
    site.Building.PermanentlyOccupied = 1;
    g_Offer.Header.PaymentRule = 1;
    // 532 90012 3: the Luhn sum of 5329001 2 doubling from the right is 4+1+0+0+9+2+6+5 = 27, so 3.
    g_Offer.OfferNumber = "90012";
    g_Offer.OfferCheckDigit = "3";
    g_SavedOffer.CopyFrom(g_Offer);
}
