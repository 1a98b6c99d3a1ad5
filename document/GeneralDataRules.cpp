/*
 * With the tick set, the offer's party postal code, town and street become the first site's.
 */
#include "document/GeneralDataRules.h"

#include "document/CTavrin.h"

void TakePartyAddressFromSite1(CTavrin& offer) {
    if (!offer.PartyAddressIsSite1) return;
    const CCim& site1 = offer.Sites[0].Address;
    offer.PartyPostalCode = site1.PostalCode;
    offer.PartyTown = site1.Town;
    offer.PartyStreet = site1.Street;
}
