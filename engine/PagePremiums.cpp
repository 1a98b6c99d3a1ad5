/*
 * Works out the contract premium and the main window's premium label as the pages show them.
 * GetContractPremium pairs the minimum-applied premium with the figure before minimums, branching
 * on the standing-in or stored term kind. The page variants wrap it in AskWithCountedWineries and,
 * for a site sheet, in AskWithSiteValues. The label's colour and masking follow from that premium
 * and from the sites' solar premiums.
 */
#include "engine/PagePremiums.h"

#include <cstdint>

#include "document/CAppData.h"
#include "document/FixedTerm.h"
#include "document/MoneyText.h"
#include "document/ShellGlobals.h"
#include "engine/PremiumSteps.h"
#include "engine/SiteSums.h"

// ---- Contract premium ----

ContractPremium GetContractPremium(CTavrin& offer) {
    ContractPremium result;
    result.EquipmentOnly = IsEquipmentOnlyContract(offer);
    // This is the payable amount before minimums. For a fixed term it is then reduced by
    // FixedTermAmount, so that it matches the fixed-term premium it is compared with.
    const std::int64_t payable = PayableBeforeMinimum(offer, offer.GetTotalAnnualPremium());
    if (IsFixedTerm(HeaderOf(offer).TermKind)) {
        result.Premium = offer.GetFixedTermPremium();
        result.BeforeMinimum = SaturatedPremium(
            FixedTermAmount(HeaderOf(offer).TermKind, HeaderOf(offer).ShortTermChoice, SaturatedPremium(payable)));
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
    // A zero solar premium is never masked, and head office always sees the amount.
    return solarPremium != 0 && g_UserMode != UserMode::HeadOffice;
}

ContractPremium GetPageContractPremium(CTavrin& offer, int siteIndex, CTelephely& pageValues) {
    return AskWithSiteValues(offer, siteIndex, pageValues, [&offer] { return GetPageContractPremium(offer); });
}

PremiumLabelText ContractPremiumLabel(CTavrin& offer, int siteIndex, CTelephely& pageValues) {
    // The site values stand in for the whole label, winery counting included, because
    // ContractPremiumLabel(offer) calls GetPageContractPremium inside that scope.
    return AskWithSiteValues(offer, siteIndex, pageValues, [&offer] { return ContractPremiumLabel(offer); });
}

PremiumLabelText ContractPremiumLabel(CTavrin& offer) {
    const ContractPremium premium = GetPageContractPremium(offer);
    return PremiumLabelFor(premium.Premium, premium.RaisedByMinimum(), IsSolarPremiumMasked(offer.SumSiteSolarPremiums()));
}

PremiumLabelText PremiumLabelFor(ULONGLONG contractPremium, bool raisedByMinimum, bool masked) {
    PremiumLabelText label;
    label.Text = CString("Díj:") + (masked ? g_AppData.GetMaskedText() : FormatAmountCached(contractPremium));
    // The label is red only when the minimum-applied premium exceeds the figure before minimums;
    // otherwise it is black.
    label.Colour = raisedByMinimum ? kRaisedPremiumColour : RGB(0, 0, 0);
    return label;
}
