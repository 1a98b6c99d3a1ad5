// What the general-data page makes of the offer when it shows it, as a plain function over the
// offer: the page and the load both take an offer so, so that a loaded offer is the same whether
// the page was shown or not.
#pragma once

class CTavrin;

// With the tick "A szerződő címe megegyezik a Részletező_1-nél adottal" the party's postal code,
// town and street are those of the first site's address.
void TakePartyAddressFromSite1(CTavrin& offer);
