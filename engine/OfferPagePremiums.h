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
#include "document/CoverFigures.h"

struct OfferSummaryFigures {
    unsigned Winery = 0;         // the winery premium the total holds
    unsigned Total = 0;          // the annual premium before the discount
    unsigned Discount = 0;
    unsigned Discounted = 0;     // total less discount, not below 0
    unsigned Surcharge = 0;      // for paying in instalments; 0 for a fixed term
    unsigned TermReduction = 0;  // a fixed term: what the term's reduction takes off the discounted premium
    unsigned Contract = 0;       // the annual premium to pay, or the fixed term's premium, with the minimums
    unsigned Instalment = 0;
    bool ContractRaised = false; // a minimum premium raised the contract premium
    // Electrical equipment and computers with their minimum, plus the data backup that counts
    // beside a computer premium: the summary's equipment row.
    unsigned EquipmentRow = 0;
};

// Every figure of the offer page's premium summary and of its offer-level covers, in one answer:
// the premiums and sums, which row a minimum premium raised, the captions' choices and the totals.
struct OfferPagePremiums {
    // Sites, Ft
    unsigned Property = 0;      // before the basic minimum
    unsigned Burglary = 0;
    unsigned Equipment = 0;     // electrical equipment and computers, before the minimum
    unsigned DataBackup = 0;    // counted only while the offer has a computer premium
    unsigned Glass = 0;
    unsigned Winery = 0;        // every winery premium of the sites
    unsigned Solar = 0;
    // Offer-level covers, Ft
    unsigned Courier = 0;
    unsigned Interruption = 0;
    unsigned SolarInterruption = 0;
    unsigned Transit = 0;
    unsigned General = 0;
    unsigned Employer = 0;
    unsigned Product = 0;        // 0 when the cover is not taken
    unsigned ProductIfTaken = 0; // with the funeral floor, whether taken or not
    unsigned Pupils = 0;
    unsigned Liability = 0;      // the four added, before the liability minimum
    // The rows with their minimums, and whether a minimum raised each (shown in red)
    unsigned PropertyWithMinimum = 0;
    unsigned EquipmentWithMinimum = 0;
    unsigned LiabilityWithMinimum = 0;
    bool PropertyRaised = false;
    bool EquipmentRaised = false;  // the equipment minimum or a computer band's minimum
    bool LiabilityRaised = false;
    // The first-loss glass cover's premium (0 for itemised glass)
    unsigned FirstLossGlass = 0;
    // Sums, eFt
    unsigned PropertySum = 0;
    unsigned BurglaryFirstRisk = 0;
    unsigned EquipmentSum = 0;
    LONGLONG GlassLimit = 0;
    unsigned CourierSum = 0;
    unsigned SolarSum = 0;
    unsigned TransitSum = 0;
    unsigned InterruptionLimit = 0;
    unsigned SolarInterruptionAmount = 0;
    // Row captions and the winery row
    int ComputerCoverState = 0;
    bool BasicCoverOnly = false;
    bool WineryShown = false;   // the winery row shows the class and the premium
    CString WineryClass;
    // The discount percent (the ten components added) and the totals
    double DiscountPercent = 0;
    OfferSummaryFigures Totals;
    // The factors and rates of the offer-level covers
    LiabilityFigures LiabilityCovers;
    OfferCoverFigures OtherCovers;
};

// The winery premium that the page's total holds: all of it, unless a high limit awaits an
// approval that is not yet ticked.
unsigned GetCountedWineryPremium(CTavrin& offer);

OfferSummaryFigures GetOfferSummaryFigures(CTavrin& offer);

// The offer page's figures of offer as the engine prices it: the page asks with its values
// standing in for the offer's (AskWithOfferValues).
OfferPagePremiums GetOfferPagePremiums(CTavrin& offer);

// The product/service liability premium as it would be if the cover were taken (the funeral
// activity's floor included): the clause text and the KVX clauses follow it.
unsigned GetProductPremiumIfTaken(CTavrin& offer);
