// The contract premium as the pages show it while the user edits: the offer page and every site
// sheet write it into the main window's premium label. It is the engine's premium of the offer
// with the page's values in place of the stored ones, so that the label always shows what the
// printed offer will show; no page repeats a rule of the premium.
//
// A page puts its values into the offer with PageValuesInPlace, asks, and the scope puts the stored
// values back:
//
//     PageValuesInPlace edit(g_Offer);
//     CopyWorkingCopyInto(*edit.Site(siteIndex));      // or edit.Header() on the offer page
//     const ContractPremium premium = GetPageContractPremium(g_Offer);
#pragma once

#include <optional>
#include <utility>
#include <vector>

#include "document/CTavrin.h"
#include "platform/core/AfxTypes.h"
#include "platform/core/CString.h"

// The offer with a page's values in place of what it stores, for as long as the scope lives. The
// header and each site handed out are saved when first asked for and put back, as they were, when
// the scope ends; pricing inside the scope (which moves the premium factors of modules with an
// automatic minimum) leaves nothing behind.
class PageValuesInPlace {
public:
    explicit PageValuesInPlace(CTavrin& offer) : m_offer(offer) {}
    ~PageValuesInPlace();
    PageValuesInPlace(const PageValuesInPlace&) = delete;
    PageValuesInPlace& operator=(const PageValuesInPlace&) = delete;

    // The offer's header, to be changed in place.
    CAjanlat& Header();
    // The record of site index (0-based), to be changed in place; null outside the sites in use.
    CTelephely* Site(int index);

private:
    CTavrin& m_offer;
    std::optional<CAjanlat> m_header;
    std::vector<std::pair<int, CTelephely>> m_sites;
};

// What the printed offer shows as the premium of the contract.
struct ContractPremium {
    // The discounted annual premium, or for a fixed term the fixed-term premium.
    unsigned Premium = 0;
    // The same figure before the offer's minimum premiums (the total, less the discount, plus the
    // surcharge, and for a fixed term reduced).
    unsigned BeforeMinimum = 0;
    // Nothing but electrical equipment, computers and pupils' liability: the smaller minimum.
    bool EquipmentOnly = false;

    // A minimum raised the premium above the figure before any minimum (shown in red).
    bool RaisedByMinimum() const { return Premium > BeforeMinimum; }
};

// The contract premium of the offer as it stands.
ContractPremium GetContractPremium(CTavrin& offer);

// The same as the pages show it: a winery limit that needs an approval not yet given counts with
// premium 0 (printing is stopped in that state).
ContractPremium GetPageContractPremium(CTavrin& offer);

// Whether the offer holds nothing but electrical equipment, computers and pupils' liability, so
// that the 10 000 Ft minimum applies instead of 20 000 Ft.
bool IsEquipmentOnlyContract(CTavrin& offer);

// Whether a winery limit of the chosen index is priced: always, except a high limit asked for by a
// user below head office while its approval (51 with the printing tick) is missing.
bool WineryLimitIsPriced(int limitIndex);

// A user below head office sees no amount that contains a solar-plant premium.
bool IsSolarPremiumMasked(unsigned solarPremium);

// The text and colour of the main window's premium label: "Díj:" and the premium, red when a
// minimum raised it; "Díj:****" while the offer's solar premiums are masked.
struct PremiumLabelText {
    CString Text;
    COLORREF Colour = 0;
};
inline constexpr COLORREF kRaisedPremiumColour = RGB(255, 0, 0);
PremiumLabelText ContractPremiumLabel(CTavrin& offer);
