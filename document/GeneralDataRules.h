// What the general-data page makes of the offer when it shows it, as a plain function: the page
// applies it to its working copy and the load to the offer, so that a loaded offer is the same
// whether the page was shown or not.
#pragma once

#include "document/CCim.h"

// With the tick "A szerződő címe megegyezik a Részletező_1-nél adottal" the party's postal code,
// town and street are those of the first site's address. Party is the offer or the page's working
// copy of its general data; says whether the tick is set.
template <class Party>
bool TakePartyAddressFromSite1(Party& party, const CCim& site1) {
    if (!party.PartyAddressIsSite1) return false;
    party.PartyPostalCode = site1.PostalCode;
    party.PartyTown = site1.Town;
    party.PartyStreet = site1.Street;
    return true;
}
