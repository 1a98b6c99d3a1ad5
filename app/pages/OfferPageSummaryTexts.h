// What the offer page's premium summary shows: the texts and colours of its rows, worked out from
// the page's premiums without any window, so that they can be checked on their own.
#pragma once

#include <vector>

#include "engine/OfferPagePremiums.h"
#include "engine/PagePremiums.h"
#include "platform/core/AfxTypes.h"
#include "platform/core/CString.h"

// The premiums and sums of the offer with the page's values in the offer, as the engine gives them.
struct OfferPagePremiums {
    // Sites, Ft
    ULONGLONG Property = 0;      // before the basic minimum
    ULONGLONG Burglary = 0;
    ULONGLONG Equipment = 0;     // electrical equipment and computers, before the minimum
    ULONGLONG DataBackup = 0;    // counted only with a computer premium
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
    // Minimums as the engine applies them
    ULONGLONG PropertyWithMinimum = 0;
    ULONGLONG EquipmentWithMinimum = 0;
    ULONGLONG LiabilityWithMinimum = 0;
    bool ComputerMinimumApplied = false;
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
    bool HasComputerPremium = false;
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

// The page's choices that the captions name.
struct OfferSummaryChoices {
    int GlassScope = 0;
    int InterruptionPeriod = 3;
    int SolarPeriod = 0;
    int TransitLoading = 1;
    int TransitTheft = 1;
    int GeneralLimit = 1;
    int EmployerLimit = 1;
    int ProductLimit = 1;
    int TermKind = 0;
    int ShortTermIndex = 0;
};

struct SummaryLabel {
    int Id;
    CString Text;
    bool Red = false;
};

// Amounts that contain a solar-plant premium are hidden from every user but head office.
bool IsSummaryMasked(const OfferPagePremiums& premiums);

// The value labels of the rows and totals (their colours set each time) and the captions of the
// discount and fixed-term rows.
std::vector<SummaryLabel> BuildSummaryValues(const OfferPagePremiums& premiums, const OfferSummaryChoices& choices);
// The row captions that name what a row holds.
std::vector<SummaryLabel> BuildSummaryCaptions(const OfferPagePremiums& premiums, const OfferSummaryChoices& choices);
// The main window's premium label: "Díj:" and the contract premium, or "Díj:****".
SummaryLabel BuildMainWindowPremium(const OfferPagePremiums& premiums);
