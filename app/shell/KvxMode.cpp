/*
 * Only a one-site offer changes mode: switching on gives its site the shopping-centre activity
 * with that row's classes and rates and sets the KVX approval bits; switching off clears those
 * bits.
 */
#include "app/shell/KvxMode.h"

#include "document/ActivityTable.h"
#include "document/CTavrin.h"

namespace {

constexpr int kShoppingCentreRow = 416;  // "5200" Pláza

void SwitchOn(CTavrin& offer) {
    CTelephely& site = offer.Sites[0];
    site.ActivityIndex = kShoppingCentreRow;
    for (int kind : {HazardFire, HazardBurglary, HazardLiability}) {
        // Each rate comes from the class just looked up, so class and rate stay matched.
        site.HazardClass[kind] = GetActivityHazardClass(kind, kShoppingCentreRow, 1);
        site.ClassRate[kind] = CTavrin::GetClassRate(kind, site.HazardClass[kind]);
    }
    offer.ApprovalFlagsA |= CTavrin::kKvxApprovalBits;
}

// The site keeps its activity.
void SwitchOff(CTavrin& offer) { offer.ApprovalFlagsA &= ~CTavrin::kKvxApprovalBits; }

}  // namespace

KvxChange ToggleKvxMode(CTavrin& offer) {
    // An offer with more sites can only have its mode ended.
    if (offer.SiteCount != 1) {
        if (!offer.KvxMode) return KvxChange::Refused;
        offer.KvxMode = 0;
        SwitchOff(offer);
        return KvxChange::RefusedAndOff;
    }
    offer.KvxMode = offer.KvxMode ? 0 : 1;
    if (offer.KvxMode) SwitchOn(offer);
    else SwitchOff(offer);
    return offer.KvxMode ? KvxChange::On : KvxChange::Off;
}
