// What the site sheet shows of its site's covers on every exchange: the sums, factors, rates and
// premiums of each cover row, the site summary with its captions, and the contract's premium for
// the main window's premium label. No window is involved: the page writes the texts it gets into
// its labels.
//
// The factors, rates and premiums are the engine's figures of the site for the page's values of
// the site, asked for in one answer (GetSitePageFigures), and the totals add up without wrapping,
// so that the figures the page shows are the figures the printed offer shows.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <vector>

#include "document/CTavrin.h"
#include "engine/FirstRiskShare.h"
#include "engine/PagePremiums.h"
#include "engine/SitePremiums.h"
#include "platform/core/AfxTypes.h"
#include "platform/core/CString.h"

// One label of the page: its control id, text and text colour.
struct SiteLabelText {
    int Id = 0;
    CString Text;
    COLORREF Colour = RGB(0, 0, 0);
};

struct SitePremiumTexts {
    // Every label of the cover rows and the site summary, in the order of the page's sections.
    std::vector<SiteLabelText> Labels;
    // Labels before this index are those of the sums, the basic and extended cover and the
    // burglary; the equipment rows and everything after them follow.
    std::size_t FirstEquipmentLabel = 0;
    // The own-rate fields of the equipment rows: the tariff rate as a whole number for a row of a
    // tariff category; a row of the own-rate category keeps what the user typed (Keep).
    struct RateField {
        bool Keep = true;
        ULONGLONG Value = 0;
    };
    std::array<RateField, 4> EquipmentRateFields{};
    // The burglary share rule: the share the page keeps, whether its list is enabled, and whether
    // the chosen share gave a limit below 2 MFt (the page tells the user and keeps share 0).
    int FirstRiskShare = 0;
    bool ShareListEnabled = true;
    bool ShareLimitRefused = false;
    // Itemised glass counts only without first-loss glass: its summary caption and its rows are
    // enabled then.
    bool GlassEnabled = true;
    // The premiums, for the summary and the contract premium.
    SiteCoverPremiums Premiums;
    // The premium factors the automatic minimums of the winery and solar modules found for the
    // page's values.
    double WineryPremiumFactor = 1.0;
    double SolarPremiumFactor = 1.0;
    // The main window's premium label; only when asked for (the page of the selected tab).
    bool HasContractLabel = false;
    PremiumLabelText ContractLabel;

    // The label of id; null when the texts hold none.
    const SiteLabelText* Find(int id) const;
};


// The texts of site siteIndex (0-based) of offer as its record stands. The share rule runs first,
// and the record's first-risk share takes the share it keeps.
SitePremiumTexts BuildSitePremiumTexts(CTavrin& offer, int siteIndex, bool withContractLabel);

// The same for the page's values: pageValues writes them into a copy of the site's record, and the
// engine answers with that copy standing in for the record (the covers' sizes over all sites and
// the contract premium included). The offer is left as it was, except the automatic minimums'
// premium factors of the site's winery and solar modules, which take the factors found (as pricing
// the site itself does).
SitePremiumTexts BuildSitePremiumTexts(CTavrin& offer, int siteIndex,
                                       const std::function<void(CTelephely&)>& pageValues, bool withContractLabel);
