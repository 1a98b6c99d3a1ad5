// What the offer page's premium summary shows: the texts and colours of its rows, worked out from
// the page's premiums without any window, so that they can be checked on their own.
#pragma once

#include <vector>

#include "engine/OfferPagePremiums.h"
#include "engine/PagePremiums.h"
#include "platform/core/AfxTypes.h"
#include "platform/core/CString.h"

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
// The main window's premium label: the engine's label of the page's contract premium.
PremiumLabelText BuildMainWindowPremium(const OfferPagePremiums& premiums);
