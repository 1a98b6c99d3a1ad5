// The main window's "ZIZ" button: the approval sheet on the offer as the pages hold it, and, when
// the approvals came back changed, the offer and its pages brought into line with them: the sites'
// hazard classes, the choices that only an approval allows, and the lists that offer them.
#pragma once

#include "engine/CEngedelyezes.h"

class CTavrin;
class CTelephely;

// What the approval sheet may change: the two older bit sets and the 300 entries.
struct ApprovalState {
    int FlagsA = 0;
    int FlagsB = 0;
    ApprovalEntryList Entries{};

    static ApprovalState Of(const CTavrin& offer);
    bool operator==(const ApprovalState&) const = default;
};

// How many items the pages' approval-dependent choice lists hold for the current offer's
// approvals (g_Offer): the pages fill them so.
struct ApprovalChoiceLengths {
    int EquipmentCategories = 0;
    int PropertyDeductibles = 0;
    int BurglaryDeductibles = 0;
    int GlassLimits = 0;
    int PriorityTrades = 0;
    int LoyaltyDiscounts = 0;
    int RiskDiscounts = 0;

    static ApprovalChoiceLengths Current();
};

// The offer's side of changed approvals, given the list lengths from before the change: a choice
// whose list is cut back (a loyalty or risk list that changes at all) starts again at its first
// item, the rows of the off-tariff equipment category lose it, the sites take their activities'
// hazard classes, the territorial extension goes without approval 45 and the business-policy
// discount without approval 39.
void AlignSiteWithApprovals(CTelephely& site, const ApprovalChoiceLengths& before, const ApprovalChoiceLengths& after);
void AlignOfferWithApprovals(CTavrin& offer, const ApprovalChoiceLengths& before);
