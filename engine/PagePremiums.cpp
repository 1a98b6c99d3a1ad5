#include "engine/PagePremiums.h"

#include <algorithm>
#include <cstdint>

#include "document/CAppData.h"
#include "document/MoneyText.h"
#include "document/Rounding.h"
#include "document/ShellGlobals.h"
#include "engine/SiteSums.h"

// ---- The page's values in place ----

PageValuesInPlace::~PageValuesInPlace() {
    // Latest first, so that a site asked for twice ends as it was stored.
    for (auto it = m_sites.rbegin(); it != m_sites.rend(); ++it)
        m_offer.Sites[static_cast<std::size_t>(it->first)] = std::move(it->second);
    if (m_header) m_offer.Header = std::move(*m_header);
}

CAjanlat& PageValuesInPlace::Header() {
    if (!m_header) m_header = m_offer.Header;
    return m_offer.Header;
}

CTelephely* PageValuesInPlace::Site(int index) {
    if (index < 0 || index >= m_offer.SitesInUse()) return nullptr;
    CTelephely& site = m_offer.Sites[static_cast<std::size_t>(index)];
    const bool saved = std::ranges::any_of(m_sites, [index](const auto& entry) { return entry.first == index; });
    if (!saved) m_sites.emplace_back(index, site);
    return &site;
}

// ---- Contract premium ----

namespace {

// Total less discount plus surcharge, as the engine works it before its minimums; a discount above
// the total gives 0.
std::int64_t PayableBeforeMinimum(CTavrin& offer) {
    const unsigned total = offer.GetTotalAnnualPremium();
    const std::int64_t payable =
        std::int64_t{total} - offer.CalcDiscountAmount(total) + offer.CalcSurchargeForAmount(total);
    return std::max<std::int64_t>(0, payable);
}

bool IsFixedTerm(const CTavrin& offer) { return offer.Header.TermKind != 0; }

}  // namespace

ContractPremium GetContractPremium(CTavrin& offer) {
    ContractPremium result;
    result.EquipmentOnly = IsEquipmentOnlyContract(offer);
    const std::int64_t payable = PayableBeforeMinimum(offer);
    if (IsFixedTerm(offer)) {
        result.Premium = offer.GetFixedTermPremium();
        const double factor = 1.0 - CTavrin::GetShortTermReduction(offer.Header.ShortTermChoice);
        result.BeforeMinimum = SaturatedPremium(RoundToInt64(static_cast<double>(payable) * factor));
    } else {
        result.Premium = offer.GetDiscountedAnnualPremium();
        result.BeforeMinimum = SaturatedPremium(payable);
    }
    return result;
}

ContractPremium GetPageContractPremium(CTavrin& offer) {
    // The winery modules whose limit awaits its approval are priced at limit "---" meanwhile.
    std::vector<std::pair<CBoraszat*, int>> unpriced;
    for (int index = 0; index < offer.SitesInUse(); ++index) {
        CTelephely& site = offer.Sites[static_cast<std::size_t>(index)];
        if (CBoraszat::IsWineryActivity(site.ActivityIndex) && !WineryLimitIsPriced(site.Winery.LimitIndex)) {
            unpriced.emplace_back(&site.Winery, site.Winery.LimitIndex);
            site.Winery.LimitIndex = 0;
        }
    }
    const ContractPremium result = GetContractPremium(offer);
    for (auto& [winery, limit] : unpriced) winery->LimitIndex = limit;
    return result;
}

bool IsEquipmentOnlyContract(CTavrin& offer) { return offer.QualifiesForEquipmentMinimum() != 0; }

bool WineryLimitIsPriced(int limitIndex) {
    return !CBoraszat::IsHighLimitForUser(limitIndex) || CBoraszat::IsHighLimitApproved(limitIndex);
}

bool IsSolarPremiumMasked(unsigned solarPremium) {
    return solarPremium != 0 && g_UserMode != UserMode::HeadOffice;
}

PremiumLabelText ContractPremiumLabel(CTavrin& offer) {
    PremiumLabelText label;
    const ContractPremium premium = GetPageContractPremium(offer);
    if (IsSolarPremiumMasked(offer.SumSiteSolarPremiums()))
        label.Text = CString("Díj:") + g_AppData.GetMaskedText();
    else
        label.Text = CString("Díj:") + FormatAmountCached(premium.Premium);
    label.Colour = premium.RaisedByMinimum() ? kRaisedPremiumColour : RGB(0, 0, 0);
    return label;
}
