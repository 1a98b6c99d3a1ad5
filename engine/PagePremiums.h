// The contract premium as the pages show it while the user edits: the offer page and every site
// sheet write it into the main window's premium label. It is the engine's premium of the offer
// with the page's values standing in for the stored ones, so that the label always shows what the
// printed offer will show; no page repeats a rule of the premium, and no page puts its values into
// the offer to ask: the page hands the engine its values, and the offer stays as stored until the
// page's own transfer.
//
//     CTelephely values = g_Offer.Sites[siteIndex];          // a site sheet's values:
//     fields.CopyToSite(values, false);                       // the record with the working copy in it
//     const PremiumLabelText label = ContractPremiumLabel(g_Offer, siteIndex, values);
#pragma once

#include <type_traits>

#include "document/CTavrin.h"
#include "engine/PageValues.h"
#include "platform/core/AfxTypes.h"
#include "platform/core/CString.h"

// answer() asked with the winery module of every site from fromSite on for which unpriced(site)
// holds at limit "---": such a site is asked about with a copy of its values at that limit.
template <class Unpriced, class Answer>
std::invoke_result_t<Answer&> AskWithWineriesAtNoLimit(CTavrin& offer, Unpriced unpriced, Answer answer,
                                                        int fromSite = 0) {
    for (int index = fromSite; index < offer.SitesInUse(); ++index) {
        const CTelephely& site = SiteOf(offer, index);
        if (!unpriced(site)) continue;
        CTelephely values = site;
        values.Winery.LimitIndex = 0;
        return AskWithSiteValues(offer, index, values, [&offer, &unpriced, &answer, index] {
            return AskWithWineriesAtNoLimit(offer, unpriced, answer, index + 1);
        });
    }
    return answer();
}

// Whether the offer counts its winery premiums: not while a winery limit of the offer awaits an
// approval that is missing (the offer is not printed in that state).
bool WineryPremiumsCounted(const CTavrin& offer);

// answer() asked with the offer's winery premiums as the offer counts them: while they are not
// counted, every site's winery is asked about at limit "---". Every page asks so, so that the
// contract premium is the same whichever page shows it.
template <class Answer>
std::invoke_result_t<Answer&> AskWithCountedWineries(CTavrin& offer, Answer answer) {
    if (WineryPremiumsCounted(offer) || offer.SumSiteWineryPremiums() == 0) return answer();
    const auto withLimit = [](const CTelephely& site) { return site.Winery.LimitIndex != 0; };
    return AskWithWineriesAtNoLimit(offer, withLimit, answer);
}

// What the printed offer shows as the premium of the contract.
struct ContractPremium {
    // The discounted annual premium, or for a fixed term the fixed-term premium.
    ULONGLONG Premium = 0;
    // The same figure before the offer's minimum premiums (the total, less the discount, plus the
    // surcharge, and for a fixed term reduced).
    ULONGLONG BeforeMinimum = 0;
    // Nothing but electrical equipment, computers and pupils' liability: the smaller minimum.
    bool EquipmentOnly = false;

    // A minimum raised the premium above the figure before any minimum (shown in red).
    bool RaisedByMinimum() const { return Premium > BeforeMinimum; }
};

// The contract premium of the offer as it stands.
ContractPremium GetContractPremium(CTavrin& offer);

// The same as the pages show it: while a winery limit needs an approval not yet given, the offer's
// winery premiums count as 0 (printing is stopped in that state).
ContractPremium GetPageContractPremium(CTavrin& offer);
// The same with a site sheet's values (the record of site siteIndex, 0-based, with the page's
// working copy in it) standing in for the site's record. The modules' automatic minimums may move
// the premium factors of those values, as pricing moves a record's.
ContractPremium GetPageContractPremium(CTavrin& offer, int siteIndex, CTelephely& pageValues);

// Whether the offer holds nothing but electrical equipment, computers and pupils' liability, so
// that the 10 000 Ft minimum applies instead of 20 000 Ft.
bool IsEquipmentOnlyContract(CTavrin& offer);

// Whether a winery limit of the chosen index is priced: always, except a high limit asked for by a
// user below head office while its approval (51 with the printing tick) is missing.
bool WineryLimitIsPriced(int limitIndex);

// Whether the winery of a site awaits that approval: the pages count its premium as 0 meanwhile,
// pricing the site at limit "---".
bool WineryAwaitsApproval(const CTelephely& site);

// A user below head office sees no amount that contains a solar-plant premium.
bool IsSolarPremiumMasked(ULONGLONG solarPremium);

// The text and colour of the main window's premium label: "Díj:" and the premium, red when a
// minimum raised it; "Díj:****" while the offer's solar premiums are masked.
struct PremiumLabelText {
    CString Text;
    COLORREF Colour = 0;
};
inline constexpr COLORREF kRaisedPremiumColour = RGB(255, 0, 0);
// The label of a contract premium that raisedByMinimum says a minimum raised; masked while the
// offer's solar premiums are hidden from the user (IsSolarPremiumMasked). Every page's label is
// this one.
PremiumLabelText PremiumLabelFor(ULONGLONG contractPremium, bool raisedByMinimum, bool masked);
PremiumLabelText ContractPremiumLabel(CTavrin& offer);
PremiumLabelText ContractPremiumLabel(CTavrin& offer, int siteIndex, CTelephely& pageValues);
