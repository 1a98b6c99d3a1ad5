// The figures of the offer page's premium summary, from the engine's premium of the offer: the
// total before the discount, the discount, the discounted premium, the instalment surcharge or the
// fixed term's reduction, the contract premium with its minimums and the instalment. The page asks
// with its values standing in for the offer's (AskWithOfferValues), so that the summary shows what
// the printed offer will show.
//
// One difference from the printed offer: while a winery limit awaits its approval (printing is
// stopped then), the winery premium counts 0 in every figure.
#pragma once

#include "document/CTavrin.h"

struct OfferSummaryFigures {
    ULONGLONG Winery = 0;         // the winery premium the total holds
    ULONGLONG Total = 0;          // the annual premium before the discount
    ULONGLONG Discount = 0;
    ULONGLONG Discounted = 0;     // total less discount, not below 0
    ULONGLONG Surcharge = 0;      // for paying in instalments; 0 for a fixed term
    ULONGLONG TermReduction = 0;  // a fixed term: what the term's reduction takes off the discounted premium
    ULONGLONG Contract = 0;       // the annual premium to pay, or the fixed term's premium, with the minimums
    ULONGLONG Instalment = 0;
    bool ContractRaised = false; // a minimum premium raised the contract premium
    // Electrical equipment and computers with their minimum, plus the data backup that counts
    // beside a computer premium: the summary's equipment row.
    ULONGLONG EquipmentRow = 0;
};

// The winery premium that the page's total holds: all of it, unless a high limit awaits an
// approval that is not yet ticked.
ULONGLONG GetCountedWineryPremium(CTavrin& offer);

OfferSummaryFigures GetOfferSummaryFigures(CTavrin& offer);

// The product/service liability premium as it would be if the cover were taken (the funeral
// activity's floor included): the clause text and the KVX clauses follow it.
ULONGLONG GetProductPremiumIfTaken(CTavrin& offer);
