// The figures of the offer page's premium summary, from the engine's premium of the offer: the
// total before the discount, the discount, the discounted premium, the instalment surcharge or the
// fixed term's reduction, the contract premium with its minimums and the instalment. The page asks
// with its values standing in for the offer's (AskWithOfferValues); the printed offer and the
// premium calculation print the same figures.
//
// While a winery limit awaits its approval (printing is stopped then), the winery premium counts 0
// in every figure.
#pragma once

#include "document/CTavrin.h"
#include "document/CoverFigures.h"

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

    // The two figures under the discount that the offer page, the printed offer and the premium
    // calculation state: open-ended, the contract's annual premium and the instalment; fixed term,
    // what the term's reduction takes off and the single premium.
    ULONGLONG AnnualLine(bool fixedTerm) const { return fixedTerm ? TermReduction : Contract; }
    ULONGLONG PaymentLine(bool fixedTerm) const { return fixedTerm ? Contract : Instalment; }
};

// Every figure of the offer page's premium summary and of its offer-level covers, in one answer:
// the premiums and sums, which row a minimum premium raised, the captions' choices and the totals.
struct OfferPagePremiums {
    // Sites, Ft
    ULONGLONG Property = 0;      // before the basic minimum
    ULONGLONG Burglary = 0;
    ULONGLONG Equipment = 0;     // electrical equipment and computers, before the minimum
    ULONGLONG DataBackup = 0;    // counted only while the offer has a computer premium
    ULONGLONG Glass = 0;
    ULONGLONG Winery = 0;        // every winery premium of the sites
    ULONGLONG Solar = 0;
    // Offer-level covers, Ft
    ULONGLONG Courier = 0;
    ULONGLONG Interruption = 0;
    ULONGLONG SolarInterruption = 0;
    ULONGLONG Transit = 0;
    ULONGLONG General = 0;
    ULONGLONG Employer = 0;
    ULONGLONG Product = 0;        // 0 when the cover is not taken
    ULONGLONG ProductIfTaken = 0; // with the funeral floor, whether taken or not
    ULONGLONG Pupils = 0;
    ULONGLONG Liability = 0;      // the four added, before the liability minimum
    // The rows with their minimums, and whether a minimum raised each (shown in red)
    ULONGLONG PropertyWithMinimum = 0;
    ULONGLONG EquipmentWithMinimum = 0;
    ULONGLONG LiabilityWithMinimum = 0;
    bool PropertyRaised = false;
    bool EquipmentRaised = false;  // the equipment minimum or a computer band's minimum
    bool LiabilityRaised = false;
    // The first-loss glass cover's premium (0 for itemised glass)
    ULONGLONG FirstLossGlass = 0;
    // Sums, eFt
    ULONGLONG PropertySum = 0;
    ULONGLONG BurglaryFirstRisk = 0;
    ULONGLONG EquipmentSum = 0;
    LONGLONG GlassLimit = 0;
    ULONGLONG CourierSum = 0;
    ULONGLONG SolarSum = 0;
    ULONGLONG TransitSum = 0;
    ULONGLONG InterruptionLimit = 0;
    ULONGLONG SolarInterruptionAmount = 0;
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
ULONGLONG GetCountedWineryPremium(CTavrin& offer);

OfferSummaryFigures GetOfferSummaryFigures(CTavrin& offer);

// The offer page's figures of offer as the engine prices it: the page asks with its values
// standing in for the offer's (AskWithOfferValues).
OfferPagePremiums GetOfferPagePremiums(CTavrin& offer);

// The product/service liability premium as it would be if the cover were taken (the funeral
// activity's floor included): the clause text and the KVX clauses follow it.
ULONGLONG GetProductPremiumIfTaken(CTavrin& offer);
