#include "engine/OfferPagePremiums.h"

#include <cstdint>

#include "engine/PagePremiums.h"
#include "engine/SiteSums.h"

namespace {

bool IsFixedTerm(const CTavrin& offer) { return HeaderOf(offer).TermKind != 0; }

ULONGLONG EquipmentRowPremium(CTavrin& offer) {
    const ULONGLONG dataBackup = offer.GetComputerPremium() != 0 ? offer.SumSiteDataBackupPremiums() : 0u;
    return SaturatedPremium(std::uint64_t{CTavrin::ApplyElectricalMinimum(offer.GetEquipmentPremium())} + dataBackup);
}

OfferSummaryFigures PriceSummary(CTavrin& offer) {
    OfferSummaryFigures figures;
    figures.Total = offer.GetTotalAnnualPremium();
    figures.Discount = offer.CalcDiscountAmount(figures.Total);
    figures.Discounted = figures.Total > figures.Discount ? figures.Total - figures.Discount : 0u;
    figures.Surcharge = offer.CalcSurchargeForAmount(figures.Total);
    if (IsFixedTerm(offer))
        figures.TermReduction =
            figures.Discounted - offer.CalcFixedTermPremium(1, HeaderOf(offer).ShortTermChoice, figures.Discounted, 0);
    const ContractPremium contract = GetContractPremium(offer);
    figures.Contract = contract.Premium;
    figures.ContractRaised = contract.RaisedByMinimum();
    figures.Instalment = offer.GetInstalmentAmount();
    figures.EquipmentRow = EquipmentRowPremium(offer);
    return figures;
}

}  // namespace

ULONGLONG GetCountedWineryPremium(CTavrin& offer) {
    if (offer.WineryLimitNeedsApproval() && !offer.HasWineryApprovalTick()) return 0;
    return offer.SumSiteWineryPremiums();
}

// Without the counted winery premium every site's winery is priced at limit "---".
OfferSummaryFigures GetOfferSummaryFigures(CTavrin& offer) {
    const ULONGLONG winery = GetCountedWineryPremium(offer);
    if (winery == 0 && offer.SumSiteWineryPremiums() != 0) {
        const auto withLimit = [](const CTelephely& site) { return site.Winery.LimitIndex != 0; };
        return AskWithWineriesAtNoLimit(offer, withLimit, [&offer] { return PriceSummary(offer); });
    }
    OfferSummaryFigures figures = PriceSummary(offer);
    figures.Winery = winery;
    return figures;
}

ULONGLONG GetProductPremiumIfTaken(CTavrin& offer) {
    constexpr int kProductLiability = 2;
    OfferLevelValues taken{HeaderOf(offer), NoTurnoverOf(offer), BusinessPolicyDiscountOf(offer)};
    taken.Header.NoProductLiability = 0;
    return AskWithOfferValues(offer, taken, [&offer] { return offer.GetLiabilityPremium(kProductLiability); });
}
