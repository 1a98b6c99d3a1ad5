#include "engine/OfferPagePremiums.h"

#include <utility>
#include <vector>

#include "engine/PagePremiums.h"

namespace {

// Every site's winery limit at "---" while the scope lives, so that the engine prices the offer
// without its winery modules.
class WineryUnpriced {
public:
    explicit WineryUnpriced(CTavrin& offer) : m_offer(offer) {
        for (int index = 0; index < offer.SitesInUse(); ++index) {
            int& limit = offer.Sites[static_cast<std::size_t>(index)].Winery.LimitIndex;
            m_limits.push_back(limit);
            limit = 0;
        }
    }
    ~WineryUnpriced() {
        for (std::size_t index = 0; index < m_limits.size(); ++index) m_offer.Sites[index].Winery.LimitIndex = m_limits[index];
    }
    WineryUnpriced(const WineryUnpriced&) = delete;
    WineryUnpriced& operator=(const WineryUnpriced&) = delete;

private:
    CTavrin& m_offer;
    std::vector<int> m_limits;
};

bool IsFixedTerm(const CTavrin& offer) { return offer.Header.TermKind != 0; }

OfferSummaryFigures PriceSummary(CTavrin& offer) {
    OfferSummaryFigures figures;
    figures.Total = offer.GetTotalAnnualPremium();
    figures.Discount = offer.CalcDiscountAmount(figures.Total);
    figures.Discounted = figures.Total > figures.Discount ? figures.Total - figures.Discount : 0u;
    figures.Surcharge = offer.CalcSurchargeForAmount(figures.Total);
    if (IsFixedTerm(offer))
        figures.TermReduction =
            figures.Discounted - offer.CalcFixedTermPremium(1, offer.Header.ShortTermChoice, figures.Discounted, 0);
    const ContractPremium contract = GetContractPremium(offer);
    figures.Contract = contract.Premium;
    figures.ContractRaised = contract.RaisedByMinimum();
    figures.Instalment = offer.GetInstalmentAmount();
    return figures;
}

}  // namespace

unsigned GetCountedWineryPremium(CTavrin& offer) {
    if (offer.WineryLimitNeedsApproval() && !offer.HasWineryApprovalTick()) return 0;
    return offer.SumSiteWineryPremiums();
}

OfferSummaryFigures GetOfferSummaryFigures(CTavrin& offer) {
    const unsigned winery = GetCountedWineryPremium(offer);
    if (winery == 0 && offer.SumSiteWineryPremiums() != 0) {
        const WineryUnpriced unpriced(offer);
        return PriceSummary(offer);
    }
    OfferSummaryFigures figures = PriceSummary(offer);
    figures.Winery = winery;
    return figures;
}

unsigned GetProductPremiumIfTaken(CTavrin& offer) {
    constexpr int kProductLiability = 2;
    int& notTaken = offer.Header.NoProductLiability;
    const int stored = std::exchange(notTaken, 0);
    const unsigned premium = offer.GetLiabilityPremium(kProductLiability);
    notTaken = stored;
    return premium;
}
