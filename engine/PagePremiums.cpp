#include "engine/PagePremiums.h"

#include <algorithm>
#include <cstdint>

#include "document/CAppData.h"
#include "document/MoneyText.h"
#include "document/Rounding.h"
#include "document/ShellGlobals.h"
#include "engine/SiteSums.h"

// ---- Contract premium ----

namespace {

// Total less discount plus surcharge, as the engine works it before its minimums; a discount above
// the total gives 0.
std::int64_t PayableBeforeMinimum(CTavrin& offer) {
    const ULONGLONG total = offer.GetTotalAnnualPremium();
    const std::int64_t payable =
        static_cast<std::int64_t>(total - offer.CalcDiscountAmount(total)) +
        static_cast<std::int64_t>(offer.CalcSurchargeForAmount(total));
    return std::max<std::int64_t>(0, payable);
}

bool IsFixedTerm(const CTavrin& offer) { return HeaderOf(offer).TermKind != 0; }

}  // namespace

ContractPremium GetContractPremium(CTavrin& offer) {
    ContractPremium result;
    result.EquipmentOnly = IsEquipmentOnlyContract(offer);
    const std::int64_t payable = PayableBeforeMinimum(offer);
    if (IsFixedTerm(offer)) {
        result.Premium = offer.GetFixedTermPremium();
        const double factor = 1.0 - CTavrin::GetShortTermReduction(HeaderOf(offer).ShortTermChoice);
        result.BeforeMinimum = SaturatedPremium(RoundToInt64(static_cast<double>(payable) * factor));
    } else {
        result.Premium = offer.GetDiscountedAnnualPremium();
        result.BeforeMinimum = SaturatedPremium(payable);
    }
    return result;
}

bool WineryPremiumsCounted(const CTavrin& offer) {
    return !offer.WineryLimitNeedsApproval() || offer.HasWineryApprovalTick();
}

ContractPremium GetPageContractPremium(CTavrin& offer) {
    return AskWithCountedWineries(offer, [&offer] { return GetContractPremium(offer); });
}

bool IsEquipmentOnlyContract(CTavrin& offer) { return offer.QualifiesForEquipmentMinimum() != 0; }

bool WineryLimitIsPriced(int limitIndex) {
    return !CBoraszat::IsHighLimitForUser(limitIndex) || CBoraszat::IsHighLimitApproved(limitIndex);
}

bool WineryAwaitsApproval(const CTelephely& site) {
    return CBoraszat::IsWineryActivity(site.ActivityIndex) && !WineryLimitIsPriced(site.Winery.LimitIndex);
}

bool IsSolarPremiumMasked(ULONGLONG solarPremium) {
    return solarPremium != 0 && g_UserMode != UserMode::HeadOffice;
}

ContractPremium GetPageContractPremium(CTavrin& offer, int siteIndex, CTelephely& pageValues) {
    return AskWithSiteValues(offer, siteIndex, pageValues, [&offer] { return GetPageContractPremium(offer); });
}

PremiumLabelText ContractPremiumLabel(CTavrin& offer, int siteIndex, CTelephely& pageValues) {
    return AskWithSiteValues(offer, siteIndex, pageValues, [&offer] { return ContractPremiumLabel(offer); });
}

PremiumLabelText ContractPremiumLabel(CTavrin& offer) {
    const ContractPremium premium = GetPageContractPremium(offer);
    return PremiumLabelFor(premium.Premium, premium.RaisedByMinimum(), IsSolarPremiumMasked(offer.SumSiteSolarPremiums()));
}

PremiumLabelText PremiumLabelFor(ULONGLONG contractPremium, bool raisedByMinimum, bool masked) {
    PremiumLabelText label;
    label.Text = CString("Díj:") + (masked ? g_AppData.GetMaskedText() : FormatAmountCached(contractPremium));
    label.Colour = raisedByMinimum ? kRaisedPremiumColour : RGB(0, 0, 0);
    return label;
}
